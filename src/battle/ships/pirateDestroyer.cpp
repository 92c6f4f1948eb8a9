// The pirate destroyer: a long salvage-built hull with three pairs of turrets; it arrives from
// afar at full speed.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/steering.h"
#include "battle/ships/turret.h"

namespace ships {

void pirateDestroyer(Ship& ship) {
    buildEnemy(ship, PIRATE_DESTROYER);
    makeParent(ship);
    ship.ai = [&ship] { destroyerPattern(ship); };
    ship.addChildren = addTurrets(ship, {PIRATE_DESTROYER_TURRET_TR, PIRATE_DESTROYER_TURRET_TL,
                                         PIRATE_DESTROYER_TURRET_MR, PIRATE_DESTROYER_TURRET_ML,
                                         PIRATE_DESTROYER_TURRET_BR, PIRATE_DESTROYER_TURRET_BL});
}

namespace pirateDestroyerModule {
void load() { registerShipType(PIRATE_DESTROYER, pirateDestroyer); }
}  // namespace pirateDestroyerModule

}  // namespace ships
