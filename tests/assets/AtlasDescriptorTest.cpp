// The generated atlases: every descriptor lists exactly the catalogue's frames, sorted by name,
// with their picture sizes, and its UV rectangles lie inside the image without overlapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <ostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "../../tools/assetgen/atlas/FrameCatalogue.h"
#include "../../tools/assetgen/atlas/Packer.h"

namespace assetgen {
// Names the atlas in test output instead of dumping its bytes.
void PrintTo(const CatalogueAtlas& atlas, std::ostream* os) { *os << atlas.name; }
}  // namespace assetgen

namespace {

using nlohmann::json;

// The asset root is fixed at compile time by the build; the helpers below join paths relative to
// it with a slash.
const std::string kAssets = VARNHOLT_ASSET_DIR;

// A missing file is reported by name first; the expectation does not stop the helper, so
// json::parse then throws on the unreadable stream and ends the test.
json readDescriptor(const std::string& descriptorFile) {
    std::ifstream in(kAssets + "/" + descriptorFile);
    EXPECT_TRUE(in.good()) << descriptorFile;
    return json::parse(in);
}

// Both sides stay 0 unless read, a size that no real picture has.
struct ImageSize {
    int width = 0, height = 0;
};

// Width and height from the PNG header.
ImageSize pngSize(const std::string& imagePath) {
    std::ifstream in(kAssets + "/" + imagePath, std::ios::binary);
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width and height of 4 each. Zero-filling keeps a short or missing file from leaving
    // indeterminate bytes for the checks below, which report it and carry on.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_TRUE(in.good()) << imagePath;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, header)) << imagePath;
    // PNG stores its integers with the highest byte first, whatever the machine's own order: the
    // bytes 0, 0, 4, 0 give 4 << 8, which is 1024.
    auto be32 = [&](int at) {
        return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 |
               int(header[at + 3]);
    };
    return {be32(16), be32(20)};
}

// Throws for an unknown name, so a misspelt atlas ends the test with that name in the message
// instead of comparing against some other atlas.
const assetgen::CatalogueAtlas& atlasNamed(const std::string& name) {
    for (const auto& atlas : assetgen::atlasCatalogue())
        if (atlas.name == name) return atlas;
    throw std::runtime_error("no atlas " + name);
}

// Keeps the descriptor's own order, on which the sorting and index tests rely; sorting here would
// hide a misordered file.
std::vector<std::string> frameNames(const json& descriptor) {
    std::vector<std::string> names;
    for (const json& frame : descriptor["frames"]) names.push_back(frame["name"]);
    return names;
}

// Runs each TEST_P below once per catalogue atlas, so an atlas added to the catalogue is covered
// without a new test.
class EveryAtlas : public testing::TestWithParam<assetgen::CatalogueAtlas> {};

// Compares the descriptor with the catalogue in both directions. Key sets are compared whole, so
// an extra field fails just as a missing one does.
TEST_P(EveryAtlas, DescriptorListsTheCatalogueFramesSortedByName) {
    const auto& atlas = GetParam();
    const json d = readDescriptor(atlas.descriptorFile());
    std::set<std::string> keys;
    for (const auto& [key, value] : d.items()) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"texture", "frames"}));
    EXPECT_EQ(d["texture"], atlas.imageFileName());

    // Keyed by name, so a frame name given twice in one atlas collapses to one entry with the
    // later size. A descriptor that lists both copies then fails the name comparison.
    std::map<std::string, std::pair<int, int>> expected;
    for (const auto& f : atlas.frames) expected[f.name] = {f.width, f.height};
    std::vector<std::string> sortedNames;
    for (const auto& [name, size] : expected) sortedNames.push_back(name);  // map order is byte order
    // Fatal on purpose: the loop below looks up each frame's size with expected.at, which would
    // throw for a name the catalogue lacks.
    ASSERT_EQ(frameNames(d), sortedNames);

    for (const json& frame : d["frames"]) {
        const std::string name = frame["name"];
        const auto [w, h] = expected.at(name);
        std::set<std::string> fields;
        for (const auto& [key, value] : frame.items()) fields.insert(key);
        EXPECT_EQ(fields, (std::set<std::string>{"name", "spriteColorRect", "uvRect",
                                                 "spriteSourceSize", "spriteTrimmed",
                                                 "textureRotated"}))
            << name;
        // The colour rectangle starts at 0, 0 and spans the whole source size, which agrees with
        // spriteTrimmed being false. Both sizes are those of the upright picture, even for a frame
        // stored rotated.
        EXPECT_EQ(frame["spriteColorRect"], (json{{"x", 0}, {"y", 0}, {"width", w}, {"height", h}}))
            << name;
        EXPECT_EQ(frame["spriteSourceSize"], (json{{"width", w}, {"height", h}})) << name;
        EXPECT_EQ(frame["spriteTrimmed"], false) << name;
        // Either value passes, since the packer may turn a frame; the next test checks that the
        // stored rectangle agrees with the flag.
        EXPECT_TRUE(frame["textureRotated"].is_boolean()) << name;
    }
}

// Turns each UV rectangle back into pixels by multiplying it by the size read from the PNG itself,
// so a descriptor that belongs to an image of another size shows up as edges off the grid or wrong
// extents.
TEST_P(EveryAtlas, UvRectanglesMatchTheImageAndDoNotOverlap) {
    const auto& atlas = GetParam();
    const json d = readDescriptor(atlas.descriptorFile());
    const ImageSize image = pngSize(atlas.imagePath());
    EXPECT_LE(std::max(image.width, image.height), 4096);

    // A frame's rectangle in image pixels, with y growing downwards; the name serves only the
    // failure messages.
    struct Region {
        double x0, y0, x1, y1;
        std::string name;
    };
    std::vector<Region> regions;
    for (const json& frame : d["frames"]) {
        const std::string name = frame["name"];
        const json& uv = frame["uvRect"];
        const double u0 = uv["u0"], v0 = uv["v0"], u1 = uv["u1"], v1 = uv["v1"];
        // UVs are fractions of the image, from 0 to 1. The strict comparison between the two ends
        // rules out empty and mirrored rectangles.
        EXPECT_TRUE(0 <= u0 && u0 < u1 && u1 <= 1 && 0 <= v0 && v0 < v1 && v1 <= 1) << name;
        const Region px{u0 * image.width, v0 * image.height, u1 * image.width, v1 * image.height,
                        name};
        // An edge must land on a whole pixel: u0 = 0.25 in an image 1024 wide gives 256. The small
        // tolerance absorbs the rounding of the division and of the decimal text.
        for (double edge : {px.x0, px.y0, px.x1, px.y1})
            EXPECT_NEAR(edge, std::round(edge), 1e-6) << name << " lies off the pixel grid";
        const int w = frame["spriteColorRect"]["width"], h = frame["spriteColorRect"]["height"];
        const bool rotated = frame["textureRotated"];
        // A rotated frame swaps its sides in the image: a picture 199 by 485 takes up 485 across
        // and 199 down, while spriteColorRect still says 199 by 485.
        EXPECT_NEAR(px.x1 - px.x0, rotated ? h : w, 1e-6) << name;
        EXPECT_NEAR(px.y1 - px.y0, rotated ? w : h, 1e-6) << name;
        regions.push_back(px);
    }
    // Starting j after i visits each pair once and does not compare a frame with itself.
    for (std::size_t i = 0; i < regions.size(); ++i)
        for (std::size_t j = i + 1; j < regions.size(); ++j) {
            const Region &a = regions[i], &b = regions[j];
            // Two rectangles are apart when one ends before the other starts on either axis.
            // Touching counts as apart: one spanning 0 to 100 and another 100 to 200 share no
            // pixel.
            const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    // The image ends with its lowest frame's padding: the game keeps every row, so no row is
    // there for nothing.
    double lowest = 0;
    // The largest y1 is the bottom edge of the lowest frame, since rows count down from the top.
    for (const Region& r : regions) lowest = std::max(lowest, r.y1);
    EXPECT_NEAR(image.height - lowest, assetgen::kPackPadding, 1e-6) << image.height;
}

// A battle keeps the rows of the one backdrop it shows: no other backdrop may share them, or
// they would be kept as wide as both.
TEST(AtlasCatalogue, EachBackdropHasItsRowsToItself) {
    // A frame that leaves nothing but the padding at its left and right has no room for a
    // neighbour in its rows. With padding p, a backdrop 1024 wide needs an image exactly 1024 + 2p
    // wide, so all frames of one such atlas share one stored width.
    for (const char* name : {"battleFields1", "battleFields2"}) {
        const auto& atlas = atlasNamed(name);
        const ImageSize image = pngSize(atlas.imagePath());
        const json descriptor = readDescriptor(atlas.descriptorFile());
        for (const json& frame : descriptor["frames"]) {
            const json& uv = frame["uvRect"];
            // Measured from the UVs rather than spriteColorRect, because the width that counts is
            // the one taken up in the image, rotated or not.
            const double width = (uv["u1"].get<double>() - uv["u0"].get<double>()) * image.width;
            EXPECT_NEAR(image.width - width, 2 * assetgen::kPackPadding, 1e-6) << frame["name"];
        }
    }
}

// The atlas name becomes the end of the test's name, so it must be unique and made of characters
// that GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Atlases, EveryAtlas, testing::ValuesIn(assetgen::atlasCatalogue()),
                         [](const auto& info) { return info.param.name; });

// The generator writes every atlas of the game's catalogue at its descriptor path, and no other.
TEST(AtlasCatalogue, TheGeneratorWritesEveryAtlasOfTheGame) {
    // The leading :: picks the game's own table, not the generator's function of the same name.
    // Equal counts, together with a match for every row below, leave no room for an extra
    // generated atlas as long as the row names differ.
    ASSERT_EQ(assetgen::atlasCatalogue().size(), std::size(::atlasCatalogue));
    for (const AtlasEntry& row : ::atlasCatalogue) {
        SCOPED_TRACE(row.name);
        const auto& atlas = atlasNamed(std::string(row.name));
        EXPECT_EQ(atlas.descriptorPath, row.descriptorPath);
        // Reads the files at the game's path, not the generator's, so this also proves that both
        // exist where the game's table points.
        EXPECT_EQ(readDescriptor(std::string(row.descriptorPath) + ".json")["frames"].size(),
                  atlas.frames.size());
        EXPECT_EQ(pngSize(std::string(row.descriptorPath) + ".png").width > 0, true);
    }
}

// An enemy pack holds ten frames and an icon per animated picture and one frame per turret.
TEST(AtlasCatalogue, EnemyPacksHoldTheirPictures) {
    for (const auto& atlas : assetgen::atlasCatalogue()) {
        if (!atlas.enemyShips) continue;
        // Summed from the picture table, not from the atlas's own frame list. For antHive's twelve
        // frames, one animated picture gives 10 + 1 and one turret gives 1.
        std::size_t expected = 0;
        for (const shipPictures::ShipPicture& picture : shipPictures::ENEMY_PICTURES)
            if (picture.pack == atlas.name)
                expected += picture.animated ? shipPictures::ANIMATION_FRAMES + 1 : 1;
        // Without this, an enemy atlas that no picture names would pass by matching an empty
        // descriptor, 0 against 0.
        EXPECT_GT(expected, 0u) << atlas.name;
        EXPECT_EQ(readDescriptor(atlas.descriptorFile())["frames"].size(), expected)
            << atlas.name;
    }
}

// The atlases as they were given, by path and frame count (the enemy packs' counts follow their
// pictures, above).
TEST(AtlasCatalogue, EveryAtlasHasItsPathAndFrameCount) {
    // Written out by hand instead of taken from the catalogue, so adding, dropping or moving a
    // frame or atlas there must be matched here on purpose.
    const std::map<std::string, std::pair<std::string, std::size_t>> expected = {
        {"shared", {"texturePacks/shared/sharedPack", 36}},
        {"stars", {"texturePacks/stars/starsPack", 6}},
        // pcShip and the star map's stars and grid are shown by nothing, and left out.
        {"ships", {"texturePacks/ships/shipsPack", 21}},
        {"splash", {"texturePacks/splash/splashPack", 2}},
        {"crew", {"texturePacks/crew/crewPack", 8}},
        {"characters", {"texturePacks/characters/charactersPack", 16}},
        {"starMap", {"texturePacks/starMap/starMapPack", 1}},
        {"locations", {"texturePacks/locations/locationsPack", 3}},
        {"planets", {"texturePacks/planets/planetsPack", 43}},
        {"particles", {"texturePacks/particles/particlesPack", 1}},
        {"weapons", {"texturePacks/weapons/weaponsPack", 163}},
        {"battleFields1", {"texturePacks/battleFields/battleFieldsPack1", 4}},
        {"battleFields2", {"texturePacks/battleFields/battleFieldsPack2", 1}},
        {"intro", {"texturePacks/cutScenes/intro/introPack", 5}},
        {"tutorial", {"texturePacks/cutScenes/tutorial/tutorialPack", 10}},
        {"outro", {"texturePacks/cutScenes/outro/outroPack", 4}},
    };
    for (const auto& [name, pathAndCount] : expected) {
        const auto& atlas = atlasNamed(name);
        EXPECT_EQ(atlas.descriptorPath, pathAndCount.first);
        EXPECT_EQ(readDescriptor(atlas.descriptorFile())["frames"].size(), pathAndCount.second)
            << name;
    }
}

// Pins a sample of sizes as plain numbers. A size changed in the catalogue and generated anew
// would still satisfy the catalogue comparison above, but fails here.
TEST(AtlasCatalogue, GivenPictureSizesAreKept) {
    struct Case {
        const char* atlas;
        const char* frame;
        int width, height;
    };
    const Case cases[] = {
        {"shared", "arrowRightPressed.png", 300, 235}, {"shared", "asteroid4.png", 200, 200},
        {"stars", "stars3.png", 512, 512},             {"stars", "dust2.png", 500, 500},
        {"ships", "pcShipNoOutline.png", 256, 512},    {"ships", "pcShipForBattle20.png", 199, 485},
        {"splash", "kestraneLogo.png", 1002, 555},     {"splash", "tavvikattribution.png", 1024, 450},
        {"crew", "frankNude.png", 300, 300},           {"characters", "ungiri.png", 300, 300},
        {"starMap", "starmapBackground.png", 1502, 1002}, {"locations", "blueStar.png", 600, 600},
        {"locations", "redStar.png", 600, 600},        {"planets", "artemis1-1.png", 200, 200},
        {"planets", "chara2_1.png", 200, 200},         {"particles", "greyDot.png", 10, 10},
        {"weapons", "antVenom10.png", 98, 107},        {"battleFields2", "generic5.png", 1024, 600},
        {"intro", "introScene1.png", 700, 400},        {"tutorial", "closest.png", 700, 400},
        {"outro", "whereEvilHumans2.png", 700, 400},   {"llaxonFighter", "llaxonFighter10.png", 304, 572},
        {"llaxonDestroyer", "llaxonDestroyerTurret.png", 179, 400},
        {"pirate", "pirateMissleFighter3.png", 295, 383},
        {"pirateDestroyer", "pirateDestroyerTurret.png", 137, 150},
        {"takataka", "takatakaFighter1.png", 400, 161}, {"takataka", "takatakaLargeFighterIcon.png", 300, 300},
        {"antHive", "antHive5.png", 497, 500},         {"humanDestroyer", "humanDestroyer2.png", 650, 496},
        {"humanDestroyer", "humanDestroyerGunTurret.png", 123, 150},
    };
    for (const Case& c : cases) {
        const json d = readDescriptor(atlasNamed(c.atlas).descriptorFile());
        const auto frame = std::find_if(d["frames"].begin(), d["frames"].end(),
                                        [&](const json& f) { return f["name"] == c.frame; });
        // Must be fatal, since the lines below dereference the iterator.
        ASSERT_NE(frame, d["frames"].end()) << c.atlas << " " << c.frame;
        EXPECT_EQ((*frame)["spriteColorRect"]["width"], c.width) << c.frame;
        EXPECT_EQ((*frame)["spriteColorRect"]["height"], c.height) << c.frame;
    }
}

TEST(AtlasCatalogue, AntHiveIndicesFollowByteOrder) {
    const auto names = frameNames(readDescriptor(atlasNamed("antHive").descriptorFile()));
    // Counts from 1, and gives names.size() + 1 for an absent name, here 13, which none of the
    // expectations accepts.
    auto index = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin() + 1;
    };
    EXPECT_EQ(names.size(), 12u);
    EXPECT_EQ(index("antHive1.png"), 1);
    // Byte order, not number order: after the shared "antHive1", the full stop sorts before the
    // digit 0, so 10 follows 1 directly and 2 to 9 take places 3 to 10. Digits sort before
    // letters, which leaves the turret last.
    EXPECT_EQ(index("antHive10.png"), 2);
    EXPECT_EQ(index("antHive9.png"), 10);
    EXPECT_EQ(index("antHiveTurret.png"), 12);
}

// Counts instead of merely searching, so a name listed twice in one atlas fails as well.
TEST(AtlasCatalogue, NamesAreLookedUpPerAtlas) {
    const auto stars = frameNames(readDescriptor(atlasNamed("stars").descriptorFile()));
    EXPECT_EQ(std::count(stars.begin(), stars.end(), "stars4.png"), 1);
    EXPECT_EQ(std::count(stars.begin(), stars.end(), "stars5.png"), 0);
    // The same frame name stands in both atlases, so a name alone does not identify a picture; a
    // lookup needs the atlas too.
    for (const char* atlas : {"llaxonFighter", "weapons"}) {
        const auto names = frameNames(readDescriptor(atlasNamed(atlas).descriptorFile()));
        EXPECT_EQ(std::count(names.begin(), names.end(), "llaxonFighter1.png"), 1) << atlas;
    }
    const auto weapons = frameNames(readDescriptor(atlasNamed("weapons").descriptorFile()));
    // The explosion's numbering starts at 0, so its last frame is 19; the check after this loop
    // makes sure that 20 is absent.
    for (const char* name : {"explode_0.png", "explode_19.png", "hit9.png", "antimatterTorpedo1.png",
                             "cannon.png", "shieldHit.png", "shockwave2.png"})
        EXPECT_EQ(std::count(weapons.begin(), weapons.end(), name), 1) << name;
    EXPECT_EQ(std::count(weapons.begin(), weapons.end(), "explode_20.png"), 0);
}

// Makes sure the generated set holds at least one turned frame. With none, the swapped-sides case
// of the UV test above would pass without being tried.
TEST(AtlasCatalogue, SomeFramesAreStoredRotated) {
    int rotated = 0;
    for (const auto& atlas : assetgen::atlasCatalogue()) {
        const json d = readDescriptor(atlas.descriptorFile());
        // Each flag adds 1 or 0, so the sum is the number of rotated frames over all atlases.
        for (const json& frame : d["frames"]) rotated += frame["textureRotated"].get<bool>();
    }
    EXPECT_GT(rotated, 0);
}

}  // namespace
