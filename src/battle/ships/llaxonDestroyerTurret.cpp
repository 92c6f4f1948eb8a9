// The Llaxon destroyer's flank turrets: slow, hard-hitting guns with a narrow arc.
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/turret.h"

namespace ships {
namespace {

constexpr EnemyStats stats{
    .startingRadiusMin = 2000, .startingRadiusMax = 3000,
    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0, .strafeSpeedSpread = 0,
    .rotateSpeed = 0.4,
    .hitPoints = 300, .shieldPoints = 200, .shieldDamageReduction = 200, .shieldRegen = 200,
    .defense = 40, .attackModifier = 40};
constexpr Weapon weapon{PIRATE_DESTROYER, 1, 70, 90, 4000, 350, 10, 1000, "llaxonFighter"};

}  // namespace

void llaxonDestroyerTurret(Ship& turret) {
    buildEnemy(turret, turret.functionName, stats);
    makeTurret(turret);
    turret.ai = [&turret] { followParentAndAim(turret); };
    turret.attack = attackPlayerWith(turret, weapon);
}

namespace llaxonDestroyerTurretModule {
void load() {
    registerShipType(LLAXON_DESTROYER_TURRET_R,
                     turretConstructor(LLAXON_DESTROYER_TURRET_R, 1000, 0, llaxonDestroyerTurret));
    registerShipType(LLAXON_DESTROYER_TURRET_L,
                     turretConstructor(LLAXON_DESTROYER_TURRET_L, -1000, 0, llaxonDestroyerTurret));
}
}  // namespace llaxonDestroyerTurretModule

}  // namespace ships
