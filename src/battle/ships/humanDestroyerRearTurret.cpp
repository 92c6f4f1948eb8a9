// The human destroyer's two rear turrets: plasma guns, lighter than the bow's.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/turret.h"

namespace ships {

// Left and right share this builder and differ by the functionName set beforehand, which picks the
// catalogue row for both the numbers and the weapon.
void humanDestroyerRearTurret(Ship& turret) {
    buildEnemy(turret, turret.functionName);
    makeTurret(turret);
    turret.ai = [&turret] { followParentAndAim(turret); };
    turret.attack = attackPlayerWith(turret);
}

namespace humanDestroyerRearTurretModule {
void load() {
    // The two places mirror each other at x -600 and 600; y -900 lies opposite the front turret's
    // 1600.
    registerShipType(HUMAN_DESTROYER_REAR_TURRET_L,
                     turretConstructor(HUMAN_DESTROYER_REAR_TURRET_L, -600, -900,
                                       humanDestroyerRearTurret));
    registerShipType(HUMAN_DESTROYER_REAR_TURRET_R,
                     turretConstructor(HUMAN_DESTROYER_REAR_TURRET_R, 600, -900,
                                       humanDestroyerRearTurret));
}
}  // namespace humanDestroyerRearTurretModule

}  // namespace ships
