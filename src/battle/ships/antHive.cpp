// The ant hive: a huge, slowly spinning hull studded with ten venom-spitting turrets. It rests
// while the player is near, follows him when he flies far off, and leaves once its turrets
// (and every other targetable enemy) are destroyed.
#include "battle/battle.h"
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"

namespace ships {

namespace {


constexpr double catchUpDistance = 10000;
constexpr double stopDistance = 6000;
constexpr double followSpeed = 300;
constexpr double leavingSpeed = 3000;
// Always turning toward a heading this far counter-clockwise ahead: a steady spin.
constexpr double spinLead = 5;

void hivePattern(Ship& hive) {
    if (!battle::currentBattle->hasLiveTargetableEnemy()) {
        hive.forwardSpeed = leavingSpeed;
        hive.moveAngle = hive.getRot();
    } else if (hive.distanceToPcShip > catchUpDistance) {
        hive.forwardSpeed = followSpeed;
        hive.strafeSpeed = followSpeed;
        hive.moveAngle = hive.angleToPcShip;
    } else if (hive.distanceToPcShip < stopDistance) {
        hive.forwardSpeed = 0;
        hive.strafeSpeed = 0;
    }
    hive.rotateAngle = hive.getRot() + spinLead;
}

}  // namespace

void antHive(Ship& hive) {
    buildEnemy(hive, ANT_HIVE);
    makeParent(hive);
    hive.ai = [&hive] { hivePattern(hive); };
    hive.addChildren = [&hive] {
        for (const std::string_view turret : ANT_HIVE_TURRETS) {
            battle::currentBattle->addEnemy(turret, hive.shared_from_this());
        }
    };
}

namespace antHiveModule {
void load() { registerShipType(ANT_HIVE, antHive); }
}  // namespace antHiveModule

}  // namespace ships
