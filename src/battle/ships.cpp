/*
 * Holds two fixed tables, one of ship types and one of shots, and answers lookups by id from them.
 * Each table is a function-local static built on first use and never changed afterwards, so the
 * lookups can hand out pointers into it. Control runs from an id through shipTypeRow to a row,
 * then to its family, and from there to a size or an icon prop; shotKind does the same for weapon
 * ids. The state shared with the rest of the program is the loaded packs, reached through stored
 * addresses, and the sized flags, which sizedFlags gathers from both tables.
 */
#include "battle/ships.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "atlases.h"
#include "battle/shipPictures.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/pcShip.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"

namespace ships {

namespace {

// The numbers the destroyers share.
constexpr EnemyStats DESTROYER_STATS{
    .startingRadiusMin = 2000, .startingRadiusMax = 3000,
    .forwardSpeed = 100, .forwardSpeedSpread = 50, .strafeSpeed = 100, .strafeSpeedSpread = 50,
    .rotateSpeed = 0.4,
    .hitPoints = 1000, .shieldPoints = 500, .shieldDamageReduction = 300, .shieldRegen = 500,
    .defense = 20, .attackModifier = 60};

// The family of an enemy drawn from `picture`, `width` world units across and as long as keeps
// its picture's aspect.
ShipFamily familyOf(const shipPictures::ShipPicture& picture, double width, bool* sized) {
    // This is a reference to the pack's own record, not a copy, because the family below keeps
    // addresses inside it. The record must therefore stay at one address for as long as the
    // catalogue lives, which is until the program ends.
    LoadedAtlas& pack = atlas(picture.pack);
    // The double width is multiplied first, so the division keeps its fraction even for
    // whole-number picture sides. For example, a picture 50 wide and 100 high drawn 300 units
    // across comes out 600 units long. The picture's width must not be zero.
    const double height = width * picture.height / picture.width;
    // The deck and names are stored as addresses of the shared pointers rather than as copies. A
    // family built once thus sees whatever the pack holds at the moment of use, and it neither
    // keeps a released deck alive nor goes stale after a reload.
    return {picture.pack, &pack.deck, &pack.names, picture.frame, picture.animated, width, height,
            sized, picture.icon};
}

}  // namespace

// One row per ship type or turret kind: its ids, its family (the picture it is drawn from, its
// width in world units and its sized flag), its numbers and its weapon. Props, icons, size
// limits, the ship-frame sized flags, the enemy packs a battle loads, the enemies' numbers and
// their weapons all read this table; a type's module adds its behaviour (ai, attack, turrets)
// and registers its constructor.
const std::vector<ShipTypeRow>& shipCatalogue() {
    // Ids within a row share one family, one flag and one set of numbers. A weapon's id picks a
    // row of shotCatalogue, not of this table: the Llaxon turrets fire with PIRATE_DESTROYER,
    // whose own row here has no weapon. Damage follows from the period: the Llaxon fighter's 0.2 s
    // at 100 to 130 per second gives 20 to 26 a shot. Its arc from 340 to 20 passes through 0, so
    // it spans 40 degrees about the heading.
    static const std::vector<ShipTypeRow> rows = {
        {{PC_SHIP},
         {"ships", &shipsGfxQuads, &shipsNames, "pcShipForBattle", true, PC_SHIP_WIDTH,
          PC_SHIP_HEIGHT, nullptr, ""},
         std::nullopt, std::nullopt},
        {{LLAXON_FIGHTER},
         familyOf(shipPictures::LLAXON_FIGHTER, 100, &llaxonFighterShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 500, .forwardSpeedSpread = 50, .strafeSpeed = 200,
                    .strafeSpeedSpread = 50, .rotateSpeed = 3, .hitPoints = 300,
                    .shieldPoints = 100, .shieldDamageReduction = 100, .shieldRegen = 5,
                    .defense = 50, .attackModifier = 0},
         Weapon{.id = LLAXON_FIGHTER, .rateOfFire = 0.2, .damagePerSecondMin = 100,
                .damagePerSecondMax = 130, .range = 1000, .arcStart = 340, .arcEnd = 20,
                .shotSpeed = 2000, .attackSound = "llaxonFighter"}},
        {{LLAXON_DESTROYER},
         familyOf(shipPictures::LLAXON_DESTROYER, 3000, &llaxonDestroyerShipPropSized),
         DESTROYER_STATS,
         std::nullopt},
        {{LLAXON_DESTROYER_TURRET_R, LLAXON_DESTROYER_TURRET_L},
         familyOf(shipPictures::LLAXON_DESTROYER_TURRET, 300, &llaxonDestroyerTurretShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0,
                    .strafeSpeedSpread = 0, .rotateSpeed = 0.4, .hitPoints = 300,
                    .shieldPoints = 200, .shieldDamageReduction = 200, .shieldRegen = 200,
                    .defense = 40, .attackModifier = 40},
         Weapon{.id = PIRATE_DESTROYER, .rateOfFire = 1, .damagePerSecondMin = 70,
                .damagePerSecondMax = 90, .range = 4000, .arcStart = 350, .arcEnd = 10,
                .shotSpeed = 1000, .attackSound = "llaxonFighter"}},
        {{PIRATE_FIGHTER},
         familyOf(shipPictures::PIRATE_FIGHTER, 100, &pirateFighterShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 700, .forwardSpeedSpread = 50, .strafeSpeed = 400,
                    .strafeSpeedSpread = 50, .rotateSpeed = 2, .hitPoints = 300,
                    .shieldPoints = 200, .shieldDamageReduction = 200, .shieldRegen = 200,
                    .defense = 40, .attackModifier = 40},
         Weapon{.id = PIRATE_FIGHTER, .rateOfFire = 0.4, .damagePerSecondMin = 30,
                .damagePerSecondMax = 80, .range = 1000, .arcStart = 300, .arcEnd = 60,
                .shotSpeed = 1000, .attackSound = "cannon"}},
        {{PIRATE_MISSLE_FIGHTER},
         familyOf(shipPictures::PIRATE_MISSLE_FIGHTER, 300, &pirateMissleFighterShipPropSized),
         EnemyStats{.startingRadiusMin = 3000, .startingRadiusMax = 4000,
                    .forwardSpeed = 500, .forwardSpeedSpread = 50, .strafeSpeed = 300,
                    .strafeSpeedSpread = 50, .rotateSpeed = 2, .hitPoints = 300,
                    .shieldPoints = 200, .shieldDamageReduction = 200, .shieldRegen = 200,
                    .defense = 40, .attackModifier = 40},
         Weapon{.id = PIRATE_MISSLE_FIGHTER, .rateOfFire = 3, .damagePerSecondMin = 50,
                .damagePerSecondMax = 100, .range = 3000, .arcStart = 350, .arcEnd = 10,
                .shotSpeed = 500, .attackSound = "missle"}},
        {{PIRATE_DESTROYER},
         familyOf(shipPictures::PIRATE_DESTROYER, 4000, &pirateDestroyerShipPropSized),
         EnemyStats{.startingRadiusMin = 10000, .startingRadiusMax = 11000,
                    .forwardSpeed = 400, .forwardSpeedSpread = 0, .strafeSpeed = 400,
                    .strafeSpeedSpread = 0, .rotateSpeed = 0.3, .hitPoints = 1,
                    .shieldPoints = 1, .shieldDamageReduction = 1, .shieldRegen = 1,
                    .defense = 0, .attackModifier = 0},
         std::nullopt},
        {{PIRATE_DESTROYER_TURRET_TR, PIRATE_DESTROYER_TURRET_TL, PIRATE_DESTROYER_TURRET_MR,
          PIRATE_DESTROYER_TURRET_ML, PIRATE_DESTROYER_TURRET_BR, PIRATE_DESTROYER_TURRET_BL},
         familyOf(shipPictures::PIRATE_DESTROYER_TURRET, 500, &pirateDestroyerTurretShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0,
                    .strafeSpeedSpread = 0, .rotateSpeed = 0.4, .hitPoints = 100,
                    .shieldPoints = 100, .shieldDamageReduction = 100, .shieldRegen = 100,
                    .defense = 20, .attackModifier = 60},
         Weapon{.id = PIRATE_DESTROYER, .rateOfFire = 0.5, .damagePerSecondMin = 10,
                .damagePerSecondMax = 20, .range = 4000, .arcStart = 340, .arcEnd = 20,
                .shotSpeed = 2000, .attackSound = "llaxonFighter"}},
        {{TAKATAKA_FIGHTER},
         familyOf(shipPictures::TAKATAKA_FIGHTER, 400, &takatakaFighterShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 600, .forwardSpeedSpread = 100, .strafeSpeed = 600,
                    .strafeSpeedSpread = 100, .rotateSpeed = 2, .hitPoints = 100,
                    .shieldPoints = 200, .shieldDamageReduction = 200, .shieldRegen = 200,
                    .defense = 50, .attackModifier = 30},
         Weapon{.id = TAKATAKA_FIGHTER, .rateOfFire = 0.5, .damagePerSecondMin = 50,
                .damagePerSecondMax = 100, .range = 1000, .arcStart = 300, .arcEnd = 60,
                .shotSpeed = 1000, .attackSound = "llaxonFighter"}},
        {{TAKATAKA_LARGE_FIGHTER},
         familyOf(shipPictures::TAKATAKA_LARGE_FIGHTER, 700, &takatakaLargeFighterShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 500, .forwardSpeedSpread = 50, .strafeSpeed = 200,
                    .strafeSpeedSpread = 50, .rotateSpeed = 0.4, .hitPoints = 1000,
                    .shieldPoints = 500, .shieldDamageReduction = 300, .shieldRegen = 500,
                    .defense = 20, .attackModifier = 60},
         Weapon{.id = TAKATAKA_LARGE_FIGHTER, .rateOfFire = 10, .damagePerSecondMin = 80,
                .damagePerSecondMax = 100, .range = 10000, .arcStart = 350, .arcEnd = 10,
                .shotSpeed = 500, .attackSound = "plasma"}},
        {{ANT_HIVE},
         familyOf(shipPictures::ANT_HIVE, 7000, &antHiveShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 100, .forwardSpeedSpread = 50, .strafeSpeed = 100,
                    .strafeSpeedSpread = 50, .rotateSpeed = 0.03, .hitPoints = 1000,
                    .shieldPoints = 500, .shieldDamageReduction = 300, .shieldRegen = 500,
                    .defense = 20, .attackModifier = 60},
         std::nullopt},
        {{ANT_HIVE_TURRETS.begin(), ANT_HIVE_TURRETS.end()},
         familyOf(shipPictures::ANT_HIVE_TURRET, 500, &antHiveTurretShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0,
                    .strafeSpeedSpread = 0, .rotateSpeed = 0.4, .hitPoints = 100,
                    .shieldPoints = 10, .shieldDamageReduction = 0, .shieldRegen = 0,
                    .defense = 20, .attackModifier = 60},
         Weapon{.id = ANT_VENOM, .rateOfFire = 1.5, .damagePerSecondMin = 5,
                .damagePerSecondMax = 10, .range = 4000, .arcStart = 0, .arcEnd = 359,
                .shotSpeed = 2000, .attackSound = "llaxonFighter"}},
        {{HUMAN_DESTROYER},
         familyOf(shipPictures::HUMAN_DESTROYER, 6000, &humanDestroyerShipPropSized),
         DESTROYER_STATS,
         std::nullopt},
        {{HUMAN_DESTROYER_FRONT_TURRET},
         familyOf(shipPictures::HUMAN_DESTROYER_FRONT_TURRET, 700, &humanDestroyerFrontTurretShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0,
                    .strafeSpeedSpread = 0, .rotateSpeed = 0.3, .hitPoints = 1000,
                    .shieldPoints = 500, .shieldDamageReduction = 300, .shieldRegen = 500,
                    .defense = 40, .attackModifier = 100},
         Weapon{.id = HUMAN_DESTROYER_FRONT, .rateOfFire = 3, .damagePerSecondMin = 200,
                .damagePerSecondMax = 300, .range = 10000, .arcStart = 350, .arcEnd = 10,
                .shotSpeed = 400, .attackSound = "plasma"}},
        {{HUMAN_DESTROYER_REAR_TURRET_L, HUMAN_DESTROYER_REAR_TURRET_R},
         familyOf(shipPictures::HUMAN_DESTROYER_REAR_TURRET, 450, &humanDestroyerRearTurretShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0,
                    .strafeSpeedSpread = 0, .rotateSpeed = 0.3, .hitPoints = 600,
                    .shieldPoints = 300, .shieldDamageReduction = 200, .shieldRegen = 300,
                    .defense = 40, .attackModifier = 100},
         Weapon{.id = HUMAN_DESTROYER_REAR, .rateOfFire = 3, .damagePerSecondMin = 100,
                .damagePerSecondMax = 200, .range = 10000, .arcStart = 350, .arcEnd = 10,
                .shotSpeed = 600, .attackSound = "plasma"}},
        {{HUMAN_DESTROYER_GUN_TURRET_TL, HUMAN_DESTROYER_GUN_TURRET_TR,
          HUMAN_DESTROYER_GUN_TURRET_ML, HUMAN_DESTROYER_GUN_TURRET_MR,
          HUMAN_DESTROYER_GUN_TURRET_BL, HUMAN_DESTROYER_GUN_TURRET_BR},
         familyOf(shipPictures::HUMAN_DESTROYER_GUN_TURRET, 300, &humanDestroyerGunTurretShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0,
                    .strafeSpeedSpread = 0, .rotateSpeed = 1, .hitPoints = 400,
                    .shieldPoints = 200, .shieldDamageReduction = 100, .shieldRegen = 200,
                    .defense = 40, .attackModifier = 80},
         Weapon{.id = PIRATE_DESTROYER, .rateOfFire = 2, .damagePerSecondMin = 10,
                .damagePerSecondMax = 20, .range = 10000, .arcStart = 350, .arcEnd = 10,
                .shotSpeed = 2000, .attackSound = "llaxonFighter"}},
    };
    return rows;
}

// Scans the table in order with an exact, case-sensitive comparison. The pointer it returns stays
// valid until the program ends, because the vector is const and never grows. The family lookups
// below all go through here, so adding an id to a row is enough for them to find it.
const ShipTypeRow* shipTypeRow(std::string_view ship) {
    for (const ShipTypeRow& row : shipCatalogue()) {
        // A row can carry several ids, so each is tried: "pirateDestroyerTurretMl" matches the
        // fourth id of its row and yields the same row as the other five turrets.
        for (const std::string_view id : row.ids)
            if (id == ship) return &row;
    }
    return nullptr;
}

namespace {

constexpr double CANNON_SHOT_WIDTH = 30;
// The 30.0 keeps the arithmetic fractional: the result is about 42.25, where whole numbers would
// give 42.
constexpr double CANNON_SHOT_HEIGHT = 30.0 * 100 / 71;
// Two weapons show this kind, and both copies carry the same flag address, so sizing the frames
// for one counts for the other. The address is a compile-time constant although the flag it points
// to changes at run time. The height works out at about 97.2.
constexpr ShotKind NUCLEAR_TORPEDO{"nuclearTorpedo", 70, 70.0 * 50 / 36, &nuclearTorpedoPropSized};
// The null flag means there is nothing to clear for this kind, and sizedFlags skips it. Code that
// reads a kind's flag has to test for null first.
constexpr ShotKind CANNON{"", CANNON_SHOT_WIDTH, CANNON_SHOT_HEIGHT, nullptr};

}  // namespace

// The key is the weapon id even where it is spelled like a ship type id. A ship's body frames and
// its shot frames therefore have separate flags: llaxonFighterShipPropSized for the fighter,
// llaxonFighterWeaponPropSized for its shot. Every weapon id used in shipCatalogue needs a row
// here, or its shots have no kind to show.
const std::vector<ShotRow>& shotCatalogue() {
    // Each height is the width times the aspect written beside it, so the laser beam is 60 * 77 /
    // 41, about 112.7 units long. To resize a shot, change both copies of the width, or the sprite
    // is stretched.
    static const std::vector<ShotRow> rows = {
        {NUCLEAR_TORPEDOES, NUCLEAR_TORPEDO},
        {PIRATE_MISSLE_FIGHTER, NUCLEAR_TORPEDO},
        {LASER_BEAM, {"laserBeam", 60, 60.0 * 77 / 41, &laserBeamPropSized}},
        {FISSION_TORPEDOES, {"fissionTorpedo", 70, 70.0 * 53 / 41, &fissionTorpedoPropSized}},
        {ION_BEAM, {"ionBeam", 60, 60.0 * 83 / 37, &ionBeamPropSized}},
        {ANTI_MATTER_TORPEDOES,
         {"antimatterTorpedo", 70, 70.0 * 50 / 43, &antiMatterTorpedoPropSized}},
        {PLASMA_CANNON, {"plasmaCannon", 70, 70.0 * 50 / 45, &plasmaCannonPropSized}},
        {LLAXON_FIGHTER, {"llaxonFighter", 30, 30.0 * 50 / 21, &llaxonFighterWeaponPropSized}},
        {TAKATAKA_FIGHTER,
         {"takatakaFighter", 30, 30.0 * 50 / 18, &takatakaFighterWeaponPropSized}},
        {TAKATAKA_LARGE_FIGHTER,
         {"takatakaLargeFighter", 200, 200.0 * 50 / 49, &takatakaLargeFighterWeaponPropSized}},
        {PIRATE_DESTROYER,
         {"pirateDestroyer", 100, 100.0 * 100 / 42, &pirateDestroyerWeaponPropSized}},
        {ANT_VENOM, {"antVenom", 100, 100.0 * 107 / 98, &antVenomWeaponPropSized}},
        {HUMAN_DESTROYER_FRONT,
         {"humanDestroyerFront", 300, 300.0 * 216 / 214, &humanDestroyerFrontWeaponPropSized}},
        {HUMAN_DESTROYER_REAR,
         {"humanDestroyerRear", 200, 200.0 * 216 / 214, &humanDestroyerRearWeaponPropSized}},
        {MINI_GUN, CANNON},
        {MASS_DRIVER, CANNON},
        {COIL_GUN, CANNON},
        {PIRATE_FIGHTER, CANNON},
    };
    return rows;
}

// The pointer leads into the static table and stays valid. Each row holds its own copy of the
// kind, so two weapons that look alike get different pointers; compare their flags, not the
// pointers, to see whether they share frames.
const ShotKind* shotKind(std::string_view weapon) {
    for (const ShotRow& row : shotCatalogue())
        if (row.weapon == weapon) return &row.kind;
    // Being a known ship is not enough: "antHive" is in the ship catalogue but has no row here, so
    // it ends in null.
    return nullptr;
}

// The list is derived from the two catalogues, so a new row's flag joins it without a change here.
// The vector is const, but the flags it points to can be written, which is how a caller clears
// them all. The first call also builds both catalogues if nothing has used them yet.
const std::vector<bool*>& sizedFlags() {
    // The lambda is run on the spot so that the whole list is assembled inside the one-time
    // initialisation of the static.
    static const std::vector<bool*> flags = [] {
        std::vector<bool*> all;
        const auto add = [&](bool* flag) {
            // Null flags are dropped so that callers can write through every pointer unchecked.
            // The search keeps each flag single: the nuclear torpedo flag arrives from two shot
            // rows and is stored once. The linear search costs little for so few flags, and it
            // runs only while the list is built.
            if (flag && std::find(all.begin(), all.end(), flag) == all.end()) all.push_back(flag);
        };
        // The player's ship has a null flag and adds nothing, so its 16 rows give 15 flags.
        for (const ShipTypeRow& row : shipCatalogue()) add(row.family.sized);
        // The four cannon weapons add nothing and the nuclear torpedo flag repeats, so 18 rows
        // give 13 flags.
        for (const ShotRow& row : shotCatalogue()) add(row.kind.sized);
        // The effect flags belong to no catalogue row and have to be named by hand. A new effect
        // flag must be added here as well, or it stays set after a texture change and the reloaded
        // frames keep the atlas's rectangles.
        add(&shockwavesSized);
        add(&explodePropsSized);
        return all;
    }();
    return flags;
}


// The result points inside the catalogue row, so it needs no release and stays valid. A non-null
// family does not mean its pack is loaded: the deck behind it can still be null.
const ShipFamily* shipFamily(std::string_view ship) {
    const ShipTypeRow* row = shipTypeRow(ship);
    return row ? &row->family : nullptr;
}

double getShipMaxSize(std::string_view ship) {
    const ShipFamily* family = shipFamily(ship);
    // The size comes from stored numbers and works while the pack is released. For the player's
    // ship it is the height, 400, against a width of about 164. Every width in the table is
    // positive, so 0 can only mean an unknown id; check for it before dividing by the result.
    return family ? family->maxSize() : 0;
}

// The result is never null. The prop is made first so that each early return can hand back the
// same blank one.
std::shared_ptr<engine::Prop> getShipIcon(std::string_view ship, double size) {
    auto prop = std::make_shared<engine::Prop>();
    const ShipFamily* family = shipFamily(ship);
    // The null test must come first, since the second test reads through the pointer.
    if (!family || family->icon.empty()) return prop;
    // Reads the pack's deck pointer as it is now, by reference, so an icon made after a reload
    // uses the new deck.
    const std::shared_ptr<engine::QuadDeck>& deck = *family->deck;
    // With the pack released there is no deck to size or show, so the prop stays blank. Leaving
    // here also keeps the frame lookup below from running without a loaded pack.
    if (!deck) return prop;
    const int index = frameIndex(*family->names, family->icon);
    // The rectangle is centred on the origin: a size of 80 runs from -40 to 40 on both axes. No
    // sized flag guards it, because the size is the caller's choice and has to be written on every
    // call.
    deck->setRect(index, -size / 2, -size / 2, size / 2, size / 2);
    prop->setDeck(deck, index);
    return prop;
}

// The order of these two calls puts the player's ship first in the registration order that the
// header promises. The catalogue supplies only numbers and pictures, so a new enemy type needs its
// constructor registered through loadEnemyShips as well as a row in the table.
void load() {
    pcShipModule::load();
    loadEnemyShips();
}

}  // namespace ships
