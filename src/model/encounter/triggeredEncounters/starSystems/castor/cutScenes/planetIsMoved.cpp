/*
 * Defines the cut scene that hailCastorI plays between ungiriWillMovePlanet and
 * planetHasBeenMoved: one scene whose second caption skips two weeks ahead.
 */
#include "model/encounter/triggeredEncounters/starSystems/castor/cutScenes/castorCutScenes.h"

#include "model/cutScenes.h"

namespace model::cutScenes {

void registerPlanetIsMoved() {
    registerDefinition({
        .id = "planetIsMoved",
        .scenes = {{.captions = {"The mover's graviton fields take hold of Castor I and pull it "
                                 "sunward.",
                                 "Two weeks later, the ice of the Malvar world is melting."}}}});
}

}  // namespace model::cutScenes
