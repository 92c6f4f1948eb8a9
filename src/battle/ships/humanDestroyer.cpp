// The human destroyer: the largest hull, with a heavy front gun, two rear guns and six gun turrets.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/steering.h"
#include "battle/ships/turret.h"

namespace ships {

void humanDestroyer(Ship& ship) {
    buildEnemy(ship, HUMAN_DESTROYER);
    makeParent(ship);
    ship.ai = [&ship] { destroyerPattern(ship); };
    ship.addChildren =
        addTurrets(ship, {HUMAN_DESTROYER_FRONT_TURRET, HUMAN_DESTROYER_REAR_TURRET_L,
                          HUMAN_DESTROYER_REAR_TURRET_R, HUMAN_DESTROYER_GUN_TURRET_TL,
                          HUMAN_DESTROYER_GUN_TURRET_TR, HUMAN_DESTROYER_GUN_TURRET_ML,
                          HUMAN_DESTROYER_GUN_TURRET_MR, HUMAN_DESTROYER_GUN_TURRET_BL,
                          HUMAN_DESTROYER_GUN_TURRET_BR});
}

namespace humanDestroyerModule {
void load() { registerShipType(HUMAN_DESTROYER, humanDestroyer); }
}  // namespace humanDestroyerModule

}  // namespace ships
