// The Llaxon destroyer: a broad hull with a turret on either flank.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/steering.h"
#include "battle/ships/turret.h"

namespace ships {
namespace {

constexpr EnemyStats stats{
    .width = LLAXON_DESTROYER_WIDTH, .height = LLAXON_DESTROYER_HEIGHT,
    .startingRadiusMin = 2000, .startingRadiusMax = 3000,
    .forwardSpeed = 100, .forwardSpeedSpread = 50, .strafeSpeed = 100, .strafeSpeedSpread = 50,
    .rotateSpeed = 0.4,
    .hitPoints = 1000, .shieldPoints = 500, .shieldDamageReduction = 300, .shieldRegen = 500,
    .defense = 20, .attackModifier = 60};

}  // namespace

void llaxonDestroyer(Ship& ship) {
    buildEnemy(ship, LLAXON_DESTROYER, stats);
    makeParent(ship);
    ship.ai = [&ship] { destroyerPattern(ship); };
    ship.addChildren = addTurrets(ship, {LLAXON_DESTROYER_TURRET_R, LLAXON_DESTROYER_TURRET_L});
}

namespace llaxonDestroyerModule {
void load() { registerShipType(LLAXON_DESTROYER, llaxonDestroyer); }
}  // namespace llaxonDestroyerModule

}  // namespace ships
