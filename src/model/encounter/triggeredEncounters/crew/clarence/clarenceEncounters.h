#pragma once
// Clarence's encounters.

namespace model::encounter {

// Registers speakWithClarence, the talk.
void registerClarenceEncounters();

}  // namespace model::encounter
