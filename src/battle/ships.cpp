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

// One row per ship family: the ids that show it, then the family (pack, frames, sizes, the
// flag guarding its frames, the icon). Props, icons, size limits and the ship-frame sized
// flags all read this table.
struct FamilyRow {
    std::vector<std::string_view> ids;
    ShipFamily family;
};

const std::vector<FamilyRow>& familyRows() {
    static const std::vector<FamilyRow> rows = {
        {{PC_SHIP},
         {&shipsGfxQuads, &shipsNames, "pcShipForBattle", true, PC_SHIP_WIDTH, PC_SHIP_HEIGHT,
          nullptr, ""}},
        {{LLAXON_FIGHTER},
         {&llaxonFighterGfxQuads, &llaxonFighterNames, "llaxonFighter", true,
          LLAXON_FIGHTER_WIDTH, LLAXON_FIGHTER_HEIGHT, &llaxonFighterShipPropSized,
          "llaxonFighterIcon.png"}},
        {{LLAXON_DESTROYER},
         {&llaxonDestroyerGfxQuads, &llaxonDestroyerNames, "llaxonDestroyer", true,
          LLAXON_DESTROYER_WIDTH, LLAXON_DESTROYER_HEIGHT, &llaxonDestroyerShipPropSized,
          "llaxonDestroyerIcon.png"}},
        {{LLAXON_DESTROYER_TURRET_R, LLAXON_DESTROYER_TURRET_L},
         {&llaxonDestroyerGfxQuads, &llaxonDestroyerNames, "llaxonDestroyerTurret.png", false,
          LLAXON_DESTROYER_TURRET_WIDTH, LLAXON_DESTROYER_TURRET_HEIGHT,
          &llaxonDestroyerTurretShipPropSized, ""}},
        {{PIRATE_FIGHTER},
         {&pirateGfxQuads, &pirateNames, "pirateFighter", true, PIRATE_FIGHTER_WIDTH,
          PIRATE_FIGHTER_HEIGHT, &pirateFighterShipPropSized, "pirateFighterIcon.png"}},
        {{PIRATE_MISSLE_FIGHTER},
         {&pirateGfxQuads, &pirateNames, "pirateMissleFighter", true,
          PIRATE_MISSLE_FIGHTER_WIDTH, PIRATE_MISSLE_FIGHTER_HEIGHT,
          &pirateMissleFighterShipPropSized, "pirateMissleFighterIcon.png"}},
        {{PIRATE_DESTROYER},
         {&pirateDestroyerGfxQuads, &pirateDestroyerNames, "pirateDestroyer", true,
          PIRATE_DESTROYER_WIDTH, PIRATE_DESTROYER_HEIGHT, &pirateDestroyerShipPropSized,
          "pirateDestroyerIcon.png"}},
        {{PIRATE_DESTROYER_TURRET_TR, PIRATE_DESTROYER_TURRET_TL, PIRATE_DESTROYER_TURRET_MR,
          PIRATE_DESTROYER_TURRET_ML, PIRATE_DESTROYER_TURRET_BR, PIRATE_DESTROYER_TURRET_BL},
         {&pirateDestroyerGfxQuads, &pirateDestroyerNames, "pirateDestroyerTurret.png", false,
          PIRATE_DESTROYER_TURRET_WIDTH, PIRATE_DESTROYER_TURRET_HEIGHT,
          &pirateDestroyerTurretShipPropSized, ""}},
        {{TAKATAKA_FIGHTER},
         {&takatakaGfxQuads, &takatakaNames, "takatakaFighter", true, TAKATAKA_FIGHTER_WIDTH,
          TAKATAKA_FIGHTER_HEIGHT, &takatakaFighterShipPropSized, "takatakaFighterIcon.png"}},
        {{TAKATAKA_LARGE_FIGHTER},
         {&takatakaGfxQuads, &takatakaNames, "takatakaLargeFighter", true,
          TAKATAKA_LARGE_FIGHTER_WIDTH, TAKATAKA_LARGE_FIGHTER_HEIGHT,
          &takatakaLargeFighterShipPropSized, "takatakaLargeFighterIcon.png"}},
        {{ANT_HIVE},
         {&antHiveGfxQuads, &antHiveNames, "antHive", true, ANT_HIVE_WIDTH, ANT_HIVE_HEIGHT,
          &antHiveShipPropSized, "antHiveIcon.png"}},
        {{ANT_HIVE_TURRETS.begin(), ANT_HIVE_TURRETS.end()},
         {&antHiveGfxQuads, &antHiveNames, "antHiveTurret.png", false, ANT_HIVE_TURRET_WIDTH,
          ANT_HIVE_TURRET_HEIGHT, &antHiveTurretShipPropSized, ""}},
        {{HUMAN_DESTROYER},
         {&humanDestroyerGfxQuads, &humanDestroyerNames, "humanDestroyer", true,
          HUMAN_DESTROYER_WIDTH, HUMAN_DESTROYER_HEIGHT, &humanDestroyerShipPropSized,
          "humanDestroyerIcon.png"}},
        {{HUMAN_DESTROYER_FRONT_TURRET},
         {&humanDestroyerGfxQuads, &humanDestroyerNames, "humanDestroyerFrontTurret.png", false,
          HUMAN_DESTROYER_FRONT_TURRET_WIDTH, HUMAN_DESTROYER_FRONT_TURRET_HEIGHT,
          &humanDestroyerFrontTurretShipPropSized, ""}},
        {{HUMAN_DESTROYER_REAR_TURRET_L, HUMAN_DESTROYER_REAR_TURRET_R},
         {&humanDestroyerGfxQuads, &humanDestroyerNames, "humanDestroyerRearTurret.png", false,
          HUMAN_DESTROYER_REAR_TURRET_WIDTH, HUMAN_DESTROYER_REAR_TURRET_HEIGHT,
          &humanDestroyerRearTurretShipPropSized, ""}},
        {{HUMAN_DESTROYER_GUN_TURRET_TL, HUMAN_DESTROYER_GUN_TURRET_TR,
          HUMAN_DESTROYER_GUN_TURRET_ML, HUMAN_DESTROYER_GUN_TURRET_MR,
          HUMAN_DESTROYER_GUN_TURRET_BL, HUMAN_DESTROYER_GUN_TURRET_BR},
         {&humanDestroyerGfxQuads, &humanDestroyerNames, "humanDestroyerGunTurret.png", false,
          HUMAN_DESTROYER_GUN_TURRET_WIDTH, HUMAN_DESTROYER_GUN_TURRET_HEIGHT,
          &humanDestroyerGunTurretShipPropSized, ""}},
    };
    return rows;
}

}  // namespace

const std::vector<bool*>& sizedFlags() {
    static const std::vector<bool*> flags = [] {
        std::vector<bool*> all;
        for (const FamilyRow& row : familyRows())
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
    for (const FamilyRow& row : familyRows()) {
        for (const std::string_view id : row.ids)
            if (id == ship) return &row.family;
    }
    return nullptr;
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
