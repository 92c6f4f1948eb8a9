#pragma once
// The encounters of Lepus: the scans and hails of the living planet Lepus and her daughter
// Lilepus, and the scans of the two daughters that never woke.

namespace model::encounter {

// Registers scanLepusI, hailLepusI, scanLepusII, hailLepusII and scanLepusOther.
void registerLepusEncounters();

}  // namespace model::encounter
