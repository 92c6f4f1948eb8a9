#pragma once
// The damage model and its feedback. A shot that touches its target rolls to hit against the
// target's defence, rolls its damage and splits it between shields and hull by the target's
// shield damage reduction; the ship is then destroyed, or the hit shows as a shield flash, a hit
// spark and sounds. The base operations of every Ship that belong here (regenShields,
// displayShieldHit, fadeShieldHit, displayShockwave, explode, baseDie) live in damage.cpp too.
#include "engine/Tasks.h"

namespace ships {
struct Ship;
}

namespace battle {

// Side of the square the nine hit frames are sized to.
inline constexpr double hitSize = 30;
// The number of hit sparks in the pool of an attempt.
inline constexpr int hitDamagePoolSize = 30;
// Shields regenerate once a ship has not been hit for this long (seconds).
inline constexpr double shieldRegenDelay = 5;

// A whole number drawn uniformly from the whole numbers within [low, high]. Damage bounds,
// spark offsets and shake magnitudes may be fractional: the bounds are rounded inwards, and
// when no whole number lies between them the nearest one to their middle is taken.
int wholeNumberBetween(double low, double high);

// One attack that has touched `target`: the hit roll, the damage roll, shields then hull, and
// the destruction or the hit's flash, spark and sounds.
void applyAttackDamage(double attackModifier, double damageMin, double damageMax,
                       ships::Ship& target);

// One hit spark on `target`, sized by the hull damage; logs when the pool has none free.
void showHitDamage(ships::Ship& target, double hullDamage);

// Shakes the battle camera around the player's ship `shakes` times, each for just over 0.02 s.
// Cooperative task only.
engine::Task<> shakeScreen(double magnitude, int shakes);

}  // namespace battle
