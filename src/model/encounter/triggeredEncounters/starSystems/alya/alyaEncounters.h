#pragma once
// Alya I's three planet actions: the scan that finds the ruined station and its Llaxon, the
// probe launch that reaches Mary once the Llaxon are beaten, and the hail that meets her.

namespace model::encounter {

// Registers scanAlyaI, probeAlyaI and hailAlyaI.
void registerAlyaEncounters();

}  // namespace model::encounter
