/*
 * Carries a shot from the decision to fire to its end. standardAttack runs the checks and calls
 * launchShot, which takes a filled record from getShot and appends it to the firing ship's own
 * list. Each call of resolveAttacks then moves that ship's shots by one turnDuration and ends
 * those that hit, lose their target or outrun their range. Every ending goes through removeShot,
 * so list entry, sprite and animation go together.
 */
#include "battle/shots.h"

#include <numbers>

#include "audioUtil.h"
#include "battle/battle.h"
#include "battle/battleView.h"
#include "battle/damage.h"
#include "engine/Animation.h"
#include "engine/Prop.h"
#include "util.h"

namespace battle {
namespace {
// Bearings and rotations here are in degrees, while addVector is given radians.
double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
}  // namespace

bool isInWeaponCone(const ships::Ship& ship, const ships::Weapon& weapon,
                    const ships::Ship& target) {
    const engine::Vec2 apex = ship.getLoc();
    const engine::Vec2 point = target.getLoc();
    return util::isPointInCone(point.x, point.y, apex.x, apex.y, weapon.range, ship.getRot(),
                               weapon.arcStart, weapon.arcEnd);
}

void launchShot(ships::Ship& ship, const ships::Weapon& weapon, ships::Ship& target,
                double currentTime) {
    ships::Shot shot = ship.getShot(weapon, target);
    const engine::Vec2 centre = ship.getLoc();
    // Half the ship's height along its heading: a ship 100 high fires from 50 ahead of its centre.
    const util::Point nose = util::polarToCartesian(ship.height / 2, ship.getRot());
    shot.lastX = centre.x + nose.x;
    shot.lastY = centre.y + nose.y;
    shot.distance = 0;
    if (const auto& sprite = shot.prop.prop) {
        sprite->setRot(ship.getRot());
        sprite->setLoc(shot.lastX, shot.lastY);
        view::insertIntoBattleLayer(sprite);
    }
    audioUtil::playSound(weapon.attackSound);
    // The record is moved away here, so the sprite has to be placed before this line.
    ship.shots->add(std::move(shot));
    ship.lastShotTime = currentTime;
}

void removeShot(const std::shared_ptr<util::LinkedListNode<ships::Shot>>& node) {
    // This reference points into the node. It stays valid after the unlinking below because the
    // caller's shared pointer keeps the node alive.
    const ships::WeaponProp& sprite = node->value.prop;
    if (sprite.prop) sprite.prop->setVisible(false);
    node->remove();
    if (sprite.prop) view::removeFromBattleLayer(sprite.prop);
    if (sprite.anim) sprite.anim->stop();
}

void removeAllShots(ships::Ship& ship) {
    if (!ship.shots) return;
    for (auto node = ship.shots->first(); node;) {
        const auto next = node->next();
        removeShot(node);
        node = next;
    }
}

}  // namespace battle

namespace ships {

Shot Ship::getShot(const Weapon& weapon, Ship& target) {
    Shot shot;
    // A weak reference: a shot in flight does not keep its target alive, and resolveAttacks ends
    // the shot once the target is gone.
    shot.attackTarget = target.weak_from_this();
    shot.range = weapon.range;
    shot.damageMin = weapon.damageMin();
    shot.damageMax = weapon.damageMax();
    shot.moveSpeed = weapon.shotSpeed;
    shot.prop = getWeaponProp(weapon.id);
    return shot;
}

void Ship::standardAttack(double currentTime, const Weapon& weapon, Ship& target) {
    const auto& battle = *battle::currentBattle;
    if (battle.pcShip && battle.pcShip->dead) return;
    if (!battle.hasLiveTargetableEnemy()) return;
    // The comparison is strict: with a rateOfFire of 10 and a shot at 20, the next can leave just
    // after 30. Only a launch resets the clock, so failing the cone test below costs no waiting
    // time.
    if (!(currentTime - lastShotTime > weapon.rateOfFire)) return;
    if (!battle::isInWeaponCone(*this, weapon, target)) return;
    battle::launchShot(*this, weapon, target, currentTime);
}

void Ship::resolveAttacks() {
    if (!shots) return;
    const double step = battle::currentBattle->turnDuration;
    for (auto node = shots->first(); node;) {
        // A removed node keeps its next, so the walk steps on from it.
        const auto next = node->next();
        Shot& shot = node->value;
        const auto target = shot.attackTarget.lock();
        // The range is tested before the move, so a shot may pass it by up to one step: with range
        // 1000 and steps of 10, a shot at 995 still flies to 1005 and ends on the next call.
        if (!target || target->dead || shot.distance > shot.range) {
            battle::removeShot(node);
            node = next;
            continue;
        }
        const engine::Vec2 aim = target->getLoc();
        // The bearing is taken afresh from the shot's last position on each call, which makes the
        // shot follow a moving target.
        const double bearing = util::cartesianToPolar(aim.x - shot.lastX, aim.y - shot.lastY).angle;
        const util::Point at = util::addVector(shot.lastX, shot.lastY, shot.moveSpeed * step,
                                               battle::toRadians(bearing));
        if (const auto& sprite = shot.prop.prop) {
            sprite->setRot(bearing);
            sprite->setLoc(at.x, at.y);
        }
        if (target->prop && target->prop->containsRotated(at.x, at.y)) {
            // The damage bounds were stored at launch, but the attack modifier is the firing
            // ship's value at the moment of the hit.
            battle::applyAttackDamage(attackModifier, shot.damageMin, shot.damageMax, *target);
            battle::removeShot(node);
        } else {
            shot.distance += util::distanceBetweenPoints(shot.lastX, shot.lastY, at.x, at.y);
            shot.lastX = at.x;
            shot.lastY = at.y;
        }
        node = next;
    }
}

}  // namespace ships
