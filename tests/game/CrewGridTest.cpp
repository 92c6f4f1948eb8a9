// The crew list's grid for every combination of crew aboard, and Clarence's two pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crewDetailsScreen/crewDetailsScreen.h"
#include "crewPortraits.h"
#include "gameState.h"

namespace {

// Compares without a tolerance, so a slot's centre has to come out exactly.
void expectAt(const engine::Vec2& actual, const engine::Vec2& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
}

// The slots form three columns at x = -300, 0 and 300 and two rows at y = 95 and -155.
struct Slot {
    const char* crewId;
    engine::Vec2 centre;
    const char* frame;
};
// Where each member's portrait goes, whoever else is aboard.
const Slot kSlots[] = {
    {"oleg", {-300, 95}, "oleg.png"},     {"charlie", {0, 95}, "charlie.png"},
    {"clarence", {300, 95}, "clarenceWithGoat.png"}, {"jarvis", {-300, -155}, "jarvis.png"},
    {"frank", {0, -155}, "frank.png"},    {"yepp", {300, -155}, "yepp.png"},
};

// Six members give 2^6 = 64 combinations, with bit i standing for kSlots[i]. Mask 5 is binary 101:
// oleg and clarence are listed at x = -300 and 300, and charlie's place between them stays empty
// instead of being closed up. The order of kSlots is therefore the expected order of the grid.
TEST(CrewGrid, EveryCombinationFillsOnlyTheSlotsOfThoseAboardInGridOrder) {
    for (int aboard = 0; aboard < 64; ++aboard) {
        SCOPED_TRACE("crew mask " + std::to_string(aboard));
        GameState state;
        std::vector<const Slot*> expected;
        for (int i = 0; i < 6; ++i) {
            const bool isAboard = aboard & (1 << i);
            *state.crewFlag(kSlots[i].crewId) = isAboard;
            if (isAboard) expected.push_back(&kSlots[i]);
        }
        const auto grid = crewPortraits::crewGrid(state, 30);
        ASSERT_EQ(grid.size(), expected.size());
        for (std::size_t n = 0; n < grid.size(); ++n) {
            EXPECT_EQ(grid[n].crewId, expected[n]->crewId);
            expectAt(grid[n].centre, expected[n]->centre);
            EXPECT_EQ(grid[n].frame, expected[n]->frame);
        }
    }
}

// The other five flags are never written here, whereas the test above sets them to false. Frank
// keeps his own slot although he is alone.
TEST(CrewGrid, AnUnsetFlagIsNotAboard) {
    GameState state;
    state.crew.frank = true;
    const auto grid = crewPortraits::crewGrid(state, 30);
    ASSERT_EQ(grid.size(), 1u);
    expectAt(grid[0].centre, engine::Vec2{0, -155});
}

// An unset flag counts as false, and the flag leaves oleg's picture alone.
TEST(CrewGrid, ClarenceLosesHisGoatOnlyOnceFrancisIsDead) {
    GameState state;
    EXPECT_EQ(crewPortraits::portraitFrame("clarence", state), "clarenceWithGoat.png");
    state.francisDead = false;
    EXPECT_EQ(crewPortraits::portraitFrame("clarence", state), "clarenceWithGoat.png");
    state.francisDead = true;
    EXPECT_EQ(crewPortraits::portraitFrame("clarence", state), "clarenceWithoutGoat.png");
    EXPECT_EQ(crewPortraits::portraitFrame("oleg", state), "oleg.png");
}

TEST(CrewGrid, TalkEncountersAreSpeakWithAndTheCapitalisedId) {
    EXPECT_EQ(talkEncounterId("oleg"), "speakWithOleg");
    EXPECT_EQ(talkEncounterId("clarence"), "speakWithClarence");
    EXPECT_EQ(talkEncounterId("yepp"), "speakWithYepp");
}

}  // namespace
