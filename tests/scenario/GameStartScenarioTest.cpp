// The start of the game, booted headless with the real screens and assets: the splash cards, the
// start screen, the new-game introduction with both answers to Oleg's offer, and the main road
// from start-up to the home colony's planet screen and back to the star map.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Drawable.h"
#include "engine/Prop.h"
#include "gameState.h"
#include "gameStartHarness.h"
#include "globals.h"
#include "loadScreen/loadScreen.h"
#include "model/registries.h"
#include "splashScreen/splashScreen.h"
#include "starMapScreen/shipTravel.h"
#include "starMapScreen/starMapScreen.h"
#include "startScreen/startScreen.h"

namespace {

using namespace gamestart;

// One frame of the splash sequence as drawn: the card on view and its brightness.
struct SplashFrame {
    std::string card;  // "" when the card is hidden or another screen shows
    double brightness = 0;
    double alpha = 0;
    std::size_t layers = 0;
};

SplashFrame splashFrame(const harness::Game& game) {
    SplashFrame frame;
    frame.layers = game.renderedLayers().size();
    const SplashScreen* screen = splashScreen::entry();
    if (game.currentScreenName() != "splashScreen" || !screen) return frame;
    const auto found = screen->props.find("splashProp");
    if (found == screen->props.end() || !found->second->isVisible()) return frame;
    frame.card = screen->splashImage;
    frame.brightness = found->second->color().r;
    frame.alpha = found->second->color().a;
    EXPECT_EQ(found->second->color().r, found->second->color().g);
    EXPECT_EQ(found->second->color().r, found->second->color().b);
    return frame;
}

TEST(SplashSequence, ThreeCardsFadeInHoldFadeOutAndLeaveAGapThenTheStartScreen) {
    harness::Game game(smallWindow(true));
    std::vector<SplashFrame> frames;
    ASSERT_TRUE(game.stepUntil(
        [&] {
            if (game.currentScreenName() == "startScreen" && game.log().contains("screen startScreen"))
                return true;
            frames.push_back(splashFrame(game));
            return false;
        },
        900));

    // The frames of each card, in order, and the frames between them.
    struct Run {
        std::string card;
        std::vector<SplashFrame> frames;
    };
    std::vector<Run> runs;
    for (const SplashFrame& frame : frames) {
        if (runs.empty() || runs.back().card != frame.card) runs.push_back({frame.card, {}});
        runs.back().frames.push_back(frame);
    }
    // Frame 0 is drawn before the sequence's first step; then card, gap, card, gap, card, gap.
    ASSERT_EQ(runs.size(), 7u);
    const char* expectedCards[] = {"kestraneLogo.png", "tavvikattribution.png", "dimLight"};
    const double step = 0.9 / 30;  // a frame's brightening at 60 frames per second
    for (int c = 0; c < 3; ++c) {
        const Run& card = runs[1 + 2 * c];
        SCOPED_TRACE(card.card);
        EXPECT_EQ(card.card, expectedCards[c]);
        ASSERT_GE(card.frames.size(), 180u);
        // About 3 s at full or changing brightness: 0.5 in, 2 held, 0.5 out, each phase up to a
        // frame longer.
        EXPECT_NEAR(double(card.frames.size()), 183, 3);
        EXPECT_DOUBLE_EQ(card.frames.front().brightness, 0.1) << "first drawn frame is dim";
        for (const SplashFrame& frame : card.frames) {
            EXPECT_EQ(frame.alpha, 1) << "only the brightness changes";
            EXPECT_EQ(frame.layers, 1u) << "one card, one layer";
        }
        // The fade in climbs one step a frame to full brightness, holds, then falls one step a
        // frame: no jumps anywhere.
        std::size_t i = 1;
        for (; i < card.frames.size() && card.frames[i].brightness > card.frames[i - 1].brightness; ++i)
            EXPECT_NEAR(card.frames[i].brightness - card.frames[i - 1].brightness, step, 1e-6);
        EXPECT_NEAR(card.frames[i - 1].brightness, 1, step + 1e-6) << "full at the end of the fade in";
        const std::size_t holdStart = i - 1;
        while (i < card.frames.size() && card.frames[i].brightness == card.frames[i - 1].brightness) ++i;
        EXPECT_NEAR(double(i - holdStart), 121, 2) << "held about 2 s";
        for (; i < card.frames.size(); ++i)
            EXPECT_NEAR(card.frames[i - 1].brightness - card.frames[i].brightness, step, 1e-6);
        EXPECT_NEAR(card.frames.back().brightness, 0.1, step + 1e-6);
        // Then the card is hidden for the gap, about 0.5 s.
        EXPECT_EQ(runs[2 + 2 * c].card, "");
        if (c < 2) {
            EXPECT_NEAR(double(runs[2 + 2 * c].frames.size()), 31, 2);
        }
    }
    EXPECT_TRUE(splashScreenIntroComplete);
    // The start screen follows the flag at once: the gap after the last card is the same length.
    EXPECT_NEAR(double(runs[6].frames.size()), 31, 2);
    // About 10.5 s in all: three cards of 3.5 s, each of their four phases up to a frame longer.
    EXPECT_NEAR(double(frames.size()), 1 + 3 * (183 + 31), 3);
}

TEST(SplashSequence, PressesDuringTheCardsChangeNothing) {
    harness::Game game(smallWindow(true));
    game.step(5);
    for (int i = 0; i < 20; ++i) {
        game.pressAt(128, 96);
        game.releaseAt(128, 96);
    }
    EXPECT_EQ(game.currentScreenName(), "splashScreen");
    EXPECT_FALSE(game.playedSound("click"));
    EXPECT_TRUE(game.stepUntilScreen("startScreen", 700));
}

TEST(StartScreen, ShowsTitleAndButtonsAndResetsTheGameState) {
    harness::Game game(smallWindow(false));
    ASSERT_TRUE(game.stepUntil([&] { return game.log().contains("screen startScreen"); }, 5));
    gameState.metLlaxon = true;
    gameState.shipTotalEnergy = 12;
    frontController::dispatch(frontController::START_SCREEN);
    GameState fresh = gameState;
    newGameState();
    EXPECT_EQ(gameState, fresh) << "display leaves the new-game defaults";
    EXPECT_FALSE(gameState.metLlaxon);

    const Screen* screen = game.currentScreen();
    ASSERT_EQ(screen->layers.size(), 1u);
    EXPECT_EQ(textsOf(*screen->layers.at("layer")),
              (std::vector<std::string>{"new", "continue", "Varnholt", "Act 1"}));
    const auto newButton = game.findButton("new");
    const auto continueButton = game.findButton("continue");
    ASSERT_TRUE(newButton && continueButton);
    EXPECT_NEAR(newButton->world.x, 0, 1e-9);
    EXPECT_NEAR(newButton->world.y, 0, 1e-9);
    EXPECT_NEAR(continueButton->world.y, -100, 1e-9);
    const auto prop = std::dynamic_pointer_cast<engine::Prop>(newButton->prop);
    EXPECT_NEAR(prop->worldRect()->width(), 200, 1e-9);
    EXPECT_NEAR(prop->worldRect()->height(), 72, 1e-9);
    const auto background = screen->prop<engine::Prop>("backgroundProp");
    EXPECT_NEAR(background->worldRect()->width(), 1310, 1e-9);
    EXPECT_NEAR(background->worldRect()->height(), 768, 1e-9);
}

TEST(StartScreen, NewSeedsTheGameStartsTheIntroductionAndThenIgnoresEveryPress) {
    harness::Game game(smallWindow(false));
    game.step();
    ASSERT_EQ(game.currentScreenName(), "startScreen");
    ASSERT_TRUE(game.tap("new"));

    ASSERT_TRUE(gameState.visibleStarMapLocations);
    EXPECT_EQ(gameState.visibleStarMapLocations->length(), 1u);
    EXPECT_EQ((*gameState.visibleStarMapLocations)[1], "artemis");
    EXPECT_EQ(gameState.currentLocation, "artemis");
    EXPECT_TRUE(gameState.crew.oleg && gameState.crew.charlie);
    EXPECT_FALSE(gameState.crew.clarence);
    EXPECT_EQ(gameState.shipTotalEnergy, 4);
    EXPECT_EQ(gameState.pcShipEquippedWeapon, "nuclearTorpedoes");
    EXPECT_EQ(gameState.pcShipEquippedEngines, "enginesLevel1");
    EXPECT_EQ(gameState.pcShipEquippedComputer, "computerLevel1");
    EXPECT_EQ(gameState.pcShipEquippedShields, "shieldsLevel1");
    EXPECT_TRUE(gameState.quests.theBeginning.started);
    EXPECT_EQ(gameState.shipTotalArmor, 1000) << "defaults kept";
    EXPECT_FALSE(gameState.traveling);

    game.step();
    EXPECT_EQ(musicPlayed(game), (std::vector<std::string>{"intro"}));
    // While the introduction fades the screen, neither button does anything.
    EXPECT_TRUE(game.tap("new"));
    EXPECT_TRUE(game.tap("continue"));
    EXPECT_EQ(game.countPlayed(engine::AudioCall::Kind::playMusic, "intro"), 1);
    EXPECT_FALSE(game.log().contains("screen loadScreen"));
    EXPECT_TRUE(isFading(*game.currentScreen()->layers.at("layer")));
    EXPECT_TRUE(game.stepUntilScreen("cutSceneScreen", 30));
}

TEST(StartScreen, AReleaseCountsOnlyOnTheButtonThatWasPressed) {
    harness::Game game(smallWindow(false));
    game.step();
    const auto newButton = game.findButton("new");
    const auto continueButton = game.findButton("continue");
    // Pressed on "new", released on "continue": nothing.
    game.pressAt(newButton->window.x, newButton->window.y);
    game.moveTo(continueButton->window.x, continueButton->window.y);
    game.releaseAt(continueButton->window.x, continueButton->window.y);
    game.step(3);
    EXPECT_EQ(game.currentScreenName(), "startScreen");
    EXPECT_FALSE(startScreen::entry()->newGameStarted);
    // Pressed on "new", slid off and back, released there: a new game.
    game.pressAt(newButton->window.x, newButton->window.y);
    game.moveTo(continueButton->window.x, continueButton->window.y);
    game.moveTo(newButton->window.x, newButton->window.y);
    game.releaseAt(newButton->window.x, newButton->window.y);
    EXPECT_TRUE(startScreen::entry()->newGameStarted);
    EXPECT_EQ(gameState.shipTotalEnergy, 4);
}

TEST(StartScreen, ContinueOpensTheLoadListWhoseBackShowsTheStartScreenReset) {
    harness::Game game(smallWindow(false));
    game.step();
    ASSERT_TRUE(game.tap("continue"));
    EXPECT_EQ(game.currentScreenName(), "loadScreen");
    EXPECT_EQ(loadScreen::entry()->callingScreen, "startScreen");
    EXPECT_TRUE(game.playedSound("click"));
    gameState.metLlaxon = true;
    ASSERT_TRUE(game.tap("back"));
    EXPECT_EQ(game.currentScreenName(), "startScreen");
    EXPECT_FALSE(gameState.metLlaxon) << "the game state is reset again";
}

// The introduction to the end of olegIntro, answering Oleg's offer with `answer`.
void playIntroductionUpToTheOffer(harness::Game& game) {
    ASSERT_TRUE(game.stepUntilScreen("startScreen", 5));
    game.step();
    ASSERT_TRUE(game.tap("new"));
    const CaptionsSeen intro = tapThroughCaptions(game, 19);
    const std::vector<std::string> images = {
        "introScene1.png", "introScene1.png", "introScene1.png", "introScene2.png",
        "introScene2.png", "introScene2.png", "introScene2.png", "introScene3.png",
        "introScene3.png", "introScene3.png", "introScene4.png", "introScene4.png",
        "introScene4.png", "introScene4.png", "introScene4.png", "introScene5.png",
        "introScene5.png", "introScene5.png", "introScene5.png"};
    EXPECT_EQ(intro.images, images);
    for (const std::string& caption : intro.captions) EXPECT_FALSE(caption.empty());
    choose(game, "olegIntro", {"helpWithInterface"});
    EXPECT_EQ(musicPlayed(game), (std::vector<std::string>{"intro", "oleg"}));
}

// olegIntro2 to its end: every chain read, `bye` offered only after introWhatNow.
void finishOlegIntro2(harness::Game& game) {
    choose(game, "olegIntro2", {"howIsTheShip"});
    EXPECT_FALSE(game.findButton("bye"));
    choose(game, "olegIntro2", {"howIsTheShip2", "introWhatNow"});
    EXPECT_FALSE(game.findButton("bye")) << "not before the chain has been read";
    choose(game, "olegIntro2", {"introWhatNow2", "introWhatNow3", "introWhatNow4", "bye"});
}

TEST(Introduction, AnsweringNoGoesStraightToTheSecondTalkAndThenToTheStarMap) {
    harness::Game game(smallWindow(false));
    playIntroductionUpToTheOffer(game);
    ASSERT_TRUE(game.tap("helpWithInterfaceNo"));
    // The same frame's action started the encounter; the dialog screen changes without a fade.
    bool faded = false;
    ASSERT_TRUE(game.stepUntil(
        [&] {
            if (heldDialog() == "olegIntro2") return true;
            if (const Screen* screen = game.currentScreen(); screen && !screen->layers.empty())
                faded = faded || isFading(*screen->layers.begin()->second);
            return false;
        },
        10));
    EXPECT_FALSE(faded);
    const auto& lines = game.log().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "screen cutSceneScreen"), 5)
        << "the intro's five scenes and no briefing";
    finishOlegIntro2(game);

    // The last response stays for 2 s, the screen fades, then the star map.
    game.step(100);
    EXPECT_EQ(game.currentScreenName(), "dialogScreen");
    ASSERT_TRUE(game.stepUntilScreen("starMapScreen", 60));
    EXPECT_EQ(musicPlayed(game), (std::vector<std::string>{"intro", "oleg", "background"}));
    EXPECT_EQ(gameState.dialog, "olegIntro2");
}

TEST(Introduction, AnsweringYesShowsTheNavigationBriefingBeforeTheSecondTalk) {
    harness::Game game(smallWindow(false));
    playIntroductionUpToTheOffer(game);
    ASSERT_TRUE(game.tap("helpWithInterfaceYes"));
    // An empty response, no options, then a fade to black.
    EXPECT_TRUE(game.currentScreen()->lists().empty() ||
                game.currentScreen()->buttonList("optionsButtonList")->buttons.length() == 0);
    ASSERT_TRUE(game.stepUntil([&] { return isFading(*dialogScreen::entry()->layer()); }, 5));
    const CaptionsSeen briefing = tapThroughCaptions(game, 10);
    EXPECT_EQ(briefing.images,
              (std::vector<std::string>{"navigation.png", "navigation.png", "navigation.png",
                                        "pinchTutorial.png", "goToStar.png", "goToMenu.png",
                                        "goToMenu.png", "goToMenu.png", "goToMenu.png",
                                        "goToMenu.png"}));
    finishOlegIntro2(game);
    ASSERT_TRUE(game.stepUntilScreen("starMapScreen", 200));
    EXPECT_EQ(musicPlayed(game), (std::vector<std::string>{"intro", "oleg", "background"}))
        << "the briefing keeps Oleg's music";
}

TEST(MainRoad, FromStartUpToTheHomeColonyAndBackToTheStarMap) {
    harness::Game game(smallWindow(true));
    ASSERT_TRUE(game.stepUntilScreen("splashScreen", 2));
    for (const char* card : {"kestraneLogo.png", "tavvikattribution.png", "dimLight"}) {
        ASSERT_TRUE(game.stepUntil([&] { return splashScreen::entry()->splashImage == card; }, 250)) << card;
    }
    ASSERT_TRUE(game.stepUntilScreen("startScreen", 250));
    ASSERT_TRUE(game.stepUntil([&] { return game.findButton("new").has_value(); }, 2));

    ASSERT_TRUE(game.tap("new"));
    tapThroughCaptions(game, 19);
    choose(game, "olegIntro", {"helpWithInterface", "helpWithInterfaceNo"});
    finishOlegIntro2(game);
    ASSERT_TRUE(game.stepUntilScreen("starMapScreen", 200));
    game.step();

    // The ship stands beside the home colony's star, already within arrival distance.
    StarMapScreen* map = starMapScreen::entry();
    const auto star = map->prop<engine::Prop>("artemis");
    const auto ship = map->prop<engine::Prop>("pcShip");
    ASSERT_TRUE(star && ship);
    EXPECT_TRUE(shipTravel::withinSquare(ship->loc(), star->loc()));
    EXPECT_FALSE(gameState.traveling);

    ASSERT_TRUE(game.tap("artemis"));
    ASSERT_TRUE(game.stepUntilScreen("solarSystemScreen", 300));
    ASSERT_TRUE(game.tap("artemis1_1"));
    ASSERT_TRUE(game.stepUntilScreen("planetScreen", 300));
    ASSERT_TRUE(game.findButton("hailArtemis1_1"));
    const auto texts = textsOf(*game.currentScreen()->layers.at("screenLayer"));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Hail"), texts.end());
    ASSERT_TRUE(game.tap("back"));
    ASSERT_TRUE(game.stepUntilScreen("solarSystemScreen", 300));
    ASSERT_TRUE(game.tap("back"));
    ASSERT_TRUE(game.stepUntilScreen("starMapScreen", 300));
    EXPECT_FALSE(game.log().contains("no encounter is registered"));
    EXPECT_FALSE(game.log().contains("no dialog is registered"));
    EXPECT_FALSE(game.log().contains("no cut scene is registered"));
}

}  // namespace
