#pragma once
// The encounter of Pollux: the hail of the Ungiri home world Pollux IV.

namespace model::encounter {

// Registers hailPolluxIV.
void registerPolluxEncounters();

}  // namespace model::encounter
