#include "model/encounter/triggeredEncounters/starSystems/vulpecula/cutScenes/vulpeculaCutScenes.h"

#include "model/cutScenes.h"

namespace model::cutScenes {

void registerJarvisArrives() {
    registerDefinition({
        .id = "jarvisArrives",
        .scenes = {{.captions = {"A tiny shuttle docks; a small, well-groomed Takataka boards, "
                                 "looking for the buffet."}}}});
}

}  // namespace model::cutScenes
