#pragma once
// Charlie's encounters.

namespace model::encounter {

// Registers speakWithCharlie, the talk, and combatTutorialCutScene: the combat tutorial
// launched from it.
void registerCharlieEncounters();

}  // namespace model::encounter
