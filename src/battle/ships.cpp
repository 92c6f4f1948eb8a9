#include "battle/ships.h"

#include <utility>
#include <vector>

#include "atlases.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/pcShip.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"

namespace ships {

bool llaxonFighterShipPropSized = false;
bool llaxonDestroyerShipPropSized = false;
bool llaxonDestroyerTurretShipPropSized = false;
bool pirateFighterShipPropSized = false;
bool pirateMissleFighterShipPropSized = false;
bool pirateDestroyerShipPropSized = false;
bool pirateDestroyerTurretShipPropSized = false;
bool takatakaFighterShipPropSized = false;
bool takatakaLargeFighterShipPropSized = false;
bool antHiveShipPropSized = false;
bool antHiveTurretShipPropSized = false;
bool humanDestroyerShipPropSized = false;
bool humanDestroyerFrontTurretShipPropSized = false;
bool humanDestroyerRearTurretShipPropSized = false;
bool humanDestroyerGunTurretShipPropSized = false;
bool nuclearTorpedoPropSized = false;
bool laserBeamPropSized = false;
bool fissionTorpedoPropSized = false;
bool ionBeamPropSized = false;
bool antiMatterTorpedoPropSized = false;
bool plasmaCannonPropSized = false;
bool llaxonFighterWeaponPropSized = false;
bool takatakaFighterWeaponPropSized = false;
bool takatakaLargeFighterWeaponPropSized = false;
bool pirateDestroyerWeaponPropSized = false;
bool antVenomWeaponPropSized = false;
bool humanDestroyerFrontWeaponPropSized = false;
bool humanDestroyerRearWeaponPropSized = false;
bool shockwavesSized = false;
bool explodePropsSized = false;

namespace {

// The numbers the destroyers share.
constexpr EnemyStats DESTROYER_STATS{
    .startingRadiusMin = 2000, .startingRadiusMax = 3000,
    .forwardSpeed = 100, .forwardSpeedSpread = 50, .strafeSpeed = 100, .strafeSpeedSpread = 50,
    .rotateSpeed = 0.4,
    .hitPoints = 1000, .shieldPoints = 500, .shieldDamageReduction = 300, .shieldRegen = 500,
    .defense = 20, .attackModifier = 60};

// The family of an enemy drawn from `picture`, `width` x `height` world units.
ShipFamily familyOf(const shipPictures::ShipPicture& picture, double width, double height,
                    bool* sized) {
    LoadedAtlas& pack = atlas(picture.pack);
    return {&pack.deck, &pack.names, picture.frame, picture.animated, width, height, sized,
            picture.icon};
}

}  // namespace

// One row per ship type or turret kind. Props, icons, size limits, the ship-frame sized flags,
// the enemies' numbers and their weapons all read this table; a type's module adds its
// behaviour (ai, attack, turrets) and registers its constructor.
const std::vector<ShipTypeRow>& shipCatalogue() {
    static const std::vector<ShipTypeRow> rows = {
        {{PC_SHIP},
         {&shipsGfxQuads, &shipsNames, "pcShipForBattle", true, PC_SHIP_WIDTH, PC_SHIP_HEIGHT,
          nullptr, ""},
         std::nullopt, std::nullopt},
        {{LLAXON_FIGHTER},
         familyOf(shipPictures::LLAXON_FIGHTER, LLAXON_FIGHTER_WIDTH,
                  LLAXON_FIGHTER_HEIGHT, &llaxonFighterShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 500, .forwardSpeedSpread = 50, .strafeSpeed = 200,
                    .strafeSpeedSpread = 50, .rotateSpeed = 3, .hitPoints = 300,
                    .shieldPoints = 100, .shieldDamageReduction = 100, .shieldRegen = 5,
                    .defense = 50, .attackModifier = 0},
         Weapon{LLAXON_FIGHTER, 0.2, 100, 130, 1000, 340, 20, 2000, "llaxonFighter"}},
        {{LLAXON_DESTROYER},
         familyOf(shipPictures::LLAXON_DESTROYER, LLAXON_DESTROYER_WIDTH,
                  LLAXON_DESTROYER_HEIGHT, &llaxonDestroyerShipPropSized),
         DESTROYER_STATS,
         std::nullopt},
        {{LLAXON_DESTROYER_TURRET_R, LLAXON_DESTROYER_TURRET_L},
         familyOf(shipPictures::LLAXON_DESTROYER_TURRET, LLAXON_DESTROYER_TURRET_WIDTH,
                  LLAXON_DESTROYER_TURRET_HEIGHT, &llaxonDestroyerTurretShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0,
                    .strafeSpeedSpread = 0, .rotateSpeed = 0.4, .hitPoints = 300,
                    .shieldPoints = 200, .shieldDamageReduction = 200, .shieldRegen = 200,
                    .defense = 40, .attackModifier = 40},
         Weapon{PIRATE_DESTROYER, 1, 70, 90, 4000, 350, 10, 1000, "llaxonFighter"}},
        {{PIRATE_FIGHTER},
         familyOf(shipPictures::PIRATE_FIGHTER, PIRATE_FIGHTER_WIDTH,
                  PIRATE_FIGHTER_HEIGHT, &pirateFighterShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 700, .forwardSpeedSpread = 50, .strafeSpeed = 400,
                    .strafeSpeedSpread = 50, .rotateSpeed = 2, .hitPoints = 300,
                    .shieldPoints = 200, .shieldDamageReduction = 200, .shieldRegen = 200,
                    .defense = 40, .attackModifier = 40},
         Weapon{PIRATE_FIGHTER, 0.4, 30, 80, 1000, 300, 60, 1000, "cannon"}},
        {{PIRATE_MISSLE_FIGHTER},
         familyOf(shipPictures::PIRATE_MISSLE_FIGHTER, PIRATE_MISSLE_FIGHTER_WIDTH,
                  PIRATE_MISSLE_FIGHTER_HEIGHT, &pirateMissleFighterShipPropSized),
         EnemyStats{.startingRadiusMin = 3000, .startingRadiusMax = 4000,
                    .forwardSpeed = 500, .forwardSpeedSpread = 50, .strafeSpeed = 300,
                    .strafeSpeedSpread = 50, .rotateSpeed = 2, .hitPoints = 300,
                    .shieldPoints = 200, .shieldDamageReduction = 200, .shieldRegen = 200,
                    .defense = 40, .attackModifier = 40},
         Weapon{PIRATE_MISSLE_FIGHTER, 3, 50, 100, 3000, 350, 10, 500, "missle"}},
        {{PIRATE_DESTROYER},
         familyOf(shipPictures::PIRATE_DESTROYER, PIRATE_DESTROYER_WIDTH,
                  PIRATE_DESTROYER_HEIGHT, &pirateDestroyerShipPropSized),
         EnemyStats{.startingRadiusMin = 10000, .startingRadiusMax = 11000,
                    .forwardSpeed = 400, .forwardSpeedSpread = 0, .strafeSpeed = 400,
                    .strafeSpeedSpread = 0, .rotateSpeed = 0.3, .hitPoints = 1,
                    .shieldPoints = 1, .shieldDamageReduction = 1, .shieldRegen = 1,
                    .defense = 0, .attackModifier = 0},
         std::nullopt},
        {{PIRATE_DESTROYER_TURRET_TR, PIRATE_DESTROYER_TURRET_TL, PIRATE_DESTROYER_TURRET_MR,
          PIRATE_DESTROYER_TURRET_ML, PIRATE_DESTROYER_TURRET_BR, PIRATE_DESTROYER_TURRET_BL},
         familyOf(shipPictures::PIRATE_DESTROYER_TURRET, PIRATE_DESTROYER_TURRET_WIDTH,
                  PIRATE_DESTROYER_TURRET_HEIGHT, &pirateDestroyerTurretShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0,
                    .strafeSpeedSpread = 0, .rotateSpeed = 0.4, .hitPoints = 100,
                    .shieldPoints = 100, .shieldDamageReduction = 100, .shieldRegen = 100,
                    .defense = 20, .attackModifier = 60},
         Weapon{PIRATE_DESTROYER, 0.5, 10, 20, 4000, 340, 20, 2000, "llaxonFighter"}},
        {{TAKATAKA_FIGHTER},
         familyOf(shipPictures::TAKATAKA_FIGHTER, TAKATAKA_FIGHTER_WIDTH,
                  TAKATAKA_FIGHTER_HEIGHT, &takatakaFighterShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 600, .forwardSpeedSpread = 100, .strafeSpeed = 600,
                    .strafeSpeedSpread = 100, .rotateSpeed = 2, .hitPoints = 100,
                    .shieldPoints = 200, .shieldDamageReduction = 200, .shieldRegen = 200,
                    .defense = 50, .attackModifier = 30},
         Weapon{TAKATAKA_FIGHTER, 0.5, 50, 100, 1000, 300, 60, 1000, "llaxonFighter"}},
        {{TAKATAKA_LARGE_FIGHTER},
         familyOf(shipPictures::TAKATAKA_LARGE_FIGHTER, TAKATAKA_LARGE_FIGHTER_WIDTH,
                  TAKATAKA_LARGE_FIGHTER_HEIGHT, &takatakaLargeFighterShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 500, .forwardSpeedSpread = 50, .strafeSpeed = 200,
                    .strafeSpeedSpread = 50, .rotateSpeed = 0.4, .hitPoints = 1000,
                    .shieldPoints = 500, .shieldDamageReduction = 300, .shieldRegen = 500,
                    .defense = 20, .attackModifier = 60},
         Weapon{TAKATAKA_LARGE_FIGHTER, 10, 80, 100, 10000, 350, 10, 500, "plasma"}},
        {{ANT_HIVE},
         familyOf(shipPictures::ANT_HIVE, ANT_HIVE_WIDTH, ANT_HIVE_HEIGHT, &antHiveShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 100, .forwardSpeedSpread = 50, .strafeSpeed = 100,
                    .strafeSpeedSpread = 50, .rotateSpeed = 0.03, .hitPoints = 1000,
                    .shieldPoints = 500, .shieldDamageReduction = 300, .shieldRegen = 500,
                    .defense = 20, .attackModifier = 60},
         std::nullopt},
        {{ANT_HIVE_TURRETS.begin(), ANT_HIVE_TURRETS.end()},
         familyOf(shipPictures::ANT_HIVE_TURRET, ANT_HIVE_TURRET_WIDTH,
                  ANT_HIVE_TURRET_HEIGHT, &antHiveTurretShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0,
                    .strafeSpeedSpread = 0, .rotateSpeed = 0.4, .hitPoints = 100,
                    .shieldPoints = 10, .shieldDamageReduction = 0, .shieldRegen = 0,
                    .defense = 20, .attackModifier = 60},
         Weapon{ANT_VENOM, 1.5, 5, 10, 4000, 0, 359, 2000, "llaxonFighter"}},
        {{HUMAN_DESTROYER},
         familyOf(shipPictures::HUMAN_DESTROYER, HUMAN_DESTROYER_WIDTH,
                  HUMAN_DESTROYER_HEIGHT, &humanDestroyerShipPropSized),
         DESTROYER_STATS,
         std::nullopt},
        {{HUMAN_DESTROYER_FRONT_TURRET},
         familyOf(shipPictures::HUMAN_DESTROYER_FRONT_TURRET, HUMAN_DESTROYER_FRONT_TURRET_WIDTH,
                  HUMAN_DESTROYER_FRONT_TURRET_HEIGHT, &humanDestroyerFrontTurretShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0,
                    .strafeSpeedSpread = 0, .rotateSpeed = 0.3, .hitPoints = 1000,
                    .shieldPoints = 500, .shieldDamageReduction = 300, .shieldRegen = 500,
                    .defense = 40, .attackModifier = 100},
         Weapon{HUMAN_DESTROYER_FRONT, 3, 200, 300, 10000, 350, 10, 400, "plasma"}},
        {{HUMAN_DESTROYER_REAR_TURRET_L, HUMAN_DESTROYER_REAR_TURRET_R},
         familyOf(shipPictures::HUMAN_DESTROYER_REAR_TURRET, HUMAN_DESTROYER_REAR_TURRET_WIDTH,
                  HUMAN_DESTROYER_REAR_TURRET_HEIGHT, &humanDestroyerRearTurretShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0,
                    .strafeSpeedSpread = 0, .rotateSpeed = 0.3, .hitPoints = 600,
                    .shieldPoints = 300, .shieldDamageReduction = 200, .shieldRegen = 300,
                    .defense = 40, .attackModifier = 100},
         Weapon{HUMAN_DESTROYER_REAR, 3, 100, 200, 10000, 350, 10, 600, "plasma"}},
        {{HUMAN_DESTROYER_GUN_TURRET_TL, HUMAN_DESTROYER_GUN_TURRET_TR,
          HUMAN_DESTROYER_GUN_TURRET_ML, HUMAN_DESTROYER_GUN_TURRET_MR,
          HUMAN_DESTROYER_GUN_TURRET_BL, HUMAN_DESTROYER_GUN_TURRET_BR},
         familyOf(shipPictures::HUMAN_DESTROYER_GUN_TURRET, HUMAN_DESTROYER_GUN_TURRET_WIDTH,
                  HUMAN_DESTROYER_GUN_TURRET_HEIGHT, &humanDestroyerGunTurretShipPropSized),
         EnemyStats{.startingRadiusMin = 2000, .startingRadiusMax = 3000,
                    .forwardSpeed = 0, .forwardSpeedSpread = 0, .strafeSpeed = 0,
                    .strafeSpeedSpread = 0, .rotateSpeed = 1, .hitPoints = 400,
                    .shieldPoints = 200, .shieldDamageReduction = 100, .shieldRegen = 200,
                    .defense = 40, .attackModifier = 80},
         Weapon{PIRATE_DESTROYER, 2, 10, 20, 10000, 350, 10, 2000, "llaxonFighter"}},
    };
    return rows;
}

const ShipTypeRow* shipTypeRow(std::string_view ship) {
    for (const ShipTypeRow& row : shipCatalogue()) {
        for (const std::string_view id : row.ids)
            if (id == ship) return &row;
    }
    return nullptr;
}

const std::vector<bool*>& sizedFlags() {
    static const std::vector<bool*> flags = [] {
        std::vector<bool*> all;
        for (const ShipTypeRow& row : shipCatalogue())
            if (row.family.sized) all.push_back(row.family.sized);
        for (bool* shotFlag :
             {&nuclearTorpedoPropSized, &laserBeamPropSized, &fissionTorpedoPropSized,
              &ionBeamPropSized, &antiMatterTorpedoPropSized, &plasmaCannonPropSized,
              &llaxonFighterWeaponPropSized, &takatakaFighterWeaponPropSized,
              &takatakaLargeFighterWeaponPropSized, &pirateDestroyerWeaponPropSized,
              &antVenomWeaponPropSized, &humanDestroyerFrontWeaponPropSized,
              &humanDestroyerRearWeaponPropSized, &shockwavesSized, &explodePropsSized})
            all.push_back(shotFlag);
        return all;
    }();
    return flags;
}


const ShipFamily* shipFamily(std::string_view ship) {
    const ShipTypeRow* row = shipTypeRow(ship);
    return row ? &row->family : nullptr;
}

double getShipMaxSize(std::string_view ship) {
    const ShipFamily* family = shipFamily(ship);
    return family ? family->maxSize() : 0;
}

std::shared_ptr<engine::Prop> getShipIcon(std::string_view ship, double size) {
    auto prop = std::make_shared<engine::Prop>();
    const ShipFamily* family = shipFamily(ship);
    if (!family || family->icon.empty()) return prop;
    const std::shared_ptr<engine::QuadDeck>& deck = *family->deck;
    if (!deck) return prop;
    const int index = frameIndex(*family->names, family->icon);
    deck->setRect(index, -size / 2, -size / 2, size / 2, size / 2);
    prop->setDeck(deck, index);
    return prop;
}

void load() {
    pcShipModule::load();
    loadEnemyShips();
}

}  // namespace ships
