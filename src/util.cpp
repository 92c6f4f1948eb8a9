/*
 * Does plane geometry on headings by way of vectors: degrees become radians, a product or a sign
 * change does the work, and the result returns to degrees. polarToCartesian and cartesianToPolar
 * hold the quarter-turn shift between headings and angles measured from +x; reflectAngle and
 * isPointInCone build on them. The geometry keeps no state, while rollDice draws from the game's
 * generator.
 */
#include "util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Files.h"
#include "engine/Random.h"

namespace util {
namespace {

constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

double toRadians(double degrees) { return degrees / degreesPerRadian; }
double toDegrees(double radians) { return radians * degreesPerRadian; }

}  // namespace

Point addVector(double x, double y, double distance, double angle) {
    // These are magnitudes; the quadrant of the heading picks the signs. Distance 10 at angle pi/2
    // has dx 10 and dy about 0, giving (x - 10, y). Heading 0 reaches the last return, where dx is
    // 0.
    const double dx = std::abs(distance * std::sin(angle));
    const double dy = std::abs(distance * std::cos(angle));
    const double heading = normalizeAngle(toDegrees(angle));
    if (heading > 0 && heading <= 90) return {x - dx, y + dy};
    if (heading > 90 && heading <= 180) return {x - dx, y - dy};
    if (heading > 180 && heading <= 270) return {x + dx, y - dy};
    return {x + dx, y + dy};
}

double angleBetweenTwoNormalVectors(double beginAngle, double endAngle) {
    const double b = toRadians(beginAngle);
    const double e = toRadians(endAngle);
    const double cosine = dotProduct(std::cos(b), std::sin(b), std::cos(e), std::sin(e));
    // Rounding can push the cosine of aligned vectors just past 1, where acos would give NaN.
    return toDegrees(std::acos(std::clamp(cosine, -1.0, 1.0)));
}

double addAngle(double beginAngle, double endAngle, double degrees) {
    const double b = toRadians(beginAngle);
    const double e = toRadians(endAngle);
    // The sign of the turn's sine picks the direction, so crossing 0 needs no special case: from
    // 350 toward 10 it is positive, and a step of 15 returns 365.
    const double turn = crossProduct(std::cos(b), std::sin(b), std::cos(e), std::sin(e));
    if (turn > 0) return beginAngle + degrees;
    if (turn < 0) return beginAngle - degrees;
    return beginAngle;
}

double distanceBetweenPoints(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

Point rotatePoint(double x, double y, double angle) {
    const double a = toRadians(angle);
    return {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
}

double normalizeAngle(double angle) {
    // fmod is exact, so the second one always lands in [0, 360).
    return std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);
}

double dotProduct(double x1, double y1, double x2, double y2) { return x1 * x2 + y1 * y2; }

double crossProduct(double x1, double y1, double x2, double y2) { return x1 * y2 - x2 * y1; }

Point polarToCartesian(double r, double angle) {
    const double a = toRadians(normalizeAngle(angle + 90));
    return {r * std::cos(a), r * std::sin(a)};
}

Polar cartesianToPolar(double x, double y) {
    // atan2 of a zero vector counts as 0 whatever the signs of its zeros.
    const double bearing = (x == 0 && y == 0) ? 0.0 : toDegrees(std::atan2(y, x));
    return {std::sqrt(x * x + y * y), normalizeAngle(bearing - 90)};
}

double reflectAngle(double moveAngle, std::string_view side) {
    // Only a component pointing into the wall is flipped, so a repeated call at the same wall does
    // not turn the heading back. Heading 45 at "left" has mx about -0.71; flipped, it gives 315.
    auto [mx, my] = polarToCartesian(1, moveAngle);
    if (side == "left") {
        if (mx < 0) mx = -mx;
    } else if (side == "right") {
        if (mx > 0) mx = -mx;
    } else if (side == "top") {
        if (my > 0) my = -my;
    } else if (side == "bottom") {
        if (my < 0) my = -my;
    } else {
        return moveAngle;
    }
    return cartesianToPolar(mx, my).angle;
}

bool isPointInCone(double pointX, double pointY, double coneX, double coneY, double coneLength,
                   double coneCenterAngle, double coneArcStart, double coneArcEnd) {
    if (distanceBetweenPoints(coneX, coneY, pointX, pointY) > coneLength) return false;
    const double heading = cartesianToPolar(pointX - coneX, pointY - coneY).angle;
    const double start = normalizeAngle(coneArcStart + coneCenterAngle);
    const double end = normalizeAngle(coneArcEnd + coneCenterAngle);
    // An arc across heading 0 has its start above its end: -30 to 30 around 0 becomes 330 to 30,
    // and heading 350 passes the second test.
    if (start < end) return start <= heading && heading <= end;
    return heading >= start || heading <= end;
}

int rollDice(int sides, int modifier) {
    // The bounds are added in 64 bits, so they cannot overflow int; 6 sides with modifier 2 draw
    // from 3 to 8.
    return int(engine::random().intInRange(1 + std::int64_t(modifier),
                                           std::int64_t(sides) + modifier));
}

bool fuzzyCompare(double num1, double num2, double marginOfError) {
    return std::abs(num1 - num2) <= marginOfError;
}

bool doesFileExist(const std::string& name) { return engine::fileExists(name); }

}  // namespace util
