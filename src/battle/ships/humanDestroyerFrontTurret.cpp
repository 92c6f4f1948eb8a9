// The human destroyer's front turret: a slow, devastating plasma gun on the bow.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/turret.h"

namespace ships {
namespace {

constexpr EnemyStats stats{
    .startingRadiusMin = 2000, .startingRadiusMax = 3000,
    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0, .strafeSpeedSpread = 0,
    .rotateSpeed = 0.3,
    .hitPoints = 1000, .shieldPoints = 500, .shieldDamageReduction = 300, .shieldRegen = 500,
    .defense = 40, .attackModifier = 100};
constexpr Weapon weapon{HUMAN_DESTROYER_FRONT, 3, 200, 300, 10000, 350, 10, 400, "plasma"};

}  // namespace

void humanDestroyerFrontTurretFunction(Ship& turret) {
    buildEnemy(turret, turret.functionName, stats);
    makeTurret(turret);
    turret.ai = [&turret] { followParentAndAim(turret); };
    turret.attack = attackPlayerWith(turret, weapon);
}

namespace humanDestroyerFrontTurretModule {
void load() {
    registerShipType(HUMAN_DESTROYER_FRONT_TURRET,
                     turretConstructor(HUMAN_DESTROYER_FRONT_TURRET, 0, 1600,
                                       humanDestroyerFrontTurretFunction));
}
}  // namespace humanDestroyerFrontTurretModule

}  // namespace ships
