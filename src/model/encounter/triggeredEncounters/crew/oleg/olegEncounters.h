#pragma once
// Oleg's encounters.

namespace model::encounter {

// Registers speakWithOleg, the talk, and showHowToNavigateCutScene: the navigation tutorial
// launched from it.
void registerOlegEncounters();

}  // namespace model::encounter
