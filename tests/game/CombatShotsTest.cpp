// Weapon fire: when a shot may leave, where it leaves from, how it homes on its target, and the
// three ways it ends (touching the target, the target's death, its range).
#include <gtest/gtest.h>

#include <cmath>

#include "battle/shots.h"
#include "combatFixture.h"
#include "util.h"

namespace combat {
namespace {

// A light gun with a 20-degree cone: range 1000, one shot per 0.2 s.
constexpr ships::Weapon gun{ships::LLAXON_FIGHTER, 0.2, 100, 100, 1000, 350, 10, 2000, "cannon"};

class Shots : public CombatFixture {
protected:
    // The base SetUp runs first because pcShip is used right after it. Both ships face heading 0
    // with 500 between them, within the gun's range of 1000, so a test that moves nothing has a
    // clear shot.
    void SetUp() override {
        CombatFixture::SetUp();
        textureUtil::loadPirate();
        fighter = addEnemy(ships::PIRATE_FIGHTER);
        fighter->setLoc(0, 500);  // straight ahead of the player's ship
        fighter->setRot(0);
        pcShip->setLoc(0, 0);
        pcShip->setRot(0);
    }
    std::size_t shotsInFlight() const { return pcShip->shots->length(); }
    // Needs a shot in flight, and the reference must not be used once that shot has left the list.
    const ships::Shot& firstShot() const { return pcShip->shots->first()->value; }

    std::shared_ptr<ships::Ship> fighter;
};

// lastShotTime starts at -100, so a call at time 0 has already waited long enough. After that the
// wait must exceed the period: 0.2 is refused, 0.25 fires. The second call at 100 has waited 0, so
// the total stays at 3.
TEST_F(Shots, TheFirstShotLeavesAtOnceThenOnePerPeriod) {
    pcShip->standardAttack(0, gun, *fighter);
    EXPECT_EQ(shotsInFlight(), 1u);
    EXPECT_EQ(pcShip->lastShotTime, 0);
    EXPECT_EQ(countSound("cannon"), 1);
    pcShip->standardAttack(0.2, gun, *fighter);
    EXPECT_EQ(shotsInFlight(), 1u) << "exactly one period is not enough";
    pcShip->standardAttack(0.25, gun, *fighter);
    EXPECT_EQ(shotsInFlight(), 2u);
    pcShip->standardAttack(100, gun, *fighter);
    pcShip->standardAttack(100, gun, *fighter);
    EXPECT_EQ(shotsInFlight(), 3u) << "one shot per call however long the wait";
}

// At heading 90 the nose points toward negative x, so the shot starts half a ship's height left of
// x = 100 with y unchanged. The fighter moves left too, or the cone would refuse the shot.
TEST_F(Shots, AShotLeavesTheNoseAlongTheHeading) {
    pcShip->setLoc(100, 100);
    pcShip->setRot(90);  // facing left
    fighter->setLoc(-400, 100);
    pcShip->standardAttack(0, gun, *fighter);
    ASSERT_EQ(shotsInFlight(), 1u);
    EXPECT_NEAR(firstShot().lastX, 100 - ships::PC_SHIP_HEIGHT / 2, 1e-9);
    EXPECT_NEAR(firstShot().lastY, 100, 1e-9);
    EXPECT_EQ(firstShot().distance, 0);
    EXPECT_EQ(firstShot().prop.prop->rot(), 90);
}

// (500, 500) is about 707 away, so the angle alone refuses the first shot; at (0, 1001) the range
// alone does. Refused calls leave lastShotTime untouched, so the last call need not wait again,
// and a distance of exactly 1000 is in range.
TEST_F(Shots, NoShotWhileTheTargetIsOutsideTheCone) {
    fighter->setLoc(500, 500);  // 45 degrees off the nose
    pcShip->standardAttack(1, gun, *fighter);
    fighter->setLoc(0, 1001);   // ahead but out of range
    pcShip->standardAttack(2, gun, *fighter);
    EXPECT_EQ(shotsInFlight(), 0u);
    EXPECT_EQ(pcShip->lastShotTime, -100);
    fighter->setLoc(0, 1000);
    pcShip->standardAttack(2.01, gun, *fighter);
    EXPECT_EQ(shotsInFlight(), 1u) << "fires the moment the target comes into the cone";
}

TEST_F(Shots, NothingFiresOnceThePlayerIsDeadOrNoTargetIsLeft) {
    pcShip->dead = true;
    fighter->standardAttack(0, gun, *pcShip);
    EXPECT_EQ(fighter->shots->length(), 0u);
    pcShip->dead = false;
    fighter->dead = true;
    pcShip->standardAttack(0, gun, *fighter);
    fighter->standardAttack(0, gun, *pcShip);
    EXPECT_EQ(shotsInFlight(), 0u);
    EXPECT_EQ(fighter->shots->length(), 0u);
}

TEST_F(Shots, AShotHomesOnItsMovingTarget) {
    fighter->setLoc(0, 900);
    pcShip->standardAttack(0, gun, *fighter);
    fighter->setLoc(300, 600);
    pcShip->resolveAttacks();
    const ships::Shot& shot = firstShot();
    const double step = gun.shotSpeed * FRAME;
    // The shot starts at the nose, y = 200, so the bearing runs over (300, 400) to the target's
    // present place, not to where it was when the shot left.
    const double bearing = util::cartesianToPolar(300, 600 - 200).angle;
    EXPECT_NEAR(shot.distance, step, 1e-9);
    EXPECT_NEAR(shot.lastX, util::polarToCartesian(step, bearing).x, 1e-9);
    EXPECT_NEAR(shot.lastY, 200 + util::polarToCartesian(step, bearing).y, 1e-9);
    EXPECT_NEAR(shot.prop.prop->rot(), bearing, 1e-9);
}

TEST_F(Shots, AShotThatTouchesItsTargetRollsToHitAndEnds) {
    fighter->defense = 0;
    fighter->currentShieldPoints = 0;
    pcShip->standardAttack(0, gun, *fighter);
    // Twenty frames cover about 667, less than the range of 1000, so a shot gone by then ended on
    // its target and not by its range.
    for (int frame = 0; frame < 20 && shotsInFlight() > 0; ++frame) pcShip->resolveAttacks();
    EXPECT_EQ(shotsInFlight(), 0u);
    EXPECT_EQ(fighter->currentHitPoints, 300 - 20);

    fighter->defense = 1000;  // every roll misses
    pcShip->standardAttack(1, gun, *fighter);
    for (int frame = 0; frame < 20 && shotsInFlight() > 0; ++frame) pcShip->resolveAttacks();
    EXPECT_EQ(shotsInFlight(), 0u) << "a miss ends the shot too";
    EXPECT_EQ(fighter->currentHitPoints, 280);
}

TEST_F(Shots, AShotAtADeadTargetVanishesAtItsNextResolution) {
    pcShip->standardAttack(0, gun, *fighter);
    fighter->dead = true;
    // Copies the sprite's pointer first, because the shot that holds it is about to be removed.
    const auto sprite = firstShot().prop.prop;
    pcShip->resolveAttacks();
    EXPECT_EQ(shotsInFlight(), 0u);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(fighter->currentHitPoints, 300);
}

TEST_F(Shots, AShotChasingAFasterTargetEndsJustPastItsRange) {
    constexpr ships::Weapon torpedo{
        ships::NUCLEAR_TORPEDOES, 5, 10, 20, 3000, 350, 10, 500, "missle"};
    fighter->setLoc(0, 2000);
    pcShip->standardAttack(0, torpedo, *fighter);
    double flown = 0;
    int frames = 0;
    while (shotsInFlight() > 0 && frames < 1000) {
        // Read before each resolution, so after the loop this is the distance at which the last
        // call found the shot. It lies past 3000 by at most one step: the shot may cross its range
        // in one frame and is removed in the next.
        flown = firstShot().distance;
        fighter->setLoc(0, fighter->getLoc().y + 1000 * FRAME);  // runs away at 1000
        pcShip->resolveAttacks();
        ++frames;
    }
    EXPECT_EQ(shotsInFlight(), 0u);
    EXPECT_GT(flown, 3000);
    EXPECT_LE(flown, 3000 + 500 * FRAME + 1e-9);
}

TEST_F(Shots, RemovingEveryShotWalksPastEachRemovedNode) {
    for (int i = 0; i < 4; ++i) pcShip->standardAttack(i, gun, *fighter);
    ASSERT_EQ(shotsInFlight(), 4u);
    // Keeps the sprites alive and reachable after their nodes are gone, so each can be checked for
    // being hidden.
    std::vector<std::shared_ptr<engine::Prop>> sprites;
    for (auto node = pcShip->shots->first(); node; node = node->next()) {
        sprites.push_back(node->value.prop.prop);
    }
    battle::removeAllShots(*pcShip);
    EXPECT_EQ(shotsInFlight(), 0u);
    for (const auto& sprite : sprites) EXPECT_FALSE(sprite->isVisible());
}

}  // namespace
}  // namespace combat
