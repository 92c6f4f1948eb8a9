#include "model/encounter/triggeredEncounters/starSystems/heron/heronEncounters.h"

#include "battle/ships.h"
#include "frontController.h"
#include "gameState.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"

namespace model::encounter {

namespace {

engine::Task<> hailTheGrove() {
    music("frank");
    co_await runDialog("meetFrank");
    music("background");
    co_await runCutScene(dialogLayer(), "frankArrives");
    music("clarence");
    co_await runDialog("askClarence");
    music("yepp");
    co_await runDialog("meetYepp");
    // Runs once: the Grove offers no action once Frank is aboard.
    reveal("antares");
    gameState.crew.frank = true;
    gameState.crew.yepp = true;
    finish(frontController::PLANET_SCREEN);
}

// Ends in Heron's system view: the hive's planet is gone with the hive.
engine::Task<> hailTheGroveHive() {
    music("charlie");
    co_await runDialog("hailTheGroveHive");
    music("ants");
    co_await runDialog("theGroveHive");
    const bool won = co_await runBattle(Fleet(1, ships::ANT_HIVE));
    if (!won) co_return;
    gameState.quests.yepp.savedTheGrove = true;
    music("clarence");
    co_await runDialog("damagedShipDuringHiveFight");
    finish(frontController::SOLAR_SYSTEM_SCREEN);
}

// The repairs change no figure of the ship; what changes is Clarence's portrait.
engine::Task<> landAtTheGrove() {
    music("background");
    co_await runCutScene(planetLayer(), "landForRepairs");
    music("clarence");
    co_await runDialog("francisMissing");
    music("background");
    co_await runCutScene(dialogLayer(), "francisDead");
    music("clarence");
    co_await runDialog("francisDead");
    gameState.francisDead = true;
    gameState.quests.yepp.shipHasBeenRepaired = true;
    finish(frontController::SOLAR_SYSTEM_SCREEN);
}

}  // namespace

void registerHeronEncounters() {
    registerScript("hailTheGrove", hailTheGrove);
    registerScript("hailTheGroveHive", hailTheGroveHive);
    registerScript("landAtTheGrove", landAtTheGrove);
}

}  // namespace model::encounter
