#pragma once
// Weapon fire. Every ship fires through standardAttack (ship.h) with its weapon's numbers: a
// shot leaves whenever the weapon is ready and the target lies in the weapon's cone, homes on
// its target every frame, and ends on touching it, when the target dies, or once its path is
// longer than the weapon's range. The Ship operations getShot, standardAttack and
// resolveAttacks live in shots.cpp with the helpers below.
#include <memory>

#include "battle/ship.h"

namespace battle {

// Whether the target lies within the weapon's range and its arc about the ship's heading.
bool isInWeaponCone(const ships::Ship& ship, const ships::Weapon& weapon,
                    const ships::Ship& target);

// Launches one shot from the ship's nose at the target: into the battle layer, the weapon's
// sound, appended to the ship's shots; the ship's lastShotTime becomes currentTime.
void launchShot(ships::Ship& ship, const ships::Weapon& weapon, ships::Ship& target,
                double currentTime);

// Ends one shot: hides its sprite, unlinks it from its ship's shots, takes the sprite out of the
// battle layer and stops its animation.
void removeShot(const std::shared_ptr<util::LinkedListNode<ships::Shot>>& node);
// Ends every shot the ship has in flight.
void removeAllShots(ships::Ship& ship);

}  // namespace battle
