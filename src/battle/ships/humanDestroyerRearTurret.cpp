// The human destroyer's two rear turrets: plasma guns, lighter than the bow's.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/turret.h"

namespace ships {
namespace {

constexpr EnemyStats stats{
    .startingRadiusMin = 2000, .startingRadiusMax = 3000,
    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0, .strafeSpeedSpread = 0,
    .rotateSpeed = 0.3,
    .hitPoints = 600, .shieldPoints = 300, .shieldDamageReduction = 200, .shieldRegen = 300,
    .defense = 40, .attackModifier = 100};
constexpr Weapon weapon{HUMAN_DESTROYER_REAR, 3, 100, 200, 10000, 350, 10, 600, "plasma"};

}  // namespace

void humanDestroyerRearTurret(Ship& turret) {
    buildEnemy(turret, turret.functionName, stats);
    makeTurret(turret);
    turret.ai = [&turret] { followParentAndAim(turret); };
    turret.attack = attackPlayerWith(turret, weapon);
}

namespace humanDestroyerRearTurretModule {
void load() {
    registerShipType(HUMAN_DESTROYER_REAR_TURRET_L,
                     turretConstructor(HUMAN_DESTROYER_REAR_TURRET_L, -600, -900,
                                       humanDestroyerRearTurret));
    registerShipType(HUMAN_DESTROYER_REAR_TURRET_R,
                     turretConstructor(HUMAN_DESTROYER_REAR_TURRET_R, 600, -900,
                                       humanDestroyerRearTurret));
}
}  // namespace humanDestroyerRearTurretModule

}  // namespace ships
