/*
 * Builds Alya's landing cut scene, one scene with two captions, and registers it under the id that
 * the hailAlyaI script plays.
 */
#include "model/encounter/triggeredEncounters/starSystems/alya/cutScenes/alyaCutScenes.h"

namespace model::cutScenes {

std::vector<CutSceneDefinition> alyaCutScenes() {
    return {
        {.id = "landOnAlyaI",
         .scenes = {{.captions = {
                         "You land at the ruined station, where Mary waits with her toolbag.",
                         "She fits her prototype biofuel generator, and the ship's power grows.",
                     }}}},
    };
}

void registerAlyaCutScenes() {
    // The returned vector lives until the loop ends, so its elements can be moved out.
    for (CutSceneDefinition& definition : alyaCutScenes())
        registerDefinition(std::move(definition));
}

}  // namespace model::cutScenes
