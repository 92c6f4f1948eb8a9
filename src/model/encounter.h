#pragma once
// Triggered encounters: the scripted story flow. An encounter is registered under its id in
// `triggeredEncounters` (model/registries.h); a trigger (a planet action, a crew talk, the
// new-game button, start-up, a dialog option's action) calls getTriggeredEncounter, which starts
// the encounter's cooperative task and returns at once. The script then plays music, runs
// dialogs, cut scenes and battles, writes gameState and, as a rule, ends with one dispatch (the
// step helpers are in model/encounter/steps.h).
#include <string>

#include "engine/Tasks.h"
#include "model/registries.h"

namespace model::encounter {

// An encounter's script, run in a task of its own. Scripts are plain functions or lambdas
// without captures: the task runs on after the trigger has returned.
using Script = engine::Task<> (*)();

// Registers the encounter that runs `script` in a new task named after the id: the encounter
// convention in one call. Its first step runs at the next task pass, after the trigger returned.
void registerScript(std::string id, Script script);

}  // namespace model::encounter
