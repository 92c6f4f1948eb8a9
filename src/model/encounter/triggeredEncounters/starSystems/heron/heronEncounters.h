#pragma once
// The Grove's planet actions: the hail that brings Frank and Yepp aboard, the hail of the ant
// hive that ends in battle, and the landing for repairs during which Francis is lost.

namespace model::encounter {

// Registers hailTheGrove, hailTheGroveHive and landAtTheGrove.
void registerHeronEncounters();

}  // namespace model::encounter
