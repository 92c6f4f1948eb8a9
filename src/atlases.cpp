#include "atlases.h"

#include "engine/QuadDeck.h"
#include "engine/Texture.h"

std::shared_ptr<engine::QuadDeck> sharedGfxQuads;
FrameNamesPtr sharedNames;
std::shared_ptr<engine::QuadDeck> starsGfxQuads;
FrameNamesPtr starsNames;
std::shared_ptr<engine::QuadDeck> shipsGfxQuads;
FrameNamesPtr shipsNames;

std::shared_ptr<engine::QuadDeck> splashGfxQuads;
FrameNamesPtr splashNames;
std::shared_ptr<engine::Texture> splashTex;
std::shared_ptr<engine::QuadDeck> crewGfxQuads;
FrameNamesPtr crewNames;
std::shared_ptr<engine::Texture> crewTex;
std::shared_ptr<engine::QuadDeck> charactersGfxQuads;
FrameNamesPtr charactersNames;
std::shared_ptr<engine::Texture> charactersTex;
std::shared_ptr<engine::QuadDeck> starMapGfxQuads;
FrameNamesPtr starMapNames;
std::shared_ptr<engine::Texture> starMapTex;
std::shared_ptr<engine::QuadDeck> particlesGfxQuads;
FrameNamesPtr particlesNames;
std::shared_ptr<engine::Texture> particlesTex;
std::shared_ptr<engine::QuadDeck> weaponsGfxQuads;
FrameNamesPtr weaponsNames;
std::shared_ptr<engine::Texture> weaponsTex;
std::shared_ptr<engine::QuadDeck> battleFields1GfxQuads;
FrameNamesPtr battleFields1Names;
std::shared_ptr<engine::Texture> battleFields1Tex;
std::shared_ptr<engine::QuadDeck> battleFields2GfxQuads;
FrameNamesPtr battleFields2Names;
std::shared_ptr<engine::Texture> battleFields2Tex;
std::shared_ptr<engine::QuadDeck> introGfxQuads;
FrameNamesPtr introNames;
std::shared_ptr<engine::Texture> introTex;
std::shared_ptr<engine::QuadDeck> tutorialGfxQuads;
FrameNamesPtr tutorialNames;
std::shared_ptr<engine::Texture> tutorialTex;
std::shared_ptr<engine::QuadDeck> outroGfxQuads;
FrameNamesPtr outroNames;
std::shared_ptr<engine::Texture> outroTex;
std::shared_ptr<engine::QuadDeck> llaxonFighterGfxQuads;
FrameNamesPtr llaxonFighterNames;
std::shared_ptr<engine::Texture> llaxonFighterTex;
std::shared_ptr<engine::QuadDeck> llaxonDestroyerGfxQuads;
FrameNamesPtr llaxonDestroyerNames;
std::shared_ptr<engine::Texture> llaxonDestroyerTex;
std::shared_ptr<engine::QuadDeck> pirateGfxQuads;
FrameNamesPtr pirateNames;
std::shared_ptr<engine::Texture> pirateTex;
std::shared_ptr<engine::QuadDeck> pirateDestroyerGfxQuads;
FrameNamesPtr pirateDestroyerNames;
std::shared_ptr<engine::Texture> pirateDestroyerTex;
std::shared_ptr<engine::QuadDeck> takatakaGfxQuads;
FrameNamesPtr takatakaNames;
std::shared_ptr<engine::Texture> takatakaTex;
std::shared_ptr<engine::QuadDeck> antHiveGfxQuads;
FrameNamesPtr antHiveNames;
std::shared_ptr<engine::Texture> antHiveTex;
std::shared_ptr<engine::QuadDeck> humanDestroyerGfxQuads;
FrameNamesPtr humanDestroyerNames;
std::shared_ptr<engine::Texture> humanDestroyerTex;

std::shared_ptr<engine::Texture> starMapLocationsTex;
std::shared_ptr<engine::Texture> planetsTex;

namespace model::starMapLocations {
std::shared_ptr<engine::QuadDeck> gfxQuadsLocations;
FrameNamesPtr namesLocations;
std::shared_ptr<engine::QuadDeck> gfxQuadsPlanets;
FrameNamesPtr namesPlanets;
}  // namespace model::starMapLocations
