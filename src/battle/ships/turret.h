#pragma once
// What every turret shares. A turret is a Ship that rides at a fixed offset on its parent's hull
// (a destroyer or the ant hive): targetable, uncounted, without exhaust, never moving by itself.
// Each turret id has a small constructor that sets its functionName and offset and hands the
// record to the builder of its kind.
#include <initializer_list>
#include <string_view>

#include "battle/ship.h"

namespace ships {

// Makes the built ship a turret: the child flags, and setPositionWithOffset and
// setStartingPosition.
void makeTurret(Ship& turret);

// The ai of the destroyers' turrets: onto its place on the hull, then turn toward the player.
void followParentAndAim(Ship& turret);

// The type constructor of one turret id: functionName and offset, then the kind's builder.
TypeConstructor turretConstructor(std::string_view id, double xOffset, double yOffset,
                                  void (*builder)(Ship&));

// A parent's addChildren: adds each turret id, in order, to the current battle with the parent.
std::function<void()> addTurrets(Ship& parent, std::initializer_list<std::string_view> turretIds);

}  // namespace ships
