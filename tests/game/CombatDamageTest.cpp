// Hits, damage and shields: the hit roll, the split between shields and hull, destruction, the
// shield flash, the hit sparks of the pool, shield regeneration and the destruction effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/damage.h"
#include "battle/shots.h"
#include "combatFixture.h"
#include "engine/Animation.h"
#include "engine/Log.h"

namespace combat {
namespace {

// Gives each test a fighter in a running battle that any roll hits, so that the tests can fix the
// damage and look at its effects alone. Tests about the roll raise the defence again.
class Damage : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        textureUtil::loadPirate();
        fighter = addEnemy(ships::PIRATE_FIGHTER);
        fighter->defense = 0;  // every roll hits
    }
    // Counts the sparks marked as used; free ones stay in the pool, so the pool's size says
    // nothing about it.
    int sparksShowing() const {
        return int(std::count_if(battle::currentBattle->hitDamagePool.begin(), battle::currentBattle->hitDamagePool.end(),
                                 [](const auto& spark) { return spark->used; }));
    }
    std::shared_ptr<ships::Ship> fighter;
};

// The expected counts fit a roll from 1 to 100 plus the modifier that must be at least the
// defence. Against 50 the rolls 50 to 100 hit, 51 in a hundred, or 510 in a thousand. With -50 the
// best total is 50, which misses 51.
TEST_F(Damage, TheHitRollMustReachTheTargetsDefence) {
    struct Case {
        double attackModifier, defense;
        int hitsInAThousand;  // expected, give or take 50
    };
    const Case cases[] = {{0, 50, 510}, {60, 20, 1000}, {-50, 51, 0}, {0, 101, 0}};
    for (const Case& c : cases) {
        fighter->defense = c.defense;
        int hits = 0;
        for (int i = 0; i < 1000; ++i) {
            // A landed hit sets this time, so clearing it first turns it into the sign of a hit.
            // The damage is 0, which lets the same fighter last for all the rolls.
            fighter->lastAttackTime.reset();
            battle::applyAttackDamage(c.attackModifier, 0, 0, *fighter);
            hits += fighter->lastAttackTime.has_value();
        }
        EXPECT_NEAR(hits, c.hitsInAThousand, 50) << c.attackModifier << " against " << c.defense;
    }
}

// Shields absorb the smallest of the damage, the reduction and what is left of them; the hull
// takes the rest. For 150 against a reduction of 200 and 100 shields, 100 is absorbed and the hull
// falls from 1000 to 950. For 300 against 200 and 400, 200 is absorbed and 100 gets through.
TEST_F(Damage, SplitsTheDamageBetweenShieldsAndHull) {
    struct Case {
        double damage, reduction, shields, hull;
        double shieldsAfter, hullAfter;
        bool flash, spark;
        // One sound goes with the flash and one with the spark, so a hit that reaches both shields
        // and hull plays two.
        int shieldHitSounds;
    };
    const Case cases[] = {
        {150, 200, 100, 1000, 0, 950, true, true, 2},     // shields run out
        {300, 200, 400, 1000, 200, 900, true, true, 2},   // the excess bypasses them
        {100, 200, 400, 1000, 300, 1000, true, false, 1}, // all absorbed
        {10, 0, 0, 100, 0, 90, false, true, 1},           // no shields to speak of
    };
    for (const Case& c : cases) {
        // Sparks and sounds of the case before would otherwise be counted again.
        battle::currentBattle->hitDamagePool = battle::makeHitDamagePool();
        engine::clearRecordedAudio();
        const auto target = addEnemy(ships::PIRATE_FIGHTER);
        target->defense = 0;
        target->shieldDamageReduction = c.reduction;
        target->currentShieldPoints = c.shields;
        target->currentHitPoints = c.hull;
        // Equal bounds leave one possible damage, so the results can be compared exactly.
        battle::applyAttackDamage(0, c.damage, c.damage, *target);
        EXPECT_EQ(target->currentShieldPoints, c.shieldsAfter) << c.damage;
        EXPECT_EQ(target->currentHitPoints, c.hullAfter) << c.damage;
        EXPECT_EQ(target->shieldHitProp->isVisible(), c.flash) << c.damage;
        EXPECT_EQ(sparksShowing(), c.spark ? 1 : 0) << c.damage;
        EXPECT_EQ(countSound("shieldHit"), c.shieldHitSounds) << c.damage;
        EXPECT_FALSE(target->dead);
    }
}

TEST_F(Damage, AKillingHitDestroysWithoutFlashOrSpark) {
    fighter->currentShieldPoints = 0;
    fighter->currentHitPoints = 50;
    // 300 against 50 hull points overshoots by far, which would show as a negative hull if it were
    // not held at 0.
    battle::applyAttackDamage(0, 300, 300, *fighter);
    EXPECT_TRUE(fighter->dead);
    EXPECT_EQ(fighter->currentHitPoints, 0) << "never below 0";
    EXPECT_FALSE(fighter->prop->isVisible());
    EXPECT_FALSE(fighter->healthBarProp->isVisible());
    EXPECT_FALSE(fighter->shieldHitProp->isVisible());
    EXPECT_EQ(sparksShowing(), 0);
    EXPECT_EQ(countSound("shieldHit"), 0);
    EXPECT_EQ(countSound("explode"), 1);
    EXPECT_TRUE(fighter->shockwaveProp->isVisible());
    EXPECT_TRUE(fighter->explodeProp->isVisible());
}

TEST_F(Damage, LandedHitsDelayShieldRegenerationForFiveSecondsMissesDoNot) {
    fighter->totalShieldPoints = 200;
    fighter->currentShieldPoints = 100;
    fighter->shieldRegen = 200;
    fighter->defense = 1000;  // a miss
    battle::applyAttackDamage(0, 10, 10, *fighter);
    EXPECT_FALSE(fighter->lastAttackTime);
    fighter->regenShields();
    // Regeneration is per second, and one call adds one frame's share of it.
    EXPECT_DOUBLE_EQ(fighter->currentShieldPoints, 100 + 200 * FRAME);

    fighter->defense = 0;
    // 10 is below both the reduction and the shields, so the hull is untouched, but the delay
    // starts all the same.
    battle::applyAttackDamage(0, 10, 10, *fighter);  // absorbed whole, still a landed hit
    ASSERT_TRUE(fighter->lastAttackTime);
    const double afterHit = fighter->currentShieldPoints;
    // Steps are frames of a sixtieth of a second; the 6 further frames below bring the time since
    // the hit to about 5 s.
    step(int(4.9 * 60));
    fighter->regenShields();
    EXPECT_EQ(fighter->currentShieldPoints, afterHit) << "hit 4.9 s ago";
    step(6);
    fighter->regenShields();
    EXPECT_GT(fighter->currentShieldPoints, afterHit);

    // One frame adds more than 3 points at this rate, so a single call would pass 200 without the
    // cap.
    fighter->currentShieldPoints = 199.9;
    fighter->regenShields();
    EXPECT_EQ(fighter->currentShieldPoints, 200) << "capped at the total";
}

TEST_F(Damage, TheShieldFlashFadesInHalfASecond) {
    fighter->displayShieldHit();
    EXPECT_TRUE(fighter->shieldHitProp->isVisible());
    EXPECT_EQ(fighter->shieldHitProp->color().r, 1);
    // Set by hand so that each call of fadeShieldHit counts as a quarter second. After the first,
    // green has gone from 1 to 0.6.
    theBattle().turnDuration = 0.25;
    fighter->fadeShieldHit();
    EXPECT_DOUBLE_EQ(fighter->shieldHitProp->color().g, 1 - 0.8 * 0.25 / 0.5);
    fighter->fadeShieldHit();
    EXPECT_TRUE(fighter->shieldHitProp->isVisible()) << "at exactly 0.5 s";
    fighter->displayShieldHit();  // a new hit starts it again
    EXPECT_EQ(fighter->shieldHitProp->color().b, 1);
    // More than the whole half second in one call, counted from the restarted flash.
    theBattle().turnDuration = 0.6;
    fighter->fadeShieldHit();
    EXPECT_FALSE(fighter->shieldHitProp->isVisible());
}

// The size grows from 200 to 500 with damage from 0 to 500 and stays at 500 above that. Damage 100
// gives 200 + 300 * 100 / 500 = 260, and 600 gives 500 as well.
TEST_F(Damage, SparksAreSizedByHullDamageAndPlacedOnTheTargetsCentralHalf) {
    struct Case {
        double damage, size;
    };
    const Case cases[] = {{600, 500}, {500, 500}, {100, 260}, {1, 200.6}};
    for (const Case& c : cases) {
        // With a new pool the spark sits in the first place, which is index 1.
        battle::currentBattle->hitDamagePool = battle::makeHitDamagePool();
        fighter->setLoc(1000, -500);
        fighter->setRot(90);
        battle::showHitDamage(*fighter, c.damage);
        const auto& spark = *battle::currentBattle->hitDamagePool[1];
        ASSERT_TRUE(spark.used);
        EXPECT_NEAR(spark.prop->scale().x, c.size / battle::hitSize, 1e-9) << c.damage;
        EXPECT_TRUE(spark.prop->isVisible());
        // Turned by 90 degrees, the ship's width runs along y and its height along x.
        EXPECT_LE(std::abs(spark.prop->loc().x - 1000), fighter->height / 4 + 1e-9);
        // The central half reaches a quarter of the ship's size to each side of its centre; the
        // tiny margin is for rounding in the rotation.
        EXPECT_LE(std::abs(spark.prop->loc().y + 500), fighter->width / 4 + 1e-9);
    }
}

TEST_F(Damage, ASparkShowsForAQuarterSecondThenReturnsToThePool) {
    battle::showHitDamage(*fighter, 100);
    const auto& spark = *battle::currentBattle->hitDamagePool[1];
    // 12 frames are 0.2 s and the 6 after them make 0.3 s, on either side of the quarter second.
    step(12);
    EXPECT_TRUE(spark.used);
    step(6);
    EXPECT_FALSE(spark.used);
    EXPECT_FALSE(spark.prop->isVisible());
}

TEST_F(Damage, AFullPoolLogsAndTheDamageStillLands) {
    engine::LogCapture log;
    // Takes the whole pool without a message; the message belongs to the next request, which finds
    // no free spark.
    for (int i = 0; i < battle::hitDamagePoolSize; ++i) battle::showHitDamage(*fighter, 10);
    EXPECT_EQ(sparksShowing(), 30);
    EXPECT_FALSE(log.contains("****** no hit prop available in pool!"));
    fighter->currentShieldPoints = 0;
    battle::applyAttackDamage(0, 20, 20, *fighter);
    EXPECT_TRUE(log.contains("****** no hit prop available in pool!"));
    // The shields are empty, so all 20 points reach the hull, from 300 to 280. The sound plays
    // too, although no spark could be shown.
    EXPECT_EQ(fighter->currentHitPoints, 280);
    EXPECT_EQ(countSound("shieldHit"), 1);
}

TEST_F(Damage, TheShockwaveGrowsForATenthOfASecondThenHides) {
    fighter->displayShockwave();
    const auto& ring = fighter->shockwaveProp;
    EXPECT_TRUE(ring->isVisible());
    EXPECT_DOUBLE_EQ(ring->scale().x, 0.1);
    // 4 frames are about 0.07 s and 8 about 0.13 s, before and after the tenth of a second.
    step(4);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_GT(ring->scale().x, 0.1);
    EXPECT_LT(ring->scale().x, fighter->shockwaveMaxScale);
    step(4);
    EXPECT_FALSE(ring->isVisible());
    // The last frame may carry the scale past its maximum, so it is not compared for equality.
    EXPECT_GE(ring->scale().x, fighter->shockwaveMaxScale);
}

TEST_F(Damage, TheExplosionLastsAsLongAsItsShakeAndAFrame) {
    fighter->explode();
    EXPECT_TRUE(fighter->explodeProp->isVisible());
    EXPECT_TRUE(fighter->explodeAnim->isRunning());
    // 20 shakes, each held over two frames, then one frame of fading.
    step(40);
    EXPECT_TRUE(fighter->explodeProp->isVisible());
    EXPECT_EQ(fighter->explodeProp->color().r, 1) << "full colour while shaking";
    step(3);
    EXPECT_FALSE(fighter->explodeProp->isVisible());
    EXPECT_FALSE(fighter->explodeAnim->isRunning());
}

// Fractional bounds are rounded inwards: 7.5 to 15 draws 8 to 15, and 166.7 to 333.3 draws 167 to
// 333. Between 0.3 and 0.6 there is no whole number, and the result is 0.
TEST_F(Damage, FractionalBoundsDrawWholeNumbersWithinThem) {
    struct Case {
        double low, high;
        int first, last;
    };
    const Case cases[] = {{7.5, 15, 8, 15}, {500.0 / 3, 1000.0 / 3, 167, 333}, {-25, 25, -25, 25},
                          {0.3, 0.6, 0, 0}, {1000, 1000, 1000, 1000}};
    for (const Case& c : cases) {
        std::set<int> drawn;
        // With at most 167 possible values, 2000 draws are practically certain to include both
        // ends, which the ordered set then holds first and last.
        for (int i = 0; i < 2000; ++i) drawn.insert(battle::wholeNumberBetween(c.low, c.high));
        EXPECT_EQ(*drawn.begin(), c.first) << c.low;
        EXPECT_EQ(*drawn.rbegin(), c.last) << c.high;
    }
}

}  // namespace
}  // namespace combat
