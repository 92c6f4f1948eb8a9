#pragma once
// The game's texture atlases as one table keyed by atlas name: for each, its descriptor path
// and, while it is loaded, its deck, its frame-name map and its texture (kept only so that it
// can be released). The permanent atlases (shared, stars, ships) stay loaded for the whole run
// and keep no texture; a swappable atlas is loaded while its texture set is, and null
// otherwise. textureUtil loads and releases them. The named globals below are views of the
// table, so `crewGfxQuads` is the crew atlas's deck.
#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "texturePack.h"

struct AtlasEntry {
    std::string_view name;
    std::string_view descriptorPath;  // the image is this path followed by ".png"
    bool permanent = false;
    // Pictures drawn at about their own size (backdrops, portraits, stills) need no halved copies.
    bool drawnAtSize = false;
};

// The permanent atlases, then the swappable ones in the order unloadAll releases them.
inline constexpr AtlasEntry atlasCatalogue[] = {
    {"shared", "texturePacks/shared/sharedPack", true, true},
    {"stars", "texturePacks/stars/starsPack", true, true},
    {"ships", "texturePacks/ships/shipsPack", true},
    {"splash", "texturePacks/splash/splashPack", false, true},
    {"crew", "texturePacks/crew/crewPack", false, true},
    {"characters", "texturePacks/characters/charactersPack", false, true},
    {"starMap", "texturePacks/starMap/starMapPack"},
    {"locations", "texturePacks/locations/locationsPack"},
    {"planets", "texturePacks/planets/planetsPack"},
    {"particles", "texturePacks/particles/particlesPack"},
    {"weapons", "texturePacks/weapons/weaponsPack"},
    {"llaxonFighter", "texturePacks/ships/llaxon/llaxonFighterPack"},
    {"llaxonDestroyer", "texturePacks/ships/llaxon/llaxonDestroyerPack"},
    {"pirate", "texturePacks/ships/pirate/piratePack"},
    {"pirateDestroyer", "texturePacks/ships/pirate/pirateDestroyerPack"},
    {"takataka", "texturePacks/ships/takataka/takatakaPack"},
    {"antHive", "texturePacks/ships/ant/antHivePack"},
    {"humanDestroyer", "texturePacks/ships/human/humanDestroyerPack"},
    {"battleFields1", "texturePacks/battleFields/battleFieldsPack1", false, true},
    {"battleFields2", "texturePacks/battleFields/battleFieldsPack2", false, true},
    {"tutorial", "texturePacks/cutScenes/tutorial/tutorialPack", false, true},
    {"outro", "texturePacks/cutScenes/outro/outroPack", false, true},
    {"intro", "texturePacks/cutScenes/intro/introPack", false, true},
};

// The place of `name` in the catalogue; a name that is no atlas's does not compile where it is
// a constant, and throws std::logic_error otherwise.
constexpr std::size_t atlasIndex(std::string_view name) {
    for (std::size_t i = 0; i < std::size(atlasCatalogue); ++i) {
        if (atlasCatalogue[i].name == name) return i;
    }
    throw std::logic_error("no atlas of that name");
}

// One table row's loaded state: a TexturePack while loaded, all null otherwise.
using LoadedAtlas = TexturePack;
extern std::array<LoadedAtlas, std::size(atlasCatalogue)> atlases;

constexpr LoadedAtlas& atlas(std::string_view name) { return atlases[atlasIndex(name)]; }

// Permanent.
inline auto& sharedGfxQuads = atlas("shared").deck;
inline auto& sharedNames = atlas("shared").names;
inline auto& starsGfxQuads = atlas("stars").deck;
inline auto& starsNames = atlas("stars").names;
inline auto& shipsGfxQuads = atlas("ships").deck;
inline auto& shipsNames = atlas("ships").names;

// Swappable.
inline auto& splashGfxQuads = atlas("splash").deck;
inline auto& splashNames = atlas("splash").names;
inline auto& splashTex = atlas("splash").texture;
inline auto& crewGfxQuads = atlas("crew").deck;
inline auto& crewNames = atlas("crew").names;
inline auto& crewTex = atlas("crew").texture;
inline auto& charactersGfxQuads = atlas("characters").deck;
inline auto& charactersNames = atlas("characters").names;
inline auto& charactersTex = atlas("characters").texture;
inline auto& starMapGfxQuads = atlas("starMap").deck;
inline auto& starMapNames = atlas("starMap").names;
inline auto& starMapTex = atlas("starMap").texture;
inline auto& particlesGfxQuads = atlas("particles").deck;
inline auto& particlesNames = atlas("particles").names;
inline auto& particlesTex = atlas("particles").texture;
inline auto& weaponsGfxQuads = atlas("weapons").deck;
inline auto& weaponsNames = atlas("weapons").names;
inline auto& weaponsTex = atlas("weapons").texture;
inline auto& battleFields1GfxQuads = atlas("battleFields1").deck;
inline auto& battleFields1Names = atlas("battleFields1").names;
inline auto& battleFields1Tex = atlas("battleFields1").texture;
inline auto& battleFields2GfxQuads = atlas("battleFields2").deck;
inline auto& battleFields2Names = atlas("battleFields2").names;
inline auto& battleFields2Tex = atlas("battleFields2").texture;
inline auto& introGfxQuads = atlas("intro").deck;
inline auto& introNames = atlas("intro").names;
inline auto& introTex = atlas("intro").texture;
inline auto& tutorialGfxQuads = atlas("tutorial").deck;
inline auto& tutorialNames = atlas("tutorial").names;
inline auto& tutorialTex = atlas("tutorial").texture;
inline auto& outroGfxQuads = atlas("outro").deck;
inline auto& outroNames = atlas("outro").names;
inline auto& outroTex = atlas("outro").texture;
inline auto& llaxonFighterGfxQuads = atlas("llaxonFighter").deck;
inline auto& llaxonFighterNames = atlas("llaxonFighter").names;
inline auto& llaxonFighterTex = atlas("llaxonFighter").texture;
inline auto& llaxonDestroyerGfxQuads = atlas("llaxonDestroyer").deck;
inline auto& llaxonDestroyerNames = atlas("llaxonDestroyer").names;
inline auto& llaxonDestroyerTex = atlas("llaxonDestroyer").texture;
inline auto& pirateGfxQuads = atlas("pirate").deck;
inline auto& pirateNames = atlas("pirate").names;
inline auto& pirateTex = atlas("pirate").texture;
inline auto& pirateDestroyerGfxQuads = atlas("pirateDestroyer").deck;
inline auto& pirateDestroyerNames = atlas("pirateDestroyer").names;
inline auto& pirateDestroyerTex = atlas("pirateDestroyer").texture;
inline auto& takatakaGfxQuads = atlas("takataka").deck;
inline auto& takatakaNames = atlas("takataka").names;
inline auto& takatakaTex = atlas("takataka").texture;
inline auto& antHiveGfxQuads = atlas("antHive").deck;
inline auto& antHiveNames = atlas("antHive").names;
inline auto& antHiveTex = atlas("antHive").texture;
inline auto& humanDestroyerGfxQuads = atlas("humanDestroyer").deck;
inline auto& humanDestroyerNames = atlas("humanDestroyer").names;
inline auto& humanDestroyerTex = atlas("humanDestroyer").texture;

// The locations and planets atlases publish their decks and maps on the star-system model and
// their textures in globals of their own.
inline auto& starMapLocationsTex = atlas("locations").texture;
inline auto& planetsTex = atlas("planets").texture;

namespace model::starMapLocations {
inline auto& gfxQuadsLocations = atlas("locations").deck;
inline auto& namesLocations = atlas("locations").names;
inline auto& gfxQuadsPlanets = atlas("planets").deck;
inline auto& namesPlanets = atlas("planets").names;
}  // namespace model::starMapLocations
