#pragma once
// The encounter of Castor: the hail of the Malvar world Castor I, in its three stages (before
// help is found, the move toward the sun, and every visit after it).

namespace model::encounter {

// Registers hailCastorI.
void registerCastorEncounters();

}  // namespace model::encounter
