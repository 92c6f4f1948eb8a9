#pragma once
// Runs engine frames the way the frame loop does (clock, tasks, animations), at a fixed step,
// and resets the runtime between tests.
#include <gtest/gtest.h>

#include "engine/Animate.h"
#include "engine/FrameClock.h"
#include "engine/Tasks.h"

namespace enginetest {

inline void stepFrame() {
    const double dt = engine::frameClock().advance();
    engine::runTaskPass();
    engine::advanceAnimations(dt);
}

inline void stepFrames(int count) {
    for (int i = 0; i < count; ++i) stepFrame();
}

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { resetRuntime(engine::FrameClock::kTestStep); }
    void TearDown() override { resetRuntime(engine::FrameClock::kTestStep); }

    static void resetRuntime(double step) {
        engine::dropAllTasks();
        engine::dropAllAnimations();
        engine::frameClock().reset();
        engine::frameClock().useFixedStep(step);
    }
};

}  // namespace enginetest
