// The enemy types: their numbers as built, the steering patterns of the fighters, the Llaxon
// fighter's backfire and its own retargeting, the destroyers with their turrets riding on the
// hull, and the ant hive with its grid of venom turrets.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "battle/ships/enemyShips.h"
#include "combatFixture.h"
#include "util.h"

namespace combat {
namespace {

// Runs the steering of a single enemy against a player's ship placed at an exact distance and
// bearing. The battle itself is not stepped, so an enemy stays where the test put it and
// thresholds can be hit to the unit.
class EnemyTypes : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        loadEveryEnemyPack();
    }
    // Puts the player's ship at `distance` from the enemy, along the bearing `bearing` from it,
    // and runs the enemy's ai once.
    void thinkWithPlayerAt(ships::Ship& enemy, double distance, double bearing = 0) {
        const engine::Vec2 at = enemy.getLoc();
        const util::Point offset = util::polarToCartesian(distance, bearing);
        pcShip->setLoc(at.x + offset.x, at.y + offset.y);
        // Has to come after the player's ship was moved and before ai, so that the pattern decides
        // on the new distance and bearing.
        enemy.setAiInformation();
        enemy.ai();
    }
    // In the order of the battle's list, which is what the tests of parents and their turrets
    // compare.
    std::vector<std::string> enemyIds() {
        std::vector<std::string> ids;
        for (const auto& enemy : theBattle().enemies) ids.push_back(enemy->functionName);
        return ids;
    }
};

TEST_F(EnemyTypes, TheCatalogueHoldsEachTypesNumbers) {
    struct Case {
        std::string_view id;
        double hull, shields, reduction, regen, defense, attack, rotate;
        double forward, forwardSpread, strafe, strafeSpread, ringMin, ringMax;
        // Parents differ from the rest in more than having children: they cannot be targeted and
        // have no exhaust, so one flag settles three checks below.
        bool parent;
    };
    const Case cases[] = {
        {ships::LLAXON_FIGHTER, 300, 100, 100, 5, 50, 0, 3, 500, 50, 200, 50, 2000, 3000, false},
        {ships::PIRATE_FIGHTER, 300, 200, 200, 200, 40, 40, 2, 700, 50, 400, 50, 2000, 3000, false},
        {ships::PIRATE_MISSLE_FIGHTER, 300, 200, 200, 200, 40, 40, 2, 500, 50, 300, 50, 3000, 4000,
         false},
        {ships::TAKATAKA_FIGHTER, 100, 200, 200, 200, 50, 30, 2, 600, 100, 600, 100, 2000, 3000,
         false},
        {ships::TAKATAKA_LARGE_FIGHTER, 1000, 500, 300, 500, 20, 60, 0.4, 500, 50, 200, 50, 2000,
         3000, false},
        {ships::LLAXON_DESTROYER, 1000, 500, 300, 500, 20, 60, 0.4, 100, 50, 100, 50, 2000, 3000,
         true},
        {ships::PIRATE_DESTROYER, 1, 1, 1, 1, 0, 0, 0.3, 400, 0, 400, 0, 10000, 11000, true},
        {ships::HUMAN_DESTROYER, 1000, 500, 300, 500, 20, 60, 0.4, 100, 50, 100, 50, 2000, 3000,
         true},
        {ships::ANT_HIVE, 1000, 500, 300, 500, 20, 60, 0.03, 100, 50, 100, 50, 2000, 3000, true},
    };
    for (const Case& c : cases) {
        const ships::ShipTypeRow* row = ships::shipTypeRow(c.id);
        // Stops here for an unknown id or a row without numbers, as both pointers are followed
        // next.
        ASSERT_TRUE(row && row->stats) << c.id;
        const ships::EnemyStats& stats = *row->stats;
        // The fields are named because their order differs from the order of the columns above.
        const ships::EnemyStats expected{
            .startingRadiusMin = c.ringMin, .startingRadiusMax = c.ringMax,
            .forwardSpeed = c.forward, .forwardSpeedSpread = int(c.forwardSpread),
            .strafeSpeed = c.strafe, .strafeSpeedSpread = int(c.strafeSpread),
            .rotateSpeed = c.rotate, .hitPoints = c.hull, .shieldPoints = c.shields,
            .shieldDamageReduction = c.reduction, .shieldRegen = c.regen, .defense = c.defense,
            .attackModifier = c.attack};
        EXPECT_TRUE(stats == expected) << c.id;
        const auto ship = ships::getShip(c.id);
        EXPECT_EQ(ship->hasChildren, c.parent) << c.id;
        EXPECT_EQ(ship->isTargettable, !c.parent) << c.id;
        EXPECT_EQ(ship->hasExhaust, !c.parent) << c.id;
        EXPECT_TRUE(ship->hasIcon) << c.id;
        EXPECT_FALSE(ship->isChild) << c.id;
    }
}

// Whatever the row, a ship built from it carries its numbers, its family's size and its props.
TEST_F(EnemyTypes, EveryRowBuildsShipsWithItsNumbers) {
    for (const ships::ShipTypeRow& row : ships::shipCatalogue()) {
        // Rows without enemy numbers have nothing to compare a built ship with.
        if (!row.stats) continue;
        const ships::EnemyStats& stats = *row.stats;
        for (const std::string_view id : row.ids) {
            const auto built = ships::getShip(id);
            const ships::Ship& ship = *built;
            EXPECT_EQ(ship.functionName, id);
            EXPECT_EQ(ship.totalHitPoints, stats.hitPoints) << id;
            EXPECT_EQ(ship.currentHitPoints, stats.hitPoints) << id;
            EXPECT_EQ(ship.totalShieldPoints, stats.shieldPoints) << id;
            EXPECT_EQ(ship.shieldDamageReduction, stats.shieldDamageReduction) << id;
            EXPECT_EQ(ship.shieldRegen, stats.shieldRegen) << id;
            EXPECT_EQ(ship.defense, stats.defense) << id;
            EXPECT_EQ(ship.attackModifier, stats.attackModifier) << id;
            EXPECT_EQ(ship.rotateSpeed, stats.rotateSpeed) << id;
            // Speeds are drawn for each ship, so the row gives a range: 500 with a spread of 50
            // allows 450 to 550. The other numbers are taken over unchanged.
            EXPECT_LE(std::abs(ship.forwardSpeed - stats.forwardSpeed), stats.forwardSpeedSpread)
                << id;
            EXPECT_LE(std::abs(ship.strafeSpeed - stats.strafeSpeed), stats.strafeSpeedSpread)
                << id;
            // The draw yields whole numbers, also for a fractional bound.
            EXPECT_EQ(ship.forwardSpeed, std::round(ship.forwardSpeed)) << id;
            EXPECT_EQ(ship.startingRadiusMin, stats.startingRadiusMin) << id;
            EXPECT_EQ(ship.startingRadiusMax, stats.startingRadiusMax) << id;
            EXPECT_EQ(ship.width, row.family.width) << id;
            EXPECT_EQ(ship.height, row.family.height) << id;
            EXPECT_TRUE(ship.prop && ship.shockwaveProp && ship.explodeProp) << id;
            EXPECT_FALSE(ship.shieldHitProp->isVisible()) << id;
            EXPECT_TRUE(ship.ai && ship.attack) << id;
        }
    }
}

TEST_F(EnemyTypes, TwoFightersOfOneTypeDrawTheirOwnSpeeds) {
    std::set<double> speeds;
    // Twenty draws from the 101 whole speeds between 450 and 550; getting five different ones or
    // fewer is practically impossible, unless the speed were drawn once per type.
    for (int i = 0; i < 20; ++i) speeds.insert(ships::getShip(ships::LLAXON_FIGHTER)->forwardSpeed);
    EXPECT_GT(speeds.size(), 5u);
    EXPECT_GE(*speeds.begin(), 450);
    EXPECT_LE(*speeds.rbegin(), 550);
}

// The difference is taken without wrapping at 360. From 359 to 1 it is 358, so the turn is set
// anew although the two headings are 2 degrees apart, while from 3 to 1 it is 2 and the old turn
// stays.
TEST_F(EnemyTypes, LooseFacingComparesPlainNumbers) {
    const auto fighter = addEnemy(ships::PIRATE_FIGHTER);
    fighter->rotateAngle = 359;
    thinkWithPlayerAt(*fighter, 5000, 1);
    EXPECT_NEAR(*fighter->rotateAngle, 1, 1e-9) << "359 and 1 are more than 3 apart";
    fighter->rotateAngle = 3;
    thinkWithPlayerAt(*fighter, 5000, 1);
    EXPECT_EQ(*fighter->rotateAngle, 3) << "a turn under way within 3 degrees is kept";
}

// A pass starts at 3000 or nearer, on a course within 5 degrees of the player's bearing, and has a
// length drawn between 1800 and 2200. Until that length is flown, neither the player's place nor
// the bearing changes the course.
TEST_F(EnemyTypes, TheLlaxonFighterClosesInThenFliesPasses) {
    const auto fighter = addEnemy(ships::LLAXON_FIGHTER);
    fighter->setLoc(0, 0);
    thinkWithPlayerAt(*fighter, 3001, 90);
    EXPECT_FALSE(*fighter->inSweep);
    EXPECT_NEAR(fighter->moveAngle, 90, 1e-9);

    thinkWithPlayerAt(*fighter, 3000, 90);  // exactly 3000 starts a pass
    // Stops the test if no pass began, since the course and length read below belong to the pass.
    ASSERT_TRUE(*fighter->inSweep);
    EXPECT_LE(std::abs(fighter->moveAngle - 90), 5);
    EXPECT_EQ(*fighter->rotateAngle, fighter->moveAngle);
    EXPECT_GE(*fighter->sweetDistance, 1800);
    EXPECT_LE(*fighter->sweetDistance, 2200);
    const double passCourse = fighter->moveAngle;

    // One unit short of the drawn length, measured from (0, 0) where the pass began. The player is
    // now behind at 100, which would change the course if it were looked at.
    fighter->setLoc(0, *fighter->sweetDistance - 1);  // not yet the pass length
    thinkWithPlayerAt(*fighter, 100, 180);
    EXPECT_TRUE(*fighter->inSweep);
    EXPECT_EQ(fighter->moveAngle, passCourse) << "the pass keeps its course";
    // The pass headed along about 90 degrees, but this point lies off to the side on the x axis.
    // The pass still ends, because the straight distance counts and not the way along the course.
    fighter->setLoc(*fighter->sweetDistance, 0);  // measured straight from the start
    thinkWithPlayerAt(*fighter, 100, 180);
    EXPECT_FALSE(*fighter->inSweep);
}

// Beyond 1000 both course and nose point at the player. At 1000 the course stays at the last
// bearing, 45, while the nose goes on to 200.
TEST_F(EnemyTypes, ThePirateFighterChasesThenKeepsItsCourseWhileItsNoseFollows) {
    const auto fighter = addEnemy(ships::PIRATE_FIGHTER);
    thinkWithPlayerAt(*fighter, 1001, 45);
    EXPECT_NEAR(fighter->moveAngle, 45, 1e-9);
    thinkWithPlayerAt(*fighter, 1000, 200);
    EXPECT_NEAR(fighter->moveAngle, 45, 1e-9);
    EXPECT_NEAR(*fighter->rotateAngle, 200, 1e-9);
}

// Each type has a band between backOff and catchUp, both ends included. Beyond it the fighter
// approaches, within it it moves sideways, and nearer than backOff it retreats.
TEST_F(EnemyTypes, StandOffFightersStrafeInTheirBandAndBackOffInsideIt) {
    struct Case {
        std::string_view id;
        double catchUp, backOff;
    };
    for (const Case c : {Case{ships::PIRATE_MISSLE_FIGHTER, 3000, 2000},
                         Case{ships::TAKATAKA_FIGHTER, 1000, 200}}) {
        const auto fighter = addEnemy(c.id);
        thinkWithPlayerAt(*fighter, c.catchUp + 1, 10);
        EXPECT_FALSE(*fighter->strafe) << c.id;
        EXPECT_NEAR(fighter->moveAngle, 10, 1e-9) << c.id;

        thinkWithPlayerAt(*fighter, c.catchUp, 10);
        ASSERT_TRUE(*fighter->strafe) << c.id;
        const double side = fighter->moveAngle;
        // Sideways from a bearing of 10 is 10 + 90 = 100 or 10 - 90, which is 280; which one is
        // left to chance.
        EXPECT_TRUE(std::abs(side - 280) < 1e-9 || std::abs(side - 100) < 1e-9) << side;
        // The bearing changes from 10 to 50 here, so a side worked out afresh would be 140 or 320.
        // The nose does follow.
        thinkWithPlayerAt(*fighter, c.backOff, 50);  // still in the band: the side is held
        EXPECT_EQ(fighter->moveAngle, side) << c.id;
        EXPECT_NEAR(*fighter->rotateAngle, 50, 1e-9) << c.id;

        thinkWithPlayerAt(*fighter, c.backOff - 1, 10);
        EXPECT_FALSE(*fighter->strafe) << c.id;
        // The opposite of bearing 10 is 10 + 180 = 190.
        EXPECT_NEAR(fighter->moveAngle, 190, 1e-9) << "straight away from the player";
    }
}

TEST_F(EnemyTypes, TheStrafingSideIsDrawnAnewOnEachEntryIntoTheBand) {
    const auto fighter = addEnemy(ships::TAKATAKA_FIGHTER);
    std::set<double> sides;
    for (int i = 0; i < 20; ++i) {
        // 2000 is outside this type's band of 200 to 1000 and 500 inside, so each round is a new
        // entry and a new draw. In 20 rounds both sides are practically certain to turn up.
        thinkWithPlayerAt(*fighter, 2000, 0);
        thinkWithPlayerAt(*fighter, 500, 0);
        sides.insert(std::round(fighter->moveAngle));
    }
    EXPECT_EQ(sides, (std::set<double>{90, 270}));
}

// At 2 in 100, 2000 chances give about 40 backfires. The margin of 20 is around three times the
// usual scatter, so the test rarely fails by chance.
TEST_F(EnemyTypes, TheLlaxonWeaponBackfiresAboutTwiceInAHundredFiringChances) {
    int backfires = 0;
    int shots = 0;
    for (int i = 0; i < 2000; ++i) {
        // A new fighter for each chance, so that neither an earlier death nor the time of the last
        // shot affects the next one.
        const auto fighter = addEnemy(ships::LLAXON_FIGHTER);
        fighter->setLoc(0, 500);
        fighter->setRot(180);  // the player's ship lies ahead
        fighter->defense = -1000;  // a backfire always lands
        fighter->attack(1);
        backfires += fighter->dead;
        shots += int(fighter->shots->length());
        EXPECT_EQ(fighter->lastShotTime, 1);
        // The mark must not stay set after the attack, as it changes how a later death moves the
        // target.
        EXPECT_FALSE(fighter->backfire.value_or(false));
    }
    // A backfire takes the place of the shot: each chance ends in one or the other.
    EXPECT_EQ(backfires + shots, 2000);
    EXPECT_NEAR(backfires, 40, 20);
}

// Targets count from 1 and the vector from 0, so fighters[2] is enemy 3. Its death by the player
// moves the target from 1 to 2. Enemy 4 destroys itself while 2 is the target, so 2 stays. When
// enemy 2 then destroys itself, the search passes the dead 3 and 4 and wraps round to 1.
TEST_F(EnemyTypes, ALlaxonFighterMovesTheTargetOnUnlessItDestroyedItselfWhileNotTheTarget) {
    std::vector<std::shared_ptr<ships::Ship>> fighters;
    for (int i = 0; i < 4; ++i) fighters.push_back(addEnemy(ships::LLAXON_FIGHTER));
    ASSERT_EQ(theBattle().attackTarget, 1u);

    fighters[2]->die();  // destroyed by the player: the target moves on from the current one
    EXPECT_EQ(theBattle().attackTarget, 2u);

    fighters[3]->backfire = true;  // destroys itself while another is the target
    fighters[3]->die();
    EXPECT_EQ(theBattle().attackTarget, 2u);

    fighters[1]->backfire = true;  // destroys itself while it is the target
    fighters[1]->die();
    EXPECT_EQ(theBattle().attackTarget, 1u);

    fighters[0]->backfire = true;
    fighters[0]->die();
    // The last one also dies as the target, with no live enemy left to move on to.
    EXPECT_FALSE(theBattle().hasLiveTargetableEnemy());
    EXPECT_EQ(countSound("explode"), 4);
}

TEST_F(EnemyTypes, DestroyersListTheirTurretsRightAfterThemselves) {
    struct Case {
        std::string_view parent;
        std::vector<std::string> turrets;
    };
    const Case cases[] = {
        {ships::LLAXON_DESTROYER, {"llaxonDestroyerTurretR", "llaxonDestroyerTurretL"}},
        {ships::PIRATE_DESTROYER,
         {"pirateDestroyerTurretTr", "pirateDestroyerTurretTl", "pirateDestroyerTurretMr",
          "pirateDestroyerTurretMl", "pirateDestroyerTurretBr", "pirateDestroyerTurretBl"}},
        {ships::HUMAN_DESTROYER,
         {"humanDestroyerFrontTurret", "humanDestroyerRearTurretL", "humanDestroyerRearTurretR",
          "humanDestroyerGunTurretTl", "humanDestroyerGunTurretTr", "humanDestroyerGunTurretMl",
          "humanDestroyerGunTurretMr", "humanDestroyerGunTurretBl", "humanDestroyerGunTurretBr"}},
    };
    for (const Case& c : cases) {
        // A new battle for each parent keeps its list starting at 1 with that parent. The player's
        // ship has to be put into it again.
        battle::currentBattle = battle::getBattle();
        theBattle().pcShip = pcShip;
        const auto parent = addEnemy(c.parent);
        std::vector<std::string> expected = {std::string(c.parent)};
        expected.insert(expected.end(), c.turrets.begin(), c.turrets.end());
        EXPECT_EQ(enemyIds(), expected);
        // The parent in first place cannot be targeted, so the target falls on the enemy behind
        // it.
        EXPECT_EQ(theBattle().attackTarget, 2u) << "the first turret is the first target";
        EXPECT_EQ(theBattle().enemyCount(c.parent), 1);
        for (std::size_t i = 2; i <= theBattle().enemies.length(); ++i) {
            const auto& turret = theBattle().enemies[i];
            EXPECT_EQ(turret->parent, parent);
            EXPECT_TRUE(turret->isChild && turret->isTargettable);
            EXPECT_FALSE(turret->hasIcon || turret->hasExhaust);
            // A turret has no speed of its own, because its place is worked out from the hull.
            EXPECT_EQ(turret->forwardSpeed, 0);
            EXPECT_EQ(turret->strafeSpeed, 0);
        }
    }
}

// The offset (0, 1600) is turned with the hull. At 180 degrees it becomes (0, -1600), which from a
// hull at (1000, 1000) gives (1000, -600); at 90 degrees it becomes (-1600, 0) and gives (-600,
// 1000).
TEST_F(EnemyTypes, TurretsRideOnTheHullAndAimOnTheirOwn) {
    const auto parent = addEnemy(ships::HUMAN_DESTROYER);
    const auto front = theBattle().enemies[2];  // (0, 1600)
    parent->setLoc(1000, 1000);
    parent->setRot(180);
    // Copies the hull's heading once, at the start; later turns of the hull move the turret but
    // leave its heading alone.
    front->setStartingPosition();
    EXPECT_NEAR(front->getLoc().x, 1000, 1e-9);
    EXPECT_NEAR(front->getLoc().y, 1000 - 1600, 1e-9) << "mirrored with the hull";
    EXPECT_EQ(front->getRot(), 180);

    parent->setRot(90);
    thinkWithPlayerAt(*front, 5000, 30);
    EXPECT_NEAR(front->getLoc().x, 1000 - 1600, 1e-9);
    EXPECT_NEAR(front->getLoc().y, 1000, 1e-9);
    EXPECT_EQ(front->getRot(), 180) << "the hull's turn carries it but does not turn it";
    // The turret has chosen a heading to turn to by itself, which the ant turrets further down do
    // not.
    ASSERT_TRUE(front->rotateAngle);
}

TEST_F(EnemyTypes, TheDestroyerPatternChargesFromAfarAndSlowsUpClose) {
    const auto parent = addEnemy(ships::LLAXON_DESTROYER);
    // Kept because the speed is drawn when the ship is built and cannot be written as a fixed
    // number.
    const double startSpeed = parent->forwardSpeed;
    parent->setRot(0);
    thinkWithPlayerAt(*parent, 8000, 90);
    EXPECT_EQ(parent->forwardSpeed, startSpeed) << "exactly 8000 does not charge";
    EXPECT_EQ(parent->moveAngle, 0);
    thinkWithPlayerAt(*parent, 8001, 90);
    EXPECT_EQ(parent->forwardSpeed, 3000);
    EXPECT_NEAR(parent->moveAngle, 90, 1e-9);
    // Between 2000 and 8000 the speed is left as it was, so the destroyer still has its charging
    // speed here. One unit nearer it drops to 200.
    thinkWithPlayerAt(*parent, 2000, 90);
    EXPECT_EQ(parent->forwardSpeed, 3000) << "exactly 2000 changes nothing";
    thinkWithPlayerAt(*parent, 1999, 90);
    EXPECT_EQ(parent->forwardSpeed, 200);

    // Setting the flag marks the turrets as gone without the effects and the change of target that
    // die brings.
    for (std::size_t i = 2; i <= theBattle().enemies.length(); ++i) {
        theBattle().enemies[i]->dead = true;
    }
    // Heading and bearing are set apart, 30 and 90, to show that leaving follows the ship's own
    // heading. It does so even at 500, where the speed would otherwise be 200.
    parent->setRot(30);
    thinkWithPlayerAt(*parent, 500, 90);
    EXPECT_EQ(parent->forwardSpeed, 3000) << "leaves once no targetable enemy is left";
    EXPECT_EQ(parent->moveAngle, 30);
}

// What counts is any live enemy that can be targeted, not the destroyer's own turrets. The list
// holds the destroyer at 1, its two turrets at 2 and 3 and the fighter at 4, so the destroyer
// stays until 4 is dead too.
TEST_F(EnemyTypes, ADestroyerWithoutTurretsKeepsItsPatternWhileAnyTargetableEnemyLives) {
    const auto parent = addEnemy(ships::LLAXON_DESTROYER);
    addEnemy(ships::LLAXON_FIGHTER);
    theBattle().enemies[2]->dead = true;
    theBattle().enemies[3]->dead = true;
    parent->setRot(30);
    thinkWithPlayerAt(*parent, 9000, 90);
    EXPECT_NEAR(parent->moveAngle, 90, 1e-9) << "charges the player, does not leave";
    theBattle().enemies[4]->dead = true;
    thinkWithPlayerAt(*parent, 9000, 90);
    EXPECT_EQ(parent->moveAngle, 30);
}

// Each hive puts 10 turrets on 25 cells. If the cells are equally likely, one given cell stays
// empty in all 30 hives with a chance of 0.6 to the power of 30, about 2 in ten million, so
// together they should fill the grid.
TEST_F(EnemyTypes, TheAntHiveSpreadsItsTurretsOverDistinctCellsOfItsGrid) {
    std::set<std::pair<double, double>> everTaken;
    for (int attempt = 0; attempt < 30; ++attempt) {
        battle::currentBattle = battle::getBattle();
        theBattle().pcShip = pcShip;
        addEnemy(ships::ANT_HIVE);
        // The hive itself and its ten turrets; the loop below reads up to index 11.
        ASSERT_EQ(theBattle().enemies.length(), 11u);
        std::set<std::pair<double, double>> taken;
        for (std::size_t i = 2; i <= 11; ++i) {
            const auto& turret = theBattle().enemies[i];
            EXPECT_EQ(turret->functionName, "antHiveTurret" + std::to_string(i - 1));
            taken.insert({turret->xOffset, turret->yOffset});
            // The turrets start with empty shields although they can hold 10, unlike the ships
            // built from the catalogue's rows, which these checks do not cover.
            EXPECT_EQ(turret->currentShieldPoints, 0);
            EXPECT_EQ(turret->totalShieldPoints, 10);
        }
        // The set drops repeated pairs, so a size of 10 means that no two turrets share a cell.
        EXPECT_EQ(taken.size(), 10u);
        everTaken.insert(taken.begin(), taken.end());
    }
    EXPECT_EQ(everTaken.size(), 25u);
    EXPECT_TRUE(everTaken.contains({0, 0}));
    EXPECT_TRUE(everTaken.contains({-1600, 1600}));
}

// At 2500 the hive stands still and spins, beyond 10000 it follows the player, and at 8000 it
// keeps the speed and course it had. With its turrets dead it leaves at 3000 along its heading of
// 40, whatever the bearing.
TEST_F(EnemyTypes, TheAntHiveSpinsRestsFollowsAndLeaves) {
    const auto hive = addEnemy(ships::ANT_HIVE);
    hive->setRot(40);
    thinkWithPlayerAt(*hive, 2500, 0);
    EXPECT_EQ(hive->forwardSpeed, 0);
    EXPECT_EQ(hive->strafeSpeed, 0);
    // 5 degrees on from the present heading of 40, which keeps the hive turning as long as this is
    // set anew.
    EXPECT_EQ(*hive->rotateAngle, 45);
    thinkWithPlayerAt(*hive, 10001, 200);
    EXPECT_EQ(hive->forwardSpeed, 300);
    EXPECT_EQ(hive->strafeSpeed, 300);
    EXPECT_NEAR(hive->moveAngle, 200, 1e-9);
    thinkWithPlayerAt(*hive, 8000, 10);
    EXPECT_NEAR(hive->moveAngle, 200, 1e-9) << "coasting keeps its course";
    EXPECT_EQ(hive->forwardSpeed, 300);

    for (std::size_t i = 2; i <= 11; ++i) theBattle().enemies[i]->dead = true;
    thinkWithPlayerAt(*hive, 8000, 10);
    EXPECT_EQ(hive->forwardSpeed, 3000);
    EXPECT_EQ(hive->moveAngle, 40);
}

// An ant turret takes over the hive's heading and sets no turn of its own, so its weapon has to
// cover nearly the full circle.
TEST_F(EnemyTypes, AntTurretsTurnWithTheHiveAndSpitVenomAlmostAllRound) {
    const auto hive = addEnemy(ships::ANT_HIVE);
    hive->setLoc(0, 0);
    hive->setRot(90);
    const auto& turret = theBattle().enemies[2];
    thinkWithPlayerAt(*turret, 1000, 0);
    EXPECT_EQ(turret->getRot(), 90);
    EXPECT_FALSE(turret->rotateAngle);
    // The hive stands at (0, 0) and turning does not change a distance, so the length of the
    // offset is enough to check the place.
    const double r = std::hypot(turret->xOffset, turret->yOffset);
    EXPECT_NEAR(std::hypot(turret->getLoc().x, turret->getLoc().y), r, 1e-9);

    struct Case {
        double bearingFromHeading;
        bool fires;
    };
    // Only bearings strictly between 1 degree clockwise of the heading and the heading miss.
    for (const Case c : {Case{0, true}, Case{180, true}, Case{359, true}, Case{359.5, false}}) {
        // Puts the last shot 110 s before the attack at time 10, so the wait between shots does
        // not decide the outcome.
        turret->lastShotTime = -100;
        // Starts from an empty list, or the venom of the earlier cases would be counted.
        turret->shots = util::getLinkedList<ships::Shot>();
        const engine::Vec2 at = turret->getLoc();
        // The bearings of the cases are relative, and 90 is the heading taken over from the hive.
        // Case 180 thus puts the player at 270, right behind.
        const util::Point offset = util::polarToCartesian(3000, 90 + c.bearingFromHeading);
        pcShip->setLoc(at.x + offset.x, at.y + offset.y);
        turret->attack(10);
        EXPECT_EQ(turret->shots->length(), c.fires ? 1u : 0u) << c.bearingFromHeading;
    }
}

}  // namespace
}  // namespace combat
