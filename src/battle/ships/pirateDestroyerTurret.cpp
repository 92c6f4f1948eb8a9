// The pirate destroyer's six turrets: light, quick-firing guns.
#include <string_view>

#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/turret.h"

namespace ships {
namespace {

constexpr EnemyStats stats{
    .startingRadiusMin = 2000, .startingRadiusMax = 3000,
    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0, .strafeSpeedSpread = 0,
    .rotateSpeed = 0.4,
    .hitPoints = 100, .shieldPoints = 100, .shieldDamageReduction = 100, .shieldRegen = 100,
    .defense = 20, .attackModifier = 60};
constexpr Weapon weapon{PIRATE_DESTROYER, 0.5, 10, 20, 4000, 340, 20, 2000, "llaxonFighter"};

}  // namespace

void pirateDestroyerTurret(Ship& turret) {
    buildEnemy(turret, turret.functionName, stats);
    makeTurret(turret);
    turret.ai = [&turret] { followParentAndAim(turret); };
    turret.attack = attackPlayerWith(turret, weapon);
}

namespace pirateDestroyerTurretModule {
void load() {
    const struct {
        std::string_view id;
        double x, y;
    } places[] = {
        {PIRATE_DESTROYER_TURRET_TR, 1400, 1300}, {PIRATE_DESTROYER_TURRET_TL, -1400, 1300},
        {PIRATE_DESTROYER_TURRET_MR, 1100, -600}, {PIRATE_DESTROYER_TURRET_ML, -1100, -600},
        {PIRATE_DESTROYER_TURRET_BR, 800, -1500}, {PIRATE_DESTROYER_TURRET_BL, -800, -1500}};
    for (const auto& place : places) {
        registerShipType(place.id,
                         turretConstructor(place.id, place.x, place.y, pirateDestroyerTurret));
    }
}
}  // namespace pirateDestroyerTurretModule

}  // namespace ships
