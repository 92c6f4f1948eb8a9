/*
 * Checks coroutine waits and Timer objects against the frame clock, which advances only as the
 * tests step frames. Waits are judged by the number of the frame they resume in, timers by the
 * seconds they report. The rate-dependent tests run at 30, 60 and 120 frames a second, all even,
 * so fps / 2 is exactly half a second.
 */
#include "engine/Timer.h"

#include <gtest/gtest.h>

#include "FrameSteps.h"

namespace {

using enginetest::stepFrame;
using enginetest::stepFrames;

class TimerAtFrameRate : public enginetest::RuntimeTest,
                         public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { resetRuntime(1.0 / GetParam()); }
};

// Stores the frame in which the wait resumed in the caller's variable, which must outlive the
// task. A value of -1 there means still waiting.
engine::Task<> waitThenCount(double seconds, int* framesWhenDone) {
    co_await engine::waitSeconds(seconds);
    *framesWhenDone = int(engine::frameClock().frame());
}

TEST_P(TimerAtFrameRate, WaitReturnsInTheFirstFrameThatReachesItsTime) {
    const int fps = GetParam();
    int doneAt = -1;
    // Spawned in frame 0 (an input callback); its first step runs in frame 1.
    engine::spawn(waitThenCount(2.0, &doneAt), "wait");
    stepFrames(2 * fps);
    EXPECT_EQ(doneAt, -1);
    stepFrame();
    // At 30 fps the wait begins in frame 1, so its 60 frames are up in frame 61.
    EXPECT_EQ(doneAt, 2 * fps + 1);
}

TEST_P(TimerAtFrameRate, ContinuousTimerCountsSecondsAndHoldsWhenStopped) {
    const int fps = GetParam();
    engine::Timer timer;
    EXPECT_EQ(timer.time(), 0);
    timer.start();
    stepFrames(3 * fps);
    EXPECT_EQ(timer.time(), 3.0);
    timer.stop();
    stepFrames(fps);
    EXPECT_EQ(timer.time(), 3.0);
    EXPECT_FALSE(timer.isRunning());
    timer.start();
    stepFrames(fps / 2);
    // Starting again counts from zero: 0.5, not 3.5.
    EXPECT_EQ(timer.time(), 0.5);
}

TEST_P(TimerAtFrameRate, LoopingTimerWrapsAtItsSpanAndSpeedScalesTime) {
    const int fps = GetParam();
    engine::Timer timer(engine::TimerMode::looping, 1.0);
    timer.start();
    stepFrames(fps + fps / 2);
    EXPECT_DOUBLE_EQ(timer.time(), 0.5);
    timer.setSpeed(3);
    stepFrames(fps / 2);  // 1.5 more timer seconds: 3.0 in all
    // The time must have wrapped; a value just short of the span, such as 0.9999999999, would
    // fail.
    EXPECT_NEAR(timer.time(), 0.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Timers, TimerAtFrameRate, ::testing::Values(30, 60, 120));

class WaitSeconds : public enginetest::RuntimeTest {};

// Each task finishes in the same frame as its first step: frame 1, then frame 2.
TEST_F(WaitSeconds, ZeroOrLessReturnsWithoutYielding) {
    int doneAt = -1;
    engine::spawn(waitThenCount(0, &doneAt), "zero");
    stepFrame();
    EXPECT_EQ(doneAt, 1);
    engine::spawn(waitThenCount(-1, &doneAt), "negative");
    stepFrame();
    EXPECT_EQ(doneAt, 2);
}

}  // namespace
