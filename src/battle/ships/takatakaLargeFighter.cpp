// The large Takataka fighter: a slow-turning heavy that fires a long-range plasma bolt along its
// nose.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/steering.h"

namespace ships {
namespace {

constexpr EnemyStats stats{
    .width = TAKATAKA_LARGE_FIGHTER_WIDTH, .height = TAKATAKA_LARGE_FIGHTER_HEIGHT,
    .startingRadiusMin = 2000, .startingRadiusMax = 3000,
    .forwardSpeed = 500, .forwardSpeedSpread = 50, .strafeSpeed = 200, .strafeSpeedSpread = 50,
    .rotateSpeed = 0.4,
    .hitPoints = 1000, .shieldPoints = 500, .shieldDamageReduction = 300, .shieldRegen = 500,
    .defense = 20, .attackModifier = 60};
constexpr Weapon weapon{TAKATAKA_LARGE_FIGHTER, 10, 80, 100, 10000, 350, 10, 500, "plasma"};

// At 6000 from the player the ship steers for him; at 4000 it holds its last course past him and
// only the nose keeps turning, which brings the weapon to bear while the ship drifts by.
constexpr double catchUpDistance = 5000;

}  // namespace

void takatakaLargeFighter(Ship& ship) {
    buildEnemy(ship, TAKATAKA_LARGE_FIGHTER, stats);
    // The closure holds a reference to this very ship: copying the function into another ship
    // would still steer the first one.
    ship.ai = [&ship] { chasePattern(ship, catchUpDistance); };
    ship.attack = attackPlayerWith(ship, weapon);
}

namespace takatakaLargeFighterModule {
void load() { registerShipType(TAKATAKA_LARGE_FIGHTER, takatakaLargeFighter); }
}  // namespace takatakaLargeFighterModule

}  // namespace ships
