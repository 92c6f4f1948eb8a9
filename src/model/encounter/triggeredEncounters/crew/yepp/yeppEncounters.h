#pragma once
// Yepp's encounters.

namespace model::encounter {

// Registers speakWithYepp, the talk.
void registerYeppEncounters();

}  // namespace model::encounter
