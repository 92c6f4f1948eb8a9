/*
 * Checks in a child process that endProcess exits with the given status.
 */
#include "engine/Process.h"

#include <gtest/gtest.h>

TEST(ProcessDeathTest, EndProcessExitsWithItsStatus) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(engine::endProcess(3), ::testing::ExitedWithCode(3), "");
}
