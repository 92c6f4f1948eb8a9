// The fake battle screen headless: shown in place of the battle when the game is built with
// useFakeBattles; any release wins the battle, a press alone does nothing.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/ships.h"
#include "combatScreens.h"
#include "fakeBattleScreen/fakeBattleScreen.h"

namespace combat {
namespace {

class FakeBattle : public CombatScreenTest {
protected:
    void fightFake(engine::InputMode mode = engine::InputMode::Pointer) {
        boot(mode, true);
        runBattle({ships::LLAXON_FIGHTER});
        ASSERT_TRUE(game().stepUntilScreen("prepareBattleScreen", 5));
        ASSERT_TRUE(game().tap("fight"));
        ASSERT_TRUE(game().stepUntilScreen("fakeBattleScreen", 2));
    }
};

TEST_F(FakeBattle, TheBuildFlagNamesItAsTheBattleScreen) {
    fightFake();
    EXPECT_EQ(frontController::BATTLE_SCREEN, "fakeBattleScreen");
    EXPECT_EQ(textsOf(*fakeBattleScreen::entry()->layers.at("layer")),
              (std::vector<std::string>{"Battle!"}));
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::playMusic, "battle"), 0)
        << "no combat runs";
}

TEST_F(FakeBattle, AReleaseAnywhereWinsAndAPressAloneDoesNothing) {
    for (const auto mode : {engine::InputMode::Pointer, engine::InputMode::Touch}) {
        fightFake(mode);
        game().pressAt(10, 180);
        // Ten frames pass with the press still held, so a win caused by the press or by waiting
        // would show in the next check.
        game().step(10);
        EXPECT_FALSE(battle::currentBattle->complete);
        EXPECT_EQ(game().currentScreenName(), "fakeBattleScreen");
        // Released far from the press at (10, 180), and the battle must be complete before another
        // step is asked for.
        game().releaseAt(240, 20);
        EXPECT_TRUE(battle::currentBattle->complete);
        EXPECT_TRUE(game().stepUntilScreen("victoryScreen", 2));
        EXPECT_TRUE(game().stepUntil([&] { return battleResult().has_value(); }, 200));
        EXPECT_TRUE(*battleResult());
    }
}

TEST_F(FakeBattle, WithoutTheFlagTheRealBattleIsShown) {
    boot();
    EXPECT_EQ(frontController::BATTLE_SCREEN, "battleScreen");
    runBattle({ships::LLAXON_FIGHTER});
    ASSERT_TRUE(game().stepUntilScreen("prepareBattleScreen", 5));
    ASSERT_TRUE(game().tap("fight"));
    EXPECT_TRUE(game().stepUntilScreen("battleScreen", 2));
}

}  // namespace
}  // namespace combat
