#pragma once
// The story engine's three registries: triggered encounters, dialogs and cut scenes, separate
// maps keyed by id (one id may be in more than one). Their modules fill them by explicit
// registration calls at start-up; an id that nothing registered is logged and does nothing.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Tasks.h"
#include "model/registry.h"

namespace model::dialog {
class Dialog;
// A dialog definition: builds a fresh Dialog each time it is called.
using DialogConstructor = std::function<std::shared_ptr<Dialog>()>;
extern Registry<DialogConstructor> dialogs;
}  // namespace model::dialog

namespace model::encounter {
// Starts its own cooperative task and returns at once.
using TriggeredEncounter = std::function<void()>;
extern Registry<TriggeredEncounter> triggeredEncounters;

// Runs the encounter registered under `id`; an unknown id is logged and nothing runs.
void getTriggeredEncounter(std::string_view id);
}  // namespace model::encounter

namespace model::cutScenes {
// Resets `complete` before it returns, then feeds the cut-scene screen from its own task and sets
// `complete` when done; the task that started it waits with `co_await complete.wait()`.
using CutScene = std::function<void()>;
extern Registry<CutScene> cutScenes;
extern engine::Signal complete;
}  // namespace model::cutScenes

namespace model {
// Empties the three registries and the ship types (start-up, before the modules register).
void clearRegistries();
}  // namespace model
