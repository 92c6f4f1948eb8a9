// The start-up sequence, booted headless: its log lines, the metrics from the window, the flags,
// and the hand-over between the splash and start-game encounters.
#include <typeinfo>

#include <gtest/gtest.h>

#include "atlases.h"
#include "engine/Tasks.h"
#include "frontController.h"
#include "globals.h"
#include "battle/ship.h"
#include "model/registries.h"
#include "model/travelEncounterList.h"
#include "screens.h"
#include "screenUtil.h"
#include "support/GameHarness.h"
#include "textureUtil.h"

namespace {

engine::Task<void> splashCards() {
    for (int card = 0; card < 3; ++card) {
        frontController::dispatch(frontController::SPLASH_SCREEN);
        co_await screenUtil::wait(0.5);
    }
    splashScreenIntroComplete.set();
}

engine::Task<void> startGame() {
    co_await splashScreenIntroComplete.wait();
    textureUtil::loadTextures(textureUtil::NON_COMBAT);
    frontController::dispatch(frontController::START_SCREEN);
}

// Stand-ins for the splash and start-game encounters, in their real shape: three splash cards,
// then the flag; the start game waits for the flag, loads the non-combat set and shows the start
// screen.
void registerStartUpEncounters() {
    model::encounter::triggeredEncounters.replace("splashScreen",
                                              [] { engine::spawn(splashCards(), "splashScreen"); });
    model::encounter::triggeredEncounters.replace("startGame",
                                              [] { engine::spawn(startGame(), "startGame"); });
}

TEST(StartUp, LogsTheDocumentsDirectoryTheSetsAndEveryDispatchInOrder) {
    harness::Game game({.showSplash = true, .registerMore = registerStartUpEncounters});
    EXPECT_EQ(frontController::currentScreen, "startScreen");  // nothing displayed yet
    EXPECT_FALSE(splashScreenIntroComplete);
    ASSERT_TRUE(game.stepUntil([&] { return game.log().contains("screen startScreen"); }, 300));

    const std::vector<std::string> expected = {
        documentsDirectory,    "*********** unloadAll", "screen splashScreen",
        "screen splashScreen", "screen splashScreen",   "*********** unloadAll",
        "screen startScreen"};
    std::vector<std::string> seen;
    for (const auto& line : game.log().lines()) {
        if (line == documentsDirectory || line == "*********** unloadAll" ||
            line == "screen splashScreen" || line == "screen startScreen") {
            seen.push_back(line);
        }
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(documentsDirectory, game.documents().string());
}

TEST(StartUp, WithoutTheSplashTheFlagIsSetBeforeTheStartGameTaskRuns) {
    harness::Game game({.showSplash = false, .registerMore = registerStartUpEncounters});
    EXPECT_TRUE(splashScreenIntroComplete);
    game.step();
    EXPECT_EQ(frontController::currentScreen, "startScreen");
    EXPECT_FALSE(game.log().contains("screen splashScreen"));
    EXPECT_TRUE(crewGfxQuads);     // the non-combat set
    EXPECT_FALSE(splashGfxQuads);  // the start set went with it
}

TEST(StartUp, WithNothingRegisteredTheGameStartsLogsTheMissingIdsAndShowsNothing) {
    harness::Game game(
        {.showSplash = true, .registerMore = [] { model::encounter::triggeredEncounters.clear(); }});
    game.step(30);
    EXPECT_TRUE(game.log().contains("splashScreen"));
    EXPECT_TRUE(game.log().contains("startGame"));
    EXPECT_EQ(frontController::currentScreen, "startScreen");
    EXPECT_TRUE(game.renderedLayers().empty());
    // The start set and the permanent atlases are in place all the same.
    EXPECT_TRUE(splashGfxQuads);
    EXPECT_TRUE(sharedGfxQuads && starsGfxQuads && shipsGfxQuads);
}

TEST(StartUp, SetsTheMetricsFromTheWindow) {
    struct Case {
        int width, height, unitsY;
    };
    for (const Case c : {Case{960, 640, 682}, Case{640, 960, 1536}}) {
        harness::Game game({.width = c.width, .height = c.height});
        EXPECT_EQ(SCREEN_UNITS_X, 1024);
        EXPECT_EQ(SCREEN_UNITS_Y, c.unitsY) << c.width << " x " << c.height;
        EXPECT_EQ(SCREEN_X_MAX, c.width);
        EXPECT_EQ(SCREEN_Y_MAX, c.height);
        EXPECT_EQ(DEVICE_WIDTH, c.width);
        EXPECT_EQ(APP_NAME, "Varnholt");
    }
}

TEST(StartUp, TheFakeBattleFlagIsReadOnceWhenTheDispatcherLoads) {
    {
        harness::Game game({.useFakeBattles = true});
        EXPECT_EQ(frontController::BATTLE_SCREEN, "fakeBattleScreen");
        useFakeBattles = false;
        EXPECT_EQ(frontController::BATTLE_SCREEN, "fakeBattleScreen");
    }
    harness::Game game;
    EXPECT_EQ(frontController::BATTLE_SCREEN, "battleScreen");
}

// The module loads leave every screen entry built by its module, the story's registries and the
// travel list filled, and a ship type under every id of the ship catalogue.
TEST(StartUp, TheModuleLoadsFillEveryScreenRegistryAndShipType) {
    harness::Game game;
    for (const std::string_view name : screens::entryNames()) {
        const Screen* entry = screens::find(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_NE(typeid(*entry), typeid(Screen)) << name << " is still the unbuilt entry";
    }
    EXPECT_GT(model::dialog::dialogs.size(), 0u);
    EXPECT_GT(model::encounter::triggeredEncounters.size(), 0u);
    EXPECT_GT(model::cutScenes::cutScenes.size(), 0u);
    EXPECT_GT(model::encounter::travelEncounters::encounters.length(), 0u);
    for (const std::string_view id : {ships::PC_SHIP, ships::LLAXON_FIGHTER, ships::ANT_HIVE_TURRET_10,
                                      ships::HUMAN_DESTROYER_GUN_TURRET_BR})
        EXPECT_TRUE(ships::shipTypes.contains(id)) << id;
}

TEST(StartUp, SetsTheInterfaceColours) {
    harness::Game game;
    EXPECT_DOUBLE_EQ(titleColorB, 200 / 255.0);
    EXPECT_DOUBLE_EQ(bannerButtonPressedColorR, 225 / 255.0);
    EXPECT_DOUBLE_EQ(bannerHRColorB, 100 / 255.0);
    EXPECT_DOUBLE_EQ(bannerHRColorR, 0);
}

}  // namespace
