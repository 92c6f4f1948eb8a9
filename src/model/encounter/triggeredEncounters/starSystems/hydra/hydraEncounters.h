#pragma once
// Hydra I's two planet actions: the scan that finds lawrencium, and the landing that mines it,
// trading a tenth of the ship's armour for one more unit of energy.

namespace model::encounter {

// Registers scanHydraI and landHydraI.
void registerHydraEncounters();

}  // namespace model::encounter
