#pragma once
// Angle, vector and dice routines shared by combat, the star map and the zoom transitions, and
// the game's collections (collections.h).
//
// Headings are degrees: 0 points up (+y), angles grow counter-clockwise, so 90 points left (-x),
// 180 down and 270 right (+x). Routines that return a heading return it in [0, 360) unless said
// otherwise. addVector alone takes its heading in radians.
#include <string>
#include <string_view>

#include "collections.h"

namespace util {

struct Point {
    double x = 0;
    double y = 0;
};

struct Polar {
    double r = 0;
    double angle = 0;  // heading in [0, 360)
};

// (x, y) moved by |distance| along the heading `angle` (radians); a negative distance moves
// forward like a positive one.
Point addVector(double x, double y, double distance, double angle);

// The unsigned angle between two headings, in [0, 180].
double angleBetweenTwoNormalVectors(double beginAngle, double endAngle);

// beginAngle stepped by `degrees` toward endAngle the shorter way round; not normalised, and
// the step may pass the target. Unchanged when the two are aligned or exactly opposite.
double addAngle(double beginAngle, double endAngle, double degrees);

double distanceBetweenPoints(double x1, double y1, double x2, double y2);

// The point rotated counter-clockwise about the origin by `angle` degrees.
Point rotatePoint(double x, double y, double angle);

// The same direction in [0, 360), for any finite angle.
double normalizeAngle(double angle);

double dotProduct(double x1, double y1, double x2, double y2);
double crossProduct(double x1, double y1, double x2, double y2);

// Heading 0 gives (0, r), 90 gives (-r, 0).
Point polarToCartesian(double r, double angle);
// The length and heading of (x, y); the zero vector has heading 270.
Polar cartesianToPolar(double x, double y);

// The heading turned away from the wall that was reached: "left", "right", "top" or "bottom".
// A heading already pointing away keeps its direction. Any other side returns moveAngle as is.
double reflectAngle(double moveAngle, std::string_view side);

// Whether the point lies within coneLength of the apex (inclusive) and within the arc that runs
// counter-clockwise from coneArcStart to coneArcEnd, both relative to coneCenterAngle. An arc
// whose ends meet holds every heading.
bool isPointInCone(double pointX, double pointY, double coneX, double coneY, double coneLength,
                   double coneCenterAngle, double coneArcStart, double coneArcEnd);

// A whole number drawn uniformly from [1 + modifier, sides + modifier], from the game's random
// generator.
int rollDice(int sides, int modifier);

// Whether |num1 - num2| <= marginOfError.
bool fuzzyCompare(double num1, double num2, double marginOfError = 0.1);

bool doesFileExist(const std::string& name);

}  // namespace util
