#pragma once
// Ship travel on the star map: a trip flies the ship straight to the destination's star at 200
// map units per second. Once per fresh trip, at a check point drawn between one third and two
// thirds of the way, the travel encounters are asked whether something happens; one that fires
// stops the ship there and takes over, and the next display of the map resumes the trip without
// a second check. On arrival the map fades to black around the destination's star, which zooms
// to where the solar system screen draws it, and that screen follows.
#include <optional>

#include "engine/Geometry.h"

namespace engine {
class Random;
}

namespace shipTravel {

inline constexpr double SHIP_MOVE_SPEED = 200;  // map units per second
inline constexpr double ARRIVAL_TOLERANCE = 100;  // each axis, for the arrival and the check
inline constexpr double TRAVEL_ZOOM = 2;
inline constexpr double ARRIVAL_SCALE_FACTOR = 10;  // over the star's map scale
inline constexpr double ARRIVAL_SCALE_SECONDS = 2;
inline constexpr double ARRIVAL_MOVE_SECONDS = 1.5;

// One leg of a trip, from the ship's position to the destination's star.
struct Leg {
    engine::Vec2 destination;
    double distance = 0;
    double heading = 0;  // degrees, 0 up, counter-clockwise, in [0, 360)
    double seconds = 0;
    // A fresh trip's check point on the straight way, at a whole-number distance drawn from
    // floor(distance / 3) to floor(2 x distance / 3); none for a resumed trip, nor where the
    // point lies in the destination's arrival square.
    std::optional<engine::Vec2> checkPoint;
};

Leg planLeg(engine::Vec2 ship, engine::Vec2 destination, bool resumed, engine::Random& random);

// Within ARRIVAL_TOLERANCE of `target` on both axes: a square, not a circle.
bool withinSquare(engine::Vec2 point, engine::Vec2 target);

}  // namespace shipTravel
