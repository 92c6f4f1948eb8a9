#include "battle/ships.h"

namespace ships {

bool llaxonFighterShipPropSized = false;
bool llaxonDestroyerShipPropSized = false;
bool llaxonDestroyerTurretShipPropSized = false;
bool pirateFighterShipPropSized = false;
bool pirateMissleFighterShipPropSized = false;
bool pirateDestroyerShipPropSized = false;
bool pirateDestroyerTurretShipPropSized = false;
bool takatakaFighterShipPropSized = false;
bool takatakaLargeFighterShipPropSized = false;
bool antHiveShipPropSized = false;
bool antHiveTurretShipPropSized = false;
bool humanDestroyerShipPropSized = false;
bool humanDestroyerFrontTurretShipPropSized = false;
bool humanDestroyerRearTurretShipPropSized = false;
bool humanDestroyerGunTurretShipPropSized = false;
bool nuclearTorpedoPropSized = false;
bool laserBeamPropSized = false;
bool fissionTorpedoPropSized = false;
bool ionBeamPropSized = false;
bool antiMatterTorpedoPropSized = false;
bool plasmaCannonPropSized = false;
bool llaxonFighterWeaponPropSized = false;
bool takatakaFighterWeaponPropSized = false;
bool takatakaLargeFighterWeaponPropSized = false;
bool pirateDestroyerWeaponPropSized = false;
bool antVenomWeaponPropSized = false;
bool humanDestroyerFrontWeaponPropSized = false;
bool humanDestroyerRearWeaponPropSized = false;
bool shockwavesSized = false;
bool explodePropsSized = false;

const std::array<bool*, 30>& sizedFlags() {
    static const std::array<bool*, 30> flags = {
        &llaxonFighterShipPropSized,
        &llaxonDestroyerShipPropSized,
        &llaxonDestroyerTurretShipPropSized,
        &pirateFighterShipPropSized,
        &pirateMissleFighterShipPropSized,
        &pirateDestroyerShipPropSized,
        &pirateDestroyerTurretShipPropSized,
        &takatakaFighterShipPropSized,
        &takatakaLargeFighterShipPropSized,
        &antHiveShipPropSized,
        &antHiveTurretShipPropSized,
        &humanDestroyerShipPropSized,
        &humanDestroyerFrontTurretShipPropSized,
        &humanDestroyerRearTurretShipPropSized,
        &humanDestroyerGunTurretShipPropSized,
        &nuclearTorpedoPropSized,
        &laserBeamPropSized,
        &fissionTorpedoPropSized,
        &ionBeamPropSized,
        &antiMatterTorpedoPropSized,
        &plasmaCannonPropSized,
        &llaxonFighterWeaponPropSized,
        &takatakaFighterWeaponPropSized,
        &takatakaLargeFighterWeaponPropSized,
        &pirateDestroyerWeaponPropSized,
        &antVenomWeaponPropSized,
        &humanDestroyerFrontWeaponPropSized,
        &humanDestroyerRearWeaponPropSized,
        &shockwavesSized,
        &explodePropsSized,
    };
    return flags;
}

}  // namespace ships
