// The Ship record: the base getShip makes, the type registry, the enemy health bar, what moves
// with a ship, the AI information; and the Battle's enemy list with targets, counts and turrets.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/ship.h"
#include "battleScreen/battleScreen.h"
#include "engine/DistanceEmitter.h"
#include "engine/GeometryBatch.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/ScriptDeck.h"
#include "frontController.h"
#include "screens.h"
#include "support/gameReset.h"

namespace {

// Test-only ship types: a 100 x 200 hull with a body prop, a parent with two turrets.
void registerTestTypes() {
    // These constructors run on a base record that getShip has already filled, so they set just
    // what differs from it. The hull's half sides of 50 and 100 and its 300 and 100 points are the
    // figures behind the health bar tests.
    ships::shipTypes.replace("testHull", [](ships::Ship& ship) {
        ship.functionName = "testHull";
        ship.width = 100;
        ship.height = 200;
        // The props have no deck; they are there so that their positions can be read after the
        // ship moves.
        ship.prop = std::make_shared<engine::Prop>();
        ship.shieldHitProp = std::make_shared<engine::Prop>();
        ship.explodeProp = std::make_shared<engine::Prop>();
        ship.shockwaveProp = std::make_shared<engine::Prop>();
        ship.totalHitPoints = ship.currentHitPoints = 300;
        ship.totalShieldPoints = ship.currentShieldPoints = 100;
    });
    // Leaves the targeting, movement and shot fields alone, which lets a test read the base
    // defaults through this type.
    ships::shipTypes.replace("testTurret", [](ships::Ship& ship) {
        ship.functionName = "testTurret";
        ship.isChild = true;
        ship.hasIcon = false;
        ship.hasExhaust = false;
    });
    ships::shipTypes.replace("testDestroyer", [](ships::Ship& ship) {
        ship.functionName = "testDestroyer";
        ship.isTargettable = false;
        ship.hasChildren = true;
        ship.hasExhaust = false;
        // The callback is stored in the ship it refers to, so capturing by reference does not
        // outlive the ship, and capturing a shared pointer would keep the ship alive for ever.
        // When it runs, currentBattle must be set and the ship must be owned by a shared pointer,
        // or shared_from_this fails.
        ship.addChildren = [&ship] {
            for (int i = 0; i < 2; ++i)
                battle::currentBattle->addEnemy("testTurret", ship.shared_from_this());
        };
    });
}

class ShipRecord : public ::testing::Test {
protected:
    // The test types are registered after the reset and before any ship is made. The battle goes
    // into the global currentBattle because the destroyer's addChildren adds its turrets through
    // it.
    void SetUp() override {
        testing_support::resetGameState();
        registerTestTypes();
        battleScreen::load();
        battle::currentBattle = battle::getBattle();
    }
    // The battle and its ships are released before the game state is reset, so no ship of this
    // test is left for the next.
    void TearDown() override {
        battle::currentBattle.reset();
        testing_support::resetGameState();
    }
};

TEST_F(ShipRecord, TheBaseRecordHasItsDefaults) {
    const auto ship = ships::getShip("testTurret");
    EXPECT_FALSE(ship->dead);
    EXPECT_TRUE(ship->isTargettable);
    EXPECT_FALSE(ship->hasChildren);
    EXPECT_DOUBLE_EQ(ship->moveAngle, 0);
    EXPECT_FALSE(ship->rotateAngle);
    // Lies well before the battle clock's start at 0.
    EXPECT_DOUBLE_EQ(ship->lastShotTime, -100);
    ASSERT_TRUE(ship->shots);
    EXPECT_EQ(ship->shots->length(), 0u);
    ASSERT_TRUE(ship->healthBarProp);
    EXPECT_EQ(ship->healthBarProp->deck(), ship->healthBarDeck);
    const auto bounds = ship->healthBarDeck->rect(1);
    ASSERT_TRUE(bounds);
    EXPECT_DOUBLE_EQ(bounds->xMin, -100);
    EXPECT_DOUBLE_EQ(bounds->yMax, 50);
    EXPECT_TRUE(ship->die);
    // The type constructor's changes on top.
    EXPECT_TRUE(ship->isChild);
    EXPECT_FALSE(ship->hasIcon);
}

TEST_F(ShipRecord, AnUnknownTypeIsLoggedAndGivesTheBase) {
    // The capture must exist before getShip is called, or the message would be written before
    // anything records it.
    engine::LogCapture log;
    const auto ship = ships::getShip("starbase");
    ASSERT_TRUE(ship);
    EXPECT_TRUE(ship->functionName.empty());
    EXPECT_TRUE(log.contains("starbase"));
}

TEST_F(ShipRecord, TheHealthBarStaysLevelFiftyBelowTheLowestCorner) {
    const auto ship = ships::getShip("testHull");
    ship->setLoc(10, 20);
    EXPECT_DOUBLE_EQ(ship->healthBarProp->loc().x, 10);
    // Half the height of 200 plus a gap of 50 puts the bar at 20 - 150 = -130.
    EXPECT_DOUBLE_EQ(ship->healthBarProp->loc().y, 20 - 100 - 50);
    // Turning alone re-places it: on its side the hull reaches 50 below its centre.
    ship->setRot(90);
    EXPECT_NEAR(ship->healthBarProp->loc().y, 20 - 50 - 50, 1e-9);
    // The bar follows the ship's place but not its turn.
    EXPECT_DOUBLE_EQ(ship->healthBarProp->rot(), 0);
    ship->setRot(45);
    // At 45 degrees the lowest corner lies (50 + 100) / 1.414 = 106.07 below the centre, so the
    // bar is at about -136.07.
    EXPECT_NEAR(ship->healthBarProp->loc().y, 20 - (50 + 100) / std::sqrt(2.0) - 50, 1e-9);
}

TEST_F(ShipRecord, NoHealthBarIsPlacedForThePlayerOrAParent) {
    for (const char* type : {"testDestroyer", "testHull"}) {
        const auto ship = ships::getShip(type);
        // The player's ship is recognised by its functionName, so renaming the plain hull is
        // enough to make it the player's.
        if (std::string(type) == "testHull") ship->functionName = std::string(ships::PC_SHIP);
        // testDestroyer sets no prop of its own, so both ships are given one before they are
        // moved.
        ship->prop = std::make_shared<engine::Prop>();
        // Far from the origin, so a bar that was placed could not end up at 0: below this hull it
        // would be at 500 - 100 - 50 = 350.
        ship->setLoc(500, 500);
        EXPECT_DOUBLE_EQ(ship->healthBarProp->loc().y, 0) << type;
    }
}

// Records the quads a health bar draws.
struct RecordingBackend : engine::GeometryBackend {
    struct Quad {
        engine::Rect box;
        std::uint8_t r, g, b;
    };
    std::vector<Quad> quads;
    // Takes each run of four vertices as one quad and keeps its bounding box and the colour of its
    // first vertex. The indices are ignored, so this fits geometry that is sent as separate quads.
    void drawTriangles(const engine::Texture*, const std::vector<engine::Vertex>& vertices,
                       const std::vector<int>&) override {
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            // Starts inside out, so the first vertex sets all four sides.
            engine::Rect box{1e9, 1e9, -1e9, -1e9};
            for (std::size_t k = i; k < i + 4; ++k) {
                box.xMin = std::min<double>(box.xMin, vertices[k].x);
                box.xMax = std::max<double>(box.xMax, vertices[k].x);
                box.yMin = std::min<double>(box.yMin, vertices[k].y);
                box.yMax = std::max<double>(box.yMax, vertices[k].y);
            }
            quads.push_back({box, vertices[i].r, vertices[i].g, vertices[i].b});
        }
    }
    void setClip(const engine::PixelRect*) override {}
};

// The bar drawn at the centre of a 1000 x 1000 pixel frame, one pixel per unit, read back in the
// bar's own units.
std::vector<RecordingBackend::Quad> drawnBar(const ships::Ship& ship) {
    RecordingBackend backend;
    engine::GeometryBatch batch(&backend, engine::PixelRect{0, 0, 1000, 1000});
    // Moves the bar's origin to pixel (500, 500) without scaling or flipping, which is why
    // subtracting 500 below is enough to undo it.
    const engine::Affine toWindow{1, 0, 0, 1, 500, 500};
    engine::DrawContext context(batch, toWindow, engine::Rect{-500, -500, 500, 500});
    ship.healthBarProp->draw(context);
    // The batch holds its quads back until it is flushed; read earlier, the backend could still be
    // empty.
    batch.flush();
    for (auto& quad : backend.quads)
        quad.box = {quad.box.xMin - 500, quad.box.yMin - 500, quad.box.xMax - 500,
                    quad.box.yMax - 500};
    return backend.quads;
}

TEST_F(ShipRecord, TheHealthBarShowsShieldsAboveAndHullBelow) {
    const auto ship = ships::getShip("testHull");
    // drawnBar takes away the frame's centre and nothing else, so the bar must stand at the origin
    // for the expected boxes to hold.
    ship->healthBarProp->setLoc(0, 0);
    ship->currentHitPoints = 150;  // half the hull, full shields
    auto quads = drawnBar(*ship);
    // Fatal, because the checks below index the four quads.
    ASSERT_EQ(quads.size(), 4u);
    const auto expectBox = [](const RecordingBackend::Quad& q, double x0, double y0, double x1,
                              double y1) {
        EXPECT_NEAR(q.box.xMin, x0, 1e-3);
        EXPECT_NEAR(q.box.yMin, y0, 1e-3);
        EXPECT_NEAR(q.box.xMax, x1, 1e-3);
        EXPECT_NEAR(q.box.yMax, y1, 1e-3);
    };
    // The two end pieces, each 10 wide, are drawn first and do not depend on the points left.
    expectBox(quads[0], -110, -30, -100, 30);
    expectBox(quads[1], 100, -30, 110, 30);
    EXPECT_EQ(quads[0].r, 111);
    expectBox(quads[2], -100, 0, 100, 30);
    EXPECT_EQ(quads[2].b, 255);
    EXPECT_EQ(quads[2].r, 0);
    // Hull points of 150 out of 300 fill half the 200 wide bar, from -100 to -100 + 200 * 0.5 = 0.
    expectBox(quads[3], -100, -30, 0, 0);
    EXPECT_EQ(quads[3].r, 255);
    EXPECT_EQ(quads[3].b, 0);

    // Empty parts are not drawn; a negative value counts as empty.
    ship->currentShieldPoints = 0;
    ship->currentHitPoints = -20;
    quads = drawnBar(*ship);
    // What remains are the two end pieces.
    EXPECT_EQ(quads.size(), 2u);
}

TEST_F(ShipRecord, WhatFollowsTheShip) {
    const auto ship = ships::getShip("testHull");
    // The test hull has no emitter of its own, so one is attached here to see whether it moves
    // along.
    ship->exhaustEmitter = distanceEmitters::ExhaustEmitter{
        std::make_shared<engine::DistanceEmitter>(nullptr, 50, 260, 280, 0.125), {}};
    ship->setLoc(-300, 40);
    for (const auto& prop : {ship->prop, ship->shieldHitProp, ship->explodeProp,
                             ship->shockwaveProp}) {
        EXPECT_DOUBLE_EQ(prop->loc().x, -300);
        EXPECT_DOUBLE_EQ(prop->loc().y, 40);
    }
    EXPECT_DOUBLE_EQ(ship->exhaustEmitter->emitter->loc().x, -300);
    EXPECT_DOUBLE_EQ(ship->getLoc().y, 40);

    // The emitter stays attached, yet with hasExhaust off it keeps its old place while the ship
    // moves on.
    ship->hasExhaust = false;
    ship->setLoc(0, 0);
    EXPECT_DOUBLE_EQ(ship->exhaustEmitter->emitter->loc().x, -300);
}

TEST_F(ShipRecord, ThePlayersShipCarriesTheDirectionIndicator) {
    auto indicator = std::make_shared<engine::Prop>();
    // The ship finds the indicator by this key in the battle screen's props; the screen exists
    // because SetUp has loaded it.
    screens::find(frontController::BATTLE_SCREEN)->props["directionIndicatorProp"] = indicator;
    const auto enemy = ships::getShip("testHull");
    enemy->setLoc(70, 80);
    // Moving an enemy leaves the indicator alone, which is checked before the player's ship moves
    // it.
    EXPECT_DOUBLE_EQ(indicator->loc().x, 0);
    const auto player = ships::getShip("testHull");
    player->functionName = std::string(ships::PC_SHIP);
    player->setLoc(70, 80);
    EXPECT_DOUBLE_EQ(indicator->loc().x, 70);
    EXPECT_DOUBLE_EQ(indicator->loc().y, 80);
}

TEST_F(ShipRecord, AiInformationMeasuresFromTheEnemyToThePlayer) {
    auto& battle = *battle::currentBattle;
    battle.pcShip = ships::getShip("testHull");
    battle.pcShip->functionName = std::string(ships::PC_SHIP);
    battle.pcShip->setLoc(100, 100);
    struct Case {
        // Angles run anticlockwise from straight up and stay positive: an enemy at (-200, 100) has
        // the player to its right, which is 270 and not -90.
        double x, y, distance, angle;
    };
    // North of the player the bearing to him is straight down; east of him it is to the left.
    for (const Case& c : {Case{100, 600, 500, 180}, Case{400, 100, 300, 90},
                          Case{100, -200, 300, 0}, Case{-200, 100, 300, 270}}) {
        const auto enemy = ships::getShip("testHull");
        enemy->setLoc(c.x, c.y);
        enemy->setAiInformation();
        EXPECT_NEAR(enemy->distanceToPcShip, c.distance, 1e-9);
        EXPECT_NEAR(enemy->angleToPcShip, c.angle, 1e-9);
    }
    // Used as a marker: the player's own ship does not measure the distance to itself, so -1 must
    // survive the call.
    battle.pcShip->distanceToPcShip = -1;
    battle.pcShip->setAiInformation();
    EXPECT_DOUBLE_EQ(battle.pcShip->distanceToPcShip, -1);
}

TEST_F(ShipRecord, ParentsAreFollowedByTheirTurretsAndTheFirstTurretIsTheTarget) {
    auto& battle = *battle::currentBattle;
    for (const char* type : {"testDestroyer", "testHull", "testHull"}) battle.addEnemy(type);
    // Three calls give five entries, because adding the destroyer also adds its two turrets right
    // behind it.
    ASSERT_EQ(battle.enemies.length(), 5u);
    const std::vector<std::string> order = {"testDestroyer", "testTurret", "testTurret",
                                            "testHull", "testHull"};
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(battle.enemies[i]->functionName, order[i - 1]);
        // The list counts from 1, and each ship stores its own position in it.
        EXPECT_EQ(battle.enemies[i]->enemyIndex, i);
    }
    EXPECT_EQ(battle.enemies[2]->parent, battle.enemies[1]);
    EXPECT_EQ(battle.enemies[3]->parent, battle.enemies[1]);
    EXPECT_EQ(battle.enemies[4]->parent, nullptr);
    // Entry 1 is the destroyer, which cannot be targeted, so the first turret at 2 is chosen;
    // adding later ships does not move the target.
    EXPECT_EQ(battle.attackTarget, 2u);
    EXPECT_TRUE(battle.firstEnemyTargetted);
    EXPECT_EQ(battle.target(), battle.enemies[2].get());
    // Counts are kept for each type in the order it was first added. Turrets come in through their
    // parent and get no entry.
    ASSERT_EQ(battle.enemyCounts.size(), 2u);
    EXPECT_EQ(battle.enemyCounts[0].type, "testDestroyer");
    EXPECT_EQ(battle.enemyCounts[0].count, 1);
    EXPECT_EQ(battle.enemyCounts[1].type, "testHull");
    EXPECT_EQ(battle.enemyCount("testHull"), 2);
    EXPECT_EQ(battle.enemyCount("testTurret"), 0);
}

TEST_F(ShipRecord, ABattleIsWonWhenNoTargetableEnemyLives) {
    auto& battle = *battle::currentBattle;
    EXPECT_FALSE(battle.hasLiveTargetableEnemy());
    EXPECT_EQ(battle.target(), nullptr);
    battle.addEnemy("testDestroyer");
    // The destroyer itself cannot be targeted, so its two turrets at 2 and 3 are what keeps the
    // battle open.
    EXPECT_TRUE(battle.hasLiveTargetableEnemy());
    battle.enemies[2]->dead = true;
    EXPECT_TRUE(battle.hasLiveTargetableEnemy());
    battle.enemies[3]->dead = true;
    EXPECT_FALSE(battle.hasLiveTargetableEnemy()) << "the parent is never a target";
}

TEST_F(ShipRecord, TheBattleClockStartsWithTheRecord) {
    const auto battle = battle::getBattle();
    EXPECT_TRUE(battle->timer.isRunning());
    // The clock is already running, but no frame has been stepped since it was made.
    EXPECT_DOUBLE_EQ(battle->time(), 0);
    EXPECT_FALSE(battle->complete);
    EXPECT_FALSE(battle->doneLoadout);
    // 0 stands for no target, since the enemy list counts from 1.
    EXPECT_EQ(battle->attackTarget, 0u);
}

}  // namespace
