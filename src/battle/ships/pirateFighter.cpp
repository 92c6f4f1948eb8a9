// The pirate fighter: a quick gunship that chases the player and swings its wide-arc cannon onto
// him.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/steering.h"

namespace ships {
namespace {

constexpr EnemyStats stats{
    .width = PIRATE_FIGHTER_WIDTH, .height = PIRATE_FIGHTER_HEIGHT,
    .startingRadiusMin = 2000, .startingRadiusMax = 3000,
    .forwardSpeed = 700, .forwardSpeedSpread = 50, .strafeSpeed = 400, .strafeSpeedSpread = 50,
    .rotateSpeed = 2,
    .hitPoints = 300, .shieldPoints = 200, .shieldDamageReduction = 200, .shieldRegen = 200,
    .defense = 40, .attackModifier = 40};
constexpr Weapon weapon{PIRATE_FIGHTER, 0.4, 30, 80, 1000, 300, 60, 1000, "cannon"};

constexpr double catchUpDistance = 1000;

}  // namespace

void pirateFighter(Ship& ship) {
    buildEnemy(ship, PIRATE_FIGHTER, stats);
    ship.ai = [&ship] { chasePattern(ship, catchUpDistance); };
    ship.attack = attackPlayerWith(ship, weapon);
}

namespace pirateFighterModule {
void load() { registerShipType(PIRATE_FIGHTER, pirateFighter); }
}  // namespace pirateFighterModule

}  // namespace ships
