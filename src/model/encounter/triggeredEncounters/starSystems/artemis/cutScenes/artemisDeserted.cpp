// The landing in the empty colony.
#include "model/encounter/triggeredEncounters/starSystems/artemis/cutScenes/artemisCutScenes.h"

#include "model/cutScenes.h"
#include "textureUtil.h"

namespace model::cutScenes {

// Stores a single scene, five captions over one picture from the OUTRO image set, under the id
// that endOfTheAct passes to runCutScene after noOneLeftAtArtemis2; the id must stay the same in
// both places.
void registerArtemisDeserted() {
    registerDefinition({
        .id = "artemisDeserted",
        .imageSet = textureUtil::OUTRO,
        .scenes = {{.image = "colonyDeserted.png",
                    .captions = {"The ship lands at the colony.",
                                 "The streets are empty, and nothing stirs under the domes.",
                                 "Everyone left in a hurry: meals half eaten, tools dropped.",
                                 "Clothes, toys and keepsakes lie dropped between the domes.",
                                 "Doors stand open, and the livestock wander loose."}}}});
}

}  // namespace model::cutScenes
