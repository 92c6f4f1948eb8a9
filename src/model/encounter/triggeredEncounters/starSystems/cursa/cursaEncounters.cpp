#include "model/encounter/triggeredEncounters/starSystems/cursa/cursaEncounters.h"

#include <string_view>
#include <vector>

#include "battle/ships.h"
#include "frontController.h"
#include "gameState.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"

namespace model::encounter {

bool showCursaCombatTutorial = false;

namespace {

// Both battles at Cursa, in the Llaxon's home system.
std::vector<std::string_view> fourLlaxonFighters() {
    return std::vector<std::string_view>(4, ships::LLAXON_FIGHTER);
}

engine::Task<> scanCursaI() {
    music("charlie");
    co_await runDialog("scanCursaI");
    gameState.quests.repairs.cursaIScanned = true;
    finish(frontController::PLANET_SCREEN);
}

engine::Task<> launchCursaI() {
    music("charlie");
    co_await runDialog("launchCursaI");
    gameState.quests.repairs.cursaIProbeLaunched = true;
    finish(frontController::PLANET_SCREEN);
}

// Clarence joins when the talk ends on takeCare; the Llaxon attack at once.
engine::Task<> hailCursaI() {
    music("clarence");
    co_await runDialog("hailCursaI");
    // Set after the talk, because the dialog's opening reads this flag to choose between the first
    // greeting and the welcome back.
    gameState.quests.repairs.cursaIHailed = true;
    if (endingOption() == "takeCare") {
        gameState.crew.clarence = true;
        music("llaxon");
        co_await runDialog("cursaILlaxonAttack");
        gameState.metLlaxon = true;
        // Cleared before the tutorial talk, since the value outlives the script: a yes from an
        // earlier talk would otherwise play the cut scene unasked.
        showCursaCombatTutorial = false;
        music("charlie");
        co_await runDialog("tutorialCursaI");
        if (showCursaCombatTutorial) co_await runCutScene(dialogLayer(), "combatTutorial");
        const bool won = co_await runBattle(fourLlaxonFighters());
        if (!won) co_return;
    }
    finish(frontController::PLANET_SCREEN);
}

// Talk only while Clarence is elsewhere; with him aboard the Llaxon fight.
engine::Task<> hailCursaII() {
    gameState.metLlaxon = true;
    music("llaxon");
    co_await runDialog("llaxonLeader");
    gameState.quests.repairs.spokeWithLlaxon = true;
    if (gameState.crew.clarence) {
        const bool won = co_await runBattle(fourLlaxonFighters());
        if (!won) co_return;
    }
    gameState.dialog.reset();
    finish(frontController::PLANET_SCREEN);
}

}  // namespace

void registerCursaEncounters() {
    registerScript("scanCursaI", scanCursaI);
    registerScript("launchCursaI", launchCursaI);
    registerScript("hailCursaI", hailCursaI);
    registerScript("hailCursaII", hailCursaII);
}

}  // namespace model::encounter
