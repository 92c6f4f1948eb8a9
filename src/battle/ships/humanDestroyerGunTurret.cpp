// The human destroyer's six gun turrets: quick-turning guns along its flanks.
#include <string_view>

#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/turret.h"

namespace ships {

// functionName must already hold the turret's id, because buildEnemy and attackPlayerWith both
// find the catalogue row by it.
void humanDestroyerGunTurret(Ship& turret) {
    buildEnemy(turret, turret.functionName);
    makeTurret(turret);
    turret.ai = [&turret] { followParentAndAim(turret); };
    turret.attack = attackPlayerWith(turret);
}

namespace humanDestroyerGunTurretModule {
void load() {
    // The places come in mirrored pairs, such as x -2500 and 2500 at y 1300; move both turrets of
    // a pair to keep the hull symmetrical.
    const struct {
        std::string_view id;
        double x, y;
    } places[] = {
        {HUMAN_DESTROYER_GUN_TURRET_TL, -2500, 1300}, {HUMAN_DESTROYER_GUN_TURRET_TR, 2500, 1300},
        {HUMAN_DESTROYER_GUN_TURRET_ML, -1000, 600},  {HUMAN_DESTROYER_GUN_TURRET_MR, 1000, 600},
        {HUMAN_DESTROYER_GUN_TURRET_BL, -2200, -100}, {HUMAN_DESTROYER_GUN_TURRET_BR, 2200, -100}};
    // A further turret also needs its id in humanDestroyer's addTurrets list.
    for (const auto& place : places) {
        registerShipType(place.id,
                         turretConstructor(place.id, place.x, place.y, humanDestroyerGunTurret));
    }
}
}  // namespace humanDestroyerGunTurretModule

}  // namespace ships
