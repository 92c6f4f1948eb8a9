#pragma once
// The home colony's one encounter, hailArtemis1_1: the hub of the act's quest chain.

namespace model::encounter {

void registerArtemisEncounters();

}  // namespace model::encounter
