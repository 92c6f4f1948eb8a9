#pragma once
// The conversations of Heron and the Grove: Frank Stone at the Grove (meetFrank), the egg that
// hatches aboard (askClarence, meetYepp), the ant hive over the colony (hailTheGroveHive,
// theGroveHive), the damage of the hive battle (damagedShipDuringHiveFight) and the loss of
// Clarence's goat during the repairs (francisMissing, francisDead).

namespace model::dialog {

// Registers meetFrank, askClarence, meetYepp, hailTheGroveHive, theGroveHive,
// damagedShipDuringHiveFight, francisMissing and francisDead.
void registerHeronDialogs();

}  // namespace model::dialog
