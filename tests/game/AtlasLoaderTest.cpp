// The atlas loader: UV quads of upright and rotated frames, rectangles, deck indices in
// descriptor order, and a missing descriptor.
#include <gtest/gtest.h>

#include "engine/AssetError.h"
#include "engine/QuadDeck.h"
#include "support/HeadlessApp.h"
#include "texturePack.h"

namespace {

// Corners go round the sprite as seen upright: top left, top right, bottom right, bottom left,
// with v growing downwards.
void expectQuad(const engine::UVQuad& uv, const std::array<std::array<double, 2>, 4>& expected) {
    for (std::size_t corner = 0; corner < 4; ++corner) {
        EXPECT_DOUBLE_EQ(uv[corner].x, expected[corner][0]) << "corner " << corner;
        EXPECT_DOUBLE_EQ(uv[corner].y, expected[corner][1]) << "corner " << corner;
    }
}

TEST(AtlasLoader, TurnsRotatedFramesBackUpright) {
    const auto frames = parseAtlasDescriptor(R"({
        "texture": "testPack.png",
        "frames": [
          { "name": "closest.png", "textureRotated": false, "spriteTrimmed": false,
            "spriteColorRect": { "x": 0, "y": 0, "width": 700, "height": 400 },
            "spriteSourceSize": { "width": 700, "height": 400 },
            "uvRect": { "u0": 0.34375, "v0": 0.686523, "u1": 0.685547, "v1": 0.881836 } },
          { "name": "introScene1.png", "textureRotated": true, "spriteTrimmed": false,
            "spriteColorRect": { "x": 0, "y": 0, "width": 700, "height": 400 },
            "spriteSourceSize": { "width": 700, "height": 400 },
            "uvRect": { "u0": 0.394531, "v0": 0.589844, "u1": 0.785156, "v1": 0.931641 } } ] })",
                                             "testPack.json");
    ASSERT_EQ(frames.size(), 2u);
    expectQuad(frames[0].uv, {{{0.34375, 0.686523}, {0.685547, 0.686523}, {0.685547, 0.881836},
                               {0.34375, 0.881836}}});
    // The rotated frame lies in the image turned a quarter clockwise, so the sprite's top left is
    // at (u1, v0) and its top edge runs down the right side to (u1, v1). These are the same four
    // corners as for an upright frame, begun one place later.
    expectQuad(frames[1].uv, {{{0.785156, 0.589844}, {0.785156, 0.931641}, {0.394531, 0.931641},
                               {0.394531, 0.589844}}});
    for (const AtlasFrame& frame : frames) {
        EXPECT_DOUBLE_EQ(frame.rect.xMin, 0);
        EXPECT_DOUBLE_EQ(frame.rect.yMin, 0);
        EXPECT_DOUBLE_EQ(frame.rect.xMax, 700);  // upright: 700 wide, 400 high
        EXPECT_DOUBLE_EQ(frame.rect.yMax, 400);
    }
}

// Valid JSON without a "frames" key must throw rather than give an empty list. The file named in
// the error is the second argument; the text itself is passed in directly.
TEST(AtlasLoader, ADescriptorWithoutFramesIsAnAssetErrorNamingTheFile) {
    try {
        parseAtlasDescriptor(R"({"texture": "x.png"})", "somePack.json");
        FAIL() << "no error";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.file(), "somePack.json");
    }
}

TEST(AtlasLoader, DescriptorsOfTheWrongShapeOrWithFramesOutsideTheImageAreAssetErrors) {
    // The members of one frame object without its braces, so that descriptor can add the uvRect
    // and further members after them.
    const std::string frame =
        R"("name": "a.png", "spriteColorRect": {"x": 0, "y": 0, "width": 10, "height": 10})";
    // Both arguments are pasted in as raw JSON. Text given in more follows the uvRect inside the
    // same frame object, so it has to begin with a comma.
    auto descriptor = [&](const std::string& uv, const std::string& more = "") {
        return R"({"frames": [{)" + frame + R"(, "uvRect": )" + uv + more + "}]}";
    };
    const std::string inside = R"({"u0": 0, "v0": 0, "u1": 1, "v1": 0.5})";
    // The control case: the same builder with a good rectangle is accepted, even without
    // spriteSourceSize or a rotation flag. A rejection below therefore comes from the part that
    // was changed.
    EXPECT_EQ(parseAtlasDescriptor(descriptor(inside), "p.json").size(), 1u);
    // The cases go from broken syntax through wrong types and missing members to values out of
    // range. Coordinates must lie within 0 to 1, and 1e400 is too large for a double.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"frames\": ["},
        {"a list", "[]"},
        {"frames as a map", R"({"frames": {"a": 1}})"},
        {"a frame as a number", R"({"frames": [3]})"},
        {"a frame without its name", R"({"frames": [{"uvRect": {}}]})"},
        {"a frame without its rectangles", R"({"frames": [{"name": "a.png"}]})"},
        {"a coordinate as text", descriptor(R"({"u0": "0", "v0": 0, "u1": 1, "v1": 1})")},
        {"beyond the right edge", descriptor(R"({"u0": 0.5, "v0": 0, "u1": 1.25, "v1": 1})")},
        {"before the top edge", descriptor(R"({"u0": 0, "v0": -0.1, "u1": 1, "v1": 1})")},
        {"an infinite coordinate", descriptor(R"({"u0": 0, "v0": 0, "u1": 1e400, "v1": 1})")},
        {"a negative width",
         R"({"frames": [{"name": "a.png", "spriteColorRect": {"x": 0, "y": 0, "width": -1, "height": 1},
             "uvRect": )" + inside + "}]}"},
        {"a rotation flag as text", descriptor(inside, R"(, "textureRotated": "yes")")},
    };
    for (const auto& c : cases) {
        try {
            parseAtlasDescriptor(c.text, "somePack.json");
            // ADD_FAILURE records the failure and lets the loop go on to the remaining cases,
            // where FAIL would leave the test. An exception of another type is not caught here and
            // fails the test as well.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.file(), "somePack.json") << c.what;
        }
    }
}

TEST(AtlasLoader, NumbersTheDeckInDescriptorOrder) {
    // Declared before the packs, so it is destroyed after them and the textures they hold.
    harness::HeadlessApp app;
    const TexturePack pack = util::loadTexturePack("texturePacks/ships/ant/antHivePack",
                                                   "texturePacks/ships/ant/antHivePack.png");
    // Stops the test on a null member, since the lines below dereference the deck and the names.
    ASSERT_TRUE(pack.deck && pack.names && pack.texture);
    EXPECT_EQ(pack.deck->size(), 12);
    EXPECT_EQ(pack.names->size(), 12u);
    EXPECT_EQ(frameIndex(pack.names, "antHive1.png"), 1);
    // Indices count from 1 and follow the place in the descriptor, not the number in the name:
    // antHive10 comes second, and antHive9 only tenth.
    EXPECT_EQ(frameIndex(pack.names, "antHive10.png"), 2);
    EXPECT_EQ(frameIndex(pack.names, "antHive9.png"), 10);
    EXPECT_EQ(frameIndex(pack.names, "antHiveTurret.png"), 12);
    // A name that is not in the pack gives 0, which no frame can have because numbering starts at
    // 1.
    EXPECT_EQ(frameIndex(pack.names, "antHive11.png"), 0);
    const auto rect = pack.deck->rect(1);
    ASSERT_TRUE(rect);
    EXPECT_DOUBLE_EQ(rect->width(), 497);
    EXPECT_DOUBLE_EQ(rect->height(), 500);
    EXPECT_DOUBLE_EQ(rect->xMin, 0);

    // A second pack loaded while the first is still alive has a deck and names of its own: one
    // frame, not thirteen.
    const TexturePack particles = util::loadTexturePack(
        "texturePacks/particles/particlesPack", "texturePacks/particles/particlesPack.png");
    EXPECT_EQ(particles.deck->size(), 1);
    EXPECT_EQ(particles.names->size(), 1u);
}

TEST(AtlasLoader, AMissingDescriptorIsAnAssetErrorNamingTheFile) {
    harness::HeadlessApp app;
    try {
        util::loadTexturePack("texturePacks/none/nonePack", "texturePacks/none/nonePack.png");
        FAIL() << "no error";
    } catch (const engine::AssetError& error) {
        // The loader adds .json to its first argument. Only the end of the path is compared, so a
        // folder put in front of it does not matter, and the full path is printed on failure.
        EXPECT_TRUE(error.file().ends_with("texturePacks/none/nonePack.json")) << error.file();
    }
}

}  // namespace
