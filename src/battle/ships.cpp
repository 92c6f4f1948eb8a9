#include "battle/ships.h"

#include <utility>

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

const std::array<bool*, 30>& sizedFlags() {
    static const std::array<bool*, 30> flags = {
        &llaxonFighterShipPropSized,
        &llaxonDestroyerShipPropSized,
        &llaxonDestroyerTurretShipPropSized,
        &pirateFighterShipPropSized,
        &pirateMissleFighterShipPropSized,
        &pirateDestroyerShipPropSized,
        &pirateDestroyerTurretShipPropSized,
        &takatakaFighterShipPropSized,
        &takatakaLargeFighterShipPropSized,
        &antHiveShipPropSized,
        &antHiveTurretShipPropSized,
        &humanDestroyerShipPropSized,
        &humanDestroyerFrontTurretShipPropSized,
        &humanDestroyerRearTurretShipPropSized,
        &humanDestroyerGunTurretShipPropSized,
        &nuclearTorpedoPropSized,
        &laserBeamPropSized,
        &fissionTorpedoPropSized,
        &ionBeamPropSized,
        &antiMatterTorpedoPropSized,
        &plasmaCannonPropSized,
        &llaxonFighterWeaponPropSized,
        &takatakaFighterWeaponPropSized,
        &takatakaLargeFighterWeaponPropSized,
        &pirateDestroyerWeaponPropSized,
        &antVenomWeaponPropSized,
        &humanDestroyerFrontWeaponPropSized,
        &humanDestroyerRearWeaponPropSized,
        &shockwavesSized,
        &explodePropsSized,
    };
    return flags;
}

namespace {

const ShipFamily pcShipFamily{&shipsGfxQuads, &shipsNames, "pcShipForBattle", true,
                                  PC_SHIP_WIDTH, PC_SHIP_HEIGHT, nullptr, ""};
const ShipFamily llaxonFighterFamily{&llaxonFighterGfxQuads, &llaxonFighterNames, "llaxonFighter",
                                     true, LLAXON_FIGHTER_WIDTH, LLAXON_FIGHTER_HEIGHT,
                                     &llaxonFighterShipPropSized, "llaxonFighterIcon.png"};
const ShipFamily llaxonDestroyerFamily{
    &llaxonDestroyerGfxQuads, &llaxonDestroyerNames, "llaxonDestroyer", true,
    LLAXON_DESTROYER_WIDTH, LLAXON_DESTROYER_HEIGHT, &llaxonDestroyerShipPropSized,
    "llaxonDestroyerIcon.png"};
const ShipFamily llaxonDestroyerTurretFamily{
    &llaxonDestroyerGfxQuads, &llaxonDestroyerNames, "llaxonDestroyerTurret.png", false,
    LLAXON_DESTROYER_TURRET_WIDTH, LLAXON_DESTROYER_TURRET_HEIGHT,
    &llaxonDestroyerTurretShipPropSized, ""};
const ShipFamily pirateFighterFamily{&pirateGfxQuads, &pirateNames, "pirateFighter", true,
                                     PIRATE_FIGHTER_WIDTH, PIRATE_FIGHTER_HEIGHT,
                                     &pirateFighterShipPropSized, "pirateFighterIcon.png"};
const ShipFamily pirateMissleFighterFamily{
    &pirateGfxQuads, &pirateNames, "pirateMissleFighter", true, PIRATE_MISSLE_FIGHTER_WIDTH,
    PIRATE_MISSLE_FIGHTER_HEIGHT, &pirateMissleFighterShipPropSized,
    "pirateMissleFighterIcon.png"};
const ShipFamily pirateDestroyerFamily{
    &pirateDestroyerGfxQuads, &pirateDestroyerNames, "pirateDestroyer", true,
    PIRATE_DESTROYER_WIDTH, PIRATE_DESTROYER_HEIGHT, &pirateDestroyerShipPropSized,
    "pirateDestroyerIcon.png"};
const ShipFamily pirateDestroyerTurretFamily{
    &pirateDestroyerGfxQuads, &pirateDestroyerNames, "pirateDestroyerTurret.png", false,
    PIRATE_DESTROYER_TURRET_WIDTH, PIRATE_DESTROYER_TURRET_HEIGHT,
    &pirateDestroyerTurretShipPropSized, ""};
const ShipFamily takatakaFighterFamily{&takatakaGfxQuads, &takatakaNames, "takatakaFighter", true,
                                       TAKATAKA_FIGHTER_WIDTH, TAKATAKA_FIGHTER_HEIGHT,
                                       &takatakaFighterShipPropSized, "takatakaFighterIcon.png"};
const ShipFamily takatakaLargeFighterFamily{
    &takatakaGfxQuads, &takatakaNames, "takatakaLargeFighter", true,
    TAKATAKA_LARGE_FIGHTER_WIDTH, TAKATAKA_LARGE_FIGHTER_HEIGHT,
    &takatakaLargeFighterShipPropSized, "takatakaLargeFighterIcon.png"};
const ShipFamily antHiveFamily{&antHiveGfxQuads, &antHiveNames, "antHive", true, ANT_HIVE_WIDTH,
                               ANT_HIVE_HEIGHT, &antHiveShipPropSized, "antHiveIcon.png"};
const ShipFamily antHiveTurretFamily{&antHiveGfxQuads, &antHiveNames, "antHiveTurret.png", false,
                                     ANT_HIVE_TURRET_WIDTH, ANT_HIVE_TURRET_HEIGHT,
                                     &antHiveTurretShipPropSized, ""};
const ShipFamily humanDestroyerFamily{
    &humanDestroyerGfxQuads, &humanDestroyerNames, "humanDestroyer", true, HUMAN_DESTROYER_WIDTH,
    HUMAN_DESTROYER_HEIGHT, &humanDestroyerShipPropSized, "humanDestroyerIcon.png"};
const ShipFamily humanDestroyerFrontTurretFamily{
    &humanDestroyerGfxQuads, &humanDestroyerNames, "humanDestroyerFrontTurret.png", false,
    HUMAN_DESTROYER_FRONT_TURRET_WIDTH, HUMAN_DESTROYER_FRONT_TURRET_HEIGHT,
    &humanDestroyerFrontTurretShipPropSized, ""};
const ShipFamily humanDestroyerRearTurretFamily{
    &humanDestroyerGfxQuads, &humanDestroyerNames, "humanDestroyerRearTurret.png", false,
    HUMAN_DESTROYER_REAR_TURRET_WIDTH, HUMAN_DESTROYER_REAR_TURRET_HEIGHT,
    &humanDestroyerRearTurretShipPropSized, ""};
const ShipFamily humanDestroyerGunTurretFamily{
    &humanDestroyerGfxQuads, &humanDestroyerNames, "humanDestroyerGunTurret.png", false,
    HUMAN_DESTROYER_GUN_TURRET_WIDTH, HUMAN_DESTROYER_GUN_TURRET_HEIGHT,
    &humanDestroyerGunTurretShipPropSized, ""};

// Every id of the catalogue with its family.
const std::pair<std::string_view, const ShipFamily*> families[] = {
    {PC_SHIP, &pcShipFamily},
    {LLAXON_FIGHTER, &llaxonFighterFamily},
    {LLAXON_DESTROYER, &llaxonDestroyerFamily},
    {LLAXON_DESTROYER_TURRET_R, &llaxonDestroyerTurretFamily},
    {LLAXON_DESTROYER_TURRET_L, &llaxonDestroyerTurretFamily},
    {PIRATE_FIGHTER, &pirateFighterFamily},
    {PIRATE_MISSLE_FIGHTER, &pirateMissleFighterFamily},
    {PIRATE_DESTROYER, &pirateDestroyerFamily},
    {PIRATE_DESTROYER_TURRET_TR, &pirateDestroyerTurretFamily},
    {PIRATE_DESTROYER_TURRET_TL, &pirateDestroyerTurretFamily},
    {PIRATE_DESTROYER_TURRET_MR, &pirateDestroyerTurretFamily},
    {PIRATE_DESTROYER_TURRET_ML, &pirateDestroyerTurretFamily},
    {PIRATE_DESTROYER_TURRET_BR, &pirateDestroyerTurretFamily},
    {PIRATE_DESTROYER_TURRET_BL, &pirateDestroyerTurretFamily},
    {TAKATAKA_FIGHTER, &takatakaFighterFamily},
    {TAKATAKA_LARGE_FIGHTER, &takatakaLargeFighterFamily},
    {ANT_HIVE, &antHiveFamily},
    {ANT_HIVE_TURRET_1, &antHiveTurretFamily},
    {ANT_HIVE_TURRET_2, &antHiveTurretFamily},
    {ANT_HIVE_TURRET_3, &antHiveTurretFamily},
    {ANT_HIVE_TURRET_4, &antHiveTurretFamily},
    {ANT_HIVE_TURRET_5, &antHiveTurretFamily},
    {ANT_HIVE_TURRET_6, &antHiveTurretFamily},
    {ANT_HIVE_TURRET_7, &antHiveTurretFamily},
    {ANT_HIVE_TURRET_8, &antHiveTurretFamily},
    {ANT_HIVE_TURRET_9, &antHiveTurretFamily},
    {ANT_HIVE_TURRET_10, &antHiveTurretFamily},
    {HUMAN_DESTROYER, &humanDestroyerFamily},
    {HUMAN_DESTROYER_FRONT_TURRET, &humanDestroyerFrontTurretFamily},
    {HUMAN_DESTROYER_REAR_TURRET_L, &humanDestroyerRearTurretFamily},
    {HUMAN_DESTROYER_REAR_TURRET_R, &humanDestroyerRearTurretFamily},
    {HUMAN_DESTROYER_GUN_TURRET_TL, &humanDestroyerGunTurretFamily},
    {HUMAN_DESTROYER_GUN_TURRET_TR, &humanDestroyerGunTurretFamily},
    {HUMAN_DESTROYER_GUN_TURRET_ML, &humanDestroyerGunTurretFamily},
    {HUMAN_DESTROYER_GUN_TURRET_MR, &humanDestroyerGunTurretFamily},
    {HUMAN_DESTROYER_GUN_TURRET_BL, &humanDestroyerGunTurretFamily},
    {HUMAN_DESTROYER_GUN_TURRET_BR, &humanDestroyerGunTurretFamily},
};

}  // namespace

const ShipFamily* shipFamily(std::string_view ship) {
    for (const auto& [id, family] : families)
        if (id == ship) return family;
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
