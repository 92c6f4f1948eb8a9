// Every battle the story starts, fought by the test pilot against the real AI on the real battle
// screen, with an outcome that must not change: for a fixed seed and loadout, won within a time
// or lost, as the battle report (bench/battleReport) found them. A change to combat that makes
// a winnable battle unwinnable, or a pilot that stops fighting, fails here. The rare wins
// (Alya's thirteen fighters, the human destroyer) are the seeds the report saw won.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <ostream>
#include <optional>
#include <string>

#include "support/storyBattles.h"

namespace {

struct Expected {
    const char* battle;   // as storyBattles::all() names it
    const char* loadout;  // "as fitted" or "refit"
    int seed;
    bool won;
    double withinSeconds;  // a win's battle clock at most
};

// Each battle the act reaches on its main paths, and one random fleet of each kind; a win's
// time is about one and a half times the seed's (from `battle_report 40`).
const Expected expectations[] = {
    {"Cursa: 4 Llaxon fighters", "as fitted", 1, true, 120},
    {"first pirate fighter", "as fitted", 1, false, 0},
    {"first pirate fighter", "refit", 1, true, 20},
    {"Vulpecula: 2 Takataka fighters", "refit", 1, true, 25},
    {"Vulpecula: 7 Takataka fighters", "refit", 1, false, 0},
    {"Llaxon destroyer at Artemis", "refit", 1, true, 30},
    {"pirate destroyer", "refit", 1, true, 45},
    {"Alya: 13 Llaxon fighters", "refit", 10, true, 90},
    {"Alya: 1 Llaxon fighter", "as fitted", 1, true, 60},
    {"ant hive", "refit", 1, true, 40},
    {"human destroyer", "refit", 26, true, 45},
    {"random Llaxon, energy 5", "refit", 1, true, 55},
    {"random pirates, energy 5", "refit", 1, true, 45},
    {"random Takataka, energy 5", "refit", 1, true, 30},
};

void PrintTo(const Expected& expected, std::ostream* out) {
    *out << expected.battle << ", " << expected.loadout << ", seed " << expected.seed;
}

std::string caseName(const ::testing::TestParamInfo<Expected>& info) {
    std::string name;
    for (const char c : std::string(info.param.battle) + " " + info.param.loadout)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name + "_seed" + std::to_string(info.param.seed);
}

class StoryBattle : public ::testing::TestWithParam<Expected> {};

TEST_P(StoryBattle, EndsAsTheBattleReportFoundIt) {
    const Expected& expected = GetParam();
    const storyBattles::Battle battle = storyBattles::named(expected.battle);
    ASSERT_FALSE(battle.fleet.empty()) << "no battle " << expected.battle;
    std::optional<pilot::Loadout> loadout;
    for (const pilot::Loadout& candidate : storyBattles::loadouts(battle))
        if (candidate.name == expected.loadout) loadout = candidate;
    ASSERT_TRUE(loadout) << expected.loadout;

    const std::unique_ptr<harness::Game> game = storyBattles::boot();
    ASSERT_TRUE(game);
    storyBattles::prepare(std::uint64_t(expected.seed));
    const double longest = expected.won ? expected.withinSeconds : 600;
    const pilot::Outcome outcome = storyBattles::fightOnce(*game, battle, *loadout, longest);

    ASSERT_TRUE(outcome.ended) << "still fighting after " << longest << " s";
    EXPECT_EQ(outcome.won, expected.won) << "after " << outcome.seconds << " s, hull "
                                         << outcome.hullLeft;
    if (expected.won) {
        EXPECT_LE(outcome.seconds, expected.withinSeconds);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStoryBattle, StoryBattle, ::testing::ValuesIn(expectations), caseName);

}  // namespace
