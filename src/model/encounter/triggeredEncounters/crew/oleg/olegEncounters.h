#pragma once
// Oleg's encounters.

namespace model::encounter {

// Registers showHowToNavigateCutScene: the navigation tutorial launched from a talk with Oleg.
void registerOlegEncounters();

}  // namespace model::encounter
