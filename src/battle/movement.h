#pragma once
// Ship movement and turning. A ship travels along its moveAngle, at its forwardSpeed while its
// heading lies within 20 degrees of that direction and at its strafeSpeed otherwise, and turns
// toward its rotateAngle at its rotateSpeed until it is within 2 degrees of it. A ship within
// 300 units of the battlefield's edge has its travel turned back inwards. The combat loop moves
// and then turns every live ship once per frame; the player sets the two angles with the
// control wheels, each enemy's ai for its type.
namespace ships {
struct Ship;
}

namespace battle {

// Ships within this many units of an edge of the battlefield bounce off it.
inline constexpr double battleFieldBounceMargin = 300;

// The pointer presses the rotate (or move) wheel at (x, y), in the control layer's units: the
// wheel's pointer turns to the angle of the press about the wheel's centre, and the player's
// ship takes it as its rotateAngle (or moveAngle).
void setRotateAngle(double x, double y);
void setMoveDirection(double x, double y);

// One frame of travel for one ship.
void moveShip(ships::Ship& ship);
// One frame of turning for one ship.
void rotateShip(ships::Ship& ship);

}  // namespace battle
