#pragma once
// The encounter of Syrma: the hail of the resort world Syrma III, where Jarvis's holiday ends
// and the coordinates of Castor come out of him.

namespace model::encounter {

// Registers hailSyrmaIII.
void registerSyrmaEncounters();

}  // namespace model::encounter
