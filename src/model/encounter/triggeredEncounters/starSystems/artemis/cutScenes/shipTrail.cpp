// The computer's scan of nearby space finds a trail to Antares.
#include "model/encounter/triggeredEncounters/starSystems/artemis/cutScenes/artemisCutScenes.h"

#include "model/cutScenes.h"
#include "textureUtil.h"

namespace model::cutScenes {

void registerShipTrail() {
    registerDefinition({
        .id = "shipTrail",
        .imageSet = textureUtil::OUTRO,
        .scenes = {{.image = "whereEvilHumans1.png",
                    .captions = {"The ship's computer scans the space around the colony."}},
                   {.image = "whereEvilHumans2.png",
                    .captions = {"It finds an engine trail, leading away toward Antares."}}}});
}

}  // namespace model::cutScenes
