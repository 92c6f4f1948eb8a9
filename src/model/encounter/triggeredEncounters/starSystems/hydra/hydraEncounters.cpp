#include "model/encounter/triggeredEncounters/starSystems/hydra/hydraEncounters.h"

#include "frontController.h"
#include "gameState.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"

namespace model::encounter {

namespace {

engine::Task<> scanHydraI() {
    music("charlie");
    co_await runDialog("scanHydraI");
    gameState.scannedHydraI = true;
    finish(frontController::PLANET_SCREEN);
}

// The landing always mines: the hull loses a tenth of its armour for good, the reactor gains a
// unit of energy.
engine::Task<> landHydraI() {
    co_await runCutScene(planetLayer(), "landOnHydraI");
    music("clarence");
    co_await runDialog("minedHydraI");
    gameState.landedHydraI = true;
    if (gameState.shipTotalArmor) *gameState.shipTotalArmor *= 0.9;
    gameState.shipTotalEnergy = gameState.shipTotalEnergy.value_or(0) + 1;
    finish(frontController::PLANET_SCREEN);
}

}  // namespace

void registerHydraEncounters() {
    registerScript("scanHydraI", scanHydraI);
    registerScript("landHydraI", landHydraI);
}

}  // namespace model::encounter
