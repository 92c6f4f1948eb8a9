// The pirate destroyer: a long salvage-built hull with three pairs of turrets; it arrives from
// afar at full speed.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/steering.h"
#include "battle/ships/turret.h"

namespace ships {
namespace {

constexpr EnemyStats stats{
    .startingRadiusMin = 10000, .startingRadiusMax = 11000,
    .forwardSpeed = 400, .forwardSpeedSpread = 0, .strafeSpeed = 400, .strafeSpeedSpread = 0,
    .rotateSpeed = 0.3,
    .hitPoints = 1, .shieldPoints = 1, .shieldDamageReduction = 1, .shieldRegen = 1,
    .defense = 0, .attackModifier = 0};

}  // namespace

void pirateDestroyer(Ship& ship) {
    buildEnemy(ship, PIRATE_DESTROYER, stats);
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
