// The double-click rule on its own, against the frame clock: which second press does nothing.
#include <gtest/gtest.h>


#include "doubleClick.h"
#include "engine/FrameClock.h"

namespace {

using namespace doubleClick;

class DoubleClickRule : public ::testing::Test {
protected:
    void SetUp() override {
        engine::frameClock().reset();
        // A step of 0.01 s lets after() express its waits as whole numbers of frames.
        engine::frameClock().useFixedStep(0.01);
        reset();
    }
    void TearDown() override {
        engine::frameClock().reset();
        // The clock is shared by the whole process, so the usual test step is put back for the
        // tests that follow.
        engine::frameClock().useFixedStep(engine::FrameClock::kTestStep);
        reset();
    }
    static void after(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.12 / 0.01 may come out just below 12, and
        // plain truncation would then advance only 11 frames.
        for (int i = 0; i < int(seconds / 0.01 + 0.5); ++i) engine::frameClock().advance();
    }
    // A press at (x, y): whether it reaches the screen.
    static bool click(double x, double y) {
        pointerAt(x, y);
        return passesPress(x, y, false);
    }
};

TEST_F(DoubleClickRule, OnlyASecondPressSoonInPlaceAfterAChangeIsHeldBack) {
    const struct {
        const char* what;
        bool change;
        double wait;
        double dx;
        bool strayBetween;
        bool acts;
    } cases[] = {
        {"a double-click that changed the screen", true, 0.12, 0, false, false},
        {"the same, a few pixels off", true, 0.17, DOUBLE_CLICK_RADIUS - 1, false, false},
        {"nothing changed (a wheel, a caption)", false, 0.12, 0, false, true},
        {"after the interval", true, DOUBLE_CLICK_INTERVAL + 0.01, 0, false, true},
        {"elsewhere", true, 0.12, DOUBLE_CLICK_RADIUS + 1, false, true},
        {"after the pointer went away and back", true, 0.12, 0, true, true},
    };
    for (const auto& c : cases) {
        reset();
        EXPECT_TRUE(click(100, 100)) << c.what;
        if (c.change) changed();
        after(c.wait);
        if (c.strayBetween) pointerAt(100 + 4 * DOUBLE_CLICK_RADIUS, 100);
        // This is asked before the click, because the click itself may change what the rule
        // remembers. The two answers must agree.
        const bool held = wouldHoldBack(100 + c.dx, 100);
        EXPECT_EQ(click(100 + c.dx, 100), c.acts) << c.what;
        EXPECT_EQ(held, !c.acts) << c.what;
    }
}

TEST_F(DoubleClickRule, AScreenThatTakesEveryPressHearsTheSecondOne) {
    click(100, 100);
    changed();
    after(0.1);
    EXPECT_TRUE(passesPress(100, 100, true));
}

// Presses at 0.2 s and 0.4 s are held back and the one at 0.5 s passes. If a held press restarted
// the timing, the last one would come only 0.1 s after its predecessor and be held too.
TEST_F(DoubleClickRule, ThePressThatChangedTheScreenTimesTheRunNotTheHeldOne) {
    click(100, 100);
    changed();
    after(0.2);
    EXPECT_FALSE(click(100, 100));  // held back; the first press still times the run
    after(0.2);
    EXPECT_FALSE(click(100, 100)) << "0.4 s after the press that changed the screen";
    after(0.1);
    EXPECT_TRUE(click(100, 100));
}

}  // namespace
