#include "model/encounter.h"

#include "model/registry.h"

namespace model::encounter {
namespace {

Registry<TriggeredEncounter>& registry() {
    static Registry<TriggeredEncounter> encounters("encounter");
    return encounters;
}

}  // namespace

void registerEncounter(std::string id, TriggeredEncounter encounter) {
    registry().add(std::move(id), std::move(encounter));
}

void registerScript(std::string id, Script script) {
    registerEncounter(id, [id, script] { engine::spawn(script(), id); });
}

void unregisterEncounter(std::string_view id) { registry().remove(id); }

bool isRegistered(std::string_view id) { return registry().contains(id); }

std::vector<std::string> registeredIds() { return registry().ids(); }

void getTriggeredEncounter(std::string_view encounter) {
    if (const TriggeredEncounter* found = registry().find(encounter)) (*found)();
}

}  // namespace model::encounter
