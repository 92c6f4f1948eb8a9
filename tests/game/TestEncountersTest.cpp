// The test encounters: the full test loadout, the enemies each one fights in order, and how each
// ends after a win and after a quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/ships.h"
#include "engine/FrameSteps.h"
#include "engine/Log.h"
#include "frontController.h"
#include "gameState.h"
#include "model/encounter/steps.h"
#include "model/encounter/triggeredEncounters/other/testEncounters.h"
#include "model/registries.h"
#include "screens.h"
#include "support/gameReset.h"

namespace {

using enginetest::stepFrames;

// Every field that GameState's equality compares is checked at once, so a stray write by
// setupTestShip fails here just as a missing one does.
TEST(SetupTestShip, OwnsEveryItemEquipsLevelOneAndWritesNothingElse) {
    newGameState();
    // These four start out false so that finding them true afterwards proves the call set them.
    // The two values after them, metLlaxon and an armor of 42, are there to be left alone.
    gameState.pcWeapons.coilGun = false;
    gameState.pcEngines.level3 = false;
    gameState.pcComputer.level2 = false;
    gameState.pcShields.level1 = false;
    gameState.metLlaxon = true;
    gameState.shipTotalArmor = 42;
    // The copy is taken before the call, so it carries the values arranged above, and the expected
    // changes are then written onto it by hand.
    GameState expected = gameState;

    model::setupTestShip();

    expected.shipTotalEnergy = 20;
    // Each entry of keys() pairs a name with a pointer to member, so the expectation covers
    // whatever weapons are listed there without naming them.
    for (const auto& [key, weapon] : WeaponFlags::keys()) expected.pcWeapons.*weapon = true;
    for (LevelFlags* levels : {&expected.pcEngines, &expected.pcComputer, &expected.pcShields}) {
        *levels = LevelFlags{true, true, true};
    }
    expected.pcShipEquippedWeapon = "nuclearTorpedoes";
    expected.pcShipEquippedEngines = "enginesLevel1";
    expected.pcShipEquippedComputer = "computerLevel1";
    expected.pcShipEquippedShields = "shieldsLevel1";
    EXPECT_EQ(gameState, expected);
}

// The battle double: records the enemies and ends as battleWon says, on the screen the player
// would see (a quit has shown the start screen).
std::vector<std::string> fought;
bool battleWon = true;

// The co_return makes this a coroutine, so it can stand in for the real battle run. The ship types
// arrive as views and are copied into strings, so the list stays valid after the run.
engine::Task<bool> recordedBattle(std::vector<std::string_view> shipTypes) {
    fought.assign(shipTypes.begin(), shipTypes.end());
    frontController::dispatch(battleWon ? frontController::VICTORY_SCREEN
                                        : frontController::START_SCREEN);
    co_return battleWon;
}

class TestEncounterRun : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the game state is reset while
        // the runtime is there both times.
        RuntimeTest::SetUp();
        testing_support::resetGameState();
        model::encounter::registerTestEncounters();
        frontController::dispatch(frontController::LOG_SCREEN);  // some screen other than start
    }
    void TearDown() override {
        testing_support::resetGameState();
        RuntimeTest::TearDown();
    }

    // Runs the encounter with a battle that ends as `won` says; gives the enemies it was passed.
    std::vector<std::string> run(std::string_view id, bool won) {
        // Clearing first means that an encounter which never reaches its battle gives an empty
        // list and not the enemies of the previous run.
        fought.clear();
        battleWon = won;
        // The double and its outcome must be in place before the encounter is triggered, since the
        // spawned task may start the battle in any of the frames stepped next.
        model::encounter::setBattleRunForTests(recordedBattle);
        model::encounter::getTriggeredEncounter(id);
        stepFrames(3);
        return fought;
    }

    engine::LogCapture log_;
};

struct Expected {
    std::string_view id;
    std::vector<std::string> enemies;
};

std::vector<std::string> repeat(int count, std::string_view shipType) {
    return std::vector<std::string>(count, std::string(shipType));
}

// The first list is taken by value, so the second can be appended to it without changing the
// caller's.
std::vector<std::string> join(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<Expected>& expectedEncounters() {
    static const std::vector<Expected> all = {
        {"llaxonTest", repeat(5, ships::LLAXON_FIGHTER)},
        {"llaxonDestroyerTest", repeat(1, ships::LLAXON_DESTROYER)},
        {"pirateTest", join(repeat(3, ships::PIRATE_MISSLE_FIGHTER), repeat(3, ships::PIRATE_FIGHTER))},
        {"pirateDestroyerTest", repeat(1, ships::PIRATE_DESTROYER)},
        {"takatakaTest", join(repeat(2, ships::TAKATAKA_FIGHTER), repeat(1, ships::TAKATAKA_LARGE_FIGHTER))},
        {"antHiveTest", repeat(1, ships::ANT_HIVE)},
        {"humanDestroyerTest", repeat(1, ships::HUMAN_DESTROYER)},
    };
    return all;
}

// On a win the double dispatches the victory screen, so the start screen found at the end must
// come from the encounter itself, after its battle.
TEST_F(TestEncounterRun, EachFightsItsEnemiesInOrderWithTheTestLoadoutThenShowsTheStartScreen) {
    for (const Expected& encounter : expectedEncounters()) {
        SCOPED_TRACE(std::string(encounter.id));
        // A new state for each encounter keeps the loadout of the one before from passing the
        // checks below.
        newGameState();
        frontController::dispatch(frontController::LOG_SCREEN);
        EXPECT_EQ(run(encounter.id, true), encounter.enemies);
        EXPECT_EQ(gameState.shipTotalEnergy, 20);
        EXPECT_TRUE(gameState.pcWeapons.plasmaCannon);
        EXPECT_EQ(gameState.pcShipEquippedShields, "shieldsLevel1");
        EXPECT_EQ(frontController::currentScreen, frontController::START_SCREEN);
        EXPECT_EQ(engine::taskCount(), 0u);
    }
}

TEST_F(TestEncounterRun, AQuitEndsTheTaskWithoutAnotherDispatch) {
    for (const Expected& encounter : expectedEncounters()) {
        SCOPED_TRACE(std::string(encounter.id));
        frontController::dispatch(frontController::LOG_SCREEN);
        // Counted after the dispatch above, so the slice taken later holds just the lines logged
        // during the run.
        const std::size_t linesBefore = log_.lines().size();
        EXPECT_EQ(run(encounter.id, false), encounter.enemies);
        // The start screen that the quit showed, and no dispatch after it.
        const std::vector<std::string> lines(log_.lines().begin() + linesBefore, log_.lines().end());
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "screen startScreen"), 1);
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a test for a prefix: the last thing logged is the start screen.
        EXPECT_EQ(lines.back().rfind("screen startScreen", 0), 0u);
        EXPECT_EQ(engine::taskCount(), 0u);
    }
}

}  // namespace
