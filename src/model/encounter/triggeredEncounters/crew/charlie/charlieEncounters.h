#pragma once
// Charlie's encounters.

namespace model::encounter {

// Registers combatTutorialCutScene: the combat tutorial launched from a talk with Charlie.
void registerCharlieEncounters();

}  // namespace model::encounter
