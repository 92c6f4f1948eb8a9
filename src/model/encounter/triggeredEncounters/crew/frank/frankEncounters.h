#pragma once
// Frank's encounters.

namespace model::encounter {

// Registers speakWithFrank, the talk.
void registerFrankEncounters();

}  // namespace model::encounter
