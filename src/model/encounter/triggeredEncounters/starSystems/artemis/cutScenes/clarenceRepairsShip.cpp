// The twelve days of repairs at the colony, in captions only.
#include "model/encounter/triggeredEncounters/starSystems/artemis/cutScenes/artemisCutScenes.h"

#include "model/cutScenes.h"

namespace model::cutScenes {

void registerClarenceRepairsShip() {
    registerDefinition({
        .id = "clarenceRepairsShip",
        .scenes = {{.captions = {"The ship sets down at the colony, and Clarence gets to work.",
                                 "Twelve days later, the repairs and upgrades are done."}}}});
}

}  // namespace model::cutScenes
