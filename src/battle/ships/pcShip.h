#pragma once
// The player's ship: a Ship completed from the saved game's loadout when the battle run builds
// it. Hull from the armour, shields, computer and engines from the equipped items, and the
// weapon read from the equipped weapon at every attack. It has no AI and no props of its own
// (the battle screen gives it its sprite, exhaust and shield flash), and its destruction adds
// nothing: the defeat screen shows it.
#include <string_view>

#include "battle/ships.h"

namespace ships {

struct Ship;

// The type constructor of "pcShip".
void pcShip(Ship& ship);

// The numbers of one of the player weapons, or null for any other id.
const Weapon* playerWeapon(std::string_view weaponId);

namespace pcShipModule {
// Registers the type constructor.
void load();
}  // namespace pcShipModule

}  // namespace ships
