#pragma once
// The frames of every texture atlas of the game, with the picture size of each frame. The atlases
// themselves (names and descriptor paths) are the game's own table (src/atlasCatalogue.h), and
// the enemy packs' frames come from the game's pictures table (src/battle/shipPictures.h); both
// are included as plain data. The generator draws exactly these frames and the asset tests check
// the written descriptors against this table, so it is header-only and free of drawing code.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "../../../src/atlasCatalogue.h"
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
    // Ships, planets, stars, shots and portraits are shown as loose sprites: nothing of them may
    // touch the edge of their frame, or the edge shows as a hard line. The backgrounds, tiles and
    // interface pieces of the other atlases fill their frames on purpose.
    bool looseSprites = false;
    bool enemyShips = false;  // an enemy pack: its frames come from the pictures table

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

// Frames that nothing shows are left out: an outlined player's ship here, and loose stars and a
// grid beside the star map's background.
inline std::vector<CatalogueFrame> ships() {
    std::vector<CatalogueFrame> f;
    add(f, "pcShipNoOutline", 256, 512);
    run(f, "pcShipForBattle", 1, 20, 199, 485);
    return f;
}

inline std::vector<CatalogueFrame> portraits(std::initializer_list<const char*> names) {
    std::vector<CatalogueFrame> f;
    for (const char* name : names) add(f, name, 300, 300);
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

inline bool isEnemyPack(std::string_view atlas) {
    return std::ranges::any_of(shipPictures::ENEMY_PICTURES, [&](const auto& picture) {
        return picture.pack == atlas;
    });
}

// The frames of every atlas that is not an enemy pack, and whether they are loose sprites.
struct AtlasFrames {
    std::string_view atlas;
    std::vector<CatalogueFrame> frames;
    bool looseSprites = false;
};

inline std::vector<AtlasFrames> drawnAtlases() {
    using V = std::vector<CatalogueFrame>;
    return {
        {"shared", shared()},
        {"stars", stars()},
        {"ships", ships(), true},
        {"splash", V{{"kestraneLogo.png", 1002, 555}, {"tavvikattribution.png", 1024, 450}}},
        {"crew",
         portraits({"charlie", "clarenceWithGoat", "clarenceWithoutGoat", "frank", "frankNude",
                    "jarvis", "oleg", "yepp"}),
         true},
        {"characters",
         portraits({"antTelepathy", "humanPilot", "lepus", "lilepus", "llaxonLeader",
                    "llaxonPilot", "magistrate", "malvarWithCoat", "malvarWithoutCoat", "mary",
                    "pirate", "pirateQueen", "proctor", "syrmaConsultant", "takatakaPilot",
                    "ungiri"}),
         true},
        {"starMap", V{{"starmapBackground.png", 1502, 1002}}},
        {"locations",
         V{{"blueStar.png", 600, 600}, {"redStar.png", 600, 600}, {"yellowStar.png", 600, 600}},
         true},
        {"planets", planets(), true},
        {"particles", V{{"greyDot.png", 10, 10}}, true},
        {"weapons", weapons(), true},
        {"battleFields1",
         V{{"generic1.png", 1024, 600},
           {"generic2.png", 1024, 600},
           {"generic3.png", 1024, 600},
           {"generic4.png", 1024, 600}}},
        {"battleFields2", V{{"generic5.png", 1024, 600}}},
        {"intro",
         scenes({"introScene1", "introScene2", "introScene3", "introScene4", "introScene5"})},
        {"tutorial",
         scenes({"battle", "closest", "loadout", "move", "select", "zoom", "goToMenu", "goToStar",
                 "navigation", "pinchTutorial"})},
        {"outro",
         scenes({"colonyDeserted", "noHumansLeft", "whereEvilHumans1", "whereEvilHumans2"})},
    };
}

// One entry per atlas of the game's catalogue, in its order. An atlas of the game without
// frames here, or frames here for no atlas of the game, is a fault of the tables: it throws.
inline std::vector<CatalogueAtlas> build() {
    std::vector<AtlasFrames> drawn = drawnAtlases();
    std::vector<CatalogueAtlas> atlases;
    for (const AtlasEntry& row : ::atlasCatalogue) {
        CatalogueAtlas atlas{std::string(row.name), std::string(row.descriptorPath), {}};
        if (isEnemyPack(row.name)) {
            atlas.frames = enemyPack(row.name);
            atlas.looseSprites = atlas.enemyShips = true;
        } else {
            const auto found = std::ranges::find(drawn, row.name, &AtlasFrames::atlas);
            if (found == drawn.end())
                throw std::logic_error("no frames are drawn for the atlas " + atlas.name);
            atlas.frames = std::move(found->frames);
            atlas.looseSprites = found->looseSprites;
            drawn.erase(found);
        }
        atlases.push_back(std::move(atlas));
    }
    if (!drawn.empty())
        throw std::logic_error("frames are drawn for " + std::string(drawn.front().atlas) +
                               ", which is no atlas of the game");
    return atlases;
}

}  // namespace catalogue_detail

inline const std::vector<CatalogueAtlas>& atlasCatalogue() {
    static const std::vector<CatalogueAtlas> atlases = catalogue_detail::build();
    return atlases;
}

}  // namespace assetgen
