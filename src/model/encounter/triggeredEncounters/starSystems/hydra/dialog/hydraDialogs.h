#pragma once
// The conversations of Hydra: the scan that finds lawrencium and weighs its cost (scanHydraI)
// and Clarence's report once it has been mined (minedHydraI).

namespace model::dialog {

// Registers scanHydraI and minedHydraI.
void registerHydraDialogs();

}  // namespace model::dialog
