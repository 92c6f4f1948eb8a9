// The Takataka fighter: a nimble skirmisher that darts sideways close to the player.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/steering.h"

namespace ships {
namespace {

constexpr EnemyStats stats{
    .width = TAKATAKA_FIGHTER_WIDTH, .height = TAKATAKA_FIGHTER_HEIGHT,
    .startingRadiusMin = 2000, .startingRadiusMax = 3000,
    .forwardSpeed = 600, .forwardSpeedSpread = 100, .strafeSpeed = 600, .strafeSpeedSpread = 100,
    .rotateSpeed = 2,
    .hitPoints = 100, .shieldPoints = 200, .shieldDamageReduction = 200, .shieldRegen = 200,
    .defense = 50, .attackModifier = 30};
constexpr Weapon weapon{TAKATAKA_FIGHTER, 0.5, 50, 100, 1000, 300, 60, 1000, "llaxonFighter"};

// At 1500 from the player the ship closes in, at 600 it runs sideways and at 150 it backs straight
// off. The back-off distance has to stay below the catch-up distance, or no sideways band is left
// between them.
constexpr double catchUpDistance = 1000;
constexpr double backOffDistance = 200;

}  // namespace

void takatakaFighter(Ship& ship) {
    buildEnemy(ship, TAKATAKA_FIGHTER, stats);
    // The closure refers to the ship instead of copying it, so it must not run after that ship is
    // gone.
    ship.ai = [&ship] { standOffStrafePattern(ship, catchUpDistance, backOffDistance); };
    ship.attack = attackPlayerWith(ship, weapon);
}

namespace takatakaFighterModule {
void load() { registerShipType(TAKATAKA_FIGHTER, takatakaFighter); }
}  // namespace takatakaFighterModule

}  // namespace ships
