#include "moduleLoads.h"

#include "battle/ships.h"
#include "fonts.h"
#include "frontController.h"
#include "model/encounter/triggeredEncounters/crew/crew.h"
#include "model/encounter/triggeredEncounters/other/opening.h"
#include "model/encounter/triggeredEncounters/starSystems/starSystems.h"
#include "model/starMapLocationProps.h"
#include "screenModules.h"

// The order is fixed. The build flags are set before frontController reads useFakeBattles; the
// story's registries are filled before any screen loads; the ships come last. Each area
// registers its own dialogs, encounters and cut scenes (the ids are unique, so the order among
// them does not matter; the travel encounters' list order is the opening's).
void loadModules() {
    fonts::load();
    // screenUtil, textLookup, util, audioUtil, saveUtil and gameState have nothing to do at load.

    model::starMapLocations::load();
    model::registerOpening();
    model::registerCrew();
    model::registerStarSystems();

    frontController::load();
    loadScreenModules();

    // Then battle (nothing to do at load), ships, particles/distanceEmitters and textureUtil.
    ships::load();
}
