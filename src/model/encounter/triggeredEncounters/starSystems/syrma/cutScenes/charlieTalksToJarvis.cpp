#include "model/encounter/triggeredEncounters/starSystems/syrma/cutScenes/charlieTalksToJarvis.h"

#include "model/cutScenes.h"

namespace model::cutScenes {

void registerCharlieTalksToJarvis() {
    registerDefinition({
        .id = "charlieTalksToJarvis",
        .scenes = {{.captions = {"Twenty minutes later..."}}}});
}

}  // namespace model::cutScenes
