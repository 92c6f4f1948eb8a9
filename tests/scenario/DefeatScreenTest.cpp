// The defeat screen headless: the black and the fading explosion without input, the two choices
// by the number of retries, and what each button tells the battle run.
#include <gtest/gtest.h>

#include "atlases.h"
#include "battle/battle.h"
#include "combatScreens.h"
#include "defeatScreen/defeatScreen.h"
#include "globals.h"

namespace combat {
namespace {

// Frames at 60 per second: the sequence's first step, then 2 s of black, then 2 s of explosion.
constexpr int kFirstStep = 1;
constexpr int kBlackFrames = 120;
constexpr int kExplosionFrames = 120;

// Reaches the defeat screen by losing real battle runs instead of dispatching it, so the retry
// count and the decision flags are those the run itself keeps.
class Defeat : public CombatScreenTest {
protected:
    // The defeat screen of a battle run lost `attempts` + 1 times, tried again after each loss.
    void showDefeat(int attempts, engine::InputMode mode = engine::InputMode::Pointer) {
        // Each call boots a game and starts a run of its own, which lets a test call showDefeat in
        // a loop with different values.
        boot(mode);
        runBattle({ships::LLAXON_FIGHTER});
        // With attempts = 1, the first pass loses, waits for the choice and taps "yes"; the second
        // pass loses again and leaves the loop.
        for (int lost = 0;; ++lost) {
            // gtest's ASSERT macros return from the function they stand in, which is why this
            // helper returns void.
            ASSERT_TRUE(game().stepUntilScreen(frontController::PREPARE_BATTLE_SCREEN, 10));
            ASSERT_TRUE(game().tap("fight"));
            ASSERT_TRUE(game().stepUntilScreen(frontController::BATTLE_SCREEN, 10));
            // The hull is emptied directly and the battle is left to notice it, so the change to
            // the defeat screen goes through the normal path.
            battle::currentBattle->pcShip->currentHitPoints = 0;
            ASSERT_TRUE(game().stepUntilScreen(frontController::DEFEAT_SCREEN, 10));
            // Leaves before stepToChoice, so the sequence is still at its start and the tests can
            // count frames from here.
            if (lost == attempts) break;
            stepToChoice();
            // The retry button is named "yes" on the first defeat and "again" on later ones.
            ASSERT_TRUE(game().tap(lost == 0 ? "yes" : "again"));
        }
        // Gives the sequence music to stop. The record is cleared afterwards, not before, so that
        // this call does not count as the battle music being played again.
        audioUtil::playMusic("battle", true, 0.5);
        engine::clearRecordedAudio();
    }
    // 1 + 120 + 120 = 241 steps, the last of which brings up the choice.
    void stepToChoice() { game().step(kFirstStep + kBlackFrames + kExplosionFrames); }

    DefeatScreen& defeat() { return *defeatScreen::entry(); }
    std::shared_ptr<engine::Prop> explosion() { return defeat().prop<engine::Prop>("explodeProp"); }
    // Tells whether the prop is in the layer, which is separate from isVisible(): the black phase
    // is checked by the first, the end of the fade by the second.
    bool explosionShown() { return defeat().layers.at("layer")->contains(explosion().get()); }
};

TEST_F(Defeat, TwoSecondsOfSilentBlackThenTwoOfAFadingExplosion) {
    showDefeat(0);
    EXPECT_EQ(game().renderedLayers().size(), 1u);
    game().step(kFirstStep);
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::stopMusic, ""), 1);
    EXPECT_TRUE(game().playedSound("defeat"));
    // Step 120 in all, the last black frame; the single step below is number 121.
    game().step(kBlackFrames - 1);
    EXPECT_FALSE(explosionShown()) << "black for 2 s";

    game().step();
    ASSERT_TRUE(explosionShown());
    EXPECT_TRUE(explosion()->isVisible());
    EXPECT_DOUBLE_EQ(explosion()->color().r, 1) << "full brightness in its first frame";
    EXPECT_NEAR(explosion()->worldRect()->width(), SCREEN_UNITS_X, 1e-9);
    EXPECT_NEAR(explosion()->worldRect()->height(), SCREEN_UNITS_Y, 1e-9);

    const int firstFrame = explosion()->index();
    game().step(3);
    EXPECT_NE(explosion()->index(), firstFrame) << "the explosion animates";
    // With the 3 steps above, 60 frames after the first explosion frame, half of its 120, so the
    // brightness is 1 - 60/120 = 0.5.
    game().step(57);
    EXPECT_NEAR(explosion()->color().r, 0.5, 1e-9);
    EXPECT_NEAR(explosion()->color().g, 0.5, 1e-9);
    EXPECT_FALSE(defeat().layers.contains("screenLayer"));

    // The remaining 60 frames bring the total to 241, where the explosion vanishes and the choice
    // appears in the same step.
    game().step(kExplosionFrames - 60);
    EXPECT_FALSE(explosion()->isVisible());
    EXPECT_TRUE(defeat().layers.contains("screenLayer"));
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::playMusic, "battle"), 0);
}

TEST_F(Defeat, NoInputBeforeTheChoice) {
    showDefeat(0);
    // 239 steps, two short of the choice.
    game().step(kFirstStep + kBlackFrames + kExplosionFrames - 2);
    // There is no button to ask for its position yet, so the point is converted through the one
    // layer on screen. It lies left of centre at height 0, the side where "yes" will appear.
    const engine::Vec2 left = windowOf(*game().renderedLayers().front(), {-256, 0});
    game().pressAt(left.x, left.y);
    game().releaseAt(left.x, left.y);
    EXPECT_FALSE(battle::restartBattleDecisionMade());
    EXPECT_FALSE(game().playedSound("click"));
}

TEST_F(Defeat, TheFirstDefeatOffersTryAgainOrQuit) {
    showDefeat(0);
    stepToChoice();
    EXPECT_EQ(textsOf(*defeat().layers.at("bannerLayer")), (std::vector<std::string>{"Defeat"}));
    EXPECT_EQ(textsOf(*defeat().layers.at("screenLayer")),
              (std::vector<std::string>{"Try Again?", "Try Again", "Quit"}));
    const auto yes = game().findButton("yes");
    const auto no = game().findButton("no");
    ASSERT_TRUE(yes && no);
    // The buttons sit a quarter of the screen width to either side of the centre.
    expectNear(yes->world, {-SCREEN_UNITS_X / 4.0, 0});
    expectNear(no->world, {SCREEN_UNITS_X / 4.0, 0});
    EXPECT_FALSE(game().findButton("skip"));
    // The explosion below, then the content, then the banner on top.
    ASSERT_EQ(game().renderedLayers().size(), 3u);
    EXPECT_EQ(game().renderedLayers()[0], defeat().layers.at("layer"));
    EXPECT_EQ(game().renderedLayers()[1], defeat().layers.at("screenLayer"));
    EXPECT_EQ(game().renderedLayers()[2], defeat().layers.at("bannerLayer"));
    EXPECT_TRUE(defeat().props.contains("yesButtonPressedProp"));
    EXPECT_TRUE(defeat().props.contains("backgroundProp"));
}

TEST_F(Defeat, LaterDefeatsOfferTryAgainOrSkip) {
    // Two values, to show that the wording depends on having retried at all and not on the exact
    // count.
    for (const int attempts : {1, 2}) {
        showDefeat(attempts);
        stepToChoice();
        EXPECT_EQ(textsOf(*defeat().layers.at("screenLayer")),
                  (std::vector<std::string>{"Would you like to skip this fight?", "Try Again", "Skip"}));
        EXPECT_TRUE(game().findButton("again"));
        EXPECT_TRUE(game().findButton("skip"));
        EXPECT_FALSE(game().findButton("no")) << "never Quit after a retry";
    }
}

TEST_F(Defeat, TryAgainCountsTheRetryAndKeepsTheCombatSet) {
    for (const int attempts : {0, 1}) {
        showDefeat(attempts);
        stepToChoice();
        ASSERT_TRUE(game().tap(attempts == 0 ? "yes" : "again"));
        // The count goes up when the button is tapped, not when the next fight starts: 0 becomes
        // 1, and 1 becomes 2.
        EXPECT_EQ(battle::attempts(), attempts + 1);
        EXPECT_FALSE(battle::skip());
        EXPECT_FALSE(battle::battleResolved());
        EXPECT_TRUE(weaponsGfxQuads) << "the next attempt needs the combat set";
        EXPECT_EQ(game().currentScreenName(), "prepareBattleScreen") << "the run's next attempt";
        EXPECT_TRUE(game().playedSound("click"));
    }
}

// The button only records the decision and swaps the textures; changing the screen is left to
// whoever waits on the run.
TEST_F(Defeat, SkipLoadsTheNonCombatSetAndLeavesTheScreenShowing) {
    showDefeat(1);
    stepToChoice();
    ASSERT_TRUE(game().tap("skip"));
    EXPECT_TRUE(battle::skip());
    EXPECT_TRUE(battle::restartBattleDecisionMade());
    // Still the one retry made in showDefeat: skipping is not counted as another attempt.
    EXPECT_EQ(battle::attempts(), 1);
    // The crew and weapons atlases stand for the two texture sets: one is loaded and the other
    // gone after the swap.
    EXPECT_TRUE(crewGfxQuads);
    EXPECT_FALSE(weaponsGfxQuads);
    EXPECT_EQ(game().currentScreenName(), "defeatScreen");
}

TEST_F(Defeat, QuitShowsTheStartScreenAtOnce) {
    for (const auto mode : {engine::InputMode::Pointer, engine::InputMode::Touch}) {
        showDefeat(0, mode);
        stepToChoice();
        ASSERT_TRUE(game().tap("no"));
        EXPECT_TRUE(battle::battleResolved());
        EXPECT_TRUE(battle::restartBattleDecisionMade());
        // Quitting resolves the battle without setting the skip flag, so the two ways out can be
        // told apart afterwards.
        EXPECT_FALSE(battle::skip());
        EXPECT_EQ(battle::attempts(), 0);
        EXPECT_TRUE(crewGfxQuads);
        EXPECT_EQ(game().currentScreenName(), "startScreen");
    }
}

TEST_F(Defeat, APressSlidOffAndReleasedOutsideDoesNothing) {
    showDefeat(0);
    stepToChoice();
    const auto yes = game().findButton("yes");
    ASSERT_TRUE(yes);
    const auto pressed = defeat().prop<engine::Prop>("yesButtonPressedProp");
    game().pressAt(yes->window.x, yes->window.y);
    EXPECT_TRUE(pressed->isVisible());
    // Midway between the two buttons and 150 units off their line, so the release hits neither of
    // them.
    const engine::Vec2 away = windowOf(*yes->layer, {0, -150});
    game().moveTo(away.x, away.y);
    EXPECT_FALSE(pressed->isVisible()) << "the pressed look follows the pointer";
    // Coming back while still held restores the pressed look, so leaving the button suspends the
    // press without cancelling it.
    game().moveTo(yes->window.x, yes->window.y);
    EXPECT_TRUE(pressed->isVisible());
    game().moveTo(away.x, away.y);
    game().releaseAt(away.x, away.y);
    EXPECT_FALSE(battle::restartBattleDecisionMade());
    EXPECT_EQ(battle::attempts(), 0);
    EXPECT_TRUE(game().findButton("yes")) << "the choice stays";
}

TEST_F(Defeat, ASequenceWhoseScreenIsGoneShowsNoChoice) {
    showDefeat(0);
    // Well inside the black phase, so the sequence is still waiting when its screen is replaced.
    game().step(60);
    frontController::dispatch(frontController::VICTORY_SCREEN);
    // Brings the total to 300 steps, past the 241 at which the choice would have come up.
    game().step(kBlackFrames + kExplosionFrames);
    EXPECT_EQ(game().currentScreenName(), "victoryScreen");
    EXPECT_FALSE(defeat().layers.contains("screenLayer"));
    // The screen entry outlives the screen, so it can still be read here; leaving the screen has
    // emptied its layers.
    EXPECT_TRUE(defeat().layers.empty());
}

}  // namespace
}  // namespace combat
