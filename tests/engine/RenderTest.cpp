// Headless frames: what the render list puts on screen, read back from screenshots.
#include "SceneFixture.h"

#include "engine/App.h"
#include "engine/AssetError.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/RenderList.h"
#include "engine/ScriptDeck.h"
#include "engine/Texture.h"
#include "engine/Viewport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

using namespace engine;
using namespace enginetest;

namespace {

// Each test gets a fresh fixture and with it its own App. The App is declared after the folder, so
// it is destroyed first, while the temporary files still exist.
class RenderTest : public testing::Test {
protected:
    RenderTest() : app(headlessConfig()) {}

    // One unit is one pixel here, with the origin in the middle of the window and y pointing up. A
    // point (x, y) lands on window pixel (512 + x, 384 - y).
    std::shared_ptr<Layer> fullScreenLayer() {
        auto layer = std::make_shared<Layer>(std::make_shared<Viewport>(PixelRect{0, 0, 1024, 768}, 1024, 768));
        renderList().push(layer);
        return layer;
    }
    // Each call loads the picture anew, so two calls give two textures with the same content. The
    // draw call test depends on that.
    std::shared_ptr<Texture> quadrantTexture() {
        const std::string path = folder.file("quadrants.png");
        writeQuadrantPng(path, 64, kRed, kGreen, kBlue, kWhite);
        return Texture::load(path);
    }
    Image screenshot() {
        const std::string path = folder.file("frame.png");
        // This has to be EXPECT and not ASSERT, because ASSERT returns without a value and cannot
        // be used in a function that returns an image.
        EXPECT_TRUE(app.saveScreenshot(path));
        return readPng(path);
    }

    TempFolder folder;
    App app;
};

// The draw function outlives this call, so it captures the colour and size by value. The bounds
// given to the deck match the filled square exactly.
std::shared_ptr<Prop> filledBox(double x, double y, double half, Color color) {
    auto deck = std::make_shared<ScriptDeck>(
        [color, half](Pen& pen, int) {
            pen.setColor(color.r, color.g, color.b, color.a);
            pen.fillRect(-half, -half, half, half);
        },
        Rect::centred(0, 0, 2 * half, 2 * half));
    auto prop = std::make_shared<Prop>(deck, 1);
    prop->setLoc(x, y);
    return prop;
}

TEST_F(RenderTest, FrameShowsFilledRectangleAndTexturedQuadWithRotatedUVs) {
    auto layer = fullScreenLayer();
    // A red square of 100 units around (-300, 200): window pixels 162..262 by 134..234.
    layer->insert(filledBox(-300, 200, 50, {1, 0, 0, 1}));

    // The texture's quadrants are red, green / white, blue. Its quad is read turned a quarter
    // (the upper-left corner takes the texture's upper-right), as a frame stored rotated in an atlas.
    auto deck = std::make_shared<QuadDeck>(quadrantTexture(), 1);
    // The corners run clockwise from the upper left, and v grows downwards, so (1, 0) is the
    // texture's upper-right corner.
    deck->setUVQuad(1, {Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}, Vec2{0, 0}});
    deck->setRect(1, -100, -100, 100, 100);
    auto picture = std::make_shared<Prop>(deck, 1);
    picture->setLoc(200, -100);  // window centre (712, 484)
    layer->insert(picture);

    app.step();
    const Image frame = screenshot();
    ASSERT_EQ(frame.width, 1024);
    ASSERT_EQ(frame.height, 768);
    EXPECT_EQ(frame.at(212, 184), kRed);
    EXPECT_EQ(frame.at(170, 140), kRed);
    // Pixels are packed as red, green, blue, alpha from the highest byte down. The mask removes
    // alpha, so the check looks only at the colour, ten pixels right of the square's edge at 262.
    EXPECT_EQ(frame.at(272, 184) & 0xFFFFFF00, 0u) << "outside the square stays black";
    // Screen quadrants of the picture, 50 pixels from its centre.
    EXPECT_EQ(frame.at(662, 434), kGreen);  // upper-left shows the texture's upper-right
    EXPECT_EQ(frame.at(762, 434), kBlue);   // upper-right shows its lower-right
    EXPECT_EQ(frame.at(762, 534), kWhite);  // lower-right shows its lower-left
    EXPECT_EQ(frame.at(662, 534), kRed);    // lower-left shows its upper-left
}

struct UVCase {
    const char* name;
    UVQuad uv;
    // Colours seen in the picture's upper-left, upper-right, lower-right and lower-left quarters.
    std::array<std::uint32_t, 4> seen;
};

// GoogleTest finds this function by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const UVCase& c, std::ostream* os) { *os << c.name; }

// Each UV orientation on a prop turned by each quarter: the picture turns with the prop.
class UVOrientation : public RenderTest, public testing::WithParamInterface<std::tuple<UVCase, int>> {};

TEST_P(UVOrientation, QuadShowsTheTextureAsItsUVQuadSays) {
    const auto& [uvCase, quarterTurns] = GetParam();
    auto deck = std::make_shared<QuadDeck>(quadrantTexture(), 1);
    deck->setUVQuad(1, uvCase.uv);
    deck->setRect(1, -100, -100, 100, 100);
    auto prop = std::make_shared<Prop>(deck, 1);
    prop->setRot(90.0 * quarterTurns);
    fullScreenLayer()->insert(prop);
    app.step();
    const Image frame = screenshot();
    // The picture is centred at (512, 384). The samples lie 50 pixels from the centre on each
    // axis, clockwise from the upper left, in the same order as the expected colours.
    const std::array<std::uint32_t, 4> seen{frame.at(462, 334), frame.at(562, 334), frame.at(562, 434),
                                            frame.at(462, 434)};
    // Turning counter-clockwise brings the upper-right quarter to the upper-left.
    std::array<std::uint32_t, 4> expected = uvCase.seen;
    // Each quarter turn shifts the list left by one. For the upright case, one turn makes red,
    // green, blue, white into green, blue, white, red.
    std::rotate(expected.begin(), expected.begin() + quarterTurns, expected.end());
    EXPECT_EQ(seen, expected);
}

// Five orientations times four turns make twenty tests.
INSTANTIATE_TEST_SUITE_P(
    Frames, UVOrientation,
    testing::Combine(
        testing::Values(UVCase{"upright", uvQuadOf(0, 0, 1, 1), {kRed, kGreen, kBlue, kWhite}},
                        UVCase{"storedRotated", {Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}, Vec2{0, 0}}, {kGreen, kBlue, kWhite, kRed}},
                        UVCase{"turnedOtherWay", {Vec2{0, 1}, Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}}, {kWhite, kRed, kGreen, kBlue}},
                        UVCase{"halfTurn", uvQuadOf(1, 1, 0, 0), {kBlue, kWhite, kRed, kGreen}},
                        UVCase{"mirrored", uvQuadOf(1, 0, 0, 1), {kGreen, kRed, kWhite, kBlue}}),
        testing::Values(0, 1, 2, 3)),
    [](const testing::TestParamInfo<std::tuple<UVCase, int>>& info) {
        // Test names must be unique and may hold only letters, digits and underscores, so the
        // angle is joined on as in "uprightTurned90".
        return std::string(std::get<0>(info.param).name) + "Turned" +
               std::to_string(90 * std::get<1>(info.param));
    });

// A 700 x 400 frame at the foot of a 706 x 4060 atlas, as the tutorial's stills are packed,
// drawn 1:1: every pixel shows its own quadrant's colour, exactly once (a half-transparent frame
// is as even as an opaque one, so its pieces neither overlap nor leave gaps).
class LargeAtlasFrame : public RenderTest, public testing::WithParamInterface<double> {};

TEST_P(LargeAtlasFrame, DrawsOneToOneWithoutFaultOrSeams) {
    constexpr int kAtlasWidth = 706, kAtlasHeight = 4060, kX = 3, kY = 3657, kW = 700, kH = 400;
    constexpr std::uint32_t kYellow = 0xFFFF00FF;
    // Everything around the frame is red, a colour that none of its quadrants has, so texels read
    // from outside the frame would show up at once.
    std::vector<std::uint32_t> atlas(std::size_t(kAtlasWidth) * kAtlasHeight, kRed);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const bool right = x >= kW / 2, lower = y >= kH / 2;
            atlas[std::size_t(kY + y) * kAtlasWidth + kX + x] =
                lower ? (right ? kWhite : kYellow) : (right ? kBlue : kGreen);
        }
    }
    auto deck = std::make_shared<QuadDeck>(
        Texture::fromPixels(kAtlasWidth, kAtlasHeight, atlas.data()), 1);
    // The frame covers columns 3 to 702 and rows 3657 to 4056, which leaves three texels of red
    // below it. The far edges are exclusive, so the right one is 703 / 706.
    deck->setUVQuad(1, uvQuadOf(double(kX) / kAtlasWidth, double(kY) / kAtlasHeight,
                                double(kX + kW) / kAtlasWidth, double(kY + kH) / kAtlasHeight));
    deck->setRect(1, -kW / 2, -kH / 2, kW / 2, kH / 2);
    auto frame = std::make_shared<Prop>(deck, 1);
    frame->setLoc(0, 50);  // window pixels 162..862 by 134..534
    const double alpha = GetParam();
    frame->setColor(1, 1, 1, alpha);
    fullScreenLayer()->insert(frame);

    app.step();
    const Image shot = screenshot();
    // Works out the colour expected over the black background. At alpha 0.5 a channel of 255 gives
    // 127.5 and rounds to 128, while the screenshot's own alpha stays 255.
    const auto scaled = [alpha](std::uint32_t colour) {
        std::uint32_t out = 0xFF;
        for (int shift : {24, 16, 8}) {
            out |= std::uint32_t(((colour >> shift) & 0xFF) * alpha + 0.5) << shift;
        }
        return out;
    };
    struct Quadrant { int x0, y0; std::uint32_t colour; };
    for (const Quadrant q : {Quadrant{162, 134, kGreen}, Quadrant{512, 134, kBlue},
                             Quadrant{512, 334, kWhite}, Quadrant{162, 334, kYellow}}) {
        // Each quadrant is 350 by 200 pixels, so this is its middle. It is first checked against
        // the expected colour, with one step allowed for rounding, and then serves as the
        // reference for the rest.
        const std::uint32_t centre = shot.at(q.x0 + 175, q.y0 + 100);
        for (int shift : {24, 16, 8}) {
            EXPECT_NEAR(int((centre >> shift) & 0xFF), int((scaled(q.colour) >> shift) & 0xFF), 1)
                << "quadrant at " << q.x0 << ", " << q.y0;
        }
        int uneven = 0;
        // A border of two pixels is left out, since filtering may blend neighbouring colours
        // there. All other pixels must equal the centre exactly, so even a seam one step brighter
        // or darker is counted.
        for (int y = q.y0 + 2; y < q.y0 + 198; ++y) {
            for (int x = q.x0 + 2; x < q.x0 + 348; ++x) uneven += shot.at(x, y) != centre;
        }
        EXPECT_EQ(uneven, 0) << "quadrant at " << q.x0 << ", " << q.y0;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, LargeAtlasFrame, testing::Values(1.0, 0.5),
                         [](const testing::TestParamInfo<double>& info) {
                             // Comparing exactly is fine here, because the parameter is the
                             // literal 1.0 passed through without arithmetic.
                             return info.param == 1.0 ? std::string("opaque") : std::string("halfTransparent");
                         });

struct ZoomCase {
    const char* name;
    double halfSize;  // of the square, in pixels
    double rotation;
    // Moves the square's centre up or down. With a half size of 5e6 the green band spans 0 to
    // 2.5e6 above the centre, so -1.25e6 puts the middle of that band at the window's centre.
    double locY;
    // Window points and the texture's band each shows.
    struct Sample { int x, y; std::uint32_t colour; };
    std::array<Sample, 2> samples;
};

void PrintTo(const ZoomCase& c, std::ostream* os) { *os << c.name; }

class ZoomedTexture : public RenderTest, public testing::WithParamInterface<ZoomCase> {};

// A small texture of four bands (red, green, blue, white from the top) blown up far past the
// window shows the texels under the window.
TEST_P(ZoomedTexture, ShowsTheTexelsUnderTheWindow) {
    constexpr int kSize = 64;
    std::vector<std::uint32_t> bands(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        const std::uint32_t colour = y < 16 ? kRed : y < 32 ? kGreen : y < 48 ? kBlue : kWhite;
        // Fills one row of texels. Each band is 16 rows high, a quarter of the texture.
        std::fill_n(bands.begin() + y * kSize, kSize, colour);
    }
    const ZoomCase& c = GetParam();
    auto deck = std::make_shared<QuadDeck>(Texture::fromPixels(kSize, kSize, bands.data()), 1);
    // At a half size of 3000 a band is 1500 pixels high. Green then ends and blue begins at window
    // row 384, so row 100 is green and row 668 is blue. Turned a quarter counter-clockwise, the
    // same border runs down column 512 with green on the left.
    deck->setRect(1, -c.halfSize, -c.halfSize, c.halfSize, c.halfSize);
    auto prop = std::make_shared<Prop>(deck, 1);
    prop->setRot(c.rotation);
    prop->setLoc(0, c.locY);
    fullScreenLayer()->insert(prop);
    app.step();
    const Image shot = screenshot();
    // In the ten-million cases the two samples are opposite corners of the window. Even turned by
    // 30 degrees, the window's centre lies about 1.08e6 above the square's centre in its own axes,
    // well within the green band.
    for (const auto& sample : c.samples) {
        EXPECT_EQ(shot.at(sample.x, sample.y), sample.colour) << sample.x << ", " << sample.y;
    }
}

// A texel of the ten-million-pixel square is 156250 pixels wide: the window sits inside the green
// band, whose edges the renderer places only to the texel.
INSTANTIATE_TEST_SUITE_P(
    Frames, ZoomedTexture,
    testing::Values(
        ZoomCase{"sixThousandPixels", 3000, 0, 0, {{{512, 100, kGreen}, {512, 668, kBlue}}}},
        ZoomCase{"turnedAQuarter", 3000, 90, 0, {{{100, 384, kGreen}, {924, 384, kBlue}}}},
        ZoomCase{"tenMillionPixels", 5e6, 0, -1.25e6, {{{0, 0, kGreen}, {1023, 767, kGreen}}}},
        ZoomCase{"tenMillionPixelsTurned", 5e6, 30, -1.25e6, {{{0, 767, kGreen}, {1023, 0, kGreen}}}}),
    [](const testing::TestParamInfo<ZoomCase>& info) { return std::string(info.param.name); });

TEST_F(RenderTest, PropsFarOutOrNotFiniteDrawNothing) {
    auto layer = fullScreenLayer();
    auto deck = std::make_shared<QuadDeck>(quadrantTexture(), 1);
    deck->setRect(1, -100, -100, 100, 100);
    // The first two positions are finite but far outside the window, and the third is not a
    // number.
    for (const Vec2 at : {Vec2{1e9, 1e9}, Vec2{-1e12, 0}, Vec2{std::nan(""), 0}}) {
        auto prop = std::make_shared<Prop>(deck, 1);
        prop->setLoc(at.x, at.y);
        layer->insert(prop);
    }
    // This prop stands at a valid place but has no finite size, so a check of the position alone
    // would not catch it.
    auto endless = std::make_shared<Prop>(deck, 1);
    endless->setScale(std::numeric_limits<double>::infinity());
    layer->insert(endless);
    // The valid box shares the layer with the bad props, so it also shows that they do not spoil
    // the drawing of others.
    layer->insert(filledBox(0, 0, 20, {0, 1, 0, 1}));
    app.step();
    const Image shot = screenshot();
    EXPECT_EQ(shot.at(512, 384), kGreen);
    int lit = 0;
    // Counts the lit pixels of the whole window. The box reaches 20 pixels each way, which makes
    // 1600, and a stray pixel from another prop would raise the sum.
    for (std::uint32_t pixel : shot.pixels) lit += (pixel & 0xFFFFFF00) != 0;
    EXPECT_EQ(lit, 40 * 40) << "only the green square";
}

TEST_F(RenderTest, PropColourIsMultipliedIn) {
    auto layer = fullScreenLayer();
    auto box = filledBox(0, 0, 20, {1, 1, 1, 1});
    // The deck draws in white, so the result is the prop's own colour: half of 255 is about 128,
    // and green and blue come out exactly.
    box->setColor(0.5, 1, 0, 1);
    layer->insert(box);
    app.step();
    const std::uint32_t pixel = screenshot().at(512, 384);
    EXPECT_NEAR(red(pixel), 128, 1);
    EXPECT_EQ(green(pixel), 255);
    EXPECT_EQ(blue(pixel), 0);
}

TEST_F(RenderTest, ViewportClipsItsLayer) {
    // The left half of the window, showing 512 x 768 units.
    auto layer = std::make_shared<Layer>(std::make_shared<Viewport>(PixelRect{0, 0, 512, 768}, 512, 768));
    renderList().push(layer);
    // The viewport's centre is window pixel (256, 384), so the box covers columns 412 to 612 and
    // the viewport ends at 512. Column 500 is inside both, while 530 would be blue without
    // clipping.
    layer->insert(filledBox(256, 0, 100, {0, 0, 1, 1}));  // reaches 100 pixels past the viewport
    app.step();
    const Image frame = screenshot();
    EXPECT_EQ(frame.at(500, 384), kBlue);
    EXPECT_EQ(frame.at(530, 384) & 0xFFFFFF00, 0u);
}

TEST_F(RenderTest, LaterLayersDrawOverEarlierOnes) {
    auto back = fullScreenLayer();
    auto front = fullScreenLayer();
    // The front layer is filled first on purpose. The order in which the layers were pushed
    // decides what covers what, not the order in which their props were made.
    front->insert(filledBox(0, 0, 30, {0, 1, 0, 1}));
    back->insert(filledBox(0, 0, 60, {1, 0, 0, 1}));
    app.step();
    const Image frame = screenshot();
    EXPECT_EQ(frame.at(512, 384), kGreen);
    // 45 pixels from the centre is beyond the green box's 30 but within the red box's 60.
    EXPECT_EQ(frame.at(512 + 45, 384), kRed);
}

TEST_F(RenderTest, ReleasedTextureDrawsNothing) {
    auto layer = fullScreenLayer();
    auto texture = quadrantTexture();
    auto deck = std::make_shared<QuadDeck>(texture, 1);
    deck->setRect(1, -100, -100, 100, 100);
    layer->insert(std::make_shared<Prop>(deck, 1));
    app.step();
    // Proves that the picture is visible before the release, as otherwise the black pixel below
    // would prove nothing.
    EXPECT_EQ(screenshot().at(462, 334), kRed);

    texture->release();
    // Releasing a second time is allowed and changes nothing. The deck still holds the texture and
    // is drawn again in the next frame.
    texture->release();
    EXPECT_TRUE(texture->isReleased());
    app.step();
    EXPECT_EQ(screenshot().at(462, 334) & 0xFFFFFF00, 0u);
}

TEST_F(RenderTest, ConsecutiveQuadsOfOneTextureShareOneDrawCall) {
    auto layer = fullScreenLayer();
    auto first = std::make_shared<QuadDeck>(quadrantTexture(), 1);
    auto second = std::make_shared<QuadDeck>(quadrantTexture(), 1);
    for (int i = 0; i < 10; ++i) {
        first->setRect(1, -5, -5, 5, 5);
        auto prop = std::make_shared<Prop>(first, 1);
        prop->setLoc(i * 20, 0);
        // Each quad has its own position and angle, yet all ten go into one call, so a prop's
        // transform must not break a batch.
        prop->setRot(i * 30);
        layer->insert(prop);
    }
    app.step();
    EXPECT_EQ(app.lastFrameDrawCalls(), 1);

    // Alternating textures break the batch at each change.
    second->setRect(1, -5, -5, 5, 5);
    const auto props = layer->props();
    // Every second prop, from index 1 to 9, gets the other texture. No two neighbours share one
    // any more, so ten quads need ten calls.
    for (std::size_t i = 1; i < props.size(); i += 2) props[i]->setDeck(second);
    app.step();
    EXPECT_EQ(app.lastFrameDrawCalls(), 10);
}

TEST_F(RenderTest, MissingOrBrokenImageNamesTheFile) {
    const std::string missing = folder.file("nothing.png");
    try {
        Texture::load(missing);
        FAIL() << "a missing image loaded";
    } catch (const AssetError& error) {
        // The error must give the path both as a field and within its message, so that a log line
        // alone is enough to find the file.
        EXPECT_EQ(error.file(), missing);
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos);
    }
    // This file exists and can be opened, so the error has to come from decoding it and not from a
    // failed open.
    const std::string broken = folder.file("broken.png");
    { std::FILE* f = std::fopen(broken.c_str(), "w"); std::fputs("not an image", f); std::fclose(f); }
    EXPECT_THROW(Texture::load(broken), AssetError);
}

// Uses no fixture, because the App in RenderTest would already be alive and the first one made
// here would throw.
TEST(AppTest, TexturesOutlivingTheAppAreReleasedNotDangling) {
    std::shared_ptr<Texture> texture;
    {
        App app(headlessConfig());
        const std::uint32_t pixel = kRed;
        // The pointer outlives the App, so the object remains valid afterwards. What ends with the
        // App is its picture, as isReleased reports.
        texture = Texture::fromPixels(1, 1, &pixel);
    }
    EXPECT_TRUE(texture->isReleased());
    // Creating this one shows that the first App gave up its place when it was destroyed. The next
    // attempt fails because this one is still alive.
    App again(headlessConfig());
    EXPECT_THROW(App{headlessConfig()}, PlatformError) << "one App at a time";
}

}  // namespace

// A picture drawn far smaller than its texels comes from its halved copies: a fine black and
// white checkerboard shrunk eight times shows an even grey, not a scatter of black and white.
TEST_F(RenderTest, APictureDrawnSmallIsDrawnFromItsHalvedCopies) {
    constexpr int kSize = 256;
    std::vector<std::uint32_t> checker(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) checker[y * kSize + x] = (x + y) % 2 ? kWhite : 0x000000FF;
    const std::string path = folder.file("checker.png");
    writePng(path, kSize, kSize, checker);
    const auto texture = Texture::load(path);
    auto deck = std::make_shared<QuadDeck>(texture, 1);
    // 256 texels are squeezed into 32 pixels, a factor of eight.
    deck->setRect(1, -16, -16, 16, 16);
    fullScreenLayer()->insert(std::make_shared<Prop>(deck, 1));
    app.step();
    const Image shot = screenshot();
    // The count covers the halved copies only. The full picture is not among them and is what
    // levelFor returns at a scale of 1.
    EXPECT_EQ(texture->levelCount(), 4u) << "128, 64, 32 and 16 texels a side";
    EXPECT_EQ(texture->levelFor(1), texture.get());
    EXPECT_EQ(texture->levelFor(8)->width(), kSize / 8);
    // The picture covers columns 496 to 527 and rows 368 to 399, so the samples keep clear of its
    // edges. The step of three is odd and reaches both even and odd pixels, which a step of two
    // would not.
    for (int y = 372; y < 396; y += 3) {
        for (int x = 500; x < 524; x += 3) {
            // Equal parts of 0 and 255 average to about 128. A pixel taken straight from a single
            // texel would be black or white, far outside the tolerance of 24.
            EXPECT_NEAR(red(shot.at(x, y)), 128, 24) << x << ", " << y;
        }
    }
}
