#pragma once
// Every texture atlas of the game, one row each: its name, its descriptor path and the texture
// set that loads it. Plain constants only, so that the asset generator writes exactly these
// atlases without linking the game; the loaded state of each row is in atlases.h.
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace textureUtil {

// The texture set ids.
inline constexpr std::string_view START = "start";
inline constexpr std::string_view NON_COMBAT = "nonCombat";
inline constexpr std::string_view COMBAT = "combat";
inline constexpr std::string_view INTRO = "intro";
inline constexpr std::string_view TUTORIAL = "tutorial";
inline constexpr std::string_view OUTRO = "outro";

}  // namespace textureUtil

struct AtlasEntry {
    std::string_view name;
    std::string_view descriptorPath;  // the image is this path followed by ".png"
    // The texture set that loads it; "" for the permanent atlases and for the enemy packs, which
    // the battle run loads for the ships whose pictures they hold (battle/shipPictures.h).
    std::string_view set = "";
    bool permanent = false;
    // Pictures drawn at about their own size (backdrops, portraits, stills) need no halved copies.
    bool drawnAtSize = false;
    // Loaded and sized by the star-system model (textureUtil::setStarMapLocationsLoader) when
    // its set loads, after the set's other atlases.
    bool loadedByStarSystems = false;
};

// The permanent atlases, then the swappable ones in the order unloadAll releases them; a set
// loads its atlases in this order.
inline constexpr AtlasEntry atlasCatalogue[] = {
    {"shared", "texturePacks/shared/sharedPack", "", true, true},
    {"stars", "texturePacks/stars/starsPack", "", true, true},
    {"ships", "texturePacks/ships/shipsPack", "", true},
    {"splash", "texturePacks/splash/splashPack", textureUtil::START, false, true},
    {"crew", "texturePacks/crew/crewPack", textureUtil::NON_COMBAT, false, true},
    {"characters", "texturePacks/characters/charactersPack", textureUtil::NON_COMBAT, false,
     true},
    // The star map's background is drawn at 1.25 texels a window pixel at the widest zoom.
    {"starMap", "texturePacks/starMap/starMapPack", textureUtil::NON_COMBAT, false, true},
    {"locations", "texturePacks/locations/locationsPack", textureUtil::NON_COMBAT, false, false,
     true},
    {"planets", "texturePacks/planets/planetsPack", textureUtil::NON_COMBAT, false, false, true},
    {"particles", "texturePacks/particles/particlesPack", textureUtil::COMBAT},
    {"weapons", "texturePacks/weapons/weaponsPack", textureUtil::COMBAT},
    {"llaxonFighter", "texturePacks/ships/llaxon/llaxonFighterPack"},
    {"llaxonDestroyer", "texturePacks/ships/llaxon/llaxonDestroyerPack"},
    {"pirate", "texturePacks/ships/pirate/piratePack"},
    {"pirateDestroyer", "texturePacks/ships/pirate/pirateDestroyerPack"},
    {"takataka", "texturePacks/ships/takataka/takatakaPack"},
    {"antHive", "texturePacks/ships/ant/antHivePack"},
    {"humanDestroyer", "texturePacks/ships/human/humanDestroyerPack"},
    {"battleFields1", "texturePacks/battleFields/battleFieldsPack1", textureUtil::COMBAT, false,
     true},
    {"battleFields2", "texturePacks/battleFields/battleFieldsPack2", textureUtil::COMBAT, false,
     true},
    {"tutorial", "texturePacks/cutScenes/tutorial/tutorialPack", textureUtil::TUTORIAL, false,
     true},
    {"outro", "texturePacks/cutScenes/outro/outroPack", textureUtil::OUTRO, false, true},
    {"intro", "texturePacks/cutScenes/intro/introPack", textureUtil::INTRO, false, true},
};

// The place of `name` in the catalogue; a name that is no atlas's does not compile where it is
// a constant, and throws std::logic_error otherwise.
constexpr std::size_t atlasIndex(std::string_view name) {
    for (std::size_t i = 0; i < std::size(atlasCatalogue); ++i) {
        if (atlasCatalogue[i].name == name) return i;
    }
    throw std::logic_error("no atlas of that name");
}
