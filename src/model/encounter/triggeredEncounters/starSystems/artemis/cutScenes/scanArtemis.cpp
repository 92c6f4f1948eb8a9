// Charlie's scan of the silent colony.
#include "model/encounter/triggeredEncounters/starSystems/artemis/cutScenes/artemisCutScenes.h"

#include "model/cutScenes.h"
#include "textureUtil.h"

namespace model::cutScenes {

// Stores one picture with two captions under the id scanArtemis, which endOfTheAct plays between
// the first and second of its four dialogs.
void registerScanArtemis() {
    registerDefinition({
        .id = "scanArtemis",
        .imageSet = textureUtil::OUTRO,
        .scenes = {{.image = "noHumansLeft.png",
                    .captions = {"From orbit, Charlie sweeps the colony with every scanner aboard.",
                                 "The scan finds no human life."}}}});
}

}  // namespace model::cutScenes
