#pragma once
// What every enemy type constructor and turret builder shares: the type's numbers, the steps
// that fill a base Ship from them, and the attack that fires a weapon at the player's ship.
#include <functional>
#include <string_view>

#include "battle/ships.h"

namespace ships {

struct Ship;

// The numbers of an enemy type or turret kind (its size is its family's). The speeds are a base
// plus a whole number drawn from -spread to spread when the ship is built.
struct EnemyStats {
    double startingRadiusMin;
    double startingRadiusMax;
    double forwardSpeed;
    int forwardSpeedSpread;
    double strafeSpeed;
    int strafeSpeedSpread;
    double rotateSpeed;  // radians per second
    double hitPoints;
    double shieldPoints;
    double shieldDamageReduction;
    double shieldRegen;  // points per second
    double defense;
    double attackModifier;
};

// The numbers the destroyers share.
inline constexpr EnemyStats DESTROYER_STATS{
    .startingRadiusMin = 2000, .startingRadiusMax = 3000,
    .forwardSpeed = 100, .forwardSpeedSpread = 50, .strafeSpeed = 100, .strafeSpeedSpread = 50,
    .rotateSpeed = 0.4,
    .hitPoints = 1000, .shieldPoints = 500, .shieldDamageReduction = 300, .shieldRegen = 500,
    .defense = 20, .attackModifier = 60};

// Fills the ship in the type constructors' order: size (the family's), functionName (the id), its props (the
// shield-hit prop hidden), the starting ring, the speeds (forward first) and turn rate, full hull
// and full shields, defense and attack modifier.
void buildEnemy(Ship& ship, std::string_view id, const EnemyStats& stats);

// Makes the built ship a parent: never targetable, without exhaust, adding turrets.
void makeParent(Ship& ship);

// The player's ship of the current battle.
Ship& battlePcShip();

// An attack that fires `weapon` at the player's ship through standardAttack.
std::function<void(double currentTime)> attackPlayerWith(Ship& ship, const Weapon& weapon);

}  // namespace ships
