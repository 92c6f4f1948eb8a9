#include "model/encounter/triggeredEncounters/starSystems/castor/castorEncounters.h"

#include "frontController.h"
#include "gameState.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"

namespace model::encounter {

namespace {

engine::Task<> hailCastorI() {
    const bool ungiriAgreed = gameState.quests.malvarPlanet.ungiriAgreedToMovePlanet;
    const bool moved = gameState.quests.malvarPlanet.movedPlanet;
    if (!ungiriAgreed && !moved) {
        gameState.metMalvar = true;
        music("malvarBefore");
        co_await runDialog("hailCastorIBefore");
    } else if (!moved) {
        music("malvarBefore");
        // Set before anything is shown, so the move happens once.
        gameState.quests.malvarPlanet.movedPlanet = true;
        co_await runDialog("ungiriWillMovePlanet");
        music("background");
        co_await runCutScene(dialogLayer(), "planetIsMoved");
        // Done before the talk, in which the Malvar say Heron is already on the star map.
        reveal("heron");
        music("malvarAfter");
        co_await runDialog("planetHasBeenMoved");
    } else {
        music("malvarAfter");
        co_await runDialog("castorAfter");
    }
    finish(frontController::PLANET_SCREEN);
}

}  // namespace

void registerCastorEncounters() { registerScript("hailCastorI", hailCastorI); }

}  // namespace model::encounter
