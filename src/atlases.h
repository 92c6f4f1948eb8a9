#pragma once
// The published atlases: for each, its deck, its frame-name map and (for the swappable ones) its
// texture, kept only so that it can be released. A swappable atlas's globals are set while its
// texture set is loaded and null otherwise; the permanent atlases (shared, stars, ships) stay set
// for the whole run. textureUtil loads and releases them.
#include <memory>

#include "texturePack.h"

// Permanent.
extern std::shared_ptr<engine::QuadDeck> sharedGfxQuads;
extern FrameNamesPtr sharedNames;
extern std::shared_ptr<engine::QuadDeck> starsGfxQuads;
extern FrameNamesPtr starsNames;
extern std::shared_ptr<engine::QuadDeck> shipsGfxQuads;
extern FrameNamesPtr shipsNames;

// Swappable.
extern std::shared_ptr<engine::QuadDeck> splashGfxQuads;
extern FrameNamesPtr splashNames;
extern std::shared_ptr<engine::Texture> splashTex;
extern std::shared_ptr<engine::QuadDeck> crewGfxQuads;
extern FrameNamesPtr crewNames;
extern std::shared_ptr<engine::Texture> crewTex;
extern std::shared_ptr<engine::QuadDeck> charactersGfxQuads;
extern FrameNamesPtr charactersNames;
extern std::shared_ptr<engine::Texture> charactersTex;
extern std::shared_ptr<engine::QuadDeck> starMapGfxQuads;
extern FrameNamesPtr starMapNames;
extern std::shared_ptr<engine::Texture> starMapTex;
extern std::shared_ptr<engine::QuadDeck> particlesGfxQuads;
extern FrameNamesPtr particlesNames;
extern std::shared_ptr<engine::Texture> particlesTex;
extern std::shared_ptr<engine::QuadDeck> weaponsGfxQuads;
extern FrameNamesPtr weaponsNames;
extern std::shared_ptr<engine::Texture> weaponsTex;
extern std::shared_ptr<engine::QuadDeck> battleFields1GfxQuads;
extern FrameNamesPtr battleFields1Names;
extern std::shared_ptr<engine::Texture> battleFields1Tex;
extern std::shared_ptr<engine::QuadDeck> battleFields2GfxQuads;
extern FrameNamesPtr battleFields2Names;
extern std::shared_ptr<engine::Texture> battleFields2Tex;
extern std::shared_ptr<engine::QuadDeck> introGfxQuads;
extern FrameNamesPtr introNames;
extern std::shared_ptr<engine::Texture> introTex;
extern std::shared_ptr<engine::QuadDeck> tutorialGfxQuads;
extern FrameNamesPtr tutorialNames;
extern std::shared_ptr<engine::Texture> tutorialTex;
extern std::shared_ptr<engine::QuadDeck> outroGfxQuads;
extern FrameNamesPtr outroNames;
extern std::shared_ptr<engine::Texture> outroTex;
extern std::shared_ptr<engine::QuadDeck> llaxonFighterGfxQuads;
extern FrameNamesPtr llaxonFighterNames;
extern std::shared_ptr<engine::Texture> llaxonFighterTex;
extern std::shared_ptr<engine::QuadDeck> llaxonDestroyerGfxQuads;
extern FrameNamesPtr llaxonDestroyerNames;
extern std::shared_ptr<engine::Texture> llaxonDestroyerTex;
extern std::shared_ptr<engine::QuadDeck> pirateGfxQuads;
extern FrameNamesPtr pirateNames;
extern std::shared_ptr<engine::Texture> pirateTex;
extern std::shared_ptr<engine::QuadDeck> pirateDestroyerGfxQuads;
extern FrameNamesPtr pirateDestroyerNames;
extern std::shared_ptr<engine::Texture> pirateDestroyerTex;
extern std::shared_ptr<engine::QuadDeck> takatakaGfxQuads;
extern FrameNamesPtr takatakaNames;
extern std::shared_ptr<engine::Texture> takatakaTex;
extern std::shared_ptr<engine::QuadDeck> antHiveGfxQuads;
extern FrameNamesPtr antHiveNames;
extern std::shared_ptr<engine::Texture> antHiveTex;
extern std::shared_ptr<engine::QuadDeck> humanDestroyerGfxQuads;
extern FrameNamesPtr humanDestroyerNames;
extern std::shared_ptr<engine::Texture> humanDestroyerTex;

// The locations and planets atlases publish their decks and maps on the star-system model; their
// textures are kept here.
extern std::shared_ptr<engine::Texture> starMapLocationsTex;
extern std::shared_ptr<engine::Texture> planetsTex;

namespace model::starMapLocations {
extern std::shared_ptr<engine::QuadDeck> gfxQuadsLocations;
extern FrameNamesPtr namesLocations;
extern std::shared_ptr<engine::QuadDeck> gfxQuadsPlanets;
extern FrameNamesPtr namesPlanets;
}  // namespace model::starMapLocations
