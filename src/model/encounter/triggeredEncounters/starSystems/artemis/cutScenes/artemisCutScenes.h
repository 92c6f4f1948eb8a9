#pragma once
// The home colony's cut scenes, one module each: the repairs, and the deserted colony at the end
// of the act.

namespace model::cutScenes {

void registerClarenceRepairsShip();
void registerScanArtemis();
void registerArtemisDeserted();
void registerShipTrail();

inline void registerArtemisCutScenes() {
    registerClarenceRepairsShip();
    registerScanArtemis();
    registerArtemisDeserted();
    registerShipTrail();
}

}  // namespace model::cutScenes
