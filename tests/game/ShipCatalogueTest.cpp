// The ship and weapon catalogue: sizes that keep their frames' aspect, the larger side of every
// family, the player's ship built from the loadout, and every enemy weapon and turret kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "atlases.h"
#include "battle/ship.h"
#include "battle/shipPictures.h"
#include "battle/ships.h"
#include "battle/ships/pcShip.h"
#include "engine/Prop.h"
#include "gameState.h"
#include "support/newGame.h"

namespace {

// One side of a family follows from the other through the frame's pixels. A fighter 100 wide with
// a 304 x 572 frame is 100 * 572 / 304 = 188.1579 high; the player's ship goes the other way, from
// its height of 400 to a width of 400 * 199 / 485 = 164.1237.
TEST(ShipCatalogue, SizesKeepTheirBodyFramesAspect) {
    struct Case {
        std::string_view ship;
        double width, height;     // world units
        double frameW, frameH;    // the body frame's pixels
    };
    // Turret kinds that share one family among several ids are sampled here by a single id. The
    // full id lists are checked in the last test.
    const Case cases[] = {
        {ships::PC_SHIP, 164.1237, 400, 199, 485},
        {ships::LLAXON_FIGHTER, 100, 188.1579, 304, 572},
        {ships::LLAXON_DESTROYER, 3000, 3174, 500, 529},
        {ships::LLAXON_DESTROYER_TURRET_L, 300, 670.3911, 179, 400},
        {ships::PIRATE_FIGHTER, 100, 212.7660, 141, 300},
        {ships::PIRATE_MISSLE_FIGHTER, 300, 389.4915, 295, 383},
        {ships::PIRATE_DESTROYER, 4000, 6490, 400, 649},
        {ships::PIRATE_DESTROYER_TURRET_BL, 500, 547.4453, 137, 150},
        {ships::TAKATAKA_FIGHTER, 400, 161, 400, 161},
        {ships::TAKATAKA_LARGE_FIGHTER, 700, 395.5774, 407, 230},
        {ships::ANT_HIVE, 7000, 7042.2535, 497, 500},
        {ships::ANT_HIVE_TURRET_7, 500, 500, 200, 200},
        {ships::HUMAN_DESTROYER, 6000, 4578.4615, 650, 496},
        {ships::HUMAN_DESTROYER_FRONT_TURRET, 700, 853.6585, 123, 150},
        {ships::HUMAN_DESTROYER_REAR_TURRET_R, 450, 548.7805, 123, 150},
        {ships::HUMAN_DESTROYER_GUN_TURRET_MR, 300, 365.8537, 123, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ship);
        const ships::ShipFamily* family = ships::shipFamily(c.ship);
        // A failed ASSERT leaves the whole test, not just this case, because the pointer is read
        // right below.
        ASSERT_NE(family, nullptr);
        // The table's sizes are rounded to four decimals, so half of the last place is the widest
        // error allowed.
        EXPECT_NEAR(family->width, c.width, 5e-5);
        EXPECT_NEAR(family->height, c.height, 5e-5);
        // This works on the family's own numbers and is far stricter than the size checks. A
        // height stored as the rounded 188.1579 would pass above but fail here, so the catalogue
        // has to keep the side at full precision.
        EXPECT_NEAR(family->width / family->height, c.frameW / c.frameH, 1e-12);
        EXPECT_NEAR(ships::getShipMaxSize(c.ship), std::max(c.width, c.height), 5e-5);
    }
}

TEST(ShipCatalogue, EveryIdHasAFamilyAndOthersHaveNone) {
    // Goes through the turret ids one by one, because each has to lead to the shared family, not
    // only the one that stands first in its row.
    for (const std::string_view turret : ships::ANT_HIVE_TURRETS)
        EXPECT_DOUBLE_EQ(ships::getShipMaxSize(turret), 500) << turret;
    EXPECT_DOUBLE_EQ(ships::getShipMaxSize(ships::TAKATAKA_FIGHTER), 400);  // wider than long
    EXPECT_DOUBLE_EQ(ships::getShipMaxSize(ships::PC_SHIP), 400);
    // A name without a family gives size 0 rather than an error. ANT_VENOM is the id of a weapon,
    // so it has no size either.
    EXPECT_DOUBLE_EQ(ships::getShipMaxSize("antHiveTurret11"), 0);
    EXPECT_DOUBLE_EQ(ships::getShipMaxSize(ships::ANT_VENOM), 0);
    // The family lookup answers an unknown id with null, so its callers must test the pointer,
    // while the size lookup above can be used directly.
    EXPECT_EQ(ships::shipFamily(""), nullptr);
}

// The enemy types are the rows drawn from an animated picture: each has the icon of its id, and
// there are as many as the pictures table has animated pictures.
TEST(ShipCatalogue, OnlyTheEnemyTypesHaveIcons) {
    std::size_t withIcons = 0;
    for (const ships::ShipTypeRow& row : ships::shipCatalogue()) {
        // front() needs a non-empty list, so every catalogue row must hold at least one id.
        const std::string_view id = row.ids.front();
        SCOPED_TRACE(id);
        // The player's row is named apart from the flag, so it lands in the branch without an icon
        // even if its picture is animated.
        if (row.family.animated && id != ships::PC_SHIP) {
            // The icon's name is built from one id, which is why such a row may not be shared by
            // several.
            EXPECT_EQ(row.ids.size(), 1u);
            // The id is turned into a std::string first because a string_view cannot be joined to
            // a literal with +. Changing an id therefore means changing the icon's name as well.
            EXPECT_EQ(row.family.icon, std::string(id) + "Icon.png");
            ++withIcons;
        } else {
            EXPECT_TRUE(row.family.icon.empty());
        }
    }
    // count_if returns a signed number, so the cast keeps both sides of the comparison the same
    // type. An animated picture without a row would leave withIcons short; the next test makes
    // sure that no picture is drawn by two rows.
    EXPECT_EQ(withIcons, std::size_t(std::ranges::count_if(shipPictures::ENEMY_PICTURES,
                                                           &shipPictures::ShipPicture::animated)));
    // The same rule seen through the lookup by id, for the player's ship and two turrets.
    for (const std::string_view id : {ships::PC_SHIP, ships::ANT_HIVE_TURRET_1,
                                      ships::HUMAN_DESTROYER_GUN_TURRET_TL})
        EXPECT_TRUE(ships::shipFamily(id)->icon.empty()) << id;
}

// The asset generator draws the enemy frames from the pictures table: each picture is the
// family of exactly one row, and every enemy row draws one of them from the picture's pack.
TEST(ShipCatalogue, EveryEnemyRowDrawsOneOfThePicturesTheGeneratorDraws) {
    // This loop goes from picture to row and the one below from row to picture. Both are needed:
    // the first finds a picture that is never drawn, the second a row whose frame is not in the
    // table.
    for (const shipPictures::ShipPicture& picture : shipPictures::ENEMY_PICTURES) {
        SCOPED_TRACE(picture.frame);
        // Counting instead of searching makes two rows with the same frame fail just as a missing
        // row does.
        const auto drawn = std::ranges::count_if(ships::shipCatalogue(), [&](const auto& row) {
            return row.family.frame == picture.frame;
        });
        EXPECT_EQ(drawn, 1);
    }
    for (const ships::ShipTypeRow& row : ships::shipCatalogue()) {
        if (row.ids.front() == ships::PC_SHIP) continue;
        SCOPED_TRACE(row.ids.front());
        // Searches by the frame member alone. The ASSERT after it must come before the checks,
        // since the end iterator may not be dereferenced.
        const auto picture = std::ranges::find(shipPictures::ENEMY_PICTURES, row.family.frame,
                                               &shipPictures::ShipPicture::frame);
        ASSERT_NE(picture, std::end(shipPictures::ENEMY_PICTURES));
        EXPECT_EQ(row.family.pack, picture->pack);
        // Deck and names are compared by address, so the row must point into the atlas itself; an
        // equal copy would fail. It follows that atlas() has to return the same object on each
        // call for a pack.
        EXPECT_EQ(row.family.deck, &atlas(picture->pack).deck);
        EXPECT_EQ(row.family.names, &atlas(picture->pack).names);
        EXPECT_EQ(row.family.animated, picture->animated);
        EXPECT_EQ(row.family.icon, picture->icon);
    }
}

TEST(PlayerWeapons, PerShotDamageRangeArcSpeedAndSound) {
    struct Case {
        std::string_view weapon;
        // An arc runs upwards from arcStart to arcEnd and may pass 360, so a start larger than the
        // end is not a mix-up: 350 to 10 spans 20 degrees, and 260 to 100 spans 200.
        double damageMin, damageMax, period, range, arcStart, arcEnd, speed;
        std::string_view sound;
    };
    // The rows come in three groups of torpedo, beam and gun. Within a kind, the least damage of a
    // group equals the most of the group before, as in 20 to 40, 40 to 60 and 60 to 80 for the
    // guns. The thirds are written with 500.0 because 500 / 3 would be cut to 166.
    const Case cases[] = {
        {ships::NUCLEAR_TORPEDOES, 500.0 / 3, 1000.0 / 3, 5, 3000, 350, 10, 500, "missle"},
        {ships::LASER_BEAM, 100, 200, 2, 2000, 330, 30, 1000, "beam"},
        {ships::MINI_GUN, 20, 40, 0.2, 1000, 260, 100, 1000, "cannon"},
        {ships::FISSION_TORPEDOES, 1000.0 / 3, 500, 5, 3000, 350, 10, 700, "missle"},
        {ships::ION_BEAM, 200, 300, 2, 2000, 330, 30, 1000, "beam"},
        {ships::MASS_DRIVER, 40, 60, 0.2, 1000, 300, 60, 1000, "cannon"},
        {ships::ANTI_MATTER_TORPEDOES, 500, 2000.0 / 3, 5, 3000, 350, 10, 900, "missle"},
        {ships::PLASMA_CANNON, 300, 400, 2, 2000, 330, 30, 1000, "plasma"},
        {ships::COIL_GUN, 60, 80, 0.2, 1000, 300, 60, 1000, "cannon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        const ships::Weapon* weapon = ships::playerWeapon(c.weapon);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->id, c.weapon);
        // Damage comes from a method and may carry rounding from its arithmetic, hence a
        // tolerance; the plain fields below need only the usual double comparison.
        EXPECT_NEAR(weapon->damageMin(), c.damageMin, 1e-9);
        EXPECT_NEAR(weapon->damageMax(), c.damageMax, 1e-9);
        // rateOfFire is a period and not shots per unit of time: the mini gun's 0.2 fires more
        // often than the torpedoes' 5.
        EXPECT_DOUBLE_EQ(weapon->rateOfFire, c.period);
        EXPECT_DOUBLE_EQ(weapon->range, c.range);
        EXPECT_DOUBLE_EQ(weapon->arcStart, c.arcStart);
        EXPECT_DOUBLE_EQ(weapon->arcEnd, c.arcEnd);
        EXPECT_DOUBLE_EQ(weapon->shotSpeed, c.speed);
        EXPECT_EQ(weapon->attackSound, c.sound);
    }
    // Only the player's weapons are found here. An enemy weapon's id and the name of another piece
    // of equipment both give null.
    EXPECT_EQ(ships::playerWeapon(ships::ANT_VENOM), nullptr);
    EXPECT_EQ(ships::playerWeapon("enginesLevel1"), nullptr);
}

// pcShip() builds from the loadout in the global gameState, so a new game is seeded before each
// test. Without that, the levels and armour set by one test would carry over into the next.
class PlayerShip : public ::testing::Test {
protected:
    void SetUp() override { testing_support::seedNewGame(); }
    // Fills the caller's ship in place and returns that same object, so the reference is good only
    // as long as the caller's ship lives.
    static ships::Ship& build(ships::Ship& ship) {
        ships::pcShip(ship);
        return ship;
    }
};

TEST_F(PlayerShip, NewGameLoadout) {
    ships::Ship ship;
    build(ship);
    EXPECT_EQ(ship.functionName, "pcShip");
    EXPECT_DOUBLE_EQ(ship.width, ships::PC_SHIP_WIDTH);
    EXPECT_DOUBLE_EQ(ship.height, 400);
    // Hull and shields start full: the current points must equal the totals.
    EXPECT_DOUBLE_EQ(ship.totalHitPoints, 1000);
    EXPECT_DOUBLE_EQ(ship.currentHitPoints, 1000);
    EXPECT_DOUBLE_EQ(ship.totalShieldPoints, 400);
    EXPECT_DOUBLE_EQ(ship.currentShieldPoints, 400);
    EXPECT_DOUBLE_EQ(ship.shieldDamageReduction, 200);
    EXPECT_DOUBLE_EQ(ship.shieldRegen, 400);
    EXPECT_DOUBLE_EQ(ship.attackModifier, 0);
    EXPECT_DOUBLE_EQ(ship.defense, 50);
    EXPECT_DOUBLE_EQ(ship.forwardSpeed, 400);
    EXPECT_DOUBLE_EQ(ship.strafeSpeed, 200);
    EXPECT_DOUBLE_EQ(ship.rotateSpeed, 1);
    // Base flags stay: targetable, with exhaust, without children, and no AI.
    EXPECT_TRUE(ship.isTargettable);
    EXPECT_TRUE(ship.hasExhaust);
    EXPECT_FALSE(ship.hasChildren);
    EXPECT_FALSE(ship.ai);
    // Unlike ai, attack holds a value after the build.
    EXPECT_TRUE(ship.attack);
}

TEST_F(PlayerShip, EquipmentLevelsAndTheArmour) {
    // The columns after the three names are what each level gives. Shield points double from level
    // to level, 400, 800, 1600; the reduction is half of them and the regeneration equal to them.
    // Attack rises by 30, defense by 20, both speeds by 200 and turning by 0.5.
    struct Case {
        const char* shields;
        const char* computer;
        const char* engines;
        double shieldTotal, reduction, regen, attack, defense, forward, strafe, turn;
    };
    const Case cases[] = {
        {"shieldsLevel2", "computerLevel2", "enginesLevel2", 800, 400, 800, 30, 70, 600, 400, 1.5},
        {"shieldsLevel3", "computerLevel3", "enginesLevel3", 1600, 800, 1600, 60, 90, 800, 600, 2},
        // Anything but levels 1 and 2 counts as level 3.
        {"", "computerLevel9", "bogus", 1600, 800, 1600, 60, 90, 800, 600, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shields);
        // The loadout has to be in place before build(), which reads it.
        gameState.pcShipEquippedShields = c.shields;
        gameState.pcShipEquippedComputer = c.computer;
        gameState.pcShipEquippedEngines = c.engines;
        // 900 differs from the 1000 of a new game, so a hull figure that ignored this field would
        // fail. It is the same in every case because the hull does not depend on the three levels.
        gameState.shipTotalArmor = 900;
        ships::Ship ship;
        build(ship);
        EXPECT_DOUBLE_EQ(ship.totalHitPoints, 900);
        EXPECT_DOUBLE_EQ(ship.totalShieldPoints, c.shieldTotal);
        EXPECT_DOUBLE_EQ(ship.currentShieldPoints, c.shieldTotal);
        EXPECT_DOUBLE_EQ(ship.shieldDamageReduction, c.reduction);
        EXPECT_DOUBLE_EQ(ship.shieldRegen, c.regen);
        EXPECT_DOUBLE_EQ(ship.attackModifier, c.attack);
        EXPECT_DOUBLE_EQ(ship.defense, c.defense);
        EXPECT_DOUBLE_EQ(ship.forwardSpeed, c.forward);
        EXPECT_DOUBLE_EQ(ship.strafeSpeed, c.strafe);
        EXPECT_DOUBLE_EQ(ship.rotateSpeed, c.turn);
    }
}

TEST_F(PlayerShip, DestructionAddsNothing) {
    ships::Ship ship;
    build(ship);
    // The ship needs a prop of its own here, as the checks after die() read its visibility.
    ship.prop = std::make_shared<engine::Prop>();
    ship.dead = true;
    // The player's ship is already marked dead when die() runs. The call must leave the flag set
    // and the prop showing, and must create neither a shockwave nor an explosion.
    ship.die();
    EXPECT_TRUE(ship.dead);
    EXPECT_TRUE(ship.prop->isVisible());
    EXPECT_EQ(ship.shockwaveProp, nullptr);
    EXPECT_EQ(ship.explodeProp, nullptr);
}

// The enemy weapons as the battles fix them.
TEST(ShipCatalogue, EveryEnemyWeaponRowHoldsItsNumbers) {
    // Holds a whole expected Weapon, so a case reads like a catalogue row. Designated initialisers
    // must follow the order in which Weapon declares its fields.
    struct Case {
        std::string_view ship;
        ships::Weapon weapon;
    };
    using namespace ships;
    // A weapon's id need not be its ship's id, nor does it settle the numbers. PIRATE_DESTROYER
    // appears with three turret kinds, with periods of 1, 0.5 and 2 and different arcs or ranges,
    // so the numbers must be looked up through the ship's row.
    const Case cases[] = {
        {LLAXON_FIGHTER,
         {.id = LLAXON_FIGHTER, .rateOfFire = 0.2, .damagePerSecondMin = 100,
          .damagePerSecondMax = 130, .range = 1000, .arcStart = 340, .arcEnd = 20,
          .shotSpeed = 2000, .attackSound = "llaxonFighter"}},
        {LLAXON_DESTROYER_TURRET_R,
         {.id = PIRATE_DESTROYER, .rateOfFire = 1, .damagePerSecondMin = 70,
          .damagePerSecondMax = 90, .range = 4000, .arcStart = 350, .arcEnd = 10,
          .shotSpeed = 1000, .attackSound = "llaxonFighter"}},
        {PIRATE_FIGHTER,
         {.id = PIRATE_FIGHTER, .rateOfFire = 0.4, .damagePerSecondMin = 30,
          .damagePerSecondMax = 80, .range = 1000, .arcStart = 300, .arcEnd = 60,
          .shotSpeed = 1000, .attackSound = "cannon"}},
        {PIRATE_MISSLE_FIGHTER,
         {.id = PIRATE_MISSLE_FIGHTER, .rateOfFire = 3, .damagePerSecondMin = 50,
          .damagePerSecondMax = 100, .range = 3000, .arcStart = 350, .arcEnd = 10,
          .shotSpeed = 500, .attackSound = "missle"}},
        {PIRATE_DESTROYER_TURRET_TR,
         {.id = PIRATE_DESTROYER, .rateOfFire = 0.5, .damagePerSecondMin = 10,
          .damagePerSecondMax = 20, .range = 4000, .arcStart = 340, .arcEnd = 20,
          .shotSpeed = 2000, .attackSound = "llaxonFighter"}},
        {TAKATAKA_FIGHTER,
         {.id = TAKATAKA_FIGHTER, .rateOfFire = 0.5, .damagePerSecondMin = 50,
          .damagePerSecondMax = 100, .range = 1000, .arcStart = 300, .arcEnd = 60,
          .shotSpeed = 1000, .attackSound = "llaxonFighter"}},
        {TAKATAKA_LARGE_FIGHTER,
         {.id = TAKATAKA_LARGE_FIGHTER, .rateOfFire = 10, .damagePerSecondMin = 80,
          .damagePerSecondMax = 100, .range = 10000, .arcStart = 350, .arcEnd = 10,
          .shotSpeed = 500, .attackSound = "plasma"}},
        {ANT_HIVE_TURRET_1,
         {.id = ANT_VENOM, .rateOfFire = 1.5, .damagePerSecondMin = 5, .damagePerSecondMax = 10,
          .range = 4000, .arcStart = 0, .arcEnd = 359, .shotSpeed = 2000,
          .attackSound = "llaxonFighter"}},
        {HUMAN_DESTROYER_FRONT_TURRET,
         {.id = HUMAN_DESTROYER_FRONT, .rateOfFire = 3, .damagePerSecondMin = 200,
          .damagePerSecondMax = 300, .range = 10000, .arcStart = 350, .arcEnd = 10,
          .shotSpeed = 400, .attackSound = "plasma"}},
        {HUMAN_DESTROYER_REAR_TURRET_L,
         {.id = HUMAN_DESTROYER_REAR, .rateOfFire = 3, .damagePerSecondMin = 100,
          .damagePerSecondMax = 200, .range = 10000, .arcStart = 350, .arcEnd = 10,
          .shotSpeed = 600, .attackSound = "plasma"}},
        {HUMAN_DESTROYER_GUN_TURRET_TL,
         {.id = PIRATE_DESTROYER, .rateOfFire = 2, .damagePerSecondMin = 10,
          .damagePerSecondMax = 20, .range = 10000, .arcStart = 350, .arcEnd = 10,
          .shotSpeed = 2000, .attackSound = "llaxonFighter"}},
    };
    for (const Case& c : cases) {
        const ShipTypeRow* row = shipTypeRow(c.ship);
        // Both the row and its weapon can be absent, and the test order matters: row is checked
        // before row->weapon is read. The weapon is dereferenced on the next line.
        ASSERT_TRUE(row && row->weapon) << c.ship;
        const Weapon& weapon = *row->weapon;
        EXPECT_EQ(weapon.id, c.weapon.id) << c.ship;
        // Exact comparison is enough in this test, because both sides are stored numbers and no
        // arithmetic lies between them.
        EXPECT_EQ(weapon.rateOfFire, c.weapon.rateOfFire) << c.ship;
        EXPECT_EQ(weapon.damagePerSecondMin, c.weapon.damagePerSecondMin) << c.ship;
        EXPECT_EQ(weapon.damagePerSecondMax, c.weapon.damagePerSecondMax) << c.ship;
        EXPECT_EQ(weapon.range, c.weapon.range) << c.ship;
        EXPECT_EQ(weapon.arcStart, c.weapon.arcStart) << c.ship;
        EXPECT_EQ(weapon.arcEnd, c.weapon.arcEnd) << c.ship;
        EXPECT_EQ(weapon.shotSpeed, c.weapon.shotSpeed) << c.ship;
        EXPECT_EQ(weapon.attackSound, c.weapon.attackSound) << c.ship;
    }
}

// Every turret kind's numbers as the battles fix them, and the same row for every id of a kind.
TEST(ShipCatalogue, EveryTurretKindHoldsItsNumbers) {
    struct Case {
        // Holds all ids of the kind in catalogue order, in the same type as the row's own list so
        // that the two can be compared directly.
        std::vector<std::string_view> ids;
        double rotate, hull, shields, reduction, regen, defense, attack;
    };
    using namespace ships;
    // Values follow the field order, with defense before attack. The last row reads as turning 1,
    // hull 400, shields 200, reduction 100, regeneration 200, defense 40 and attack 80.
    const Case cases[] = {
        {{LLAXON_DESTROYER_TURRET_R, LLAXON_DESTROYER_TURRET_L}, 0.4, 300, 200, 200, 200, 40, 40},
        {{PIRATE_DESTROYER_TURRET_TR, PIRATE_DESTROYER_TURRET_TL, PIRATE_DESTROYER_TURRET_MR,
          PIRATE_DESTROYER_TURRET_ML, PIRATE_DESTROYER_TURRET_BR, PIRATE_DESTROYER_TURRET_BL},
         0.4, 100, 100, 100, 100, 20, 60},
        {{ANT_HIVE_TURRETS.begin(), ANT_HIVE_TURRETS.end()}, 0.4, 100, 10, 0, 0, 20, 60},
        {{HUMAN_DESTROYER_FRONT_TURRET}, 0.3, 1000, 500, 300, 500, 40, 100},
        {{HUMAN_DESTROYER_REAR_TURRET_L, HUMAN_DESTROYER_REAR_TURRET_R}, 0.3, 600, 300, 200, 300,
         40, 100},
        {{HUMAN_DESTROYER_GUN_TURRET_TL, HUMAN_DESTROYER_GUN_TURRET_TR,
          HUMAN_DESTROYER_GUN_TURRET_ML, HUMAN_DESTROYER_GUN_TURRET_MR,
          HUMAN_DESTROYER_GUN_TURRET_BL, HUMAN_DESTROYER_GUN_TURRET_BR},
         1, 400, 200, 100, 200, 40, 80},
    };
    for (const Case& c : cases) {
        // Only the first id is looked up; the others are covered by comparing the lists.
        const ShipTypeRow* row = shipTypeRow(c.ids.front());
        ASSERT_TRUE(row && row->stats) << c.ids.front();
        // Vectors are equal only with the same elements in the same order, so adding, dropping or
        // reordering an id in the catalogue needs the same change here.
        EXPECT_EQ(row->ids, c.ids);
        const EnemyStats& stats = *row->stats;
        EXPECT_EQ(stats.rotateSpeed, c.rotate) << c.ids.front();
        EXPECT_EQ(stats.hitPoints, c.hull) << c.ids.front();
        EXPECT_EQ(stats.shieldPoints, c.shields) << c.ids.front();
        EXPECT_EQ(stats.shieldDamageReduction, c.reduction) << c.ids.front();
        EXPECT_EQ(stats.shieldRegen, c.regen) << c.ids.front();
        EXPECT_EQ(stats.defense, c.defense) << c.ids.front();
        EXPECT_EQ(stats.attackModifier, c.attack) << c.ids.front();
        // A turret never moves by itself.
        EXPECT_EQ(stats.forwardSpeed, 0) << c.ids.front();
        EXPECT_EQ(stats.strafeSpeed, 0) << c.ids.front();
        // Two spreads of zero or more add up to 0 only if both are 0, so one check covers the
        // pair.
        EXPECT_EQ(stats.forwardSpeedSpread + stats.strafeSpeedSpread, 0) << c.ids.front();
    }
}

}  // namespace
