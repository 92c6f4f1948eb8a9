/*
 * Checks that equal seeds give equal sequences and that integer and real draws stay within their
 * bounds.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <map>

TEST(Random, SameSeedSameSequence) {
    engine::Random a, b;
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.intInRange(1, 6), b.intInRange(1, 6));
}

TEST(Random, IntInRangeCoversEveryValueAndNothingElse) {
    engine::Random r;
    r.seed(7);
    std::map<std::int64_t, int> seen;
    for (int i = 0; i < 6000; ++i) ++seen[r.intInRange(1, 6)];
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 6);
    // An even spread gives about 1000 of each value, so 800 leaves room for chance.
    for (auto [value, count] : seen) EXPECT_GT(count, 800) << value;
    EXPECT_EQ(r.intInRange(5, 5), 5);
    // With the bounds reversed, the first one is returned.
    EXPECT_EQ(r.intInRange(5, 2), 5);
}

TEST(Random, RealStaysInItsRange) {
    engine::Random r;
    for (int i = 0; i < 10000; ++i) {
        const double x = r.realInRange(-2.0, 3.0);
        ASSERT_GE(x, -2.0);
        ASSERT_LT(x, 3.0);
    }
}
