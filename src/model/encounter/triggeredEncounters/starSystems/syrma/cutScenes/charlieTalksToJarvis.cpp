/*
 * Registers the one-caption scene that the Syrma III script runs between the hail and Charlie's
 * report.
 */
#include "model/encounter/triggeredEncounters/starSystems/syrma/cutScenes/syrmaCutScenes.h"

#include "model/cutScenes.h"

namespace model::cutScenes {

void registerCharlieTalksToJarvis() {
    registerDefinition({
        .id = "charlieTalksToJarvis",
        .scenes = {{.captions = {"Twenty minutes later..."}}}});
}

}  // namespace model::cutScenes
