/*
 * Registers scripts so that each trigger of an id spawns a new task.
 */
#include "model/encounter.h"

namespace model::encounter {

void registerScript(std::string id, Script script) {
    triggeredEncounters.add(id, [id, script] { engine::spawn(script(), id); });
}

}  // namespace model::encounter
