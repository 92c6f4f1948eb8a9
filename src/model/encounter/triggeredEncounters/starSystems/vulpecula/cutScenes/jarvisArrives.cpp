/*
 * Registers the one-caption scene that the Vulpecula III script runs between the pilots' first
 * hail and the dialog meetJarvis.
 */
#include "model/encounter/triggeredEncounters/starSystems/vulpecula/cutScenes/vulpeculaCutScenes.h"

#include "model/cutScenes.h"

namespace model::cutScenes {

void registerJarvisArrives() {
    registerDefinition({
        .id = "jarvisArrives",
        .scenes = {{.captions = {"A small, furry Takataka steps aboard, looking for the "
                                 "buffet."}}}});
}

}  // namespace model::cutScenes
