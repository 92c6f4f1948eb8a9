// The victory screen headless: what it shows and plays, its 3 s, the non-combat set it brings
// back, and that it takes no input.
#include <gtest/gtest.h>

#include "atlases.h"
#include "combatScreens.h"
#include "victoryScreen/victoryScreen.h"

namespace combat {
namespace {

// Checks the victory screen's text, sounds, timing and texture change by stepping the game frame
// by frame. Each test enters through showVictory, which sets up the combat textures and battle
// music that the screen has to replace. Time is counted in steps, 180 of them making the 3 s.
class Victory : public CombatScreenTest {
protected:
    void showVictory() {
        boot();
        textureUtil::loadTextures(textureUtil::COMBAT);
        audioUtil::playMusic("battle", true, 0.5);
        // Cleared after the battle music starts, so that call is not counted and later counts come
        // from the victory screen alone.
        engine::clearRecordedAudio();
        frontController::dispatch(frontController::VICTORY_SCREEN);
    }
    VictoryScreen& victory() { return *victoryScreen::entry(); }
};

TEST_F(Victory, ShowsItsTextStopsTheMusicAndPlaysTheFanfareOnce) {
    showVictory();
    EXPECT_EQ(textsOf(*victory().layers.at("layer")), (std::vector<std::string>{"Victory!"}));
    EXPECT_EQ(game().renderedLayers().size(), 1u);
    game().step();
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::stopMusic, ""), 1);
    // Runs well past the 180 frames of the display, so a fanfare repeated during or after it would
    // raise the count above 1.
    game().step(400);
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::playSound, "victory"), 1);
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::playMusic, "battle"), 0);
}

TEST_F(Victory, CompletesAfterThreeSecondsWithTheNonCombatSetLoaded) {
    showVictory();
    EXPECT_FALSE(victory().complete);
    game().step();  // the sequence starts its timer
    // The first step starts the timer and these 179 leave it one frame short; the single step
    // further down is the 180th and completes it.
    game().step(179);
    EXPECT_FALSE(victory().complete);
    EXPECT_FALSE(crewGfxQuads) << "the combat set is still loaded";
    EXPECT_TRUE(weaponsGfxQuads);
    game().step();
    EXPECT_TRUE(victory().complete);
    EXPECT_TRUE(crewGfxQuads);
    EXPECT_FALSE(weaponsGfxQuads);
    // The text stays until the next screen is dispatched.
    game().step(60);
    EXPECT_EQ(game().currentScreenName(), "victoryScreen");
    EXPECT_EQ(textsOf(*victory().layers.at("layer")), (std::vector<std::string>{"Victory!"}));
}

TEST_F(Victory, TapsDuringAndAfterItsTimeDoNothing) {
    showVictory();
    game().pressAt(128, 96);
    game().releaseAt(128, 96);
    // With 200 steps the display time is over, so the second tap lands on a completed screen.
    game().step(200);
    game().pressAt(128, 96);
    game().releaseAt(128, 96);
    EXPECT_EQ(game().currentScreenName(), "victoryScreen");
    EXPECT_FALSE(game().playedSound("click"));
}

TEST_F(Victory, EachDisplayStartsItsTimeAfresh) {
    showVictory();
    game().step(200);
    ASSERT_TRUE(victory().complete);
    // The first display ended by loading the non-combat set, so the combat set is put back before
    // the screen is shown again.
    textureUtil::loadTextures(textureUtil::COMBAT);
    frontController::dispatch(frontController::VICTORY_SCREEN);
    EXPECT_FALSE(victory().complete);
    // Time carried over from the first display would complete the screen here; a fresh count is at
    // 100 of 180, and passes 180 only in the next 100.
    game().step(100);
    EXPECT_FALSE(victory().complete);
    game().step(100);
    EXPECT_TRUE(victory().complete);
}

}  // namespace
}  // namespace combat
