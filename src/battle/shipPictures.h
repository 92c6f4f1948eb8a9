#pragma once
// The pictures of every enemy ship type and turret kind: the atlas that holds them, the frame
// they are drawn from and that frame's size in pixels. Plain constants only, so that the asset
// generator draws exactly these frames without linking the game; the ship catalogue (ships.h)
// takes its packs, frames and aspects from the same rows.
//
// An animated ship has ANIMATION_FRAMES frames, frame + "1.png" ... frame + "10.png", and an
// icon of ICON_SIZE x ICON_SIZE; a turret has the one frame `frame`.
#include <string_view>

namespace shipPictures {

inline constexpr int ANIMATION_FRAMES = 10;
inline constexpr int ICON_SIZE = 300;

struct ShipPicture {
    std::string_view pack;   // the atlas name
    std::string_view frame;  // an animated ship's frame base, or a turret's one frame name
    bool animated;
    int width;   // pixels
    int height;  // pixels
    std::string_view icon;   // an animated ship's icon frame, "" for a turret
};

inline constexpr ShipPicture LLAXON_FIGHTER{"llaxonFighter", "llaxonFighter", true, 304, 572,
                                            "llaxonFighterIcon.png"};
inline constexpr ShipPicture LLAXON_DESTROYER{"llaxonDestroyer", "llaxonDestroyer", true, 500,
                                              529, "llaxonDestroyerIcon.png"};
inline constexpr ShipPicture LLAXON_DESTROYER_TURRET{
    "llaxonDestroyer", "llaxonDestroyerTurret.png", false, 179, 400, ""};
inline constexpr ShipPicture PIRATE_FIGHTER{"pirate", "pirateFighter", true, 141, 300,
                                            "pirateFighterIcon.png"};
inline constexpr ShipPicture PIRATE_MISSLE_FIGHTER{"pirate", "pirateMissleFighter", true, 295,
                                                   383, "pirateMissleFighterIcon.png"};
inline constexpr ShipPicture PIRATE_DESTROYER{"pirateDestroyer", "pirateDestroyer", true, 400,
                                              649, "pirateDestroyerIcon.png"};
inline constexpr ShipPicture PIRATE_DESTROYER_TURRET{
    "pirateDestroyer", "pirateDestroyerTurret.png", false, 137, 150, ""};
inline constexpr ShipPicture TAKATAKA_FIGHTER{"takataka", "takatakaFighter", true, 400, 161,
                                              "takatakaFighterIcon.png"};
inline constexpr ShipPicture TAKATAKA_LARGE_FIGHTER{"takataka", "takatakaLargeFighter", true,
                                                    407, 230, "takatakaLargeFighterIcon.png"};
inline constexpr ShipPicture ANT_HIVE{"antHive", "antHive", true, 497, 500, "antHiveIcon.png"};
inline constexpr ShipPicture ANT_HIVE_TURRET{"antHive", "antHiveTurret.png", false, 200, 200, ""};
inline constexpr ShipPicture HUMAN_DESTROYER{"humanDestroyer", "humanDestroyer", true, 650, 496,
                                             "humanDestroyerIcon.png"};
inline constexpr ShipPicture HUMAN_DESTROYER_FRONT_TURRET{
    "humanDestroyer", "humanDestroyerFrontTurret.png", false, 123, 150, ""};
inline constexpr ShipPicture HUMAN_DESTROYER_GUN_TURRET{
    "humanDestroyer", "humanDestroyerGunTurret.png", false, 123, 150, ""};
inline constexpr ShipPicture HUMAN_DESTROYER_REAR_TURRET{
    "humanDestroyer", "humanDestroyerRearTurret.png", false, 123, 150, ""};

// Every enemy picture, in the order each atlas lays out its frames.
inline constexpr ShipPicture ENEMY_PICTURES[] = {
    LLAXON_FIGHTER,   LLAXON_DESTROYER,        LLAXON_DESTROYER_TURRET,
    PIRATE_FIGHTER,   PIRATE_MISSLE_FIGHTER,   PIRATE_DESTROYER,
    PIRATE_DESTROYER_TURRET, TAKATAKA_FIGHTER, TAKATAKA_LARGE_FIGHTER,
    ANT_HIVE,         ANT_HIVE_TURRET,         HUMAN_DESTROYER,
    HUMAN_DESTROYER_FRONT_TURRET, HUMAN_DESTROYER_GUN_TURRET, HUMAN_DESTROYER_REAR_TURRET,
};

}  // namespace shipPictures
