/*
 * Checks the screen size in units set for a pixel size, and the seed made from a time, each
 * against a small table of worked cases.
 */
#include <gtest/gtest.h>

#include "globals.h"
#include "varnholt.h"

namespace {

TEST(ScreenMetrics, UnitsHighAreRoundedDown) {
    struct Case {
        int width, height, unitsY;
    };
    // The width stays 1024 units and the height follows the aspect: 960 x 640 gives 1024 * 640 /
    // 960 = 682.67, cut to 682.
    for (const Case c : {Case{1024, 768, 768}, Case{960, 640, 682}, Case{1280, 720, 576},
                         Case{2048, 1536, 768}, Case{640, 960, 1536}, Case{1000, 333, 340}}) {
        setScreenMetrics(c.width, c.height);
        EXPECT_EQ(SCREEN_UNITS_Y, c.unitsY) << c.width << " x " << c.height;
        EXPECT_EQ(SCREEN_UNITS_X, 1024);
        EXPECT_EQ(SCREEN_X_MIN, 0);
        EXPECT_EQ(SCREEN_Y_MIN, 0);
        EXPECT_EQ(SCREEN_X_MAX, c.width);
        EXPECT_EQ(SCREEN_Y_MAX, c.height);
        EXPECT_EQ(SCREEN_WIDTH, c.width);
        EXPECT_EQ(SCREEN_HEIGHT, c.height);
    }
}

TEST(Seed, IsTheFirstSixDigitsOfTheReversedTime) {
    struct Case {
        std::time_t seconds;
        std::uint64_t seed;
    };
    // 1735689600 reads 0069865371 backwards, whose first six digits, 006986, make 6986.
    for (const Case c : {Case{1234567891, 198765}, Case{1234567890, 98765},  // leading 0 falls away
                         Case{1700000000, 0}, Case{1700000001, 100000}, Case{42, 24},
                         Case{1735689600, 6986}}) {
        EXPECT_EQ(varnholt::seedFromTime(c.seconds), c.seed) << c.seconds;
    }
}

}  // namespace
