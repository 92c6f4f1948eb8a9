// A double-click acts once: the second press of a double-click on a button that changes the
// screen or the options lands, unseen, on what the first put under the pointer, and does
// nothing there. A deliberate second press (after the double-click interval, or after the
// pointer went elsewhere) acts as ever. By mouse and by finger, for every kind of screen change
// a player meets: dialog options, the menu, the slot lists and their confirmations, the crew,
// the star map, a planet, the pre-battle and defeat screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/ships.h"
#include "combatScreens.h"
#include "cutSceneScreen/cutSceneScreen.h"
#include "doubleClick.h"
#include "engine/FrameClock.h"
#include "gameState.h"
#include "saveUtil.h"
#include "textureUtil.h"

namespace {

using engine::InputMode;
using harness::Game;
using harness::listedOptions;

// The names of the current screen's hit areas under window pixel `at`.
std::vector<std::string> namesAt(const Game& game, engine::Vec2 at) {
    std::vector<std::string> names;
    Screen* screen = game.currentScreen();
    if (!screen) return names;
    for (const auto& [listName, list] : screen->lists()) {
        const auto layer = list->layer();
        if (!layer) continue;
        const engine::Vec2 world = layer->windowToWorld(at.x, at.y);
        const auto add = [&](const std::string& name, const auto& prop) {
            if (prop && prop->contains(world.x, world.y)) names.push_back(name);
        };
        if (const auto* buttons = dynamic_cast<const screenUtil::ButtonList*>(list.get()))
            for (const auto& button : buttons->buttons) add(button.name, button.prop);
        if (const auto* props = dynamic_cast<const screenUtil::ClickablePropList*>(list.get()))
            for (const auto& clickable : props->clickableProps) add(clickable.name, clickable.prop);
    }
    return names;
}

bool slotSaved(int slot) { return std::filesystem::exists(saveUtil::slotPath(slot)); }

// One double-click a player makes: the screen it starts on, the button and where on it, what
// the first click alone leaves, and what shows when the second
// press acts too. Where no control of the next screen lies under the button, there is no
// second action to show (`twice` is empty): the double-click must still leave the first
// click's outcome, and only the press in place is tried.
struct Case {
    const char* name;
    std::function<void(Game&)> setUp;
    const char* button;
    engine::Vec2 offset;  // where on the button, window pixels from its centre
    std::function<bool(const Game&)> once;
    std::function<bool(const Game&)> twice;
};

bool on(const Game& game, std::string_view screen) { return game.currentScreenName() == screen; }

void showDialog(Game& game, const char* dialog) {
    textureUtil::loadTextures(textureUtil::NON_COMBAT);
    gameState.dialog = dialog;
    game.show(frontController::DIALOG_SCREEN);
}

void showStarMap(Game& game) {
    textureUtil::loadTextures(textureUtil::NON_COMBAT);
    game.show(frontController::STAR_MAP_SCREEN);
}

void openMenu(Game& game) {
    showStarMap(game);
    ASSERT_TRUE(game.tap("options"));
    ASSERT_TRUE(on(game, "optionsScreen"));
}

void openMenuAnd(Game& game, const char* button, std::string_view screen) {
    openMenu(game);
    ASSERT_TRUE(game.tap(button));
    ASSERT_TRUE(on(game, screen));
}

// A fight against one Llaxon fighter from the battle run's start, as an encounter starts it.
void startBattleRun(Game& game) {
    engine::spawn(
        [](std::vector<std::string_view> fleet) -> engine::Task<> {
            co_await battle::startABattle(battle::GENERIC_BATTLE_FIELD, std::move(fleet));
        }({ships::LLAXON_FIGHTER}),
        "doubleClickBattle");
    ASSERT_TRUE(game.stepUntilScreen("prepareBattleScreen", 30));
}

// The run's fight lost at once, up to the defeat screen's choice.
void loseTheFight(Game& game, const char* choice) {
    ASSERT_TRUE(game.tap("fight"));
    ASSERT_TRUE(game.stepUntilScreen("battleScreen", 10));
    battle::currentBattle->pcShip->currentHitPoints = 0;
    ASSERT_TRUE(game.stepUntilScreen("defeatScreen", 10));
    ASSERT_TRUE(game.stepUntil([&] { return game.findButton(choice).has_value(); }, 400));
}

void defeatedOnce(Game& game) {
    startBattleRun(game);
    if (::testing::Test::HasFatalFailure()) return;
    loseTheFight(game, "yes");
}

void defeatedTwice(Game& game) {
    defeatedOnce(game);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(game.tap("yes"));
    ASSERT_TRUE(game.stepUntilScreen("prepareBattleScreen", 30));
    loseTheFight(game, "again");
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"OlegsFirstOption", [](Game& game) { showDialog(game, "olegIntro"); }, "helpWithInterface", {0, 0},
         [](const Game& game) {
             return on(game, "dialogScreen") &&
                    listedOptions() == std::vector<std::string>{"helpWithInterfaceYes", "helpWithInterfaceNo"};
         },
         [](const Game& game) { return on(game, "cutSceneScreen"); }},
        {"OlegsShipReport", [](Game& game) { showDialog(game, "olegIntro2"); }, "howIsTheShip", {0, 0},
         [](const Game&) {
             const auto listed = listedOptions();
             return std::find(listed.begin(), listed.end(), "howIsTheShip2") != listed.end();
         },
         [](const Game&) {
             const auto listed = listedOptions();
             return !listed.empty() && std::find(listed.begin(), listed.end(), "howIsTheShip2") == listed.end();
         }},
        {"MenuCrew", openMenu, "crew", {0, 0}, [](const Game& game) { return on(game, "crewListScreen"); },
         [](const Game& game) { return on(game, "crewDetailsScreen"); }},
        {"MenuSave", openMenu, "save", {0, 0},
         [](const Game& game) { return on(game, "saveScreen") && !slotSaved(2); },
         [](const Game&) { return slotSaved(2); }},
        {"SaveList", [](Game& game) { openMenuAnd(game, "save", "saveScreen"); }, "save1", {0, 0},
         [](const Game& game) { return on(game, "starMapScreen") && slotSaved(1); },
         {}},
        {"LoadList",
         [](Game& game) {
             saveUtil::saveGame(1);
             openMenuAnd(game, "load", "loadScreen");
         },
         "save1", {0, 0}, [](const Game& game) { return on(game, "loadConfirmScreen"); },
         {}},
        {"LoadConfirmation",
         [](Game& game) {
             saveUtil::saveGame(1);
             openMenuAnd(game, "load", "loadScreen");
             ASSERT_TRUE(game.tap("save1"));
         },
         "yes", {0, 0}, [](const Game& game) { return on(game, "starMapScreen"); },
         {}},
        {"CrewList", [](Game& game) { openMenuAnd(game, "crew", "crewListScreen"); }, "oleg", {0, 0},
         [](const Game& game) { return on(game, "crewDetailsScreen"); },
         {}},
        {"StarMapMenu", showStarMap, "options", {0, 0},
         [](const Game& game) { return on(game, "optionsScreen"); },
         {}},
        {"PlanetAction",
         [](Game& game) {
             textureUtil::loadTextures(textureUtil::NON_COMBAT);
             gameState.currentPlanet = "artemis1_1";
             game.show(frontController::PLANET_SCREEN);
         },
         "hailArtemis1_1", {0, 0}, [](const Game& game) { return on(game, "dialogScreen"); },
         {}},
        // The right of "fight" lies on the battle screen's rotate wheel.
        {"PreBattleFight", startBattleRun, "fight", {90, 30},
         [](const Game& game) {
             return on(game, "battleScreen") && !battle::currentBattle->pcShip->rotateAngle;
         },
         [](const Game&) { return battle::currentBattle->pcShip->rotateAngle.has_value(); }},
        {"PreBattleLoadout", startBattleRun, "loadout", {0, 0},
         [](const Game& game) { return on(game, "loadoutScreen"); },
         {}},
        {"DefeatTryAgain", defeatedOnce, "yes", {0, 0},
         [](const Game& game) { return on(game, "prepareBattleScreen"); },
         {}},
        {"DefeatQuit", defeatedOnce, "no", {0, 0},
         [](const Game& game) { return on(game, "startScreen"); },
         {}},
        {"DefeatAgain", defeatedTwice, "again", {0, 0},
         [](const Game& game) { return on(game, "prepareBattleScreen"); },
         {}},
    };
    return all;
}

enum class Second { InPlace, AfterTheInterval, AfterAMove };

struct Param {
    InputMode mode;
    Second second;
    std::size_t index;
};

void PrintTo(const Param& param, std::ostream* out) {
    *out << cases()[param.index].name << (param.mode == InputMode::Pointer ? ", mouse" : ", touch");
}

std::string paramName(const ::testing::TestParamInfo<Param>& info) {
    const char* second = info.param.second == Second::InPlace            ? "ActsOnce"
                         : info.param.second == Second::AfterTheInterval ? "AfterTheIntervalActsTwice"
                                                                         : "AfterAMoveActsTwice";
    return std::string(cases()[info.param.index].name) + "_" + second + "_" +
           (info.param.mode == InputMode::Pointer ? "Mouse" : "Touch");
}

std::vector<Param> allParams() {
    std::vector<Param> params;
    for (std::size_t i = 0; i < cases().size(); ++i)
        for (const InputMode mode : {InputMode::Pointer, InputMode::Touch})
            for (const Second second : {Second::InPlace, Second::AfterTheInterval, Second::AfterAMove})
                // A finger is not over the screen between taps: it cannot move away and back.
                if ((second == Second::InPlace || cases()[i].twice) &&
                    !(mode == InputMode::Touch && second == Second::AfterAMove))
                    params.push_back({mode, second, i});
    return params;
}

class DoubleClick : public combat::CombatScreenTest, public ::testing::WithParamInterface<Param> {};

TEST_P(DoubleClick, OnAButtonThatChangesWhatLiesUnderThePointer) {
    const Case& c = cases()[GetParam().index];
    game_ = std::make_unique<harness::Game>(harness::Options{.inputMode = GetParam().mode});
    ASSERT_TRUE(testing_support::startNewGame(*game_));
    c.setUp(game());
    if (HasFatalFailure()) return;
    const auto target = game().findButton(c.button);
    ASSERT_TRUE(target) << "no " << c.button << " on " << game().currentScreenName();

    const engine::Vec2 at{target->window.x + c.offset.x, target->window.y + c.offset.y};
    game().pressAt(at.x, at.y);
    game().releaseAt(at.x, at.y);
    game().step(5);  // the second press comes 0.12 s after the first
    if (c.twice && c.offset.x == 0 && c.offset.y == 0) {
        ASSERT_FALSE(namesAt(game(), at).empty())
            << "nothing lies under the second press on " << game().currentScreenName();
    }
    switch (GetParam().second) {
        case Second::InPlace: break;
        case Second::AfterTheInterval:
            game().step(int(doubleClick::DOUBLE_CLICK_INTERVAL / engine::FrameClock::kTestStep) + 1);
            break;
        case Second::AfterAMove:
            game().moveTo(at.x + 4 * doubleClick::DOUBLE_CLICK_RADIUS, at.y);
            game().moveTo(at.x, at.y);
            break;
    }
    game().tapHere();
    if (GetParam().second == Second::InPlace) {
        game().step(90);
        EXPECT_TRUE(c.once(game())) << "on " << game().currentScreenName();
    } else {
        EXPECT_TRUE(game().stepUntil([&] { return c.twice(game()); }, 300))
            << "on " << game().currentScreenName();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCase, DoubleClick, ::testing::ValuesIn(allParams()), paramName);

class CaptionDoubleClick : public combat::CombatScreenTest,
                           public ::testing::WithParamInterface<InputMode> {};

// Each press on a caption shows the next one, however quick: a double-click on a scene's last
// caption ends that scene and the next one, which has one caption (the navigation briefing's
// "navigation.png" with three captions, then "pinchTutorial.png" with one, then "goToStar.png").
TEST_P(CaptionDoubleClick, EveryPressOnACaptionCounts) {
    game_ = std::make_unique<harness::Game>(harness::Options{.inputMode = GetParam()});
    ASSERT_TRUE(testing_support::startNewGame(*game_));
    showDialog(game(), "olegIntro");
    ASSERT_TRUE(game().tap("helpWithInterface"));
    ASSERT_TRUE(game().tap("helpWithInterfaceYes"));
    const CutSceneScreen* screen = cutSceneScreen::entry();
    const auto showing = [&](const char* frame) {
        return game().currentScreenName() == "cutSceneScreen" && !screen->sceneComplete &&
               screen->sceneIndex == frame;
    };
    ASSERT_TRUE(game().stepUntil([&] { return showing("navigation.png"); }, 300));
    const double x = game().app().width() / 2.0, y = game().app().height() / 2.0;
    while (screen->captionIndex < screen->captions.length()) {
        game().pressAt(x, y);
        game().releaseAt(x, y);
    }
    game().tapHere();
    game().tapHere();
    game().step(3);
    EXPECT_TRUE(showing("goToStar.png")) << screen->sceneIndex.value_or("no image");
}

INSTANTIATE_TEST_SUITE_P(BothInputModes, CaptionDoubleClick,
                         ::testing::Values(InputMode::Pointer, InputMode::Touch),
                         [](const auto& info) { return info.param == InputMode::Pointer ? "Mouse" : "Touch"; });

}  // namespace
