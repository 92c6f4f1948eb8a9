#pragma once
// Every texture atlas of the game: where its descriptor lives and which frames it holds, with the
// picture size of each frame. The generator draws exactly these frames and the asset tests check
// the written descriptors against this table, so it is header-only and free of drawing code. The
// enemy ships' frames come from the game's own pictures table (src/battle/shipPictures.h).
#include <string>
#include <string_view>
#include <vector>

#include "../../../src/battle/shipPictures.h"

namespace assetgen {

struct CatalogueFrame {
    std::string name;  // the frame's look-up name, ending in ".png"
    int width;
    int height;
    bool tiles = false;  // a seamless tile: its border is padded with the opposite edge
};

struct CatalogueAtlas {
    std::string name;            // e.g. "crew"
    std::string descriptorPath;  // relative to the asset root, without the ".json" extension
    std::vector<CatalogueFrame> frames;  // in catalogue order; descriptors sort them by name

    std::string imagePath() const { return descriptorPath + ".png"; }
    std::string descriptorFile() const { return descriptorPath + ".json"; }
    std::string imageFileName() const {
        return imagePath().substr(descriptorPath.rfind('/') + 1);
    }
};

namespace catalogue_detail {

inline void add(std::vector<CatalogueFrame>& frames, const std::string& base, int w, int h) {
    frames.push_back({base + ".png", w, h});
}

// base + first ... base + last, e.g. run("antHive", 1, 10) for antHive1 ... antHive10.
inline void run(std::vector<CatalogueFrame>& frames, const std::string& base, int first, int last,
                int w, int h) {
    for (int i = first; i <= last; ++i) add(frames, base + std::to_string(i), w, h);
}

inline std::vector<CatalogueFrame> shared() {
    std::vector<CatalogueFrame> f;
    for (const char* arrow : {"arrowLeft", "arrowLeftPressed", "arrowRight", "arrowRightPressed"})
        add(f, arrow, 300, 235);
    run(f, "asteroid", 1, 5, 200, 200);
    add(f, "bannerBackground", 1100, 70);
    add(f, "starBackground", 1314, 770);
    add(f, "startScreenBackground", 1310, 768);
    add(f, "circuitButton", 400, 144);
    add(f, "circuitButtonPressed", 400, 144);
    add(f, "checkBoxChecked", 100, 100);
    add(f, "checkBoxUnchecked", 100, 100);
    add(f, "dialogOptionEven", 1100, 40);
    add(f, "dialogOptionOdd", 1100, 40);
    add(f, "closest", 184, 300);
    add(f, "closestPressed", 184, 300);
    add(f, "zoom", 160, 160);
    add(f, "zoomPressed", 160, 160);
    add(f, "wheel", 256, 256);
    add(f, "wheelPointer", 8, 400);
    add(f, "reticle", 256, 256);
    add(f, "directionIndicator", 22, 1000);
    run(f, "defeat", 1, 10, 512, 384);
    return f;
}

inline std::vector<CatalogueFrame> stars() {
    std::vector<CatalogueFrame> f;
    run(f, "stars", 1, 4, 512, 512);
    run(f, "dust", 1, 2, 500, 500);
    for (auto& frame : f) frame.tiles = true;
    return f;
}

inline std::vector<CatalogueFrame> ships() {
    std::vector<CatalogueFrame> f;
    add(f, "pcShipNoOutline", 256, 512);
    run(f, "pcShipForBattle", 1, 20, 199, 485);
    add(f, "pcShip", 256, 512);
    return f;
}

inline std::vector<CatalogueFrame> portraits(std::initializer_list<const char*> names) {
    std::vector<CatalogueFrame> f;
    for (const char* name : names) add(f, name, 300, 300);
    return f;
}

inline std::vector<CatalogueFrame> starMap() {
    std::vector<CatalogueFrame> f;
    add(f, "starmapBackground", 1502, 1002);
    for (const char* star : {"blueStar", "orangeStar", "redStar", "whiteStar", "yellowStar"})
        add(f, star, 100, 100);
    add(f, "grid", 160, 200);
    return f;
}

inline std::vector<CatalogueFrame> planets() {
    std::vector<CatalogueFrame> f;
    for (const char* name : {"alya1", "alya2", "artemis1", "artemis1-1", "castor1After",
                             "castor1Before", "chara1", "chara2", "chara2_1", "chara3", "cursa1",
                             "cursa2", "debris1", "debris2", "heron1", "heron2", "heron5", "hive",
                             "hydra1", "lepus", "lilepus", "peach", "theGrove"})
        add(f, name, 200, 200);
    run(f, "antares", 1, 4, 200, 200);
    run(f, "pollux", 1, 6, 200, 200);
    run(f, "syrma", 1, 5, 200, 200);
    run(f, "vulpecula", 1, 5, 200, 200);
    return f;
}

// Shot sizes keep the width-to-height ratios at which the combat code draws them.
inline std::vector<CatalogueFrame> weapons() {
    std::vector<CatalogueFrame> f;
    run(f, "antVenom", 1, 10, 98, 107);
    run(f, "antimatterTorpedo", 1, 10, 86, 100);
    run(f, "fissionTorpedo", 1, 10, 82, 106);
    run(f, "humanDestroyerFront", 1, 10, 214, 216);
    run(f, "humanDestroyerRear", 1, 10, 214, 216);
    run(f, "ionBeam", 1, 10, 74, 166);
    run(f, "laserBeam", 1, 10, 82, 154);
    run(f, "llaxonFighter", 1, 10, 42, 100);
    run(f, "nuclearTorpedo", 1, 10, 72, 100);
    run(f, "pirateDestroyer", 1, 10, 84, 200);
    run(f, "plasmaCannon", 1, 10, 90, 100);
    run(f, "takatakaFighter", 1, 10, 36, 100);
    run(f, "takatakaLargeFighter", 1, 10, 196, 200);
    add(f, "cannon", 71, 100);
    run(f, "explode_", 0, 19, 128, 128);
    run(f, "hit", 1, 9, 64, 64);
    add(f, "shieldHit", 200, 200);
    add(f, "shockwave1", 256, 256);
    add(f, "shockwave2", 256, 256);
    return f;
}

inline std::vector<CatalogueFrame> scenes(std::initializer_list<const char*> names) {
    std::vector<CatalogueFrame> f;
    for (const char* name : names) add(f, name, 700, 400);
    return f;
}

// The frames of an enemy ship atlas, from the pictures table the game's ship catalogue reads.
inline std::vector<CatalogueFrame> enemyPack(std::string_view pack) {
    std::vector<CatalogueFrame> f;
    for (const shipPictures::ShipPicture& picture : shipPictures::ENEMY_PICTURES) {
        if (picture.pack != pack) continue;
        if (!picture.animated) {
            f.push_back({std::string(picture.frame), picture.width, picture.height});
            continue;
        }
        run(f, std::string(picture.frame), 1, shipPictures::ANIMATION_FRAMES, picture.width,
            picture.height);
        f.push_back({std::string(picture.icon), shipPictures::ICON_SIZE, shipPictures::ICON_SIZE});
    }
    return f;
}

inline std::vector<CatalogueAtlas> build() {
    using V = std::vector<CatalogueFrame>;
    return {
        {"shared", "texturePacks/shared/sharedPack", shared()},
        {"stars", "texturePacks/stars/starsPack", stars()},
        {"ships", "texturePacks/ships/shipsPack", ships()},
        {"splash", "texturePacks/splash/splashPack",
         V{{"kestraneLogo.png", 1002, 555}, {"tavvikattribution.png", 1024, 450}}},
        {"crew", "texturePacks/crew/crewPack",
         portraits({"charlie", "clarenceWithGoat", "clarenceWithoutGoat", "frank", "frankNude",
                    "jarvis", "oleg", "yepp"})},
        {"characters", "texturePacks/characters/charactersPack",
         portraits({"antTelepathy", "humanPilot", "lepus", "lilepus", "llaxonLeader",
                    "llaxonPilot", "magistrate", "malvarWithCoat", "malvarWithoutCoat", "mary",
                    "pirate", "pirateQueen", "proctor", "syrmaConsultant", "takatakaPilot",
                    "ungiri"})},
        {"starMap", "texturePacks/starMap/starMapPack", starMap()},
        {"locations", "texturePacks/locations/locationsPack",
         V{{"blueStar.png", 600, 600}, {"redStar.png", 600, 600}, {"yellowStar.png", 600, 600}}},
        {"planets", "texturePacks/planets/planetsPack", planets()},
        {"particles", "texturePacks/particles/particlesPack", V{{"greyDot.png", 10, 10}}},
        {"weapons", "texturePacks/weapons/weaponsPack", weapons()},
        {"battleFields1", "texturePacks/battleFields/battleFieldsPack1",
         V{{"generic1.png", 1024, 600},
           {"generic2.png", 1024, 600},
           {"generic3.png", 1024, 600},
           {"generic4.png", 1024, 600}}},
        {"battleFields2", "texturePacks/battleFields/battleFieldsPack2",
         V{{"generic5.png", 1024, 600}}},
        {"intro", "texturePacks/cutScenes/intro/introPack",
         scenes({"introScene1", "introScene2", "introScene3", "introScene4", "introScene5"})},
        {"tutorial", "texturePacks/cutScenes/tutorial/tutorialPack",
         scenes({"battle", "closest", "loadout", "move", "select", "zoom", "goToMenu", "goToStar",
                 "navigation", "pinchTutorial"})},
        {"outro", "texturePacks/cutScenes/outro/outroPack",
         scenes({"colonyDeserted", "noHumansLeft", "whereEvilHumans1", "whereEvilHumans2"})},
        {"llaxonFighter", "texturePacks/ships/llaxon/llaxonFighterPack",
         enemyPack("llaxonFighter")},
        {"llaxonDestroyer", "texturePacks/ships/llaxon/llaxonDestroyerPack",
         enemyPack("llaxonDestroyer")},
        {"pirate", "texturePacks/ships/pirate/piratePack", enemyPack("pirate")},
        {"pirateDestroyer", "texturePacks/ships/pirate/pirateDestroyerPack",
         enemyPack("pirateDestroyer")},
        {"takataka", "texturePacks/ships/takataka/takatakaPack", enemyPack("takataka")},
        {"antHive", "texturePacks/ships/ant/antHivePack", enemyPack("antHive")},
        {"humanDestroyer", "texturePacks/ships/human/humanDestroyerPack",
         enemyPack("humanDestroyer")},
    };
}

}  // namespace catalogue_detail

// Ships, planets, stars, shots and portraits are shown as loose sprites: nothing of them may
// touch the edge of their frame, or the edge shows as a hard line. The backgrounds, tiles and
// interface pieces of the other atlases fill their frames on purpose.
inline bool keepsClearOfEdges(const std::string& atlasName) {
    for (const char* name : {"ships", "crew", "characters", "locations", "planets", "particles",
                             "weapons", "llaxonFighter", "llaxonDestroyer", "pirate",
                             "pirateDestroyer", "takataka", "antHive", "humanDestroyer"})
        if (atlasName == name) return true;
    return false;
}

inline const std::vector<CatalogueAtlas>& atlasCatalogue() {
    static const std::vector<CatalogueAtlas> atlases = catalogue_detail::build();
    return atlases;
}

}  // namespace assetgen
