/*
 * Builds Hydra's one cut scene, a single scene with three captions, and registers it. The weakened
 * armour and the extra reactor power are caption text only: no figure of the ship is changed here.
 */
#include "model/encounter/triggeredEncounters/starSystems/hydra/cutScenes/hydraCutScenes.h"

namespace model::cutScenes {

std::vector<CutSceneDefinition> hydraCutScenes() {
    return {
        {.id = "landOnHydraI",
         .scenes = {{.captions = {
                         "You land on Hydra I, and the crew mine its rare lawrencium ore.",
                         "The radiation eats into the hull: the armour is weakened for good.",
                         "Clarence feeds the lawrencium to the reactor. Power to spare!",
                     }}}},
    };
}

void registerHydraCutScenes() {
    for (CutSceneDefinition& definition : hydraCutScenes())
        registerDefinition(std::move(definition));
}

}  // namespace model::cutScenes
