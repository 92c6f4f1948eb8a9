// PLACEHOLDER until the combat mechanics land: these bodies only keep the game linking. Weapon
// fire replaces this file whole (getShot, standardAttack, resolveAttacks).
#include "battle/ship.h"

namespace ships {

Shot Ship::getShot(const Weapon& weapon, Ship& target) {
    Shot shot;
    shot.attackTarget = target.weak_from_this();
    shot.range = weapon.range;
    shot.damageMin = weapon.damageMin();
    shot.damageMax = weapon.damageMax();
    shot.moveSpeed = weapon.shotSpeed;
    return shot;
}
void Ship::standardAttack(double, const Weapon&, Ship&) {}
void Ship::resolveAttacks() {}

}  // namespace ships
