/*
 * Plays the hail of Antares III, choosing between two scenes by hailedAntaresIII. The first hail
 * raises that flag and returns to the planet screen. A later one alternates three dialogs with two
 * cut scenes, then sends the ship to Artemis and stays alive until it arrives.
 */
#include "model/encounter/triggeredEncounters/starSystems/antares/antaresEncounters.h"

#include "frontController.h"
#include "gameState.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"
#include "starMapScreen/starMapScreen.h"

namespace model::encounter {

namespace {

engine::Task<> warnBeforeHailing() {
    // Set before the first await, so the flag is already up while Frank is talking.
    gameState.hailedAntaresIII = true;
    music("frank");
    co_await runDialog("frankWarns");
    finish(frontController::PLANET_SCREEN);
}

// The Magistrate's audience, then the trip home. The trip's arrival shows Artemis's system, so
// the encounter ends without a dispatch of its own.
engine::Task<> audienceAndReturnHome() {
    music("magistrate");
    co_await runDialog("meetMagistrate");
    music("background");
    co_await runCutScene(dialogLayer(), "speakWithMagistrate");
    music("magistrate");
    co_await runDialog("magistrateAfterAskingForHelp");
    music("background");
    co_await runCutScene(dialogLayer(), "antaresShoreLeave");
    music("magistrate");
    co_await runDialog("magistrateLeaving");
    gameState.quests.yepp.backToArtemis = true;
    music("background");
    gameState.destination = "artemis";
    frontController::dispatch(frontController::STAR_MAP_SCREEN);
    if (StarMapScreen* starMap = starMapScreen::entry()) starMap->moveShip();
    // Suspends the script until the flight is over; without it backAtArtemis would be set at
    // departure, together with backToArtemis.
    co_await engine::waitUntil([] { return !gameState.traveling; });
    gameState.quests.yepp.backAtArtemis = true;
}

engine::Task<> hailAntaresIII() {
    if (!gameState.hailedAntaresIII) {
        co_await warnBeforeHailing();
    } else {
        co_await audienceAndReturnHome();
    }
}

}  // namespace

void registerAntaresEncounters() { registerScript("hailAntaresIII", hailAntaresIII); }

}  // namespace model::encounter
