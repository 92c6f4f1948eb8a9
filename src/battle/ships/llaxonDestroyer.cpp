// The Llaxon destroyer: a broad hull with a turret on either flank.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/steering.h"
#include "battle/ships/turret.h"

namespace ships {

void llaxonDestroyer(Ship& ship) {
    buildEnemy(ship, LLAXON_DESTROYER);
    makeParent(ship);
    ship.ai = [&ship] { destroyerPattern(ship); };
    ship.addChildren = addTurrets(ship, {LLAXON_DESTROYER_TURRET_R, LLAXON_DESTROYER_TURRET_L});
}

namespace llaxonDestroyerModule {
void load() { registerShipType(LLAXON_DESTROYER, llaxonDestroyer); }
}  // namespace llaxonDestroyerModule

}  // namespace ships
