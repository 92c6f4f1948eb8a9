#pragma once
// The steps an encounter script is made of, each one line:
//
//   engine::Task<> hailCursaI() {
//       using namespace model::encounter;
//       music("clarence");
//       co_await runDialog("hailCursaI");
//       gameState.quests.repairs.cursaIHailed = true;
//       if (endingOption() == "takeCare") {
//           gameState.crew.clarence = true;
//           co_await runCutScene(dialogLayer(), "combatTutorial");
//           const bool won = co_await runBattle(Fleet(2, ships::LLAXON_FIGHTER));
//           if (!won) co_return;
//       }
//       reveal("vulpecula");
//       finish(frontController::PLANET_SCREEN);
//   }
//   model::encounter::registerScript("hailCursaI", hailCursaI);
//
// Flag writes are plain assignments to gameState, made at the moment of the step. A battle's
// result is awaited into a local before it is tested: g++ 12 starts a coroutine that takes a
// parameter by value on a corrupted frame when a `co_await` sits in an `if` condition.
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

// The ship types of a battle, one entry per ship. Build it by count or as a named local: g++ 12
// rejects a braced list inside co_await.
using Fleet = std::vector<std::string_view>;

// Fights one ship of each listed type on the generic battle field; false when the player quit
// after a defeat, and the script must then end at once.
engine::Task<bool> runBattle(Fleet shipTypes);

// Makes a star system visible on the star map. Appends without a check for duplicates, so a
// reveal belongs in a step guarded by a flag that the same script sets.
void reveal(std::string_view locationId);

// The closing step: "background" music, then one dispatch of `screen`.
void finish(std::string_view screen);

// Tests: runBattle goes to `battles` instead of the battle run; empty restores the battle run.
using BattleRun = std::function<engine::Task<bool>(Fleet shipTypes)>;
void setBattleRunForTests(BattleRun battles);

}  // namespace model::encounter
