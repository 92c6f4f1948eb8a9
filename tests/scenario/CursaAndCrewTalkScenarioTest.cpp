// Cursa I worked through on the real planet screen, headless in a small window: the scan, the
// probe and the hail, each changing the planet's button, then Clarence's recruitment, the Llaxon
// pilot, the combat tutorial and the first battle (a test double that wins); and Clarence's
// first talk from the crew details screen, which sets the repairs going.
#include <gtest/gtest.h>

#include "atlases.h"
#include "gameStartHarness.h"
#include "gameState.h"
#include "model/encounter/steps.h"
#include "support/newGame.h"

namespace {

using namespace gamestart;
using Names = std::vector<std::string>;

class CursaAndCrewTalks : public ::testing::Test {
protected:
    void SetUp() override {
        // Stands in for the battle: it records the ships and reports a win without waiting a
        // frame.
        model::encounter::setBattleRunForTests([this](std::vector<std::string_view> ships) -> engine::Task<bool> {
            // Copies the views into strings, because the text they point to need not outlive the
            // call.
            battles_.emplace_back(ships.begin(), ships.end());
            co_return true;
        });
        game_ = std::make_unique<harness::Game>(smallWindow(false));
        ASSERT_TRUE(testing_support::startNewGame(*game_));
    }
    void TearDown() override {
        // The game goes first, since its tasks could still call the hook, which holds a pointer to
        // this fixture. Left to the destructor, battles_ would be destroyed before game_, as it is
        // declared after it.
        game_.reset();
        model::encounter::setBattleRunForTests({});
    }

    std::unique_ptr<harness::Game> game_;
    std::vector<Names> battles_;
};

TEST_F(CursaAndCrewTalks, ScanProbeAndHailRecruitClarenceAndTheFirstBattleFollows) {
    harness::Game& game = *game_;
    workCursaIToTheLlaxonAttack(game);
    EXPECT_TRUE(gameState.crew.clarence) << "Clarence joins before the Llaxon speak";
    choose(game, "tutorialCursaI", {"yes"});
    const CaptionsSeen tutorial = tapThroughCaptions(game, 22);
    EXPECT_EQ(tutorial.images.front(), "loadout.png");
    EXPECT_EQ(tutorial.images.back(), "zoom.png");

    ASSERT_TRUE(game.stepUntilScreen("planetScreen", 400));
    ASSERT_EQ(battles_.size(), 1u);
    // Parentheses matter here: they make four copies of the name, one for each fighter.
    EXPECT_EQ(battles_[0], Names(4, "llaxonFighter"));
    EXPECT_FALSE(game.findButton("hailCursaI")) << "Cursa I has nothing more to offer";
    // The tracks in the order they started. The background returns after the first two talks, but
    // Clarence, the Llaxon and Charlie follow one another without it.
    EXPECT_EQ(musicPlayed(game), (Names{"charlie", "background", "charlie", "background", "clarence",
                                        "llaxon", "charlie", "background"}));
    EXPECT_TRUE(gameState.metLlaxon);
    EXPECT_TRUE(gameState.quests.repairs.cursaIHailed);
}

TEST_F(CursaAndCrewTalks, ClarencesFirstTalkSetsTheRepairsGoingAndReturnsToHisDetails) {
    harness::Game& game = *game_;
    // Puts Clarence aboard directly, which spares this test the work on Cursa I.
    gameState.crew.clarence = true;
    gameState.crewDetailsViewing = "clarence";
    game.show(frontController::CREW_DETAILS_SCREEN);

    ASSERT_TRUE(game.tap("talk"));
    choose(game, "clarenceBeforeRepairs", {"repairShip"});
    // Set by the first answer already, before the rest of the talk is played.
    EXPECT_TRUE(gameState.quests.repairs.gotLocations);
    // The last of these answers ends the talk, after which the details screen comes back.
    choose(game, "clarenceBeforeRepairs", {"repairShip2", "repairShip3", "repairShip4", "speakWithProctor"});
    ASSERT_TRUE(game.stepUntilScreen("crewDetailsScreen", 400));
    EXPECT_EQ(gameState.crewDetailsViewing, "clarence");
    EXPECT_EQ(musicPlayed(game), (Names{"clarence", "background"}));

    game.step();
    ASSERT_TRUE(game.tap("talk"));
    ASSERT_TRUE(game.stepUntil([] { return heldDialog() == "clarenceDefault"; }, 10))
        << "every later talk is the default one";
}

TEST_F(CursaAndCrewTalks, OlegsTutorialPlaysOverHisTalkWhichThenStartsOver) {
    harness::Game& game = *game_;
    gameState.crewDetailsViewing = "oleg";
    game.show(frontController::CREW_DETAILS_SCREEN);

    ASSERT_TRUE(game.tap("talk"));
    choose(game, "olegDefault", {"tutorial"});
    EXPECT_FALSE(game.findButton("bye")) << "the talk cannot end under the tutorial";
    // Taps through ten captions laid over the talk; the first and last images show that the whole
    // run was played.
    const CaptionsSeen tutorial = tapThroughCaptions(game, 10);
    EXPECT_EQ(tutorial.images.front(), "navigation.png");
    EXPECT_EQ(tutorial.images.back(), "goToMenu.png");

    // The same dialog is waiting again from its beginning, now with bye on offer to end it.
    choose(game, "olegDefault", {"ants", "ants2", "bye"});
    ASSERT_TRUE(game.stepUntilScreen("crewDetailsScreen", 400));
    // Oleg's track appears once, so neither the tutorial nor the restarted talk starts music
    // again.
    EXPECT_EQ(musicPlayed(game), (Names{"oleg", "background"}));
    EXPECT_TRUE(crewGfxQuads) << "the portraits are loaded again";
}

}  // namespace
