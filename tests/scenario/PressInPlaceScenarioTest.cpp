// Presses made as a mouse makes them: in place, with no move since the screen appeared, where
// the pointer was left on an earlier screen. Each one acts where it is, never where an earlier
// showing of the screen last saw the pointer; by mouse and by finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/battle.h"
#include "battle/ships.h"
#include "battleScreen/battleScreen.h"
#include "combatScreens.h"
#include "defeatScreen/defeatScreen.h"
#include "doubleClick.h"
#include "engine/FrameClock.h"
#include "dialogScreen/dialogScreen.h"
#include "engine/TextBox.h"
#include "model/dialogBuilder.h"
#include "model/encounter/steps.h"
#include "model/registries.h"
#include "startScreen/startScreen.h"

namespace {

using engine::InputMode;
using harness::listedOptions;

std::string modeName(const ::testing::TestParamInfo<InputMode>& info) {
    return info.param == InputMode::Pointer ? "Mouse" : "Touch";
}

class PressInPlace : public combat::CombatScreenTest, public ::testing::WithParamInterface<InputMode> {
protected:
    void boot() { CombatScreenTest::boot(GetParam()); }
    const std::string& current() { return game().currentScreenName(); }
    int clicks() { return game().countPlayed(engine::AudioCall::Kind::playSound, "click"); }
    // A press in place that is meant, not a double-click's second press.
    void waitOutDoubleClick() {
        game().step(int(doubleClick::DOUBLE_CLICK_INTERVAL / engine::FrameClock::kTestStep) + 1);
    }
};

TEST_P(PressInPlace, AnEmptySpotOfTheStartScreenStartsNothing) {
    game_ = std::make_unique<harness::Game>(harness::Options{.width = harness::SMALL_WINDOW_WIDTH,
                                                             .height = harness::SMALL_WINDOW_HEIGHT,
                                                             .showSplash = true,
                                                             .inputMode = GetParam()});
    game().step(5);
    game().moveTo(20, 170);  // the lower left, below both buttons, from the first card on
    ASSERT_TRUE(game().stepUntilScreen("startScreen", 700));
    game().step();
    game().tapHere();
    game().step(3);
    EXPECT_EQ(current(), "startScreen");
    EXPECT_FALSE(startScreen::entry()->newGameStarted);
    EXPECT_EQ(clicks(), 0);
}

TEST_P(PressInPlace, BackFromTheCrewListThenAPressInPlaceIsTheMenusBack) {
    boot();
    game().show(frontController::STAR_MAP_SCREEN);
    ASSERT_TRUE(game().tap("options"));
    ASSERT_TRUE(game().tap("crew"));
    ASSERT_EQ(current(), "crewListScreen");
    ASSERT_TRUE(game().tap("back"));
    ASSERT_EQ(current(), "optionsScreen");
    waitOutDoubleClick();
    game().tapHere();
    EXPECT_EQ(current(), "starMapScreen") << "the menu's own Back lies under the pointer";
}

TEST_P(PressInPlace, ASecondBackInPlaceOnTheSolarSystemLeavesIt) {
    boot();
    textureUtil::loadTextures(textureUtil::NON_COMBAT);
    game().show(frontController::SOLAR_SYSTEM_SCREEN);
    ASSERT_TRUE(game().tap("artemis1_1"));
    ASSERT_TRUE(game().stepUntilScreen("planetScreen"));
    ASSERT_TRUE(game().tap("back"));
    ASSERT_TRUE(game().stepUntilScreen("solarSystemScreen"));
    waitOutDoubleClick();
    game().tapHere();
    ASSERT_TRUE(game().stepUntilScreen("starMapScreen"));
    const auto& lines = game().log().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "screen planetScreen"), 1)
        << "the planet is not opened again";
}

// The colony's hail as a short talk: the encounter counts its runs, then shows two options, and
// "leave" ends it back on the planet.
class HailInPlace : public PressInPlace {
protected:
    void SetUp() override {
        boot();
        textureUtil::loadTextures(textureUtil::NON_COMBAT);
        model::dialog::registerDefinition({
            .id = "testHail",
            .portrait = model::dialog::characterPortrait("proctor.png"),
            .opening = "Colony here.",
            .terminalOptions = {"leave"},
            .options = {{.name = "ask", .question = "Any news?", .response = "None."},
                        {.name = "leave", .question = "Goodbye.", .response = "Fly safe."}}});
        auto hails = hails_;
        model::encounter::triggeredEncounters.replace("hailArtemis1_1", [hails] {
            ++*hails;
            engine::spawn([]() -> engine::Task<> {
                co_await model::encounter::runDialog("testHail");
                model::encounter::finish(frontController::PLANET_SCREEN);
            }(), "testHail");
        });
        gameState.currentPlanet = "artemis1_1";
        game().show(frontController::PLANET_SCREEN);
    }
    bool talkShown() {
        const DialogScreen* screen = dialogScreen::entry();
        return current() == "dialogScreen" && screen && screen->dialog &&
               screen->dialog->functionName == "testHail";
    }
    std::string npcLine() {
        const auto line = dialogScreen::entry()->prop<engine::TextBox>("npcDialogText");
        return line ? line->string() : "";
    }
    std::shared_ptr<int> hails_ = std::make_shared<int>(0);
};

TEST_P(HailInPlace, AfterTheTalkReturnsAPressInPlaceDoesNotHailAgain) {
    ASSERT_TRUE(game().tap("hailArtemis1_1"));
    ASSERT_TRUE(game().stepUntil([&] { return talkShown(); }, 120));
    ASSERT_TRUE(game().tap("leave"));
    ASSERT_TRUE(game().stepUntilScreen("planetScreen", 300));
    game().step();
    game().tapHere();  // where "leave" was: no button of the planet screen
    game().step(5);
    EXPECT_EQ(*hails_, 1);
    EXPECT_EQ(current(), "planetScreen");
}

TEST_P(HailInPlace, ADoublePressOnHailChoosesNoOptionUnseen) {
    // A talk held before leaves the dialog screen's last pointer on "leave".
    ASSERT_TRUE(game().tap("hailArtemis1_1"));
    ASSERT_TRUE(game().stepUntil([&] { return talkShown(); }, 120));
    ASSERT_TRUE(game().tap("leave"));
    ASSERT_TRUE(game().stepUntilScreen("planetScreen", 300));

    ASSERT_TRUE(game().tap("hailArtemis1_1"));
    ASSERT_TRUE(game().stepUntil([&] { return talkShown(); }, 120));
    game().tapHere();  // the second press of the double press, where Hail was
    game().step(5);
    EXPECT_TRUE(talkShown());
    EXPECT_EQ(npcLine(), "Colony here.");
    EXPECT_EQ(listedOptions(), (std::vector<std::string>{"ask", "leave"}));
    EXPECT_EQ(*hails_, 2);
}

TEST_P(PressInPlace, APointerRestingOnTryAgainWhileTheChoiceAppearsTriesAgain) {
    boot();
    const auto defeat = [&] {
        startFight({ships::LLAXON_FIGHTER});
        battle::currentBattle->pcShip->currentHitPoints = 0;
        ASSERT_TRUE(game().stepUntilScreen(frontController::DEFEAT_SCREEN, 10));
    };
    const auto stepToChoice = [&] {
        ASSERT_TRUE(game().stepUntil([&] { return game().findButton("yes").has_value(); }, 300));
    };
    // An earlier defeat was quit: its screen last saw the pointer on "Quit".
    defeat();
    stepToChoice();
    ASSERT_TRUE(game().tap("no"));
    ASSERT_EQ(current(), "startScreen");

    defeat();
    game().step(30);
    // The left choice's centre, (-SCREEN_UNITS_X / 4, 0) on the full window, during the black.
    game().moveTo(game().app().width() / 4.0, game().app().height() / 2.0);
    stepToChoice();
    game().tapHere();
    EXPECT_FALSE(battle::battleResolved()) << "not quit";
    EXPECT_EQ(battle::attempts(), 1);
    EXPECT_TRUE(game().stepUntilScreen(frontController::PREPARE_BATTLE_SCREEN, 2))
        << "the next attempt";
}

TEST_P(PressInPlace, AHudButtonPressedInAnEarlierBattleDoesNotFireInTheNext) {
    boot();
    startFight({ships::LLAXON_FIGHTER});
    ASSERT_TRUE(game().tap("zoom"));
    const int zoom = battleScreen::entry()->zoomScale;
    startFight({ships::LLAXON_FIGHTER});  // "fight" leaves the pointer clear of every control
    game().tapHere();
    game().step();
    EXPECT_EQ(battleScreen::entry()->zoomScale, zoom);
}

TEST_P(PressInPlace, APressInPlaceOnAWheelSteersIt) {
    boot();
    startFight({ships::LLAXON_FIGHTER});
    const auto pcShip = battle::currentBattle->pcShip;
    // Left of the rotate wheel's centre: a heading of 90.
    const engine::Vec2 left =
        battleScreen::entry()->layers.at("controlLayer")->worldToWindow(330, -140);
    game().moveTo(left.x, left.y);
    EXPECT_FALSE(pcShip->rotateAngle) << "hovering (or a finger not yet down) steers nothing";
    game().pressHere();
    ASSERT_TRUE(pcShip->rotateAngle);
    EXPECT_NEAR(*pcShip->rotateAngle, 90, 1e-6);
    game().releaseHere();
}

INSTANTIATE_TEST_SUITE_P(BothInputModes, PressInPlace,
                         ::testing::Values(InputMode::Pointer, InputMode::Touch), modeName);
INSTANTIATE_TEST_SUITE_P(BothInputModes, HailInPlace,
                         ::testing::Values(InputMode::Pointer, InputMode::Touch), modeName);

}  // namespace
