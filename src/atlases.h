#pragma once
// The game's texture atlases as one table keyed by atlas name (atlasCatalogue.h): for each,
// while it is loaded, its deck, its frame-name map and its texture (kept only so that it
// can be released). The permanent atlases (shared, stars, ships) stay loaded for the whole run
// and keep no texture; a swappable atlas is loaded while its texture set is, and null
// otherwise. textureUtil loads and releases them. The named globals below are views of the
// table, so `crewGfxQuads` is the crew atlas's deck.
#include <array>
#include <memory>

#include "atlasCatalogue.h"
#include "texturePack.h"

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
