/*
 * Checks how a keyed curve answers a time: stepped keys hold, linear keys blend, and a time
 * outside the keys takes the value of the nearest end. It also tells a curve's span from its loop
 * length, and checks the end points and the rising order of the easing functions.
 */
#include "engine/AnimationCurve.h"

#include <gtest/gtest.h>

#include "engine/Ease.h"

namespace {

using engine::AnimationCurve;
using engine::Interpolation;

// Keys go in from time 0.9 with value 10 down to time 0 with value 1, so the tests using it pass
// only if the curve orders keys by time.
AnimationCurve tenFrames() {
    AnimationCurve curve;
    for (int i = 10; i >= 1; --i) curve.addKey(0.1 * (i - 1), i);  // out of order on purpose
    return curve;
}

TEST(AnimationCurve, SteppedKeysHoldUntilTheNextKey) {
    const AnimationCurve curve = tenFrames();
    struct Case {
        double time;
        double value;
    };
    for (const Case& c : {Case{-1, 1}, Case{0, 1}, Case{0.05, 1}, Case{0.1, 2}, Case{0.199, 2},
                          Case{0.8, 9}, Case{0.9, 10}, Case{5, 10}})
        EXPECT_EQ(curve.valueAt(c.time), c.value) << c.time;
    EXPECT_DOUBLE_EQ(curve.span(), 0.9);
    // One key gap more than the span, 0.9 + 0.1, so that in a loop the tenth value shows as long
    // as the others.
    EXPECT_DOUBLE_EQ(curve.loopLength(), 1.0);
}

TEST(AnimationCurve, LinearKeysBlendAndEndTheLoopAtTheLastKey) {
    AnimationCurve curve;
    curve.addKey(0, 0, Interpolation::linear);
    curve.addKey(1, 10, Interpolation::stepped);
    curve.addKey(2, 30, Interpolation::linear);
    // The key at the start of a stretch decides how it runs: 0 + 0.25 * 10 here, while the stepped
    // key at 1 keeps 10 at 1.5 instead of blending to 20.
    EXPECT_DOUBLE_EQ(curve.valueAt(0.25), 2.5);
    EXPECT_DOUBLE_EQ(curve.valueAt(1.5), 10);  // stepped from key 2 on
    EXPECT_DOUBLE_EQ(curve.loopLength(), 2.0);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    AnimationCurve curve;
    EXPECT_EQ(curve.valueAt(3), 0);
    EXPECT_EQ(curve.loopLength(), 0);
    curve.addKey(0, 4);
    EXPECT_EQ(curve.valueAt(3), 4);
    EXPECT_EQ(curve.loopLength(), 0);
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithinTheRange) {
    for (engine::Ease ease : {engine::Ease::linear, engine::Ease::easeIn, engine::Ease::easeOut,
                              engine::Ease::easeInOut}) {
        EXPECT_EQ(engine::eased(ease, 0), 0);
        EXPECT_EQ(engine::eased(ease, 1), 1);
        // Progress past the end is held at 1, so overshooting the duration does not overshoot the
        // value.
        EXPECT_EQ(engine::eased(ease, 2), 1);
        double previous = 0;
        for (int i = 1; i <= 10; ++i) {
            const double value = engine::eased(ease, i / 10.0);
            EXPECT_GE(value, previous);
            previous = value;
        }
    }
    EXPECT_GT(engine::eased(engine::Ease::easeOut, 0.5), 0.5);
    EXPECT_LT(engine::eased(engine::Ease::easeIn, 0.5), 0.5);
}

}  // namespace
