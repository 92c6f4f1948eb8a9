// Ship movement and turning: forward or strafe speed by the angle between heading and travel,
// the bounce off the battlefield's edges, and turns that end within 2 degrees of their target.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/movement.h"
#include "combatFixture.h"

namespace combat {
namespace {

class Movement : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        pcShip->forwardSpeed = 600;
        pcShip->strafeSpeed = 300;
    }
    double distanceMoved(double heading, double moveAngle) {
        pcShip->setLoc(0, 0);
        pcShip->setRot(heading);
        pcShip->moveAngle = moveAngle;
        battle::moveShip(*pcShip);
        const engine::Vec2 at = pcShip->getLoc();
        return std::hypot(at.x, at.y);
    }
};

TEST_F(Movement, ForwardSpeedWithin20DegreesOfTheTravelDirectionStrafeSpeedBeyond) {
    struct Case {
        double heading, moveAngle, speed;
    };
    const Case cases[] = {
        {355, 5, 600},  // 10 apart across 0
        {25, 0, 300},
        {20, 0, 600},   // exactly 20 still counts as forward
        {0, 340, 600},
        {725, 5, 600},  // 725 is 5
        {180, 0, 300},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(distanceMoved(c.heading, c.moveAngle), c.speed * FRAME, 1e-9)
            << c.heading << " / " << c.moveAngle;
    }
}

TEST_F(Movement, TravelsAlongItsMoveAngle) {
    pcShip->setRot(90);
    pcShip->moveAngle = 90;  // left
    battle::moveShip(*pcShip);
    EXPECT_NEAR(pcShip->getLoc().x, -600 * FRAME, 1e-9);
    EXPECT_NEAR(pcShip->getLoc().y, 0, 1e-9);
}

TEST_F(Movement, BouncesOffTheEdgesInwards) {
    struct Case {
        double x, y, moveAngle, after;
    };
    const double left = -51200 + 100, right = 51200 - 100, bottom = -30000 + 100,
                 top = 30000 - 100;
    const Case cases[] = {
        {left, 0, 45, 315},      // up and left turns up and right
        {left, 0, 300, 300},     // already heading away
        {right, 0, 270, 90},
        {0, bottom, 180, 0},
        {0, top, 0, 180},
        {0, top, 45, 135},
        {0, top, 135, 135},     // already heading down
        {left, top, 45, 315},    // in a corner the side wall comes first
    };
    for (const Case& c : cases) {
        pcShip->setLoc(c.x, c.y);
        pcShip->moveAngle = c.moveAngle;
        battle::moveShip(*pcShip);
        EXPECT_NEAR(pcShip->moveAngle, c.after, 1e-9)
            << c.x << ", " << c.y << " at " << c.moveAngle;
    }
}

TEST_F(Movement, LeavesTheCornerBySideThenTopOrBottom) {
    pcShip->setLoc(-51200 + 100, 30000 - 100);
    pcShip->setRot(45);
    pcShip->moveAngle = 45;
    battle::moveShip(*pcShip);
    EXPECT_NEAR(pcShip->moveAngle, 315, 1e-9);
    pcShip->setLoc(0, 30000 - 100);  // out of the side margin, still at the top
    battle::moveShip(*pcShip);
    EXPECT_NEAR(pcShip->moveAngle, 225, 1e-9);
}

TEST_F(Movement, ShipsWithoutSpeedStayPut) {
    pcShip->forwardSpeed = 0;
    pcShip->strafeSpeed = 0;
    EXPECT_EQ(distanceMoved(0, 0), 0);
    EXPECT_EQ(distanceMoved(0, 90), 0);
}

TEST_F(Movement, TurnsTowardItsTargetHeadingTheShorterWayRound) {
    pcShip->rotateSpeed = 1;  // 57.3 degrees per second
    const double step = 180 / M_PI * FRAME;
    struct Case {
        double heading, target, after;
    };
    const Case cases[] = {
        {0, 90, step},         // counter-clockwise
        {0, 270, -step},       // clockwise
        {350, 20, 350 + step}, // across 0, not normalised
    };
    for (const Case& c : cases) {
        pcShip->setRot(c.heading);
        pcShip->rotateAngle = c.target;
        battle::rotateShip(*pcShip);
        EXPECT_NEAR(pcShip->getRot(), c.after, 1e-9) << c.heading << " to " << c.target;
        EXPECT_TRUE(pcShip->rotateAngle.has_value());
    }
}

TEST_F(Movement, ATurnEndsWithin2DegreesAndMayOvershootByOneStep) {
    pcShip->rotateSpeed = 2;  // 1.91 degrees per frame
    pcShip->setRot(0);
    pcShip->rotateAngle = 10;
    int frames = 0;
    while (pcShip->rotateAngle && frames < 100) {
        battle::rotateShip(*pcShip);
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    EXPECT_GT(pcShip->getRot(), 8);
    EXPECT_LT(pcShip->getRot(), 10 + 2);
    const double reached = pcShip->getRot();
    battle::rotateShip(*pcShip);  // idle: nothing changes
    EXPECT_EQ(pcShip->getRot(), reached);
}

}  // namespace
}  // namespace combat
