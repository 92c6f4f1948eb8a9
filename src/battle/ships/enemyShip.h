#pragma once
// What every enemy type constructor and turret builder shares: the type's numbers, the steps
// that fill a base Ship from them, and the attack that fires a weapon at the player's ship.
#include <functional>
#include <string_view>

#include "battle/ships.h"

namespace ships {

struct Ship;

// Fills the ship from its catalogue row in the type constructors' order: size, functionName (the id), its props (the
// shield-hit prop hidden), the starting ring, the speeds (forward first) and turn rate, full hull
// and full shields, defense and attack modifier.
void buildEnemy(Ship& ship, std::string_view id);

// Makes the built ship a parent: never targetable, without exhaust, adding turrets.
void makeParent(Ship& ship);

// The player's ship of the current battle.
Ship& battlePcShip();

// An attack that fires the weapon of the ship's catalogue row at the player's ship through
// standardAttack.
std::function<void(double currentTime)> attackPlayerWith(Ship& ship);

}  // namespace ships
