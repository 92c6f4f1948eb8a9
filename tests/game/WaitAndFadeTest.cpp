// The task operations of the interface kit: a timed wait and the fade to black.
#include <gtest/gtest.h>

#include "engine/FrameClock.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/Viewport.h"
#include "screenUtil.h"
#include "support/HeadlessApp.h"

namespace {

engine::Task<void> fadeThenMark(std::shared_ptr<engine::Layer> layer, bool* done) {
    co_await screenUtil::fadeScreen(std::move(layer), 2);
    *done = true;
}

engine::Task<void> waitThenMark(double seconds, bool* done) {
    co_await screenUtil::wait(seconds);
    *done = true;
}

// Frames after the one in which the task took its first step, until `done`.
int framesUntil(harness::HeadlessApp& app, const bool& done, int limit = 1000) {
    app.step();  // the task's first step
    int frames = 0;
    while (!done && frames < limit) {
        app.step();
        ++frames;
    }
    return frames;
}

TEST(FadeScreen, IsBlackOnThe11thFrameAt60AndThe8thAt30FramesPerSecond) {
    struct Case {
        double step;
        int frames;
    };
    for (const Case c : {Case{1.0 / 60, 11}, Case{1.0 / 30, 8}}) {
        harness::HeadlessApp app;
        engine::frameClock().useFixedStep(c.step);
        auto layer = std::make_shared<engine::Layer>(
            std::make_shared<engine::Viewport>(engine::PixelRect{0, 0, 1024, 768}, 1024, 768));
        bool done = false;
        engine::spawn(fadeThenMark(layer, &done), "fade");
        EXPECT_EQ(framesUntil(app, done), c.frames) << "step " << c.step;

        // The black rectangle stays over the whole layer, above everything else in it.
        const auto props = layer->props();
        ASSERT_EQ(props.size(), 1u);
        EXPECT_EQ(props[0]->priority(), 10000);
        const auto rect = props[0]->worldRect();
        ASSERT_TRUE(rect);
        EXPECT_DOUBLE_EQ(rect->xMin, -512);
        EXPECT_DOUBLE_EQ(rect->yMax, 384);
    }
}

TEST(Wait, ReturnsInTheFirstFrameTheTimeHasPassedAndAtOnceForNoTime) {
    harness::HeadlessApp app;
    bool done = false;
    engine::spawn(waitThenMark(2, &done), "wait 2");
    EXPECT_EQ(framesUntil(app, done), 120);

    bool instant = false;
    engine::spawn(waitThenMark(0, &instant), "wait 0");
    app.step();
    EXPECT_TRUE(instant);  // within the task's first step, without yielding
}

}  // namespace
