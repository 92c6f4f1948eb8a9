#pragma once
// Antares III's hail: Frank's warning the first time; every later time the Magistrate, shore
// leave and the trip home to Artemis, which the encounter flies by itself.

namespace model::encounter {

// Registers hailAntaresIII.
void registerAntaresEncounters();

}  // namespace model::encounter
