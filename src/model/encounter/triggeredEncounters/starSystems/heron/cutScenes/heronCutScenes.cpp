/*
 * Builds three cut scenes as data and registers them one by one. The ids are the strings that the
 * scripts in heronEncounters.cpp pass to runCutScene. The id francisDead also names a dialog,
 * which the script runs right after the cut scene.
 */
#include "model/encounter/triggeredEncounters/starSystems/heron/cutScenes/heronCutScenes.h"

namespace model::cutScenes {

std::vector<CutSceneDefinition> heronCutScenes() {
    return {
        {.id = "frankArrives",
         .scenes = {{.captions = {
                         "Frank comes aboard, and the egg in engineering begins to stir.",
                     }}}},
        {.id = "landForRepairs",
         .scenes = {{.captions = {
                         "You land at the Grove, and its people start on the repairs at once.",
                         "The crew enjoy a few days of shore leave under the orchard trees.",
                         "The repairs are barely done when Clarence comes running, pale with fear.",
                     }}}},
        {.id = "francisDead",
         .scenes = {{.captions = {
                         "The whole crew gathers in the mess to help Clarence search.",
                         "Then Jarvis bustles in, beaming, with a heaped tray of food.",
                     }}}},
    };
}

void registerHeronCutScenes() {
    // The returned vector lives until the loop ends, so its elements can be moved out through a
    // non-const reference.
    for (CutSceneDefinition& definition : heronCutScenes())
        registerDefinition(std::move(definition));
}

}  // namespace model::cutScenes
