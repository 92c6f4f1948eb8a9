// The large Takataka fighter: a slow-turning heavy that fires a long-range plasma bolt along its nose.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/steering.h"

namespace ships {
namespace {

constexpr EnemyStats stats{TAKATAKA_LARGE_FIGHTER_WIDTH, TAKATAKA_LARGE_FIGHTER_HEIGHT, 2000,
                           3000, 500, 50, 200, 50, 0.4, 1000, 500, 300, 500, 20, 60};
constexpr Weapon weapon{TAKATAKA_LARGE_FIGHTER, 10, 80, 100, 10000, 350, 10, 500, "plasma"};

constexpr double catchUpDistance = 5000;

}  // namespace

void takatakaLargeFighter(Ship& ship) {
    buildEnemy(ship, TAKATAKA_LARGE_FIGHTER, stats);
    ship.ai = [&ship] { chasePattern(ship, catchUpDistance); };
    ship.attack = attackPlayerWith(ship, weapon);
}

namespace takatakaLargeFighterModule {
void load() { registerShipType(TAKATAKA_LARGE_FIGHTER, takatakaLargeFighter); }
}  // namespace takatakaLargeFighterModule

}  // namespace ships
