/*
 * Keeps turrets in place on a moving hull by working out their position anew from the parent's
 * centre and heading. makeTurret installs the placing functions, and followParentAndAim calls one
 * of them on each ai run before it sets the aim. The functions returned by turretConstructor and
 * addTurrets run later, so what they capture has to last until then.
 */
#include "battle/ships/turret.h"

#include <string>
#include <vector>

#include "battle/battle.h"
#include "util.h"

namespace ships {

void makeTurret(Ship& turret) {
    turret.isChild = true;
    turret.hasIcon = false;
    turret.hasExhaust = false;
    // The offset turned with the parent's heading, about the parent's centre.
    turret.setPositionWithOffset = [&turret] {
        // The parent is read at each call, so it must be set before the first placing.
        const Ship& parent = *turret.parent;
        const util::Polar offset = util::cartesianToPolar(turret.xOffset, turret.yOffset);
        // Only the angle changes and the radius stays, so the turret keeps its distance from the
        // parent's centre at every heading.
        const util::Point turned =
            util::polarToCartesian(offset.r, offset.angle + parent.getRot());
        const engine::Vec2 centre = parent.getLoc();
        turret.setLoc(centre.x + turned.x, centre.y + turned.y);
    };
    turret.setStartingPosition = [&turret] {
        turret.setPositionWithOffset();
        turret.setRot(turret.parent->getRot());
    };
}

void followParentAndAim(Ship& turret) {
    turret.setPositionWithOffset();
    turret.rotateAngle = turret.angleToPcShip;
}

TypeConstructor turretConstructor(std::string_view id, double xOffset, double yOffset,
                                  void (*builder)(Ship&)) {
    // The id is copied into a string of its own, so the caller's text may go away after this call.
    return [id = std::string(id), xOffset, yOffset, builder](Ship& turret) {
        turret.functionName = id;
        turret.xOffset = xOffset;
        turret.yOffset = yOffset;
        builder(turret);
    };
}

std::function<void()> addTurrets(Ship& parent, std::initializer_list<std::string_view> turretIds) {
    // Only views of the ids are kept, so their text must outlive the returned function, as string
    // literals do.
    return [&parent, ids = std::vector<std::string_view>(turretIds)] {
        for (const std::string_view id : ids) {
            battle::currentBattle->addEnemy(id, parent.shared_from_this());
        }
    };
}

}  // namespace ships
