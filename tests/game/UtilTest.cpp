/*
 * Checks the angle, vector, cone, dice and comparison helpers against small tables of worked
 * values. Headings are in degrees, with 0 along +y and 90 along -x; the first test pins this down
 * and the reflection and cone tables rely on it. Only addVector takes its angle in radians. The
 * tests do not depend on each other's order; the dice test seeds the shared random generator
 * itself.
 */
#include "util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <numbers>

#include "engine/Random.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double eps = 1e-9;

// Angles compared as directions: 359.9999999 and 0 are the same heading.
void expectHeading(double actual, double expected, const std::string& what) {
    // The remainder lies between 0 and 360, and the smaller of it and its complement is the real
    // gap: 359 against 1 gives 358, then 2.
    const double d = std::fmod(std::abs(actual - expected), 360.0);
    EXPECT_LT(std::min(d, 360 - d), 1e-9) << what << ": " << actual << " vs " << expected;
}

// The point is (-sin, cos) of the heading, so 45 lies up and to the left at about (-0.71, 0.71).
// Each point is also converted back, and that heading must come out in the range from 0 up to but
// not including 360.
TEST(Util, PolarAndCartesianFollowTheHeadingConvention) {
    struct Case {
        double heading, x, y;
    } cases[] = {{0, 0, 1}, {90, -1, 0}, {180, 0, -1}, {270, 1, 0}, {45, -std::sqrt(0.5), std::sqrt(0.5)}};
    for (const auto& c : cases) {
        const auto p = util::polarToCartesian(1, c.heading);
        EXPECT_NEAR(p.x, c.x, eps) << c.heading;
        EXPECT_NEAR(p.y, c.y, eps) << c.heading;
        const auto back = util::cartesianToPolar(c.x, c.y);
        EXPECT_NEAR(back.r, 1, eps);
        expectHeading(back.angle, c.heading, "heading of the point");
        EXPECT_GE(back.angle, 0);
        EXPECT_LT(back.angle, 360);
    }
    const auto scaled = util::polarToCartesian(5, 90);
    EXPECT_NEAR(scaled.x, -5, eps);
}

TEST(Util, ZeroVectorHasHeading270) {
    // The signed zeros are tried in all four pairings because atan2 gives different angles for
    // them; the helper must give 270 regardless.
    for (double x : {0.0, -0.0})
        for (double y : {0.0, -0.0}) {
            const auto p = util::cartesianToPolar(x, y);
            EXPECT_EQ(p.r, 0);
            EXPECT_EQ(p.angle, 270);
        }
}

TEST(Util, NormalizeAngleLandsInHalfOpenRange) {
    // Several turns are removed at once: -725 + 3 x 360 = 355, and 1000000 - 2777 x 360 = 280.
    struct Case {
        double in, out;
    } cases[] = {{-90, 270}, {720, 0}, {360, 0}, {0, 0}, {-360, 0}, {45.5, 45.5}, {-725, 355}, {1e6, 280}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(util::normalizeAngle(c.in), c.out) << c.in;
    // Adding 360 to a negative number as small as -1e-20 rounds to exactly 360, which is outside
    // the range. These inputs make sure that case does not slip through.
    for (double tiny : {-1e-300, -1e-20, -1e-14, -1e-12, -std::numeric_limits<double>::denorm_min()}) {
        const double n = util::normalizeAngle(tiny);
        EXPECT_GE(n, 0) << tiny;
        EXPECT_LT(n, 360) << tiny;
    }
}

TEST(Util, AngleBetweenHeadings) {
    // The result has no direction and stays between 0 and 180: 350 to 10 and 10 to 350 both give
    // 20.
    struct Case {
        double a, b, between;
    } cases[] = {{350, 10, 20}, {0, 180, 180}, {90, 270, 180}, {0, 90, 90}, {10, 350, 20}, {-90, 270, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(util::angleBetweenTwoNormalVectors(c.a, c.b), c.between, 1e-6) << c.a << " " << c.b;
    // Equal headings give exactly 0, never NaN, whatever rounding does to the dot product.
    for (double h = -720; h <= 720; h += 0.37) {
        const double between = util::angleBetweenTwoNormalVectors(h, h);
        EXPECT_FALSE(std::isnan(between)) << h;
        EXPECT_NEAR(between, 0, 1e-5) << h;
    }
}

TEST(Util, AddAngleStepsTheShorterWay) {
    // Only the direction of the step depends on the target. From 350 to 10 the short way leads up
    // through 0, giving 355; from 400, which is the same heading as 40, it leads down to 399.
    struct Case {
        double begin, end, step, result;
    } cases[] = {
        {0, 90, 5, 5},     {90, 0, 5, 85},   {350, 10, 5, 355}, {10, 350, 5, 5},
        {45, 45, 5, 45},   {0, 3, 5, 5},      // may pass the target
        {-10, 10, 5, -5},  {400, 10, 1, 399},  // not normalised
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(util::addAngle(c.begin, c.end, c.step), c.result) << c.begin << "->" << c.end;
    // With no way to go the heading must come back exactly, not moved by a step.
    for (double h = 0; h < 360; h += 7.5) EXPECT_EQ(util::addAngle(h, h, 3), h);
}

TEST(Util, RotatePointAndDistances) {
    // Positive angles turn counterclockwise, from +x towards +y.
    const auto p = util::rotatePoint(1, 0, 90);
    EXPECT_NEAR(p.x, 0, eps);
    EXPECT_NEAR(p.y, 1, eps);
    const auto q = util::rotatePoint(0, 2, 90);
    EXPECT_NEAR(q.x, -2, eps);
    EXPECT_NEAR(q.y, 0, eps);
    EXPECT_DOUBLE_EQ(util::distanceBetweenPoints(1, 2, 4, 6), 5);
    EXPECT_DOUBLE_EQ(util::dotProduct(1, 2, 3, 4), 11);
    // The cross product is 1 x 4 - 2 x 3 = -2, so swapping the two vectors would change its sign.
    EXPECT_DOUBLE_EQ(util::crossProduct(1, 2, 3, 4), -2);
}

TEST(Util, ReflectAngleTurnsAwayFromTheWall) {
    // Side walls mirror a heading to 360 - h, top and bottom to 180 - h, but only when it points
    // at the wall. So 45 at the top becomes 135, while 270 at the left is already leaving and
    // stays.
    struct Case {
        double heading;
        const char* side;
        double result;
    } cases[] = {
        {90, "left", 270},    {45, "top", 135},      {270, "left", 270}, {270, "right", 90},
        {135, "bottom", 45},  {0, "top", 180},       {180, "bottom", 0}, {30, "bottom", 30},
        {-90, "left", 270},   {450, "left", 270},    {45, "left", 315},  {225, "right", 135},
    };
    for (const auto& c : cases)
        expectHeading(util::reflectAngle(c.heading, c.side), c.result,
                      std::to_string(c.heading) + " at " + c.side);
    // Any other side: unchanged, even out of range.
    for (double h : {-45.0, 400.0, 90.0}) {
        // Side names must match exactly, capitals included. With no match the angle is not even
        // normalised: 400 stays 400.
        EXPECT_EQ(util::reflectAngle(h, "middle"), h);
        EXPECT_EQ(util::reflectAngle(h, ""), h);
        EXPECT_EQ(util::reflectAngle(h, "Left"), h);
    }
}

TEST(Util, ConeHoldsThePointsOfItsArc) {
    // The arc is measured from the centre heading and may run through 0. Heading 100 around 90 is
    // 10 off centre, inside 300..60; heading 130 is 40 off, outside 330..30. Both ends count as
    // inside, and an arc whose start equals its end is a full circle.
    struct Case {
        double heading, distance, centre, arcStart, arcEnd;
        bool inside;
    } cases[] = {
        {0, 50, 0, 350, 10, true},     {15, 50, 0, 350, 10, false},   {345, 50, 0, 350, 10, false},
        {355, 50, 0, 350, 10, true},   {10, 50, 0, 350, 10, true},    {0, 101, 0, 350, 10, false},
        {0, 100, 0, 350, 10, true},    // exactly at the length: inside
        {90, 50, 90, 330, 30, true},   {130, 50, 90, 330, 30, false}, {100, 50, 90, 300, 60, true},
        {180, 50, 0, 260, 100, false}, {95, 50, 0, 260, 100, true},   {200, 50, 0, 0, 359, true},
        {359.5, 50, 0, 0, 359, false}, {358.5, 50, 0, 0, 359, true},  {200, 50, 0, 40, 40, true},
        {20, 50, 270, 0, 359, true},   {269.5, 50, 270, 0, 359, false},
    };
    for (const auto& c : cases) {
        const auto offset = util::polarToCartesian(c.distance, c.heading);
        EXPECT_EQ(util::isPointInCone(10 + offset.x, -20 + offset.y, 10, -20, 100, c.centre,
                                      c.arcStart, c.arcEnd),
                  c.inside)
            << "heading " << c.heading << " distance " << c.distance << " arc " << c.arcStart
            << ".." << c.arcEnd << " around " << c.centre;
    }
    // The apex itself has heading 270.
    EXPECT_TRUE(util::isPointInCone(5, 5, 5, 5, 10, 270, 350, 10));
    // The centre decides here: 270 is 0 away from a centre of 270 and inside 350..10, but 270 away
    // from a centre of 0 and outside.
    EXPECT_FALSE(util::isPointInCone(5, 5, 5, 5, 10, 0, 350, 10));
}

TEST(Util, AddVectorMovesAlongTheHeadingInRadians) {
    // The sign of the distance has no effect: 10 and -10 at pi / 2 both move 10 to the left.
    struct Case {
        double distance, angle, x, y;
    } cases[] = {
        {10, pi / 2, -10, 0}, {-10, pi / 2, -10, 0}, {10, 0, 0, 10},     {-10, 0, 0, 10},
        {10, pi, 0, -10},     {10, 3 * pi / 2, 10, 0}, {-10, 3 * pi / 2, 10, 0},
        {10, -pi / 2, 10, 0}, {10, pi / 4, -10 * std::sqrt(0.5), 10 * std::sqrt(0.5)},
        {10, 5 * pi / 4, 10 * std::sqrt(0.5), -10 * std::sqrt(0.5)},
    };
    for (const auto& c : cases) {
        const auto p = util::addVector(1, 2, c.distance, c.angle);
        EXPECT_NEAR(p.x, 1 + c.x, 1e-9) << c.distance << " at " << c.angle;
        EXPECT_NEAR(p.y, 2 + c.y, 1e-9) << c.distance << " at " << c.angle;
    }
}

TEST(Util, RollDiceStaysWithinItsBoundsAndReachesThem) {
    engine::random().seed(1234);
    struct Case {
        int sides, modifier;
    } cases[] = {{100, 15}, {100, 0}, {6, -3}, {1, 0}, {1, 7}, {2, -2}};
    for (const auto& c : cases) {
        std::map<int, int> seen;
        // The map is sorted by value, so its first and last keys are the lowest and highest roll;
        // 6 sides with modifier -3 must span -2 to 3. With 20000 rolls, missing one of 100 values
        // by chance is practically impossible.
        for (int i = 0; i < 20000; ++i) ++seen[util::rollDice(c.sides, c.modifier)];
        EXPECT_EQ(seen.begin()->first, 1 + c.modifier) << c.sides << "+" << c.modifier;
        EXPECT_EQ(seen.rbegin()->first, c.sides + c.modifier) << c.sides << "+" << c.modifier;
        EXPECT_EQ(int(seen.size()), c.sides) << "every value appears";
    }
}

TEST(Util, FuzzyCompareUsesItsMargin) {
    // Without a third argument the margin lies between 0.05 and 0.2. A difference equal to the
    // margin still matches, so a margin of 0 accepts equal numbers.
    EXPECT_TRUE(util::fuzzyCompare(2, 2.05));
    EXPECT_FALSE(util::fuzzyCompare(2, 2.2));
    EXPECT_TRUE(util::fuzzyCompare(0, 100, 100));
    EXPECT_TRUE(util::fuzzyCompare(-50, 50, 100));
    EXPECT_FALSE(util::fuzzyCompare(0, 100.5, 100));
    EXPECT_TRUE(util::fuzzyCompare(3, 3, 0));
    EXPECT_FALSE(util::fuzzyCompare(0, 360, 0.1));  // plain numbers, no wrapping
}

}  // namespace
