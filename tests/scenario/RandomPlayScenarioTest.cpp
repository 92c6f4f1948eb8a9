// Random play under the sanitizers: the real game, booted as built (splash included), played
// by a seeded random player through every screen it reaches; every other seed begins with one
// of the test battles. A crash or sanitizer report ends the run; a failed task or a soft-lock
// fails it. The long run is bench/randomPlay.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/Random.h"
#include "globals.h"
#include "model/registries.h"
#include "support/GameHarness.h"
#include "support/randomPlay.h"

namespace {

constexpr std::array<const char*, 3> BATTLES = {"llaxonTest", "pirateTest", "takatakaTest"};

TEST(RandomPlay, SeededPlayersFindNoFailedTaskAndNoSoftLock) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        harness::Game game({.width = harness::SMALL_WINDOW_WIDTH,
                            .height = harness::SMALL_WINDOW_HEIGHT,
                            .showSplash = true});
        engine::random().seed(seed);
        if (seed % 2 == 0) {
            ASSERT_TRUE(game.stepUntil([&] { return game.log().contains("screen startScreen") &&
                                                   splashScreenIntroComplete; }, 1200));
            game.step(5);
            model::encounter::getTriggeredEncounter(BATTLES[seed / 2 % BATTLES.size()]);
        }
        randomPlay::Player player(game, seed);
        const randomPlay::Report report = player.play(250);
        EXPECT_TRUE(report.faults.empty()) << report.faults.front();
        EXPECT_GE(report.screens.size(), 2u);
    }
}

}  // namespace
