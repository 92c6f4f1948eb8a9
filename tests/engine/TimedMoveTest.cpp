/*
 * Checks timed moves of a prop's location and scale by starting them, stepping the runtime frame
 * by frame and reading the prop back. The handle a move returns tells through isDone whether it
 * has ended, and can stop it early. The parameterised suite repeats its checks at 30, 60 and 120
 * frames a second, so it counts frames in terms of fps; the other tests use fixed frame counts.
 */
#include "engine/TimedMove.h"

#include <gtest/gtest.h>

#include "FrameSteps.h"

namespace {

using engine::Ease;
using engine::moveLocation;
using engine::moveScale;
using engine::Prop;
using enginetest::stepFrame;
using enginetest::stepFrames;

class TimedMoveAtFrameRate : public enginetest::RuntimeTest,
                             public ::testing::WithParamInterface<int> {
protected:
    // The 1.0 keeps this a floating-point division; 1 / 30 in integers would give a step of 0.
    void SetUp() override { resetRuntime(1.0 / GetParam()); }
};

TEST_P(TimedMoveAtFrameRate, ReachesItsTargetExactlyWhenItsTimeHasPassed) {
    const int fps = GetParam();
    auto ship = std::make_shared<Prop>();
    ship->setLoc(100, 50);
    auto move = moveLocation(ship, {300, -150}, 2.0, Ease::linear);
    auto zoom = moveScale(ship, {10, 5}, 1.5);
    stepFrame();  // the frame it started in shows it where it stood
    // One frame is 1 / (2 * fps) of a 2 s move over 200 units: at 30 fps x is 100 + 200 / 60,
    // about 103.33.
    EXPECT_NEAR(ship->loc().x, 100 + 200.0 / (2 * fps), 1e-6);
    stepFrames(fps - 1);  // 1 s: half-way on a linear move
    EXPECT_NEAR(ship->loc().x, 200, 1e-9);
    EXPECT_NEAR(ship->loc().y, -50, 1e-9);
    stepFrames(fps / 2);  // 1.5 s: the zoom is done, exactly
    // Compared exactly, unlike the half-way point: an end that was off by the rounding of summed
    // steps would fail.
    EXPECT_EQ(ship->scale().x, 10);
    EXPECT_EQ(ship->scale().y, 5);
    EXPECT_FALSE(move->isDone());
    stepFrames(fps / 2);
    EXPECT_EQ(ship->loc().x, 300);
    EXPECT_EQ(ship->loc().y, -150);
    EXPECT_TRUE(move->isDone());
    EXPECT_TRUE(zoom->isDone());
}

TEST_P(TimedMoveAtFrameRate, StoppedMoveLeavesThePropWhereItStands) {
    const int fps = GetParam();
    auto ship = std::make_shared<Prop>();
    auto move = moveLocation(ship, {1000, 0}, 4.0);
    stepFrames(fps);
    move->stop();
    // One second into a 4 s move. The ease is left at its default, so only the open range between
    // start and target is checked.
    const double stoppedAt = ship->loc().x;
    EXPECT_GT(stoppedAt, 0);
    EXPECT_LT(stoppedAt, 1000);
    stepFrames(fps);
    EXPECT_EQ(ship->loc().x, stoppedAt);
    EXPECT_TRUE(move->isDone());
}

INSTANTIATE_TEST_SUITE_P(Moves, TimedMoveAtFrameRate, ::testing::Values(30, 60, 120));

class TimedMoveTest : public enginetest::RuntimeTest {};

TEST_F(TimedMoveTest, ZeroDurationIsDoneAtOnce) {
    auto star = std::make_shared<Prop>();
    auto move = moveLocation(star, {-512, 30}, 0);
    // A negative duration counts as zero: the target is set by the call itself, before any frame
    // is stepped.
    auto zoom = moveScale(star, {4, 4}, -1);
    EXPECT_EQ(star->loc().x, -512);
    EXPECT_EQ(star->loc().y, 30);
    EXPECT_EQ(star->scale().x, 4);
    EXPECT_TRUE(move->isDone());
    EXPECT_TRUE(zoom->isDone());
}

TEST_F(TimedMoveTest, MoveOfADroppedPropEndsHarmlesslyAndKeepsNothingAlive) {
    auto star = std::make_shared<Prop>();
    std::weak_ptr<Prop> watch = star;
    auto move = moveScale(star, {10, 10}, 2.0);
    stepFrames(10);
    // This drops the only owning pointer, so an expired watch shows that the running move holds no
    // share in the prop. The move reports done without waiting for another frame.
    star.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(move->isDone());
    stepFrames(200);
}

TEST_F(TimedMoveTest, NewMoveOfTheSameValueTakesOverButOtherValuesRunOn) {
    auto ship = std::make_shared<Prop>();
    auto first = moveLocation(ship, {0, 1000}, 1.0);
    auto zoom = moveScale(ship, {2, 2}, 1.0);
    stepFrames(30);
    // The new move starts from wherever the first has brought the ship and ends the first at once,
    // before a frame passes. If the first still ran, y would head for 1000 instead of 0.
    auto second = moveLocation(ship, {-100, 0}, 0.5);
    EXPECT_TRUE(first->isDone());
    EXPECT_FALSE(zoom->isDone());
    stepFrames(60);
    EXPECT_EQ(ship->loc().x, -100);
    EXPECT_EQ(ship->loc().y, 0);
    EXPECT_EQ(ship->scale().x, 2);
}

TEST_F(TimedMoveTest, EaseShapesTheWayButNotTheEnds) {
    auto a = std::make_shared<Prop>();
    auto b = std::make_shared<Prop>();
    // The handles are discarded, yet both moves must run to their end. Half-way in time a linear
    // move would stand at 50; easeIn is still behind that and easeOut already past it.
    moveLocation(a, {100, 0}, 1.0, Ease::easeIn);
    moveLocation(b, {100, 0}, 1.0, Ease::easeOut);
    stepFrames(30);
    EXPECT_LT(a->loc().x, 50);
    EXPECT_GT(b->loc().x, 50);
    stepFrames(30);
    EXPECT_EQ(a->loc().x, 100);
    EXPECT_EQ(b->loc().x, 100);
}

}  // namespace
