// Targeting: next, previous and closest among the live targetable enemies, the reticle on the
// target and the direction indicator's bearing, its box by zoom step and its moment after a
// change of target.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle.h"
#include "battle/ship.h"
#include "battle/ships.h"
#include "battle/targeting.h"
#include "battleScreen/battleScreen.h"
#include "engine/Prop.h"
#include "globals.h"
#include "support/HeadlessApp.h"

namespace {

// The targeting calls take no battle or ship. They work on the global current battle and the
// battle screen's entry, so each test arranges those two, makes the call, then reads back the
// target index or the props.
class Targeting : public ::testing::Test {
protected:
    void SetUp() override {
        screens::createEntries();
        battleScreen::load();
        reticle_ = std::make_shared<engine::Prop>();
        indicator_ = std::make_shared<engine::Prop>();
        // The screen and the fixture share the same prop, so what targeting does to the prop under
        // this name can be read through reticle_.
        screen().props["reticleProp"] = reticle_;
        screen().props["directionIndicatorProp"] = indicator_;
        battle::currentBattle = battle::getBattle();
        battle().pcShip = ship(ships::PC_SHIP, 0, 0);
    }
    // The battle is global and outlives the fixture. It is released here, while app_ still exists,
    // because members are destroyed only after TearDown.
    void TearDown() override { battle::currentBattle.reset(); }

    static std::shared_ptr<ships::Ship> ship(std::string_view type, double x, double y,
                                             bool targetable = true) {
        auto made = std::make_shared<ships::Ship>();
        made->functionName = std::string(type);
        made->prop = std::make_shared<engine::Prop>();
        made->isTargettable = targetable;
        made->setLoc(x, y);
        return made;
    }
    // Enemies in list order; the first target is the first targetable one, as addEnemy makes it.
    void enemies(const std::vector<std::shared_ptr<ships::Ship>>& list) {
        for (const auto& enemy : list) {
            battle().enemies.add(enemy);
            // The length is taken after the add, so indexes start at 1: the first enemy gets 1,
            // the same number that enemies[1] and attackTarget use.
            enemy->enemyIndex = battle().enemies.length();
            // The flag lets only the first targetable enemy claim the target. With an untargetable
            // ship at 1 and a turret at 2, the target becomes 2 and later ships leave it alone.
            if (!battle().firstEnemyTargetted && enemy->isTargettable) {
                battle().attackTarget = enemy->enemyIndex;
                battle().firstEnemyTargetted = true;
            }
        }
    }
    void fighters(int count) {
        std::vector<std::shared_ptr<ships::Ship>> list;
        // Enemy 1 stands at x = 1000, enemy 2 at 2000 and so on, all on the player's right.
        for (int i = 0; i < count; ++i) list.push_back(ship(ships::LLAXON_FIGHTER, 1000.0 * (i + 1), 0));
        enemies(list);
    }

    // Before "::" C++ looks up only namespaces, types and templates, so battle::currentBattle
    // still names the namespace although this method is also called battle. The pointer must be
    // set before the call.
    battle::Battle& battle() { return *battle::currentBattle; }
    BattleScreen& screen() { return *battleScreen::entry(); }

    harness::HeadlessApp app_{256, 192};
    std::shared_ptr<engine::Prop> reticle_;
    std::shared_ptr<engine::Prop> indicator_;
};

TEST_F(Targeting, NextAndPreviousWrapRoundTheList) {
    fighters(4);
    battle().attackTarget = 4;
    battle::targetNextShip(true);
    EXPECT_EQ(battle().attackTarget, 1u);
    battle::targetNextShip(false);
    EXPECT_EQ(battle().attackTarget, 4u);
    battle::targetNextShip(false);
    EXPECT_EQ(battle().attackTarget, 3u);
}

TEST_F(Targeting, DeadAndUntargetableEnemiesAreSkipped) {
    fighters(3);
    battle().enemies[2]->dead = true;
    battle::targetNextShip(true);
    EXPECT_EQ(battle().attackTarget, 3u);
    battle::targetNextShip(false);
    EXPECT_EQ(battle().attackTarget, 1u);

    // A destroyer is never chosen; its turrets are, in list order.
    battle::currentBattle = battle::getBattle();
    // The new battle replaces the one from SetUp, so it needs a player ship of its own.
    battle().pcShip = ship(ships::PC_SHIP, 0, 0);
    enemies({ship(ships::HUMAN_DESTROYER, 0, 5000, false),
             ship(ships::HUMAN_DESTROYER_FRONT_TURRET, 0, 6000),
             ship(ships::HUMAN_DESTROYER_GUN_TURRET_TL, 0, 7000)});
    EXPECT_EQ(battle().attackTarget, 2u) << "the first turret is the first target";
    std::vector<std::size_t> seen;
    for (int i = 0; i < 4; ++i) {
        battle::targetNextShip(true);
        seen.push_back(battle().attackTarget);
    }
    // From 2 the steps go to 3, then wrap past the untargetable 1 to 2, and again 3 and 2.
    EXPECT_EQ(seen, (std::vector<std::size_t>{3, 2, 3, 2}));
    battle::targetNextShip(false);
    battle::targetNextShip(false);
    EXPECT_EQ(battle().attackTarget, 2u);
}

TEST_F(Targeting, TheOnlyLiveTargetIsChosenAgain) {
    fighters(3);
    battle().enemies[1]->dead = true;
    battle().enemies[3]->dead = true;
    battle().attackTarget = 2;
    for (const bool forward : {true, false}) {
        battle::targetNextShip(forward);
        EXPECT_EQ(battle().attackTarget, 2u);
    }
    // Choosing the same ship again still records the time, unlike a press that finds no target at
    // all.
    EXPECT_TRUE(battle().targetNextShipTime);
}

TEST_F(Targeting, ClosestTakesTheNearestLiveTargetAndTheEarlierOnATie) {
    enemies({ship(ships::LLAXON_FIGHTER, 3000, 0), ship(ships::LLAXON_FIGHTER, 0, -900),
             ship(ships::LLAXON_FIGHTER, 900, 0), ship(ships::LLAXON_FIGHTER, 100, 100),
             ship(ships::ANT_HIVE, 10, 10, false)});
    // Enemy 4, about 141 away, is ruled out as dead and enemy 5, about 14 away, as untargetable.
    // That leaves 2 and 3 tied at 900, ahead of 1 at 3000.
    battle().enemies[4]->dead = true;
    battle::targetClosestShip();
    EXPECT_EQ(battle().attackTarget, 2u) << "900 away both, the earlier wins";
    // Closest is measured from where the player's ship is now.
    battle().pcShip->setLoc(2500, 0);
    // From x = 2500 enemy 1 is 500 away, enemy 3 is 1600 and enemy 2 about 2657.
    battle::targetClosestShip();
    EXPECT_EQ(battle().attackTarget, 1u);
    EXPECT_TRUE(battle().targetNextShipTime);
}

TEST_F(Targeting, WithNoTargetLeftTheButtonsOnlyHideTheReticle) {
    fighters(2);
    for (const auto& enemy : battle().enemies) enemy->dead = true;
    battle().attackTarget = 2;
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and could not share one braced list.
    for (const auto choose : {+[] { battle::targetNextShip(true); }, +[] { battle::targetNextShip(false); },
                              +[] { battle::targetClosestShip(); }}) {
        // Shown again on each pass, so every button has to hide it by itself.
        reticle_->setVisible(true);
        choose();
        EXPECT_FALSE(reticle_->isVisible());
        EXPECT_EQ(battle().attackTarget, 2u);
        EXPECT_FALSE(battle().targetNextShipTime);
    }
}

TEST_F(Targeting, TheReticleFramesTheTargetWithOnePercentToSpare) {
    enemies({ship(ships::LLAXON_FIGHTER, 300, -400), ship(ships::HUMAN_DESTROYER, 0, 0, false),
             ship(ships::ANT_HIVE_TURRET_7, 5000, 200)});
    battle::moveReticle();
    EXPECT_DOUBLE_EQ(reticle_->loc().x, 300);
    EXPECT_DOUBLE_EQ(reticle_->loc().y, -400);
    EXPECT_NEAR(reticle_->scale().x, ships::shipFamily(ships::LLAXON_FIGHTER)->height * 1.01 / 200, 1e-12);
    EXPECT_NEAR(reticle_->scale().y, reticle_->scale().x, 1e-12);
    battle().attackTarget = 3;
    battle::moveReticle();
    EXPECT_DOUBLE_EQ(reticle_->loc().x, 5000);
    EXPECT_DOUBLE_EQ(reticle_->loc().y, 200);
    // The turret counts as 500 units: 500 * 1.01 / 200 = 2.525.
    EXPECT_NEAR(reticle_->scale().x, 500 * 1.01 / 200, 1e-12);
}

TEST_F(Targeting, TheIndicatorPointsAtATargetOutsideTheViewOfTheZoomStep) {
    fighters(1);
    const auto target = battle().enemies[1];
    struct Case {
        int zoomScale;
        engine::Vec2 at;
        bool shown;
        double bearing;
    };
    const double halfHeight = SCREEN_UNITS_Y * 4 / 2.0;
    // Bearings run anticlockwise from up: 0 up, 90 left, 180 down, 270 right. The cases bracket
    // the view's edge at each zoom step, for example between 2000 and 2100 sideways at step 1.
    for (const Case& c : {Case{1, {2000, 0}, false, 270}, Case{1, {2100, 0}, true, 270},
                          Case{1, {-2100, 0}, true, 90}, Case{1, {0, halfHeight - 10}, false, 0},
                          Case{1, {0, -halfHeight - 10}, true, 180}, Case{2, {3600, 0}, true, 270},
                          Case{2, {3500, 0}, false, 270}, Case{3, {5000, 0}, false, 270},
                          Case{3, {5200, 0}, true, 270}}) {
        screen().zoomScale = c.zoomScale;
        // Ship and target are both shifted by 100, so only their difference may count. Measured
        // from the origin, the first case would lie at 2100 and wrongly show the indicator.
        target->setLoc(c.at.x + 100, c.at.y + 100);
        battle().pcShip->setLoc(100, 100);
        battle::pointDirectionIndicator();
        EXPECT_EQ(indicator_->isVisible(), c.shown) << c.zoomScale << " " << c.at.x << " " << c.at.y;
        // The bearing is checked for hidden cases too, so it has to be set even when the indicator
        // is not shown.
        EXPECT_NEAR(indicator_->rot(), c.bearing, 1e-9);
    }
}

TEST_F(Targeting, AChangeOfTargetShowsTheIndicatorForAMomentEvenOnTheView) {
    fighters(2);
    // The enemies helper sets the target directly, without targetNextShip, so no moment is running
    // yet.
    battle::pointDirectionIndicator();
    EXPECT_FALSE(indicator_->isVisible()) << "both fighters are on the view";
    battle::targetNextShip(true);
    battle::pointDirectionIndicator();
    EXPECT_TRUE(indicator_->isVisible());
    app_.step(17);  // 0.283 s
    battle::pointDirectionIndicator();
    EXPECT_TRUE(indicator_->isVisible());
    // Steps add up: 17 and then 2 make 19 sixtieths of a second, so the moment must end between
    // 0.283 s and 0.317 s.
    app_.step(2);  // 0.317 s
    battle::pointDirectionIndicator();
    EXPECT_FALSE(indicator_->isVisible());
}

}  // namespace
