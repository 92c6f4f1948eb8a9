#include "engine/Animation.h"

#include <gtest/gtest.h>

#include "FrameSteps.h"
#include "engine/Tasks.h"

namespace {

using engine::Animation;
using engine::AnimationCurve;
using engine::Prop;
using engine::TimerMode;
using enginetest::stepFrame;
using enginetest::stepFrames;

// Ten keys 0.1 s apart showing deck indices 11 to 20, held flat.
std::shared_ptr<AnimationCurve> tenFrameCurve() {
    auto curve = std::make_shared<AnimationCurve>();
    for (int i = 1; i <= 10; ++i) curve->addKey(0.1 * (i - 1), 10 + i);
    return curve;
}

class AnimationTest : public enginetest::RuntimeTest {};

TEST_F(AnimationTest, LoopingAnimationCyclesThroughItsFramesAndRunsWithoutItsHandle) {
    auto prop = std::make_shared<Prop>();
    {
        auto anim = std::make_shared<Animation>();
        anim->link(tenFrameCurve(), prop);
        anim->setMode(TimerMode::looping);
        anim->start();
        EXPECT_EQ(prop->index(), 11);  // the first frame at once
    }  // the maker lets go of the handle: the animation belongs to the prop now
    stepFrames(6);  // 0.1 s
    EXPECT_EQ(prop->index(), 12);
    stepFrames(54);  // 1.0 s: one whole loop, every frame shown for 0.1 s
    EXPECT_EQ(prop->index(), 11);
    stepFrames(57);  // 1.95 s
    EXPECT_EQ(prop->index(), 20);
}

TEST_F(AnimationTest, ContinuousAnimationHoldsItsLastFrameAndReadsItsOwnTimeAtSpeed) {
    auto prop = std::make_shared<Prop>();
    auto anim = std::make_shared<Animation>();
    anim->link(tenFrameCurve(), prop);
    anim->setSpeed(3);
    anim->start();
    int frames = 0;
    while (anim->time() < 0.8) {
        stepFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 16);  // 0.8 / 3 s at 60 frames per second
    EXPECT_EQ(prop->index(), 19);
    stepFrames(60);
    EXPECT_EQ(prop->index(), 20);
    anim->stop();
    const double held = anim->time();
    prop->setIndex(1);
    stepFrames(10);
    EXPECT_EQ(anim->time(), held);
    EXPECT_EQ(prop->index(), 1);  // a stopped animation no longer drives the prop
}

TEST_F(AnimationTest, AnimationOfADroppedPropEndsAndHoldsNothing) {
    auto prop = std::make_shared<Prop>();
    std::weak_ptr<Prop> watch = prop;
    std::weak_ptr<Animation> animWatch;
    {
        auto anim = std::make_shared<Animation>();
        anim->link(tenFrameCurve(), prop);
        anim->setMode(TimerMode::looping);
        anim->start();
        animWatch = anim;
    }
    stepFrame();
    prop.reset();
    EXPECT_TRUE(watch.expired());
    stepFrame();
    EXPECT_TRUE(animWatch.expired());
}

TEST_F(AnimationTest, ReKeyedCurveDrivesThePropFromTheNextFrame) {
    auto prop = std::make_shared<Prop>();
    auto curve = tenFrameCurve();
    auto anim = std::make_shared<Animation>();
    anim->link(curve, prop);
    anim->start();
    curve->clear();
    curve->addKey(0, 42);
    stepFrame();
    EXPECT_EQ(prop->index(), 42);
}

}  // namespace
