// The pre-battle screen headless, reached through the real battle run: the fleet with one icon
// and count per enemy type, "Fight" handing over to the battle, and a press released elsewhere.
#include <gtest/gtest.h>

#include <algorithm>

#include "atlases.h"
#include "engine/QuadDeck.h"
#include "battle/battle.h"
#include "battle/ship.h"
#include "battle/ships.h"
#include "combatScreens.h"
#include "loadoutScreen/loadoutScreen.h"
#include "prepareBattleScreen/prepareBattleScreen.h"

namespace combat {
namespace {

// Helpers that read the screen as a player sees it, by its pictures and texts. They look up the
// current screen on every call, so they stay right after another boot or a return from the
// loadout.
class PrepareBattle : public CombatScreenTest {
protected:
    PrepareBattleScreen& screen() { return *prepareBattleScreen::entry(); }
    engine::Layer& layer() { return *screen().layers.at("screenLayer"); }

    // The icons on the screen: the props that show no shared-atlas frame, left to right.
    std::vector<std::shared_ptr<engine::Prop>> icons() {
        // Found by exclusion: whatever does not draw from the shared atlas is taken for an enemy
        // icon.
        std::vector<std::shared_ptr<engine::Prop>> found;
        for (const auto& prop : layer().props()) {
            if (prop->deck().get() != sharedGfxQuads.get()) found.push_back(prop);
        }
        // Sorted by position, so that index i in a test means the i-th icon from the left,
        // whatever order the layer holds them in.
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a->loc().x < b->loc().x; });
        return found;
    }
    std::vector<std::string> counts() {
        // The counts are the texts beginning with "X", as in "X4". They come in the order of the
        // layer's texts and are not sorted like the icons.
        std::vector<std::string> found;
        for (const std::string& text : textsOf(layer())) {
            if (text.starts_with("X")) found.push_back(text);
        }
        return found;
    }
};

TEST_F(PrepareBattle, FourFightersShowOneIconCountedFour) {
    boot();
    runBattle({ships::LLAXON_FIGHTER, ships::LLAXON_FIGHTER, ships::LLAXON_FIGHTER,
               ships::LLAXON_FIGHTER});
    ASSERT_TRUE(game().stepUntilScreen("prepareBattleScreen", 5));
    const auto texts = textsOf(layer());
    for (const char* text : {"Battle!", "Enemies", "Loadout", "Fight"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    EXPECT_EQ(counts(), (std::vector<std::string>{"X4"}));
    const auto shown = icons();
    // Four ships of one type give a single icon; their number shows only in the count.
    ASSERT_EQ(shown.size(), 1u);
    expectNear(shown[0]->worldRect()->centre(), {-440, 100});
    EXPECT_NEAR(shown[0]->worldRect()->width(), 100, 1e-9);
    EXPECT_NEAR(shown[0]->worldRect()->height(), 100, 1e-9);
    expectNear(game().findButton("loadout")->world, {-300, -200});
    expectNear(game().findButton("fight")->world, {300, -200});
    const auto fightRect = screen().prop<engine::Prop>("battleButtonProp")->worldRect();
    EXPECT_NEAR(fightRect->width(), 200, 1e-9);
    EXPECT_NEAR(fightRect->height(), 72, 1e-9);
}

TEST_F(PrepareBattle, EachEnemyTypeHasItsIconAndTurretsNone) {
    // The destroyer's case expects one count and one icon, so whatever turrets belong to it must
    // add neither.
    struct Case {
        std::vector<std::string_view> fleet;
        std::vector<std::string> counts;
    };
    for (const Case& c : {Case{{ships::PIRATE_FIGHTER, ships::PIRATE_MISSLE_FIGHTER}, {"X1", "X1"}},
                          Case{{ships::HUMAN_DESTROYER}, {"X1"}}}) {
        // Booted anew for each case, so the second fleet does not start on top of the first one's
        // waiting battle run.
        boot();
        runBattle(c.fleet);
        ASSERT_TRUE(game().stepUntilScreen("prepareBattleScreen", 5));
        auto shownCounts = counts();
        EXPECT_EQ(shownCounts, c.counts);
        const auto shown = icons();
        ASSERT_EQ(shown.size(), c.counts.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Icons stand 130 apart from -440 on: the first at -440, the second at -310.
            expectNear(shown[i]->loc(), {-440.0 + 130 * double(i), 100});
        }
    }
}

TEST_F(PrepareBattle, FightHandsOverToTheBattleAtTheRunsNextResume) {
    boot();
    runBattle({ships::LLAXON_FIGHTER});
    ASSERT_TRUE(game().stepUntilScreen("prepareBattleScreen", 5));
    const auto fight = game().findButton("fight");
    game().pressAt(fight->window.x, fight->window.y);
    EXPECT_TRUE(screen().prop<engine::Prop>("battleButtonPressedProp")->isVisible());
    // The release is injected directly, and the single step after it is the frame that handles it.
    // This separates the two stages: doneLoadout is set in that frame, and the battle screen
    // follows when the run resumes, within two more.
    engine::input().injectPointerMove(fight->window.x, fight->window.y);
    engine::input().injectButton(false);
    game().step();
    EXPECT_TRUE(battle::currentBattle->doneLoadout);
    EXPECT_TRUE(game().playedSound("click"));
    EXPECT_TRUE(game().stepUntilScreen("battleScreen", 2));
}

TEST_F(PrepareBattle, TheLoadoutAndBackShowTheSameFleetAndTheNewLoadoutFights) {
    boot();
    gameState.pcShipEquippedEngines = "enginesLevel1";
    // getShip works out the speed from the engines equipped at the time of the call, so the two
    // levels can be measured one after the other.
    const double level1Speed = ships::getShip(ships::PC_SHIP)->forwardSpeed;
    gameState.pcShipEquippedEngines = "enginesLevel2";
    const double level2Speed = ships::getShip(ships::PC_SHIP)->forwardSpeed;
    // If both levels gave the same speed, the last check of this test would pass whatever the
    // loadout did.
    ASSERT_NE(level1Speed, level2Speed);
    // The battle begins with the slower choice on record, so level 2 at the end can only come from
    // the change made in the loadout.
    gameState.pcShipEquippedEngines = "enginesLevel1";

    runBattle({ships::PIRATE_FIGHTER, ships::PIRATE_FIGHTER});
    ASSERT_TRUE(game().stepUntilScreen("prepareBattleScreen", 5));
    const auto fleet = battle::currentBattle;
    ASSERT_TRUE(game().tap("loadout"));
    ASSERT_EQ(game().currentScreenName(), "loadoutScreen");
    EXPECT_EQ(loadoutScreen::entry()->callingScreen, "loadoutScreen");
    gameState.pcShipEquippedEngines = "enginesLevel2";  // what a pick in the loadout stores
    ASSERT_TRUE(game().tap("back"));
    ASSERT_EQ(game().currentScreenName(), "prepareBattleScreen");
    // The same battle as before the visit, not an equal one set up again.
    EXPECT_EQ(battle::currentBattle, fleet);
    EXPECT_EQ(counts(), (std::vector<std::string>{"X2"}));
    EXPECT_EQ(icons().size(), 1u);

    ASSERT_TRUE(game().tap("fight"));
    ASSERT_TRUE(game().stepUntilScreen("battleScreen", 2));
    // The player's ship must reflect the engines as they are when "Fight" is pressed, not as they
    // were when the battle was set up.
    EXPECT_EQ(battle::currentBattle->pcShip->forwardSpeed, level2Speed);
}

TEST_F(PrepareBattle, AFightPressReleasedOutsideDoesNothing) {
    boot();
    runBattle({ships::LLAXON_FIGHTER});
    ASSERT_TRUE(game().stepUntilScreen("prepareBattleScreen", 5));
    const auto fight = game().findButton("fight");
    game().pressAt(fight->window.x, fight->window.y);
    // Halfway between the buttons, in their row: Fight is centred on 300 and 200 wide, so it
    // begins at 200, well away from 0.
    const engine::Vec2 away = windowOf(layer(), {0, -200});
    game().moveTo(away.x, away.y);
    // The pressed look goes as soon as the pointer leaves the button, before the release.
    EXPECT_FALSE(screen().prop<engine::Prop>("battleButtonPressedProp")->isVisible());
    game().releaseAt(away.x, away.y);
    // A few frames more than the battle run needs to resume, so a handover that was merely delayed
    // would be caught too.
    game().step(3);
    EXPECT_FALSE(battle::currentBattle->doneLoadout);
    EXPECT_EQ(game().currentScreenName(), "prepareBattleScreen");
}

}  // namespace
}  // namespace combat
