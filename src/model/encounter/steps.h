#pragma once
// The steps an encounter script is made of, each one line:
//
//   engine::Task<> hailCursaI() {
//       using namespace model::encounter;
//       gameState.quests.repairs.cursaIHailed = true;
//       music("llaxon");
//       co_await runDialog("hailCursaI");
//       if (endingOption() == "takeCare") {
//           gameState.crew.clarence = true;
//           music("background");
//           co_await runCutScene(dialogLayer(), "combatTutorial");
//           if (!co_await runBattle({ships::LLAXON_FIGHTER, ships::LLAXON_FIGHTER})) co_return;
//       }
//       reveal("vulpecula");
//       finish(frontController::PLANET_SCREEN);
//   }
//   model::encounter::registerScript("hailCursaI", hailCursaI);
//
// Flag writes are plain assignments to gameState, made at the moment of the step.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Tasks.h"

namespace engine {
class Layer;
}

namespace model::encounter {

// Stops what plays and plays the track once at full volume.
void music(std::string_view name);

// Runs the dialog to its end on the dialog screen (model::dialog::startDialog).
engine::Task<> runDialog(std::string id);
// The option that ended the last dialog: currentOption of the dialog the dialog screen holds.
std::optional<std::string> endingOption();

// Fades `layerToFade`, plays the cut scene and returns once it is complete
// (model::cutScenes::playCutScene).
engine::Task<> runCutScene(std::shared_ptr<engine::Layer> layerToFade, std::string id);
// The layers that cut scenes fade: the dialog screen's after a dialog, the planet screen's
// `screenLayer` when the cut scene is the first step of a planet action. Null when that screen
// is not displayed.
std::shared_ptr<engine::Layer> dialogLayer();
std::shared_ptr<engine::Layer> planetLayer();

// Fights one ship of each listed type on the generic battle field; false when the player quit
// after a defeat, and the script must then end at once (`if (!co_await runBattle(...)) co_return;`).
engine::Task<bool> runBattle(std::vector<std::string_view> shipTypes);

// Makes a star system visible on the star map. Appends without a check for duplicates, so a
// reveal belongs in a step guarded by a flag that the same script sets.
void reveal(std::string_view locationId);

// The closing step: "background" music, then one dispatch of `screen`.
void finish(std::string_view screen);

// Tests: runBattle goes to `battles` instead of the battle run; empty restores the battle run.
using BattleRun = std::function<engine::Task<bool>(std::vector<std::string_view> shipTypes)>;
void setBattleRunForTests(BattleRun battles);

}  // namespace model::encounter
