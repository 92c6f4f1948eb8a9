#pragma once
// Ship type ids and the sized flags of the combat code's frames.
#include <array>
#include <string_view>

namespace ships {

inline constexpr std::string_view LLAXON_FIGHTER = "llaxonFighter";
inline constexpr std::string_view LLAXON_DESTROYER = "llaxonDestroyer";
inline constexpr std::string_view PIRATE_FIGHTER = "pirateFighter";
inline constexpr std::string_view PIRATE_MISSLE_FIGHTER = "pirateMissleFighter";
inline constexpr std::string_view PIRATE_DESTROYER = "pirateDestroyer";
inline constexpr std::string_view TAKATAKA_FIGHTER = "takatakaFighter";
inline constexpr std::string_view TAKATAKA_LARGE_FIGHTER = "takatakaLargeFighter";
inline constexpr std::string_view ANT_HIVE = "antHive";
inline constexpr std::string_view HUMAN_DESTROYER = "humanDestroyer";

// Sized flags: true once the combat code has given the frames a flag names their display size on
// the current deck. Every texture-set change clears them, since a reloaded deck comes back with
// the descriptor's rectangles.
// Ship frames.
extern bool llaxonFighterShipPropSized;
extern bool llaxonDestroyerShipPropSized;
extern bool llaxonDestroyerTurretShipPropSized;
extern bool pirateFighterShipPropSized;
extern bool pirateMissleFighterShipPropSized;
extern bool pirateDestroyerShipPropSized;
extern bool pirateDestroyerTurretShipPropSized;
extern bool takatakaFighterShipPropSized;
extern bool takatakaLargeFighterShipPropSized;
extern bool antHiveShipPropSized;
extern bool antHiveTurretShipPropSized;
extern bool humanDestroyerShipPropSized;
extern bool humanDestroyerFrontTurretShipPropSized;
extern bool humanDestroyerRearTurretShipPropSized;
extern bool humanDestroyerGunTurretShipPropSized;
// Shot frames.
extern bool nuclearTorpedoPropSized;
extern bool laserBeamPropSized;
extern bool fissionTorpedoPropSized;
extern bool ionBeamPropSized;
extern bool antiMatterTorpedoPropSized;
extern bool plasmaCannonPropSized;
extern bool llaxonFighterWeaponPropSized;
extern bool takatakaFighterWeaponPropSized;
extern bool takatakaLargeFighterWeaponPropSized;
extern bool pirateDestroyerWeaponPropSized;
extern bool antVenomWeaponPropSized;
extern bool humanDestroyerFrontWeaponPropSized;
extern bool humanDestroyerRearWeaponPropSized;
// Effect frames.
extern bool shockwavesSized;
extern bool explodePropsSized;

// Every sized flag above.
const std::array<bool*, 30>& sizedFlags();

}  // namespace ships
