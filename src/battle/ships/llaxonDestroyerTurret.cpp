// The Llaxon destroyer's flank turrets: slow, hard-hitting guns with a narrow arc.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/turret.h"

namespace ships {

void llaxonDestroyerTurret(Ship& turret) {
    buildEnemy(turret, turret.functionName);
    makeTurret(turret);
    turret.ai = [&turret] { followParentAndAim(turret); };
    turret.attack = attackPlayerWith(turret);
}

namespace llaxonDestroyerTurretModule {
void load() {
    registerShipType(LLAXON_DESTROYER_TURRET_R,
                     turretConstructor(LLAXON_DESTROYER_TURRET_R, 1000, 0, llaxonDestroyerTurret));
    registerShipType(LLAXON_DESTROYER_TURRET_L,
                     turretConstructor(LLAXON_DESTROYER_TURRET_L, -1000, 0, llaxonDestroyerTurret));
}
}  // namespace llaxonDestroyerTurretModule

}  // namespace ships
