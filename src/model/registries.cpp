/*
 * Defines the registries and the cut-scene signal shared by the story engine, runs encounters by
 * id, and empties everything for a new start.
 */
#include "model/registries.h"

#include "battle/ship.h"

namespace model::dialog {
Registry<DialogConstructor> dialogs("dialog");
}

namespace model::encounter {

Registry<TriggeredEncounter> triggeredEncounters("encounter");

void getTriggeredEncounter(std::string_view id) {
    if (const TriggeredEncounter* encounter = triggeredEncounters.find(id)) (*encounter)();
}

}  // namespace model::encounter

namespace model::cutScenes {
Registry<CutScene> cutScenes("cut scene");
engine::Signal complete;
}  // namespace model::cutScenes

namespace model {

// Must run before modules register again, since Registry::add throws on an id that is still
// present.
void clearRegistries() {
    dialog::dialogs.clear();
    encounter::triggeredEncounters.clear();
    cutScenes::cutScenes.clear();
    ships::shipTypes.clear();
    cutScenes::complete.reset();
}

}  // namespace model
