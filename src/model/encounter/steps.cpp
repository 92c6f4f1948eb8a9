/*
 * Implements the steps of encounter scripts as thin calls into the audio, dialog, cut scene,
 * battle and screen code. Steps that take time are coroutines the script awaits; the others act at
 * once on the shared game state or the current screens.
 */
#include "model/encounter/steps.h"

#include "audioUtil.h"
#include "battle/battle.h"
#include "dialogScreen/dialogScreen.h"
#include "engine/Layer.h"
#include "frontController.h"
#include "gameState.h"
#include "model/cutScenes.h"
#include "model/dialog.h"
#include "screens.h"

namespace model::encounter {
namespace {

// A function-local static, built on first use, shared by runBattle and the test setter.
BattleRun& battleRunForTests() {
    static BattleRun battles;
    return battles;
}

}  // namespace

void music(std::string_view name) { audioUtil::playMusic(name); }

engine::Task<> runDialog(std::string id) { co_await dialog::startDialog(std::move(id)); }

std::optional<std::string> endingOption() {
    const DialogScreen* screen = dialogScreen::entry();
    // Without a dialog screen, or with one that holds no dialog, there is no answer to report.
    if (!screen || !screen->dialog) return std::nullopt;
    return screen->dialog->currentOption;
}

engine::Task<> runCutScene(std::shared_ptr<engine::Layer> layerToFade, std::string id) {
    co_await cutScenes::playCutScene(std::move(layerToFade), std::move(id));
}

std::shared_ptr<engine::Layer> dialogLayer() {
    const DialogScreen* screen = dialogScreen::entry();
    return screen ? screen->layer() : nullptr;
}

std::shared_ptr<engine::Layer> planetLayer() {
    const Screen* screen = screens::find(frontController::PLANET_SCREEN);
    if (!screen) return nullptr;
    const auto found = screen->layers.find("screenLayer");
    return found == screen->layers.end() ? nullptr : found->second;
}

engine::Task<bool> runBattle(Fleet shipTypes) {
    // Works on a copy kept in the coroutine frame, so replacing the test run during a battle does
    // not destroy the function being awaited.
    if (const BattleRun battles = battleRunForTests()) co_return co_await battles(std::move(shipTypes));
    co_return co_await battle::startABattle(battle::GENERIC_BATTLE_FIELD, std::move(shipTypes));
}

void reveal(std::string_view locationId) {
    // The list may not exist yet; the first reveal creates it.
    if (!gameState.visibleStarMapLocations)
        gameState.visibleStarMapLocations = util::getArrayList<std::string>();
    gameState.visibleStarMapLocations->add(std::string(locationId));
}

void finish(std::string_view screen) {
    music("background");
    frontController::dispatch(screen);
}

void setBattleRunForTests(BattleRun battles) { battleRunForTests() = std::move(battles); }

}  // namespace model::encounter
