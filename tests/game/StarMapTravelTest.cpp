// The star map's arithmetic: the pinch zoom's steps, the pan's fit location, a trip's leg with
// its check point, and the arrival square.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "starMapScreen/shipTravel.h"
#include "starMapScreen/starMapScreen.h"

namespace {

using shipTravel::Leg;
using shipTravel::planLeg;
using shipTravel::withinSquare;

TEST(MapZoom, SixtyStepsOutFromTwoReachExactlyFiveAndStayThere) {
    MapZoom zoom;
    EXPECT_EQ(zoom.scale(), 2.0);
    for (int i = 0; i < 60; ++i) zoom.zoomOut();
    EXPECT_EQ(zoom.scale(), 5.0);
    for (int i = 0; i < 10; ++i) zoom.zoomOut();
    EXPECT_EQ(zoom.scale(), 5.0);
}

TEST(MapZoom, TwentyStepsInFromTwoReachExactlyOneAndStayThere) {
    MapZoom zoom;
    for (int i = 0; i < 19; ++i) zoom.zoomIn();
    EXPECT_EQ(zoom.scale(), 1.05);
    zoom.zoomIn();
    EXPECT_EQ(zoom.scale(), 1.0);
    zoom.zoomIn();
    EXPECT_EQ(zoom.scale(), 1.0);
}

TEST(MapZoom, EveryStepIsAWholeTwentieth) {
    MapZoom zoom(20);
    for (int steps = 20; steps <= 100; ++steps) {
        EXPECT_EQ(zoom.scale(), steps / 20.0);
        zoom.zoomOut();
    }
}

TEST(PanFitLocation, MovesTheViewAgainstThePointerByScaleUnitsPerPixel) {
    // Window y grows downwards, map y upwards: dragging right and down shows more of the left
    // and the top.
    const engine::Vec2 fit = panFitLocation({100, 50}, 2, {500, 400}, {510, 420});
    EXPECT_DOUBLE_EQ(fit.x, 100 - 20);
    EXPECT_DOUBLE_EQ(fit.y, 50 + 40);
    const engine::Vec2 zoomedOut = panFitLocation({0, 0}, 5, {0, 0}, {-1, 1});
    EXPECT_DOUBLE_EQ(zoomedOut.x, 5);
    EXPECT_DOUBLE_EQ(zoomedOut.y, 5);
}

TEST(PlanLeg, HeadingDistanceAndTimeOfTheWay) {
    engine::Random random;
    const Leg up = planLeg({0, 0}, {0, 400}, true, random);
    EXPECT_DOUBLE_EQ(up.distance, 400);
    EXPECT_NEAR(up.heading, 0, 1e-9);
    EXPECT_DOUBLE_EQ(up.seconds, 2);
    EXPECT_FALSE(up.checkPoint) << "a resumed trip has no check";

    const Leg right = planLeg({100, 100}, {400, 100}, true, random);
    EXPECT_NEAR(right.heading, 270, 1e-9);
    const Leg left = planLeg({100, 100}, {-200, 100}, true, random);
    EXPECT_NEAR(left.heading, 90, 1e-9);
}

TEST(PlanLeg, TheCheckPointLiesOnTheWayBetweenOneThirdAndTwoThirds) {
    engine::Random random;
    random.seed(7);
    const engine::Vec2 ship{-1545, -255};
    const engine::Vec2 star{-2000, -200};
    const double distance = std::hypot(star.x - ship.x, star.y - ship.y);
    double nearest = distance;
    double farthest = 0;
    for (int trip = 0; trip < 2000; ++trip) {
        const Leg leg = planLeg(ship, star, false, random);
        ASSERT_TRUE(leg.checkPoint);
        const double along = std::hypot(leg.checkPoint->x - ship.x, leg.checkPoint->y - ship.y);
        // A whole number of units along the straight way.
        EXPECT_NEAR(along, std::round(along), 1e-6);
        EXPECT_GE(along, std::floor(distance / 3) - 1e-6);
        EXPECT_LE(along, std::floor(2 * distance / 3) + 1e-6);
        const double cross = (leg.checkPoint->x - ship.x) * (star.y - ship.y) -
                             (leg.checkPoint->y - ship.y) * (star.x - ship.x);
        EXPECT_NEAR(cross / distance, 0, 1e-6);
        nearest = std::min(nearest, along);
        farthest = std::max(farthest, along);
    }
    EXPECT_NEAR(nearest, std::floor(distance / 3), 1e-6) << "both ends of the range are drawn";
    EXPECT_NEAR(farthest, std::floor(2 * distance / 3), 1e-6);
}

TEST(PlanLeg, AZeroLengthTripTakesNoTimeAndHasNoCheck) {
    engine::Random random;
    const Leg leg = planLeg({-1600, -300}, {-1600, -300}, false, random);
    EXPECT_EQ(leg.distance, 0);
    EXPECT_EQ(leg.seconds, 0);
    EXPECT_FALSE(leg.checkPoint);
}

TEST(PlanLeg, ACheckPointInTheArrivalSquareIsDropped) {
    // Beside Hydra (200 wide) the ship stands outside the arrival square, but every check point
    // of the short way to the centre lies inside it.
    engine::Random random;
    for (int trip = 0; trip < 200; ++trip) {
        EXPECT_FALSE(planLeg({-1800 + 120, -1050 + 110}, {-1800, -1050}, false, random).checkPoint);
    }
    // Just far enough out, the nearest draws still check.
    random.seed(3);
    int checked = 0;
    for (int trip = 0; trip < 200; ++trip) {
        const Leg leg = planLeg({0, 0}, {0, 270}, false, random);
        if (!leg.checkPoint) continue;
        ++checked;
        EXPECT_LT(leg.checkPoint->y, 170);
    }
    EXPECT_GT(checked, 0);
    EXPECT_LT(checked, 200);
}

TEST(WithinSquare, IsASquareOfOneHundredOnEachAxisNotACircle) {
    struct Case {
        engine::Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true},        {{100, 100}, true},     {{-100, -100}, true},
        {{99, -99}, true},     {{100.5, 0}, false},    {{0, -100.5}, false},
        {{70, 95}, true},  // 118 away: outside a circle of 100
        {{101, 101}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withinSquare({500 + c.point.x, -200 + c.point.y}, {500, -200}), c.inside)
            << c.point.x << ", " << c.point.y;
    }
}

}  // namespace
