// The home colony's hail played through the real screens, headless in a small window: the first
// hail from the planet screen to the Proctor and back, with Cursa then on the star map; the
// repairs with their captions; and the end of the act, whose three pictures come from the outro
// set while every portrait of its dialogs still shows, up to the credits.
#include <gtest/gtest.h>

#include <algorithm>

#include "atlases.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "gameStartHarness.h"
#include "gameState.h"
#include "starMapScreen/starMapScreen.h"
#include "support/newGame.h"
#include "textureUtil.h"

namespace {

using namespace gamestart;
using Names = std::vector<std::string>;

// Plays the colony's talks by seeding gameState, tapping the hail button and picking options by
// name. atTheColony has to come first: it boots the game, applies the test's story flags and opens
// the planet screen, and those flags decide which dialog the hail starts. From there choose walks
// the dialogs and tapThroughCaptions the pictures between them, while the checks read portraits,
// music, quest flags and the visible stars. The fixture owns the game, so the reference a test
// holds is good until TearDown.
class HomeColony : public ::testing::Test {
protected:
    void TearDown() override { game_.reset(); }

    // The game booted to its start screen, then a new game standing at the colony's planet.
    harness::Game& atTheColony(const std::function<void()>& story = {}) {
        game_ = std::make_unique<harness::Game>(smallWindow(false));
        // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
        // so can't be used in a function that returns a reference.
        EXPECT_TRUE(testing_support::startNewGame(*game_));
        // The story runs after the new game has begun and before the planet screen is shown, so
        // its flags sit on top of the new-game values and are in place when the hail is tapped.
        if (story) story();
        gameState.currentPlanet = "artemis1_1";
        game_->show(frontController::PLANET_SCREEN);
        return *game_;
    }

    // The portrait shown: the frame of the atlas that the dialog screen's portrait prop shows.
    static bool showsPortrait(const std::shared_ptr<engine::QuadDeck>& deck, const FrameNamesPtr& names,
                              const std::string& frame) {
        // The deck is compared by pointer as well as by index, since the same index in another
        // atlas is a different picture. A null deck gives false, so a portrait check also proves
        // that its atlas is loaded.
        const auto portrait = dialogScreen::entry()->prop<engine::Prop>("portrait");
        return portrait && deck && portrait->deck() == deck && portrait->index() == frameIndex(names, frame);
    }

    std::unique_ptr<harness::Game> game_;
};

TEST_F(HomeColony, TheFirstHailSendsTheShipToCursa) {
    harness::Game& game = atTheColony();
    const Names labels = textsOf(*game.currentScreen()->layers.at("screenLayer"));
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Hail"), labels.end());
    ASSERT_TRUE(game.tap("hailArtemis1_1"));
    ASSERT_TRUE(game.stepUntil([] { return heldDialog() == "proctorTheBeginning"; }, 10));
    game.step();
    EXPECT_TRUE(showsPortrait(charactersGfxQuads, charactersNames, "proctor.png"));
    EXPECT_EQ(listedOptions(), (Names{"needsRepairs", "nextSteps", "howAreThings"}));

    choose(game, "proctorTheBeginning", {"needsRepairs"});
    // The portrait follows the speaker of the latest response, not the person hailed: Oleg here,
    // Charlie after needsRepairs2, and the Proctor again after nextSteps.
    EXPECT_TRUE(showsPortrait(crewGfxQuads, crewNames, "oleg.png"));
    choose(game, "proctorTheBeginning", {"needsRepairs2"});
    EXPECT_TRUE(showsPortrait(crewGfxQuads, crewNames, "charlie.png"));
    choose(game, "proctorTheBeginning", {"needsRepairs3", "howAreThings", "nextSteps"});
    EXPECT_TRUE(showsPortrait(charactersGfxQuads, charactersNames, "proctor.png"));
    // With all three topics read to their ends, bye is the one option left.
    EXPECT_EQ(listedOptions(), (Names{"bye"}));
    EXPECT_FALSE(gameState.quests.repairs.started) << "nothing is written while the talk runs";
    choose(game, "proctorTheBeginning", {"bye"});

    ASSERT_TRUE(game.stepUntilScreen("planetScreen", 400));
    EXPECT_TRUE(game.findButton("hailArtemis1_1")) << "the colony can be hailed again";
    EXPECT_EQ(musicPlayed(game), (Names{"proctor", "background"}));
    EXPECT_TRUE(gameState.quests.theBeginning.complete);
    EXPECT_TRUE(gameState.quests.repairs.started);
    // Stops the test here if the list isn't set, as the next line dereferences it.
    ASSERT_TRUE(gameState.visibleStarMapLocations);
    Names visible(gameState.visibleStarMapLocations->begin(), gameState.visibleStarMapLocations->end());
    // Compares the whole list in order: artemis from the new game, then cursa added by this talk.
    EXPECT_EQ(visible, (Names{"artemis", "cursa"}));

    ASSERT_TRUE(game.tap("back"));
    ASSERT_TRUE(game.stepUntilScreen("solarSystemScreen", 300));
    ASSERT_TRUE(game.tap("back"));
    ASSERT_TRUE(game.stepUntilScreen("starMapScreen", 300));
    game.step();
    EXPECT_TRUE(starMapScreen::entry()->prop<engine::Prop>("cursa")) << "Cursa's star on the map";
    EXPECT_FALSE(game.log().contains("is registered as"));
}

TEST_F(HomeColony, TheSecondHailGreetsBrieflyAndRevealsNothing) {
    // Of the two flags the first hail leaves set, repairs.started alone is enough to get the short
    // greeting and drop needsRepairs from the options.
    harness::Game& game = atTheColony([] { gameState.quests.repairs.started = true; });
    ASSERT_TRUE(game.tap("hailArtemis1_1"));
    ASSERT_TRUE(game.stepUntil([] { return heldDialog() == "proctorTheBeginning"; }, 10));
    game.step();
    EXPECT_EQ(dialogScreen::entry()->prop<engine::TextBox>("npcDialogText")->string(), "Captain.");
    EXPECT_EQ(listedOptions(), (Names{"nextSteps", "howAreThings"}));
    // Here bye can be picked while howAreThings is still unread; nextSteps is enough to bring it
    // up.
    choose(game, "proctorTheBeginning", {"nextSteps", "bye"});
    ASSERT_TRUE(game.stepUntilScreen("planetScreen", 400));
    // Still artemis alone: the flag was set directly, so no first hail has added cursa in this
    // game.
    EXPECT_EQ(gameState.visibleStarMapLocations->length(), 1u);
}

TEST_F(HomeColony, TheRepairsShowTheirCaptionsBetweenTheTwoTalks) {
    // With these three flags the same hail button opens proctorMakeRepairs instead of
    // proctorTheBeginning.
    harness::Game& game = atTheColony([] {
        gameState.crew.clarence = true;
        gameState.quests.repairs.started = true;
        gameState.quests.repairs.gotLocations = true;
    });
    ASSERT_TRUE(game.tap("hailArtemis1_1"));
    choose(game, "proctorMakeRepairs", {"clarenceHelp", "clarenceHelp2"});
    EXPECT_TRUE(showsPortrait(crewGfxQuads, crewNames, "clarenceWithGoat.png"));
    choose(game, "proctorMakeRepairs", {"clarenceHelp3", "clarenceHelp4"});
    const CaptionsSeen repairs = tapThroughCaptions(game, 2);
    EXPECT_EQ(repairs.images, (Names{"", ""})) << "captions only";
    // Read before clarenceRepairsMade is played, so the energy must be 5 by the time the captions
    // end.
    EXPECT_EQ(gameState.shipTotalEnergy, 5);
    choose(game, "clarenceRepairsMade",
           {"repairsComplete", "repairsComplete2", "repairsComplete3", "repairsComplete4",
            "repairsComplete5"});
    ASSERT_TRUE(game.stepUntilScreen("planetScreen", 400));
    // Each of the two talks starts its own track and hands back to "background" when it ends,
    // which makes four entries.
    EXPECT_EQ(musicPlayed(game), (Names{"proctor", "background", "clarence", "background"}));
    EXPECT_EQ(gameState.visibleStarMapLocations->length(), 5u);
}

TEST_F(HomeColony, TheEndOfTheActPlaysItsPicturesAndEndsOnTheCredits) {
    // These flags together lead the hail to noOneLeftAtArtemis, the first of four talks with
    // captions after each of the first three.
    harness::Game& game = atTheColony([] {
        gameState.crew.clarence = gameState.crew.jarvis = gameState.crew.frank = gameState.crew.yepp = true;
        gameState.francisDead = true;
        gameState.quests.repairs.gotLocations = gameState.quests.repairs.complete = true;
        gameState.quests.jarvisCoordinates.gaveResortCoordinates = true;
        gameState.quests.yepp.backAtArtemis = gameState.quests.yepp.humanDestroyerKilled = true;
    });
    ASSERT_TRUE(game.tap("hailArtemis1_1"));
    choose(game, "noOneLeftAtArtemis", {"bye"});
    const CaptionsSeen scan = tapThroughCaptions(game, 2);
    EXPECT_EQ(scan.images, (Names{"noHumansLeft.png", "noHumansLeft.png"}));

    choose(game, "noOneLeftAtArtemis2", {"bad"});
    // showsPortrait needs a loaded crew atlas, so this shows the atlas is there again after the
    // scan's pictures.
    EXPECT_TRUE(showsPortrait(crewGfxQuads, crewNames, "oleg.png")) << "the portraits are back";
    choose(game, "noOneLeftAtArtemis2", {"bad2"});
    EXPECT_TRUE(showsPortrait(crewGfxQuads, crewNames, "clarenceWithoutGoat.png"));
    choose(game, "noOneLeftAtArtemis2", {"land"});
    const CaptionsSeen landing = tapThroughCaptions(game, 5);
    // Parentheses pick the vector constructor that takes a count: five copies of one name, one for
    // each caption.
    EXPECT_EQ(landing.images, Names(5, "colonyDeserted.png"));

    choose(game, "noOneLeftAtArtemis3", {"left"});
    EXPECT_TRUE(showsPortrait(crewGfxQuads, crewNames, "frank.png"));
    choose(game, "noOneLeftAtArtemis3", {"left2", "left3", "left4"});
    const CaptionsSeen trail = tapThroughCaptions(game, 2);
    EXPECT_EQ(trail.images, (Names{"whereEvilHumans1.png", "whereEvilHumans2.png"}));

    choose(game, "noOneLeftAtArtemis4", {"who", "who2", "who3", "who4", "who5"});
    ASSERT_TRUE(game.stepUntilScreen("creditsScreen", 400));
    // Four talks, each followed by "background", give eight entries: charlie, charlie, oleg and
    // charlie.
    EXPECT_EQ(musicPlayed(game), (Names{"charlie", "background", "charlie", "background", "oleg",
                                        "background", "charlie", "background"}));
    // The atlas pointers tell which set is loaded: by the credits the crew's is set and the
    // outro's is null.
    EXPECT_TRUE(crewGfxQuads) << "the non-combat set is loaded again";
    EXPECT_FALSE(outroGfxQuads);
}

}  // namespace
