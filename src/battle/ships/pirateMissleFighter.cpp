// The pirate missile fighter: keeps its distance, runs sideways and lobs slow, heavy missiles.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/steering.h"

namespace ships {
namespace {

constexpr EnemyStats stats{PIRATE_MISSLE_FIGHTER_WIDTH, PIRATE_MISSLE_FIGHTER_HEIGHT, 3000, 4000,
                           500, 50, 300, 50, 2, 300, 200, 200, 200, 40, 40};
constexpr Weapon weapon{PIRATE_MISSLE_FIGHTER, 3, 50, 100, 3000, 350, 10, 500, "missle"};

constexpr double catchUpDistance = 3000;
constexpr double backOffDistance = 2000;

}  // namespace

void pirateMissleFighter(Ship& ship) {
    buildEnemy(ship, PIRATE_MISSLE_FIGHTER, stats);
    ship.ai = [&ship] { standOffStrafePattern(ship, catchUpDistance, backOffDistance); };
    ship.attack = attackPlayerWith(ship, weapon);
}

namespace pirateMissleFighterModule {
void load() { registerShipType(PIRATE_MISSLE_FIGHTER, pirateMissleFighter); }
}  // namespace pirateMissleFighterModule

}  // namespace ships
