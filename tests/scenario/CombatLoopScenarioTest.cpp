// The combat loop on the real battle screen: its first frame, the cameras and dust following the
// player's ship, the enemies' placement, the wheels, the closing pause after the last targetable
// enemy falls, the defeat, and the explosion's screen shake.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle.h"
#include "battle/combatLoop.h"
#include "battle/damage.h"
#include "battle/movement.h"
#include "battle/ship.h"
#include "battle/ships.h"
#include "battleScreen/battleScreen.h"
#include "combatScreens.h"
#include "engine/CameraFitter.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "util.h"

namespace combat {
namespace {

// Length of one step in seconds. A speed in units a second times FRAME is the distance covered in
// a step: 3000 gives 50.
constexpr double FRAME = 1.0 / 60;

// Fixture that reaches from the screen into the running battle. The helpers hand out references to
// the current battle's ships, numbered from 1, so tests can move or destroy a ship and then step
// the loop to see how it responds.
class CombatLoop : public CombatScreenTest {
protected:
    BattleScreen& screen() { return *battleScreen::entry(); }
    battle::Battle& fight() { return *battle::currentBattle; }
    ships::Ship& player() { return *fight().pcShip; }
    ships::Ship& enemy(std::size_t i) { return *fight().enemies[i]; }
    std::shared_ptr<engine::Prop> hud(const std::string& name) {
        return screen().prop<engine::Prop>(name);
    }
    // Goes through the real damage code instead of setting dead, so that what belongs to a kill,
    // such as the explosion and its shake, happens too.
    void destroy(ships::Ship& ship) {
        ship.defense = -1000;
        battle::applyAttackDamage(0, 1e6, 1e6, ship);
    }
    void destroyEveryTargetableEnemy() {
        for (const auto& ship : fight().enemies) {
            // A destroyer's hull is not targetable and survives this; ships already dead are
            // passed over so that they are not destroyed twice.
            if (ship->isTargettable && !ship->dead) destroy(*ship);
        }
    }
};

TEST_F(CombatLoop, TheFirstFrameCoversOnlyItselfHoweverLongThePreBattleScreenStayed) {
    boot();
    runBattle({ships::PIRATE_FIGHTER});
    ASSERT_TRUE(game().stepUntilScreen("prepareBattleScreen", 5));
    // Two seconds of waiting. If the loop's clock counted from before the fight, they would turn
    // up in the first turnDuration.
    game().step(120);
    ASSERT_TRUE(game().tap("fight"));
    // Stops at the first frame that has a duration, so the position checked below is the result of
    // exactly one move.
    ASSERT_TRUE(game().stepUntil([] { return battle::currentBattle->turnDuration > 0; }, 5));
    EXPECT_NEAR(fight().turnDuration, FRAME, 1e-9);
    EXPECT_NEAR(player().getLoc().y, player().forwardSpeed * FRAME, 1e-6)
        << "straight up at forward speed from the first frame";
    EXPECT_NEAR(player().getLoc().x, 0, 1e-9);
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::playMusic, "battle"), 1);
    const auto& music = game().played();
    const auto battleMusic = std::find_if(music.begin(), music.end(),
                                          [](const auto& call) { return call.name == "battle"; });
    // The search may find nothing, so the result is checked before it is read.
    ASSERT_NE(battleMusic, music.end());
    EXPECT_TRUE(battleMusic->loop);
    EXPECT_DOUBLE_EQ(battleMusic->volume, 0.5);
}

TEST_F(CombatLoop, EnemiesStartInTheirRingsAndTurretsOnTheirHulls) {
    boot();
    startFight({ships::PIRATE_DESTROYER, ships::PIRATE_FIGHTER, ships::PIRATE_FIGHTER});
    const engine::Layer& battleLayer = *screen().layers.at("battleLayer");
    // The destroyer and its six turrets take entries 1 to 7, which leaves 8 and 9 for the
    // fighters.
    ASSERT_EQ(fight().enemies.length(), 9u);
    for (const auto& ship : fight().enemies) {
        EXPECT_TRUE(battleLayer.contains(ship->prop.get())) << ship->functionName;
        EXPECT_TRUE(battleLayer.contains(ship->explodeProp.get())) << ship->functionName;
        // A health bar is placed for targetable ships alone, so the destroyer's hull has none in
        // the layer.
        EXPECT_EQ(battleLayer.contains(ship->healthBarProp.get()), ship->isTargettable);
        EXPECT_EQ(ship->exhaustEmitter.has_value(), ship->hasExhaust) << ship->functionName;
    }
    // One frame of the loop has passed: the destroyer charges, the fighters close in.
    const engine::Vec2 destroyer = enemy(1).getLoc();
    const double fromStart = std::hypot(destroyer.x, destroyer.y);
    // The ring runs from 10000 to 11000. Two frames at 3000 units a second allow 100 units more on
    // either side, as the destroyer has already moved.
    EXPECT_GT(fromStart, 10000 - 3000 * FRAME * 2);
    EXPECT_LT(fromStart, 11000 + 3000 * FRAME * 2) << "off screen at every zoom";
    for (std::size_t i = 8; i <= 9; ++i) {
        const engine::Vec2 fighter = enemy(i).getLoc();
        EXPECT_GT(std::hypot(fighter.x, fighter.y), 2000 - 800 * FRAME * 2);
        EXPECT_LT(std::hypot(fighter.x, fighter.y), 3000 + 800 * FRAME * 2);
    }
    for (int frame = 0; frame < 3; ++frame) {
        game().step();
        // The front right turret sits at (1400, 1300) on the hull as it stands this frame.
        const util::Point onHull = util::rotatePoint(1400, 1300, enemy(1).getRot());
        EXPECT_NEAR(enemy(2).getLoc().x, enemy(1).getLoc().x + onHull.x, 1e-6);
        EXPECT_NEAR(enemy(2).getLoc().y, enemy(1).getLoc().y + onHull.y, 1e-6);
    }
}

TEST_F(CombatLoop, TheCamerasAndTheDustFollowThePlayersShip) {
    boot();
    startFight({ships::LLAXON_FIGHTER});
    // The jumps add up, each starting from where the ship is. The last one, 20000, is wider than
    // the whole dust grid of 6 * 2000 = 12000, so moving a tile over by one grid width would not
    // be enough.
    for (const double jump : {0.0, 5000.0, 20000.0}) {
        player().setLoc(player().getLoc().x + jump, player().getLoc().y - jump / 2);
        game().step();
        const engine::Vec2 at = player().getLoc();
        for (const auto& fitter : {screen().battleFitter, screen().dustFitter,
                                   screen().middleFitter, screen().backgroundFitter}) {
            // This is the place the fitter is asked to show, not the camera's own position, which
            // may be held back at the field's edge.
            EXPECT_NEAR(fitter->fitLoc().x, at.x, 1e-9);
            EXPECT_NEAR(fitter->fitLoc().y, at.y, 1e-9);
        }
        for (const auto& tile : screen().dust) {
            EXPECT_LE(std::abs(tile->loc().x - at.x), 6500) << jump;
            EXPECT_LE(std::abs(tile->loc().y - at.y), 4500) << jump;
        }
    }
}

TEST_F(CombatLoop, TheWheelsSetTheAnglesTheyArePressedAt) {
    boot();
    startFight({ships::LLAXON_FIGHTER});
    const engine::Vec2 rotateWheel = hud("rotateWheelProp")->loc();
    const engine::Vec2 moveWheel = hud("moveWheelProp")->loc();
    struct Case {
        double dx, dy, angle;
    };
    // Offsets from the wheel's centre, with angles growing anticlockwise from straight up. The
    // last case presses the exact centre, which has no direction of its own and gives 90.
    for (const Case c : {Case{0, 50, 0}, Case{-50, 0, 90}, Case{0, -50, 180}, Case{50, 0, 270},
                         Case{0, 0, 90}}) {
        battle::setRotateAngle(rotateWheel.x + c.dx, rotateWheel.y + c.dy);
        EXPECT_NEAR(*player().rotateAngle, c.angle, 1e-9) << c.dx << ", " << c.dy;
        EXPECT_NEAR(hud("rotatePointerProp")->rot(), c.angle, 1e-9);
        battle::setMoveDirection(moveWheel.x + c.dx, moveWheel.y + c.dy);
        EXPECT_NEAR(player().moveAngle, c.angle, 1e-9);
        EXPECT_NEAR(hud("movePointerProp")->rot(), c.angle, 1e-9);
    }
}

TEST_F(CombatLoop, OnlyThePlayersOwnBounceTurnsTheMoveWheelsPointer) {
    boot();
    startFight({ships::LLAXON_FIGHTER});
    const auto pointer = hud("movePointerProp");
    pointer->setRot(0);
    ships::Ship& fighter = enemy(1);
    // Close to the left edge at -51200 and heading left, so the move bounces and 90 becomes 270.
    fighter.setLoc(-51000, 0);
    fighter.moveAngle = 90;
    // Called directly, without a step, so nothing else can touch the pointer between setting it
    // and checking it.
    battle::moveShip(fighter);
    EXPECT_NEAR(fighter.moveAngle, 270, 1e-9);
    EXPECT_EQ(pointer->rot(), 0);
    player().setLoc(-51000, 0);
    player().moveAngle = 90;
    battle::moveShip(player());
    EXPECT_NEAR(pointer->rot(), 270, 1e-9);
}

TEST_F(CombatLoop, TheBattleIsWonThreeSecondsAfterTheLastTurretFallsWhileTheHullLeaves) {
    boot();
    startFight({ships::LLAXON_DESTROYER});
    game().step();
    ships::Ship& destroyer = enemy(1);
    // Kills the turrets; the hull is not targetable and flies on through the closing pause.
    destroyEveryTargetableEnemy();
    const double heading = destroyer.getRot();
    game().step(2);
    const engine::Vec2 before = destroyer.getLoc();
    game().step();
    const engine::Vec2 after = destroyer.getLoc();
    // One frame at 3000 units a second is 50 units, and the direction is checked against the
    // heading taken when the turrets fell.
    EXPECT_NEAR(std::hypot(after.x - before.x, after.y - before.y), 3000 * FRAME, 1);
    EXPECT_NEAR(util::cartesianToPolar(after.x - before.x, after.y - before.y).angle,
                util::normalizeAngle(heading), 1e-6);
    // 2 + 1 + 170 = 173 steps have now passed, just short of the 180 that make three seconds. The
    // 15 steps allowed below take it past that point.
    game().step(170);
    EXPECT_FALSE(fight().complete) << "still in the closing pause";
    EXPECT_EQ(player().shots->length(), 0u) << "its shots at the wrecks are gone";
    ASSERT_TRUE(game().stepUntil([this] { return fight().complete.isSet(); }, 15));
    EXPECT_TRUE(game().stepUntilScreen("victoryScreen", 3));
}

TEST_F(CombatLoop, TheBattleEndsAtOnceWhenThePlayersShipIsDestroyed) {
    boot();
    startFight({ships::LLAXON_FIGHTER});
    game().step();
    destroy(player());
    EXPECT_TRUE(player().dead);
    // One step is enough: a loss has no closing pause, unlike a win.
    game().step();
    EXPECT_TRUE(fight().complete);
    EXPECT_TRUE(game().stepUntilScreen("defeatScreen", 3));
}

TEST_F(CombatLoop, AnExplosionShakesTheBattleCameraAroundThePlayer) {
    boot();
    startFight({ships::LLAXON_FIGHTER, ships::LLAXON_FIGHTER});
    game().step();
    ships::Ship& fighter = enemy(1);
    const double magnitude = fighter.shakeMagnitude;
    destroy(fighter);
    bool shaken = false;
    for (int frame = 0; frame < 30; ++frame) {
        game().step();
        const engine::Vec2 camera = screen().battleFitter->fitLoc();
        const engine::Vec2 at = player().getLoc();
        // The shake is an offset from the player's position, limited to the ship's own magnitude
        // on each axis.
        EXPECT_LE(std::abs(camera.x - at.x), magnitude + 1e-9);
        EXPECT_LE(std::abs(camera.y - at.y), magnitude + 1e-9);
        // Collected over all 30 frames, because the offset need not differ from zero in each of
        // them.
        shaken = shaken || camera.x != at.x || camera.y != at.y;
        EXPECT_EQ(screen().dustFitter->fitLoc().x, at.x) << "only the battle camera shakes";
    }
    EXPECT_TRUE(shaken);
}

}  // namespace
}  // namespace combat
