/*
 * Registers the one Pollux script, which records that the Ungiri have been met, plays their music,
 * awaits the trader's dialog and returns to the planet screen.
 */
#include "model/encounter/triggeredEncounters/starSystems/pollux/polluxEncounters.h"

#include "frontController.h"
#include "gameState.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"

namespace model::encounter {

namespace {

engine::Task<> hailPolluxIV() {
    gameState.metUngiri = true;
    music("ungiri");
    co_await runDialog("ungiriFirstMeeting");
    finish(frontController::PLANET_SCREEN);
}

}  // namespace

void registerPolluxEncounters() { registerScript("hailPolluxIV", hailPolluxIV); }

}  // namespace model::encounter
