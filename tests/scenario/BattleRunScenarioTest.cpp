// The battle run booted headless: its attempts through the pre-battle, battle, victory and
// defeat screens, pressing the screens' buttons. Each fight is decided at once (every target
// destroyed, or the player's hull gone) and the combat loop ends it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "atlases.h"
#include "battle/battle.h"
#include "battleScreen/battleScreen.h"
#include "combatScreens.h"
#include "victoryScreen/victoryScreen.h"

namespace {

// Wraps the restart in a task that a test can spawn: done is written after the awaited restart has
// run to its end, so a test can step the game and poll the flag. The pointed-to bool has to stay
// alive until then.
engine::Task<> refight(bool* done) {
    co_await battle::restartBattle();
    *done = true;
}

// Fixture that drives a run in a fixed order: start() reaches the pre-battle screen, win() or
// lose() presses Fight and decides the battle, and after a loss tryAgain(), skipFight() or quit()
// answers the defeat screen. The helpers check as they go; a failed ASSERT returns from the helper
// it stands in, not from the test that called it.
class BattleRun : public combat::CombatScreenTest {
protected:
    void SetUp() override { boot(); }

    // Stops at the pre-battle screen without pressing Fight, so that a test can look at the fresh
    // battle or change the loadout in gameState before the player's ship is built.
    void start(std::vector<std::string_view> shipTypes) {
        runBattle(std::move(shipTypes));
        ASSERT_TRUE(game().stepUntilScreen(frontController::PREPARE_BATTLE_SCREEN, 10));
    }
    void fightNow() {
        ASSERT_TRUE(game().tap("fight"));
        ASSERT_TRUE(game().stepUntilScreen(frontController::BATTLE_SCREEN, 10));
    }
    // Decides the fight: the combat loop ends it at once after a loss, 3 s after a win.
    static void endFight(bool won) {
        auto& battle = *battle::currentBattle;
        if (!won) {
            // Zero hull is enough for a loss; the combat loop notices it on a later step. The
            // enemies are left as they are, hence the early return.
            battle.pcShip->currentHitPoints = 0;
            return;
        }
        // Ships that cannot be targeted stay alive here, because a win depends on the targetable
        // ones alone.
        for (const auto& enemy : battle.enemies)
            if (enemy->isTargettable) enemy->dead = true;
    }
    void lose() {
        fightNow();
        endFight(false);
        ASSERT_TRUE(game().stepUntilScreen(frontController::DEFEAT_SCREEN, 10));
        EXPECT_TRUE(battle::currentBattle->complete);
        // Three more steps on the defeat screen give the run a chance to finish by itself. The
        // result must still be empty, since it is the button press that lets the run go on.
        game().step(3);
        EXPECT_FALSE(battleResult()) << "the run waits for the player's choice";
    }
    void win() {
        fightNow();
        endFight(true);
        // The closing pause of 3 s takes 180 steps at 60 a second, so 200 leaves 20 to spare for
        // the change of screen.
        ASSERT_TRUE(game().stepUntilScreen(frontController::VICTORY_SCREEN, 200));
        EXPECT_TRUE(battle::currentBattle->complete);
        // No button is pressed on the victory screen: the run returns by itself, within 240 steps
        // or 4 s.
        ASSERT_TRUE(game().stepUntil([&] { return battleResult().has_value(); }, 240));
    }
    // A button of the defeat screen, once its choice shows.
    void choose(std::string_view button) {
        ASSERT_TRUE(game().stepUntil([&] { return game().findButton(button).has_value(); }, 300))
            << button;
        ASSERT_TRUE(game().tap(button));
    }
    // attempts() counts retries, not fights: it is still 0 at the first loss, where the retry
    // button is "yes". After one retry it is 1 and the button is "again".
    void tryAgain() { choose(battle::attempts() == 0 ? "yes" : "again"); }
    void skipFight() { choose("skip"); }
    void quit() { choose("no"); }

    // Counts the log lines that match the unload message exactly. The total covers the whole log
    // so far, so callers compare a value taken before with one taken after.
    int unloads() {
        int count = 0;
        for (const auto& line : game().log().lines()) count += line == "*********** unloadAll";
        return count;
    }
};

TEST_F(BattleRun, AWinReturnsTrueWithTheVictoryScreenShownAndTheStorySetLoaded) {
    start({ships::PIRATE_FIGHTER, ships::PIRATE_FIGHTER, ships::PIRATE_MISSLE_FIGHTER});
    EXPECT_TRUE(weaponsGfxQuads && particlesGfxQuads && pirateGfxQuads);
    EXPECT_FALSE(crewGfxQuads);
    // A reference to the battle object itself, so the checks after win() see the ship that was
    // built in the meantime.
    const auto& battle = *battle::currentBattle;
    EXPECT_EQ(battle.enemies.length(), 3u);
    EXPECT_EQ(battle.enemyCount(ships::PIRATE_FIGHTER), 2);
    EXPECT_EQ(battle.enemyCount(ships::PIRATE_MISSLE_FIGHTER), 1);
    EXPECT_EQ(battle.battleField, "generic");
    const std::string field = battleScreen::entry()->battleField;
    // The battle keeps the plain name "generic", while the screen uses a numbered variant: seven
    // letters plus one digit from 1 to 5 at index 7, as in "generic3".
    EXPECT_TRUE(field.size() == 8 && field.starts_with("generic") && field[7] >= '1' && field[7] <= '5')
        << field;
    EXPECT_FALSE(battle.pcShip) << "the player's ship is built once the player chooses to fight";

    // The loadout as it stands when "Fight" is pressed.
    gameState.pcShipEquippedEngines = "enginesLevel2";
    win();
    EXPECT_TRUE(*battleResult());
    // 600 comes from the engines chosen after start() and before Fight, which shows that the
    // loadout is read when the ship is built.
    EXPECT_DOUBLE_EQ(battle.pcShip->forwardSpeed, 600);
    EXPECT_EQ(game().currentScreenName(), frontController::VICTORY_SCREEN);
    EXPECT_TRUE(victoryScreen::entry()->complete);
    // The packs have changed places by the time the run returns: the crew pictures are back and
    // the pirate pack is released.
    EXPECT_TRUE(crewGfxQuads);
    EXPECT_FALSE(pirateGfxQuads);
    EXPECT_TRUE(battle::battleResolved());
    EXPECT_EQ(battle::attempts(), 0);
}

TEST_F(BattleRun, ADestroyerComesFirstWithItsTurretsAndCountsOnce) {
    start({ships::HUMAN_DESTROYER});
    const auto& battle = *battle::currentBattle;
    // One hull and its nine turrets. The list counts from 1, so the hull is entry 1 and the
    // turrets are entries 2 to 10.
    ASSERT_EQ(battle.enemies.length(), 10u);
    EXPECT_EQ(battle.enemies[1]->functionName, ships::HUMAN_DESTROYER);
    EXPECT_EQ(battle.enemies[2]->functionName, ships::HUMAN_DESTROYER_FRONT_TURRET);
    for (std::size_t i = 2; i <= 10; ++i) EXPECT_EQ(battle.enemies[i]->parent, battle.enemies[1]);
    EXPECT_EQ(battle.attackTarget, 2u) << "the first turret is the first target";
    // The counts go by the requested ships: ten entries in the list, but a single destroyer in the
    // tally.
    ASSERT_EQ(battle.enemyCounts.size(), 1u);
    EXPECT_EQ(battle.enemyCount(ships::HUMAN_DESTROYER), 1);
}

TEST_F(BattleRun, TryAgainStartsAFreshAttemptOfTheSameBattle) {
    start({ships::LLAXON_FIGHTER, ships::LLAXON_FIGHTER});
    // Keeps hold of the first battle, because currentBattle is replaced by the retry and the two
    // are compared below.
    const auto first = battle::currentBattle;
    const int unloadsBefore = unloads();
    lose();
    tryAgain();
    ASSERT_TRUE(game().stepUntilScreen(frontController::PREPARE_BATTLE_SCREEN, 10));
    const auto second = battle::currentBattle;
    EXPECT_NE(second, first);
    EXPECT_EQ(second->initialEnemiesArray, first->initialEnemiesArray);
    ASSERT_EQ(second->enemies.length(), 2u);
    EXPECT_NE(second->enemies[1], first->enemies[1]) << "new ships for a new attempt";
    // With no turrets in the list the first fighter is the target, unlike a destroyer battle,
    // where entry 1 is the hull and the target starts at 2.
    EXPECT_EQ(second->attackTarget, 1u);
    EXPECT_FALSE(second->doneLoadout);
    EXPECT_EQ(unloads(), unloadsBefore) << "the combat packs stay loaded between attempts";
    EXPECT_TRUE(llaxonFighterGfxQuads);
    EXPECT_TRUE(ships::llaxonFighterShipPropSized) << "and their frames stay sized";

    // Changed between the attempts, after the second battle exists but before its Fight press. The
    // new ship must therefore show 900 hit points.
    gameState.shipTotalArmor = 900;
    win();
    EXPECT_TRUE(*battleResult());
    EXPECT_DOUBLE_EQ(second->pcShip->totalHitPoints, 900) << "the ship is rebuilt for the attempt";
    EXPECT_EQ(battle::attempts(), 1);
}

TEST_F(BattleRun, QuitAfterTheFirstLossReturnsFalseOnTheStartScreen) {
    start({ships::TAKATAKA_FIGHTER});
    lose();
    // Wait until the choice shows before checking that "skip" is absent; earlier on, neither
    // button would be there and the check would prove nothing.
    ASSERT_TRUE(game().stepUntil([&] { return game().findButton("no").has_value(); }, 300));
    EXPECT_FALSE(game().findButton("skip")) << "the first loss offers Quit";
    quit();
    ASSERT_TRUE(game().stepUntil([&] { return battleResult().has_value(); }, 5));
    EXPECT_FALSE(*battleResult());
    EXPECT_EQ(game().currentScreenName(), frontController::START_SCREEN);
    EXPECT_TRUE(crewGfxQuads);
}

TEST_F(BattleRun, SkipAfterALaterLossReturnsTrueOnTheDefeatScreen) {
    start({ships::ANT_HIVE});
    lose();
    tryAgain();
    ASSERT_TRUE(game().stepUntilScreen(frontController::PREPARE_BATTLE_SCREEN, 10));
    lose();
    ASSERT_TRUE(game().stepUntil([&] { return game().findButton("skip").has_value(); }, 300));
    EXPECT_FALSE(game().findButton("no")) << "a later loss offers Skip instead of Quit";
    skipFight();
    ASSERT_TRUE(game().stepUntil([&] { return battleResult().has_value(); }, 5));
    EXPECT_TRUE(*battleResult());
    EXPECT_TRUE(battle::battleResolved());
    EXPECT_TRUE(battle::skip()) << "skip stays set until the next run";
    EXPECT_EQ(game().currentScreenName(), frontController::DEFEAT_SCREEN);
    EXPECT_TRUE(crewGfxQuads);
}

TEST_F(BattleRun, ANewRunClearsTheFlagsOfTheLast) {
    start({ships::HUMAN_DESTROYER});
    // Two losses and a skip leave all three values changed at once: skip set, the battle resolved
    // and attempts at 1. The second start() then has something to clear.
    lose();
    tryAgain();
    ASSERT_TRUE(game().stepUntilScreen(frontController::PREPARE_BATTLE_SCREEN, 10));
    lose();
    skipFight();
    ASSERT_TRUE(game().stepUntil([&] { return battleResult().has_value(); }, 5));

    start({ships::LLAXON_DESTROYER});
    EXPECT_FALSE(battle::skip());
    EXPECT_FALSE(battle::battleResolved());
    EXPECT_EQ(battle::attempts(), 0);
    EXPECT_TRUE(llaxonDestroyerGfxQuads);
    EXPECT_FALSE(humanDestroyerGfxQuads) << "the last battle's packs are released";
}

TEST_F(BattleRun, RestartBattleFightsTheLastBattleAgain) {
    start({ships::PIRATE_DESTROYER});
    win();
    bool done = false;
    // Spawned directly instead of through runBattle(), and without a list of ships: the restart
    // has to remember the last battle's own.
    engine::spawn(refight(&done), "restart battle");
    ASSERT_TRUE(game().stepUntilScreen(frontController::PREPARE_BATTLE_SCREEN, 10));
    // The remembered list holds the requested id alone. The turrets are added when the battle is
    // built and must not pile up in it.
    EXPECT_EQ(battle::currentBattle->initialEnemiesArray.length(), 1u);
    EXPECT_EQ(battle::currentBattle->initialEnemiesArray[1], ships::PIRATE_DESTROYER);
    EXPECT_EQ(battle::currentBattle->battleField, "generic");
    EXPECT_TRUE(pirateDestroyerGfxQuads);
    // win() is not used here, as it waits for battleResult(), and this battle reports its end
    // through done.
    fightNow();
    endFight(true);
    // One wait of 420 steps, or 7 s, covers both the closing pause and the victory screen.
    ASSERT_TRUE(game().stepUntil([&] { return done; }, 420));
}

// Needs no booted game: the packs are worked out from the ids alone.
TEST(EnemyPacks, EachPackLoadsOnceForTheKindsPresent) {
    const auto packsOf = [](std::vector<std::string> types) {
        util::ArrayList<std::string> list;
        for (auto& type : types) list.add(std::move(type));
        return battle::enemyPacks(list);
    };
    using Packs = std::vector<std::string_view>;
    // Both kinds of pirate fighter draw from one pack, so three ships ask for a single load.
    EXPECT_EQ(packsOf({"pirateFighter", "pirateFighter", "pirateMissleFighter"}), Packs{"pirate"});
    EXPECT_EQ(packsOf({"takatakaLargeFighter", "takatakaFighter", "takatakaFighter"}),
              Packs{"takataka"});
    // The packs come in the order in which their kinds first appear. The second "antHive" adds
    // nothing, so six ids give five packs.
    EXPECT_EQ(packsOf({"antHive", "llaxonFighter", "antHive", "humanDestroyer", "llaxonDestroyer",
                       "pirateDestroyer"}),
              (Packs{"antHive", "llaxonFighter", "humanDestroyer", "llaxonDestroyer",
                     "pirateDestroyer"}));
    // A turret's pictures are in its parent's pack; an id outside the catalogue needs none.
    EXPECT_EQ(packsOf({"antHiveTurret1", "starbase", ""}), Packs{"antHive"});
}

}  // namespace
