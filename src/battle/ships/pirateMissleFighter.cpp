// The pirate missile fighter: keeps its distance, runs sideways and lobs slow, heavy missiles.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/steering.h"

namespace ships {
namespace {

// The spreads apply either way: forward speed 500 with 50 means 450 to 550, strafe speed 300 with
// 50 means 250 to 350.
constexpr EnemyStats stats{
    .width = PIRATE_MISSLE_FIGHTER_WIDTH, .height = PIRATE_MISSLE_FIGHTER_HEIGHT,
    .startingRadiusMin = 3000, .startingRadiusMax = 4000,
    .forwardSpeed = 500, .forwardSpeedSpread = 50, .strafeSpeed = 300, .strafeSpeedSpread = 50,
    .rotateSpeed = 2,
    .hitPoints = 300, .shieldPoints = 200, .shieldDamageReduction = 200, .shieldRegen = 200,
    .defense = 40, .attackModifier = 40};
// The arc wraps through 0, so 350 to 10 spans 20 degrees.
constexpr Weapon weapon{PIRATE_MISSLE_FIGHTER, 3, 50, 100, 3000, 350, 10, 500, "missle"};

// Equal to the weapon's range of 3000, so the player is within range wherever the fighter strafes.
constexpr double catchUpDistance = 3000;
// Must stay below catchUpDistance, or the strafing band between them vanishes.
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
