// The pirate destroyer's six turrets: light, quick-firing guns.
#include <string_view>

#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/turret.h"

namespace ships {

// functionName must be set before this runs: the catalogue row is looked up by it twice, for the
// numbers and for the weapon.
void pirateDestroyerTurret(Ship& turret) {
    buildEnemy(turret, turret.functionName);
    makeTurret(turret);
    turret.ai = [&turret] { followParentAndAim(turret); };
    turret.attack = attackPlayerWith(turret);
}

namespace pirateDestroyerTurretModule {
void load() {
    // Each pair mirrors across x 0, and the pairs narrow as y falls: x 1400 at y 1300, 1100 at
    // -600, 800 at -1500.
    const struct {
        std::string_view id;
        double x, y;
    } places[] = {
        {PIRATE_DESTROYER_TURRET_TR, 1400, 1300}, {PIRATE_DESTROYER_TURRET_TL, -1400, 1300},
        {PIRATE_DESTROYER_TURRET_MR, 1100, -600}, {PIRATE_DESTROYER_TURRET_ML, -1100, -600},
        {PIRATE_DESTROYER_TURRET_BR, 800, -1500}, {PIRATE_DESTROYER_TURRET_BL, -800, -1500}};
    // The ids here must match those in pirateDestroyer's addTurrets list.
    for (const auto& place : places) {
        registerShipType(place.id,
                         turretConstructor(place.id, place.x, place.y, pirateDestroyerTurret));
    }
}
}  // namespace pirateDestroyerTurretModule

}  // namespace ships
