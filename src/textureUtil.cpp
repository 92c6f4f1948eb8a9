#include "textureUtil.h"

#include "battle/ships.h"
#include "battleScreen/battleScreen.h"
#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/QuadDeck.h"
#include "engine/Texture.h"
#include "screenUtil.h"

namespace textureUtil {

namespace {

std::function<void()>& starMapLocationsLoader() {
    static std::function<void()> loader;
    return loader;
}

const SwappableAtlas& atlas(std::string_view name) {
    for (const SwappableAtlas& entry : swappableAtlases()) {
        if (entry.name == name) return entry;
    }
    throw std::logic_error("no swappable atlas " + std::string(name));
}

void load(std::string_view name) {
    const SwappableAtlas& entry = atlas(name);
    const std::string descriptor(entry.descriptorPath);
    TexturePack pack = util::loadTexturePack(descriptor, descriptor + ".png");
    *entry.deck = std::move(pack.deck);
    *entry.names = std::move(pack.names);
    *entry.texture = std::move(pack.texture);
}

void sizeFrame(std::string_view frame, double xMin, double yMin, double xMax, double yMax) {
    const int index = frameIndex(sharedNames, frame);
    if (index == 0) {
        engine::logError("the shared atlas has no frame " + std::string(frame));
        return;
    }
    sharedGfxQuads->setRect(index, xMin, yMin, xMax, yMax);
}

}  // namespace

const std::vector<SwappableAtlas>& swappableAtlases() {
    using namespace model::starMapLocations;
    static const std::vector<SwappableAtlas> all = {
        {"splash", "texturePacks/splash/splashPack", &splashGfxQuads, &splashNames, &splashTex},
        {"crew", "texturePacks/crew/crewPack", &crewGfxQuads, &crewNames, &crewTex},
        {"characters", "texturePacks/characters/charactersPack", &charactersGfxQuads,
         &charactersNames, &charactersTex},
        {"starMap", "texturePacks/starMap/starMapPack", &starMapGfxQuads, &starMapNames,
         &starMapTex},
        {"locations", "texturePacks/locations/locationsPack", &gfxQuadsLocations, &namesLocations,
         &starMapLocationsTex},
        {"planets", "texturePacks/planets/planetsPack", &gfxQuadsPlanets, &namesPlanets,
         &planetsTex},
        {"particles", "texturePacks/particles/particlesPack", &particlesGfxQuads, &particlesNames,
         &particlesTex},
        {"weapons", "texturePacks/weapons/weaponsPack", &weaponsGfxQuads, &weaponsNames,
         &weaponsTex},
        {"llaxonFighter", "texturePacks/ships/llaxon/llaxonFighterPack", &llaxonFighterGfxQuads,
         &llaxonFighterNames, &llaxonFighterTex},
        {"llaxonDestroyer", "texturePacks/ships/llaxon/llaxonDestroyerPack",
         &llaxonDestroyerGfxQuads, &llaxonDestroyerNames, &llaxonDestroyerTex},
        {"pirate", "texturePacks/ships/pirate/piratePack", &pirateGfxQuads, &pirateNames,
         &pirateTex},
        {"pirateDestroyer", "texturePacks/ships/pirate/pirateDestroyerPack",
         &pirateDestroyerGfxQuads, &pirateDestroyerNames, &pirateDestroyerTex},
        {"takataka", "texturePacks/ships/takataka/takatakaPack", &takatakaGfxQuads,
         &takatakaNames, &takatakaTex},
        {"antHive", "texturePacks/ships/ant/antHivePack", &antHiveGfxQuads, &antHiveNames,
         &antHiveTex},
        {"humanDestroyer", "texturePacks/ships/human/humanDestroyerPack", &humanDestroyerGfxQuads,
         &humanDestroyerNames, &humanDestroyerTex},
        {"battleFields1", "texturePacks/battleFields/battleFieldsPack1", &battleFields1GfxQuads,
         &battleFields1Names, &battleFields1Tex},
        {"battleFields2", "texturePacks/battleFields/battleFieldsPack2", &battleFields2GfxQuads,
         &battleFields2Names, &battleFields2Tex},
        {"tutorial", "texturePacks/cutScenes/tutorial/tutorialPack", &tutorialGfxQuads,
         &tutorialNames, &tutorialTex},
        {"outro", "texturePacks/cutScenes/outro/outroPack", &outroGfxQuads, &outroNames,
         &outroTex},
        {"intro", "texturePacks/cutScenes/intro/introPack", &introGfxQuads, &introNames,
         &introTex},
    };
    return all;
}

void loadPermTextures() {
    TexturePack shared = util::loadTexturePack("texturePacks/shared/sharedPack",
                                               "texturePacks/shared/sharedPack.png");
    sharedGfxQuads = std::move(shared.deck);
    sharedNames = std::move(shared.names);
    sizeFrame("bannerBackground.png", -550, -35, 550, 35);
    sizeFrame("starBackground.png", -657, -385, 657, 385);

    screenUtil::loadStarTextures();

    TexturePack ships = util::loadTexturePack("texturePacks/ships/shipsPack",
                                              "texturePacks/ships/shipsPack.png");
    shipsGfxQuads = std::move(ships.deck);
    shipsNames = std::move(ships.names);
}

void loadTextures(std::string_view type) {
    unloadAll();
    if (type == START) {
        loadStart();
    } else if (type == NON_COMBAT) {
        loadNonCombat();
    } else if (type == COMBAT) {
        loadCombat();
    } else if (type == INTRO) {
        loadIntro();
    } else if (type == TUTORIAL) {
        loadTutorial();
    } else if (type == OUTRO) {
        loadOutro();
    }
}

void unloadAll() {
    engine::log("*********** unloadAll");
    for (const SwappableAtlas& entry : swappableAtlases()) {
        // A prop still showing one of these frames keeps the deck alive; the released texture
        // makes it draw nothing.
        if (*entry.texture) (*entry.texture)->release();
        entry.deck->reset();
        entry.names->reset();
        entry.texture->reset();
    }
    for (bool* flag : ships::sizedFlags()) *flag = false;
    if (BattleScreen* battle = battleScreen::entry()) battle->asteroidsSized = false;
    engine::collectGarbage();
}

void loadStart() { load("splash"); }

void loadNonCombat() {
    load("crew");
    load("characters");
    load("starMap");
    if (starMapLocationsLoader()) starMapLocationsLoader()();
}

void loadCombat() {
    load("particles");
    load("weapons");
    load("battleFields1");
    load("battleFields2");
}

void loadIntro() { load("intro"); }
void loadTutorial() { load("tutorial"); }
void loadOutro() { load("outro"); }

void loadLlaxon() { load("llaxonFighter"); }
void loadLlaxonDestroyer() { load("llaxonDestroyer"); }
void loadPirate() { load("pirate"); }
void loadPirateDestroyer() { load("pirateDestroyer"); }
void loadTakataka() { load("takataka"); }
void loadAntHive() { load("antHive"); }
void loadHumanDestroyer() { load("humanDestroyer"); }

void setStarMapLocationsLoader(std::function<void()> loader) {
    starMapLocationsLoader() = std::move(loader);
}

}  // namespace textureUtil
