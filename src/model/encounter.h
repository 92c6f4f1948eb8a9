#pragma once
// Triggered encounters: the scripted story flow. An encounter is registered under its id; a
// trigger (a planet action, a crew talk, the new-game button, start-up, a dialog option's
// action) calls getTriggeredEncounter, which starts the encounter's cooperative task and returns
// at once. The script then plays music, runs dialogs, cut scenes and battles, writes gameState
// and, as a rule, ends with one dispatch (see model/encounter/steps.h for the step helpers).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Tasks.h"

namespace model::encounter {

// Starts its cooperative task and returns at once.
using TriggeredEncounter = std::function<void()>;
// An encounter's script, run in a task of its own. Scripts are plain functions or lambdas
// without captures: the task runs on after the trigger has returned.
using Script = engine::Task<> (*)();

void registerEncounter(std::string id, TriggeredEncounter encounter);
// Registers the encounter that runs `script` in a new task named after the id: the encounter
// convention in one call.
void registerScript(std::string id, Script script);
// Takes a registration out again (tests).
void unregisterEncounter(std::string_view id);
bool isRegistered(std::string_view id);
std::vector<std::string> registeredIds();

// Calls the encounter registered under the id; logs an unknown id and does nothing.
void getTriggeredEncounter(std::string_view encounter);

}  // namespace model::encounter
