// The player's ship fires the equipped weapon at the current target, from its nose, within the
// weapon's cone, once per period; the weapon is read again at every attack.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "combatFixture.h"
#include "support/newGame.h"

namespace {

class PlayerShipFire : public combat::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        testing_support::seedNewGame();
        pcShip->setLoc(0, 0);
        pcShip->setRot(0);
    }
    std::shared_ptr<ships::Ship> fighterAt(double x, double y) {
        auto fighter = addEnemy(ships::PIRATE_FIGHTER);
        fighter->setLoc(x, y);
        return fighter;
    }
    double now() const { return battle::currentBattle->time(); }
};

TEST_F(PlayerShipFire, ATorpedoLeavesTheNoseForTheCurrentTarget) {
    const auto first = fighterAt(0, 2500);
    const auto second = fighterAt(100, 2900);
    theBattle().attackTarget = 2;
    pcShip->attack(now());
    ASSERT_EQ(pcShip->shots->length(), 1u);
    const ships::Shot& shot = pcShip->shots->first()->value;
    EXPECT_EQ(shot.attackTarget.lock(), second);
    EXPECT_NEAR(shot.lastX, 0, 1e-9);
    EXPECT_NEAR(shot.lastY, 200, 1e-9) << "half the ship's height ahead";
    EXPECT_DOUBLE_EQ(shot.range, 3000);
    EXPECT_DOUBLE_EQ(shot.moveSpeed, 500);
    EXPECT_NEAR(shot.damageMin, 500.0 / 3, 1e-9);
    EXPECT_NEAR(shot.damageMax, 1000.0 / 3, 1e-9);
    EXPECT_EQ(countSound("missle"), 1);

    // Once per period of 5 s.
    step(60);
    pcShip->attack(now());
    EXPECT_EQ(pcShip->shots->length(), 1u);
}

TEST_F(PlayerShipFire, EachWeaponReachesItsOwnCone) {
    // A fighter 80 degrees to the left, 900 away: only the mini gun's 100-degree arc reaches it.
    const double radians = 80 * std::numbers::pi / 180;
    fighterAt(-900 * std::sin(radians), 900 * std::cos(radians));
    for (const char* weapon : {"nuclearTorpedoes", "laserBeam", "massDriver", "coilGun",
                               "plasmaCannon"}) {
        gameState.pcShipEquippedWeapon = weapon;
        pcShip->attack(now());
        EXPECT_EQ(pcShip->shots->length(), 0u) << weapon;
    }
    gameState.pcShipEquippedWeapon = "miniGun";
    pcShip->attack(now());
    EXPECT_EQ(pcShip->shots->length(), 1u);
    EXPECT_EQ(countSound("cannon"), 1);
}

TEST_F(PlayerShipFire, AWeaponThatIsNoPlayerWeaponFiresNothing) {
    fighterAt(0, 1000);
    gameState.pcShipEquippedWeapon = "antVenom";
    pcShip->attack(now());
    gameState.pcShipEquippedWeapon.reset();
    pcShip->attack(now());
    EXPECT_EQ(pcShip->shots->length(), 0u);
}

}  // namespace
