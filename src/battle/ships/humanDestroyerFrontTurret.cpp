// The human destroyer's front turret: a slow, devastating plasma gun on the bow.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/turret.h"

namespace ships {

void humanDestroyerFrontTurretFunction(Ship& turret) {
    buildEnemy(turret, turret.functionName);
    makeTurret(turret);
    turret.ai = [&turret] { followParentAndAim(turret); };
    turret.attack = attackPlayerWith(turret);
}

namespace humanDestroyerFrontTurretModule {
void load() {
    registerShipType(HUMAN_DESTROYER_FRONT_TURRET,
                     turretConstructor(HUMAN_DESTROYER_FRONT_TURRET, 0, 1600,
                                       humanDestroyerFrontTurretFunction));
}
}  // namespace humanDestroyerFrontTurretModule

}  // namespace ships
