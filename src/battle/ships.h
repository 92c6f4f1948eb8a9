#pragma once
// The ship and weapon catalogue: the id of every ship type and turret, the size of each in world
// units, the weapon ids and the record of a weapon's numbers, the sized flags of the combat
// frames, and each type's family (the pack, frames and sizes its sprites use). Everything here is
// fixed at load; only frame rectangles on the packs' decks change, guarded by the sized flags.
//
// A size is width (across the ship) by height (along its heading). One side of each family is
// fixed and the other keeps the aspect of the family's body frame, so the drawn sprite is never
// stretched.
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "texturePack.h"

namespace engine {
class Prop;
class QuadDeck;
}  // namespace engine

namespace ships {

// Ship type ids. The enemy types are the ids encounters pass to startABattle; turret ids
// are added by their parent.
inline constexpr std::string_view PC_SHIP = "pcShip";
inline constexpr std::string_view LLAXON_FIGHTER = "llaxonFighter";
inline constexpr std::string_view LLAXON_DESTROYER = "llaxonDestroyer";
inline constexpr std::string_view LLAXON_DESTROYER_TURRET_R = "llaxonDestroyerTurretR";
inline constexpr std::string_view LLAXON_DESTROYER_TURRET_L = "llaxonDestroyerTurretL";
inline constexpr std::string_view PIRATE_FIGHTER = "pirateFighter";
inline constexpr std::string_view PIRATE_MISSLE_FIGHTER = "pirateMissleFighter";
inline constexpr std::string_view PIRATE_DESTROYER = "pirateDestroyer";
inline constexpr std::string_view PIRATE_DESTROYER_TURRET_TR = "pirateDestroyerTurretTr";
inline constexpr std::string_view PIRATE_DESTROYER_TURRET_TL = "pirateDestroyerTurretTl";
inline constexpr std::string_view PIRATE_DESTROYER_TURRET_MR = "pirateDestroyerTurretMr";
inline constexpr std::string_view PIRATE_DESTROYER_TURRET_ML = "pirateDestroyerTurretMl";
inline constexpr std::string_view PIRATE_DESTROYER_TURRET_BR = "pirateDestroyerTurretBr";
inline constexpr std::string_view PIRATE_DESTROYER_TURRET_BL = "pirateDestroyerTurretBl";
inline constexpr std::string_view TAKATAKA_FIGHTER = "takatakaFighter";
inline constexpr std::string_view TAKATAKA_LARGE_FIGHTER = "takatakaLargeFighter";
inline constexpr std::string_view ANT_HIVE = "antHive";
inline constexpr std::string_view ANT_HIVE_TURRET_1 = "antHiveTurret1";
inline constexpr std::string_view ANT_HIVE_TURRET_2 = "antHiveTurret2";
inline constexpr std::string_view ANT_HIVE_TURRET_3 = "antHiveTurret3";
inline constexpr std::string_view ANT_HIVE_TURRET_4 = "antHiveTurret4";
inline constexpr std::string_view ANT_HIVE_TURRET_5 = "antHiveTurret5";
inline constexpr std::string_view ANT_HIVE_TURRET_6 = "antHiveTurret6";
inline constexpr std::string_view ANT_HIVE_TURRET_7 = "antHiveTurret7";
inline constexpr std::string_view ANT_HIVE_TURRET_8 = "antHiveTurret8";
inline constexpr std::string_view ANT_HIVE_TURRET_9 = "antHiveTurret9";
inline constexpr std::string_view ANT_HIVE_TURRET_10 = "antHiveTurret10";
inline constexpr std::string_view HUMAN_DESTROYER = "humanDestroyer";
inline constexpr std::string_view HUMAN_DESTROYER_FRONT_TURRET = "humanDestroyerFrontTurret";
inline constexpr std::string_view HUMAN_DESTROYER_REAR_TURRET_L = "humanDestroyerRearTurretL";
inline constexpr std::string_view HUMAN_DESTROYER_REAR_TURRET_R = "humanDestroyerRearTurretR";
inline constexpr std::string_view HUMAN_DESTROYER_GUN_TURRET_TL = "humanDestroyerGunTurretTl";
inline constexpr std::string_view HUMAN_DESTROYER_GUN_TURRET_TR = "humanDestroyerGunTurretTr";
inline constexpr std::string_view HUMAN_DESTROYER_GUN_TURRET_ML = "humanDestroyerGunTurretMl";
inline constexpr std::string_view HUMAN_DESTROYER_GUN_TURRET_MR = "humanDestroyerGunTurretMr";
inline constexpr std::string_view HUMAN_DESTROYER_GUN_TURRET_BL = "humanDestroyerGunTurretBl";
inline constexpr std::string_view HUMAN_DESTROYER_GUN_TURRET_BR = "humanDestroyerGunTurretBr";

// The ten ant hive turret ids in order.
inline constexpr std::array<std::string_view, 10> ANT_HIVE_TURRETS = {
    ANT_HIVE_TURRET_1, ANT_HIVE_TURRET_2, ANT_HIVE_TURRET_3, ANT_HIVE_TURRET_4,
    ANT_HIVE_TURRET_5, ANT_HIVE_TURRET_6, ANT_HIVE_TURRET_7, ANT_HIVE_TURRET_8,
    ANT_HIVE_TURRET_9, ANT_HIVE_TURRET_10};

// The player's ship's size in world units (its body frame's aspect). An enemy's size is its
// catalogue row's width and the aspect of its picture (shipPictures.h).
inline constexpr double PC_SHIP_HEIGHT = 400;
inline constexpr double PC_SHIP_WIDTH = 400.0 * 199 / 485;

// Weapon ids: the kind of shot a ship fires, which picks the shot's sprite. The nine player
// weapons are also the weapons' equipment ids; enemy shots reuse six ship type ids and add three.
inline constexpr std::string_view NUCLEAR_TORPEDOES = "nuclearTorpedoes";
inline constexpr std::string_view LASER_BEAM = "laserBeam";
inline constexpr std::string_view MINI_GUN = "miniGun";
inline constexpr std::string_view FISSION_TORPEDOES = "fissionTorpedoes";
inline constexpr std::string_view ION_BEAM = "ionBeam";
inline constexpr std::string_view MASS_DRIVER = "massDriver";
inline constexpr std::string_view ANTI_MATTER_TORPEDOES = "antiMatterTorpedoes";
inline constexpr std::string_view PLASMA_CANNON = "plasmaCannon";
inline constexpr std::string_view COIL_GUN = "coilGun";
inline constexpr std::string_view ANT_VENOM = "antVenom";
inline constexpr std::string_view HUMAN_DESTROYER_FRONT = "humanDestroyerFront";
inline constexpr std::string_view HUMAN_DESTROYER_REAR = "humanDestroyerRear";

// One weapon's numbers. Every ship fires through standardAttack with such a record.
struct Weapon {
    std::string_view id;          // weapon id: picks the shot's sprite
    double rateOfFire;            // seconds between shots (a period)
    double damagePerSecondMin;
    double damagePerSecondMax;
    double range;                 // cone length for firing and the longest path of a shot
    double arcStart;              // the firing arc, counter-clockwise from heading + arcStart
    double arcEnd;                //   to heading + arcEnd, in degrees
    double shotSpeed;             // units per second
    std::string_view attackSound; // played once per shot

    // Per-shot damage bounds: the period times the damage-per-second bounds.
    double damageMin() const { return rateOfFire * damagePerSecondMin; }
    double damageMax() const { return rateOfFire * damagePerSecondMax; }
};

// The numbers of an enemy type or turret kind (its size is its family's). The speeds are a base
// plus a whole number drawn from -spread to spread when the ship is built.
struct EnemyStats {
    double startingRadiusMin;
    double startingRadiusMax;
    double forwardSpeed;
    int forwardSpeedSpread;
    double strafeSpeed;
    int strafeSpeedSpread;
    double rotateSpeed;  // radians per second
    double hitPoints;
    double shieldPoints;
    double shieldDamageReduction;
    double shieldRegen;  // points per second
    double defense;
    double attackModifier;

    bool operator==(const EnemyStats&) const = default;
};

// Sized flags: true once the frames a flag names have their display size on the current deck.
// Every texture-set change clears them, since a reloaded deck comes back with the atlas's own
// rectangles.
// Ship frames.
inline bool llaxonFighterShipPropSized = false;
inline bool llaxonDestroyerShipPropSized = false;
inline bool llaxonDestroyerTurretShipPropSized = false;
inline bool pirateFighterShipPropSized = false;
inline bool pirateMissleFighterShipPropSized = false;
inline bool pirateDestroyerShipPropSized = false;
inline bool pirateDestroyerTurretShipPropSized = false;
inline bool takatakaFighterShipPropSized = false;
inline bool takatakaLargeFighterShipPropSized = false;
inline bool antHiveShipPropSized = false;
inline bool antHiveTurretShipPropSized = false;
inline bool humanDestroyerShipPropSized = false;
inline bool humanDestroyerFrontTurretShipPropSized = false;
inline bool humanDestroyerRearTurretShipPropSized = false;
inline bool humanDestroyerGunTurretShipPropSized = false;
// Shot frames.
inline bool nuclearTorpedoPropSized = false;
inline bool laserBeamPropSized = false;
inline bool fissionTorpedoPropSized = false;
inline bool ionBeamPropSized = false;
inline bool antiMatterTorpedoPropSized = false;
inline bool plasmaCannonPropSized = false;
inline bool llaxonFighterWeaponPropSized = false;
inline bool takatakaFighterWeaponPropSized = false;
inline bool takatakaLargeFighterWeaponPropSized = false;
inline bool pirateDestroyerWeaponPropSized = false;
inline bool antVenomWeaponPropSized = false;
inline bool humanDestroyerFrontWeaponPropSized = false;
inline bool humanDestroyerRearWeaponPropSized = false;
// Effect frames.
inline bool shockwavesSized = false;
inline bool explodePropsSized = false;

// Every sized flag above, each once: the ship families' flags (shipCatalogue), the shot kinds'
// flags (shotCatalogue), then the effect flags.
const std::vector<bool*>& sizedFlags();

// A shot's sprite on the weapons pack: ten animated frames frameBase + i + ".png" guarded by
// `sized`, or the single "cannon.png" frame (no base, no flag), width x height world units.
struct ShotKind {
    std::string_view frameBase;
    double width;
    double height;
    bool* sized;
};

// Every weapon id that fires, with the shot kind it shows; weapons that look alike share a kind
// and its flag.
struct ShotRow {
    std::string_view weapon;
    ShotKind kind;
};
const std::vector<ShotRow>& shotCatalogue();
// The shot kind of a weapon id, or null for an id that fires nothing.
const ShotKind* shotKind(std::string_view weapon);

// The sprites of a ship family: the enemy pack holding its frames, the body frame(s), its size
// pair, the flag guarding its frames, and the icon of an enemy type. The pack is named by the
// globals it is published in (atlases.h), which are null while it is released.
struct ShipFamily {
    std::string_view pack;  // the atlas name (atlasCatalogue.h)
    const std::shared_ptr<engine::QuadDeck>* deck;
    const FrameNamesPtr* names;
    std::string_view frame;  // the base of ten animated frames ("llaxonFighter" + i + ".png"),
                             // or a turret's single frame ("llaxonDestroyerTurret.png")
    bool animated;
    double width;
    double height;
    bool* sized;
    std::string_view icon;   // "" for turrets and the player's ship

    double maxSize() const { return width > height ? width : height; }
};

// One row of the ship catalogue: the ids of a ship type or turret kind, its family, and for
// enemies their numbers and weapon (none for parents, whose turrets fire).
struct ShipTypeRow {
    std::vector<std::string_view> ids;
    ShipFamily family;
    std::optional<EnemyStats> stats;  // none for the player's ship, built from the loadout
    std::optional<Weapon> weapon;
};

// Every row, the player's ship first.
const std::vector<ShipTypeRow>& shipCatalogue();
// The row holding `ship`, or null for an id outside the catalogue.
const ShipTypeRow* shipTypeRow(std::string_view ship);

// The family of a ship type or turret id, or null for an id outside the catalogue. The player's
// ship has a family for its size only (its sprite is the battle screen's).
const ShipFamily* shipFamily(std::string_view ship);

// The larger side of the id's family; 0 for an id outside the catalogue.
double getShipMaxSize(std::string_view ship);

// A new prop, in no layer and at the origin, showing the icon of an enemy type as a size x size
// square centred on its origin; for any other id a prop without a deck, which draws nothing. The
// size is set on the pack's shared deck, so every icon prop of the type takes the last size.
std::shared_ptr<engine::Prop> getShipIcon(std::string_view ship, double size);

// The module load: registers the type constructors of every ship type and turret, in the fixed
// order (player ship, Llaxon fighter, Llaxon destroyer, its turret, pirate fighter, pirate missile
// fighter, pirate destroyer, its turret, takataka fighter, large takataka fighter, ant hive, its
// turret, human destroyer, its front, rear and gun turrets).
void load();

}  // namespace ships
