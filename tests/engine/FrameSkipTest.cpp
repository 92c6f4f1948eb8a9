// Frames that would draw what the last one drew are left undrawn; anything that moves or changes
// still draws in the frame it changes. And textures loaded ahead of their use on worker threads.
#include "SceneFixture.h"

#include "engine/Animation.h"
#include "engine/AnimationCurve.h"
#include "engine/App.h"
#include "engine/AssetError.h"
#include "engine/Camera.h"
#include "engine/Font.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/RenderList.h"
#include "engine/TextBox.h"
#include "engine/Texture.h"
#include "engine/Viewport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

using namespace engine;
using namespace enginetest;

namespace {

class FrameSkip : public testing::Test {
protected:
    FrameSkip() : app(headlessConfig()) {
        camera = std::make_shared<Camera>();
        layer = std::make_shared<Layer>(
            std::make_shared<Viewport>(PixelRect{0, 0, 1024, 768}, 1024, 768), camera);
        renderList().push(layer);
        const std::string path = folder.file("quadrants.png");
        writeQuadrantPng(path, 64, kRed, kGreen, kBlue, kWhite);
        deck = std::make_shared<QuadDeck>(Texture::load(path), 4);
        // Four frames, one quadrant each.
        for (int i = 1; i <= 4; ++i) {
            const double u = (i - 1) % 2 * 0.5, v = (i - 1) / 2 * 0.5;
            deck->setUVQuad(i, {Vec2{u, v}, Vec2{u + 0.5, v}, Vec2{u + 0.5, v + 0.5}, Vec2{u, v + 0.5}});
            deck->setRect(i, -20, -20, 20, 20);
        }
        prop = std::make_shared<Prop>(deck, 1);
        layer->insert(prop);
    }
    ~FrameSkip() override { renderList().clear(); }

    // Steps until the picture stands still; then `change` in one frame must draw that frame.
    bool changeDraws(const std::function<void()>& change) {
        app.step(3);
        if (app.lastFrameDrawn()) return false;  // not standing still to begin with
        change();
        app.step();
        return app.lastFrameDrawn();
    }

    TempFolder folder;
    App app;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<Layer> layer;
    std::shared_ptr<QuadDeck> deck;
    std::shared_ptr<Prop> prop;
    std::shared_ptr<Animation> animation;
};

TEST_F(FrameSkip, AStillPictureIsDrawnOnceWhileClockAndTasksRunOn) {
    app.step();
    EXPECT_TRUE(app.lastFrameDrawn());
    const long drawn = app.framesDrawn();
    app.step(30);
    EXPECT_FALSE(app.lastFrameDrawn());
    EXPECT_EQ(app.framesDrawn(), drawn);
    EXPECT_EQ(app.lastFrameDrawCalls(), 1) << "the geometry is still built every frame";
}

TEST_F(FrameSkip, EachKindOfChangeDrawsItsFrame) {
    EXPECT_TRUE(changeDraws([&] { prop->setLoc(1, 0); })) << "a prop moved";
    EXPECT_TRUE(changeDraws([&] { prop->setColor(1, 1, 1, 0.5); })) << "a colour";
    EXPECT_TRUE(changeDraws([&] { camera->setLoc(0, 3); })) << "a camera move";
    EXPECT_TRUE(changeDraws([&] { prop->setVisible(false); })) << "a prop hidden";

    EXPECT_TRUE(changeDraws([&] {
        auto curve = std::make_shared<AnimationCurve>();
        for (int i = 1; i <= 4; ++i) curve->addKey(0.05 * (i - 1), i);
        animation = std::make_shared<Animation>();
        prop->setVisible(true);
        animation->link(curve, prop);
        animation->setMode(TimerMode::looping);
        animation->start();
    })) << "an animation's first frame";
    // The looping animation changes the prop's frame every three frames at 1/60 s.
    long before = app.framesDrawn();
    app.step(12);
    EXPECT_GE(app.framesDrawn() - before, 4) << "an animation keeps drawing";
}

TEST_F(FrameSkip, ParticlesAndTextChangesDraw) {
    auto particles = std::make_shared<ParticleSystem>(10, deck, 2, 2.0);
    particles->start();
    layer->insert(particles);
    EXPECT_TRUE(changeDraws([&] { particles->emit({0, 0}, {0, 30}); })) << "a particle";
    // A live particle moves and fades every frame.
    const long before = app.framesDrawn();
    app.step(10);
    EXPECT_EQ(app.framesDrawn() - before, 10);
    app.step(120);  // its life is over

    auto font = Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "", 7.5, 163);
    auto text = std::make_shared<TextBox>(TextStyle{font, 40, {1, 1, 1, 1}}, "Ready");
    text->setRect({-200, -50, 200, 50});
    layer->insert(text);
    EXPECT_TRUE(changeDraws([&] { text->setString("Steady"); })) << "a text change";
    EXPECT_TRUE(changeDraws([&] { text->setColor(1, 0, 0, 1); })) << "a text colour";
}

TEST_F(FrameSkip, ATextureThatChangesItsPixelsDraws) {
    const std::uint32_t pixels[4] = {kRed, kRed, kRed, kRed};
    auto texture = Texture::fromPixels(2, 2, pixels);
    auto small = std::make_shared<QuadDeck>(texture, 1);
    small->setRect(1, -5, -5, 5, 5);
    layer->insert(std::make_shared<Prop>(small, 1));
    EXPECT_TRUE(changeDraws([&] {
        const std::uint32_t blue[4] = {kBlue, kBlue, kBlue, kBlue};
        texture->update(0, 0, 2, 2, blue);
    }));
    EXPECT_TRUE(changeDraws([&] { texture->release(); }));
}

std::vector<char> readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// A headless App that draws every frame, as a window does: images decoded on workers.
AppConfig drawingConfig() {
    AppConfig config = headlessConfig();
    config.drawOnlyForScreenshots = false;
    return config;
}

// A frame showing one prop per entry of `deck` in a full-window layer, as a screenshot.
Image screenshotOf(App& app, const TempFolder& folder, const std::shared_ptr<QuadDeck>& deck) {
    auto layer = std::make_shared<Layer>(
        std::make_shared<Viewport>(PixelRect{0, 0, 1024, 768}, 1024, 768));
    for (int i = 1; i <= deck->size(); ++i) layer->insert(std::make_shared<Prop>(deck, i));
    renderList().push(layer);
    app.step();
    const std::string path = folder.file("frame.png");
    EXPECT_TRUE(app.saveScreenshot(path));
    renderList().clear();
    return readPng(path);
}

TEST(BackgroundTextures, APendingTextureDrawsNothingUntilTheFrameLoopHasUploadedIt) {
    TempFolder folder;
    App app(drawingConfig());
    const std::string path = folder.file("big.png");
    writeQuadrantPng(path, 512, kRed, kGreen, kBlue, kWhite);
    auto texture = Texture::loadInBackground(path);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 512) << "the size is known at once, from the file's header";
    EXPECT_FALSE(texture->isLoaded());
    // The worker decodes while frames go by; the frame loop uploads what it has decoded.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!texture->isLoaded() && std::chrono::steady_clock::now() < giveUp) app.step();
    EXPECT_TRUE(texture->isLoaded());
}

TEST(BackgroundTextures, ALoadTakesThePrefetchedPixelsAndFinishLoadingWaitsForTheRest) {
    TempFolder folder;
    App app(drawingConfig());
    const std::string first = folder.file("first.png"), second = folder.file("second.png");
    writeQuadrantPng(first, 64, kRed, kGreen, kBlue, kWhite);
    writeQuadrantPng(second, 64, kWhite, kBlue, kGreen, kRed);
    Texture::prefetch(first);
    Texture::prefetch(first);  // decoded once
    auto loaded = Texture::load(first);
    EXPECT_TRUE(loaded->isLoaded());
    EXPECT_TRUE(Texture::prefetchDone(first)) << "taken by the load";

    auto pending = Texture::loadInBackground(second);
    Texture::finishLoading();
    EXPECT_TRUE(pending->isLoaded());

    auto deck = std::make_shared<QuadDeck>(pending, 1);
    deck->setRect(1, -512, -384, 512, 384);
    const Image frame = screenshotOf(app, folder, deck);
    EXPECT_EQ(frame.at(100, 100), kWhite);
    EXPECT_EQ(frame.at(900, 700), kGreen);
}

TEST(BackgroundTextures, AnImageKeptToTheRowsItsFramesReachDrawsAsTheWholeImage) {
    TempFolder folder;
    App app(drawingConfig());
    const std::string path = folder.file("half.png");
    writeQuadrantPng(path, 64, kRed, kGreen, kBlue, kWhite);
    auto texture = Texture::load(path, 0.5);  // the frames lie in the upper half
    EXPECT_EQ(texture->height(), 64);
    EXPECT_DOUBLE_EQ(texture->vScale(), 64.0 / 33) << "32 rows and one below them";

    auto deck = std::make_shared<QuadDeck>(texture, 2);
    deck->setUVQuad(1, {Vec2{0.5, 0}, Vec2{1, 0}, Vec2{1, 0.5}, Vec2{0.5, 0.5}});
    deck->setRect(1, -512, 0, 512, 384);
    deck->setUVQuad(2, {Vec2{0, 0}, Vec2{0.5, 0}, Vec2{0.5, 0.5}, Vec2{0, 0.5}});
    deck->setRect(2, -512, -384, 512, 0);
    const Image frame = screenshotOf(app, folder, deck);
    EXPECT_EQ(frame.at(512, 100), kGreen);
    EXPECT_EQ(frame.at(512, 600), kRed);
}

// The smaller copies of an image kept to the rows its frames reach (from the top, or the band's
// own rows alone) show the frame's own rows, however the image was loaded: a green band in the
// lower part of a 250 x 512 atlas (odd halvings: 125, 63, 32, 16 texels wide), drawn at full
// size and at 1/2 ... 1/16 of it, shows green all along its middle row, never the red above it,
// the blue below or nothing. Kept alone, the band's 66 rows make two copies.
TEST(BackgroundTextures, SmallerCopiesOfAnImageKeptToItsFramesRowsShowThoseFrames) {
    constexpr int kWidth = 250, kHeight = 512, kBandTop = 320, kBandFoot = 384;
    std::vector<std::uint32_t> pixels(std::size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const std::uint32_t colour = y < kBandTop ? kRed : y < kBandFoot ? kGreen : kBlue;
        std::fill_n(pixels.begin() + std::ptrdiff_t(y) * kWidth, kWidth, colour);
    }
    const double usedHeight = double(kBandFoot) / kHeight;
    UsedRows used;
    const std::function<std::shared_ptr<Texture>(const std::string&)> loads[] = {
        [&](const std::string& path) { return Texture::load(path, used); },
        [&](const std::string& path) {
            auto texture = Texture::loadInBackground(path, used);
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!texture->isLoaded() && std::chrono::steady_clock::now() < giveUp) {
                Texture::uploadDecoded(0.001);
            }
            return texture;
        },
        [&](const std::string& path) {
            Texture::prefetch(path, used);
            Texture::finishLoading();
            return Texture::load(path, used);
        },
    };
    const UsedRows keeps[] = {UsedRows(usedHeight), UsedRows(double(kBandTop) / kHeight, usedHeight)};
    for (std::size_t run = 0; run < 2 * std::size(loads); ++run) {
        const UsedRows kept = keeps[run / std::size(loads)];
        const std::size_t way = run % std::size(loads);
        used = kept;
        SCOPED_TRACE(way == 0 ? "loaded now" : way == 1 ? "in the background" : "prefetched");
        SCOPED_TRACE(kept.top == 0 ? "rows from the top" : "the band's rows alone");
        TempFolder folder;
        App app(drawingConfig());
        app.step();  // decodes wait for the first frame
        const std::string path = folder.file("band.png");
        writePng(path, kWidth, kHeight, pixels);
        const auto texture = loads[way](path);
        ASSERT_TRUE(texture->isLoaded());
        EXPECT_EQ(texture->levelCount(), kept.top == 0 ? 4u : 2u);

        // Frame i at 1 / 2^(i-1) of its size, centred at (x_i, 0): window column 512 + x_i.
        constexpr int kDrawings = 5;
        constexpr double kCentres[kDrawings] = {-300, -50, 100, 200, 280};
        const double v0 = double(kBandTop) / kHeight, v1 = usedHeight;
        auto deck = std::make_shared<QuadDeck>(texture, kDrawings);
        for (int i = 1; i <= kDrawings; ++i) {
            const double w = kWidth / std::ldexp(1.0, i - 1), h = (kBandFoot - kBandTop) / std::ldexp(1.0, i - 1);
            deck->setUVQuad(i, {Vec2{0, v0}, Vec2{1, v0}, Vec2{1, v1}, Vec2{0, v1}});
            deck->setRect(i, kCentres[i - 1] - w / 2, -h / 2, kCentres[i - 1] + w / 2, h / 2);
        }
        const Image frame = screenshotOf(app, folder, deck);
        for (int i = 1; i <= kDrawings; ++i) {
            const int halfWidth = int(kWidth / std::ldexp(1.0, i)) - 1;
            for (int x = -halfWidth + 1; x < halfWidth; ++x) {
                const std::uint32_t p = frame.at(512 + int(kCentres[i - 1]) + x, 384);
                ASSERT_TRUE(green(p) > 200 && red(p) < 40 && blue(p) < 40)
                    << "drawn at 1/" << (1 << (i - 1)) << ", column " << x << ": "
                    << std::hex << p;
            }
        }
    }
}

TEST(BackgroundTextures, AMissingOrDamagedFileFailsAtTheCallNamingIt) {
    TempFolder folder;
    App app(headlessConfig());  // decoding only when a screenshot needs the pixels
    const std::string good = folder.file("good.png"), cut = folder.file("cut.png");
    writeQuadrantPng(good, 64, kRed, kGreen, kBlue, kWhite);
    auto bytes = readFileBytes(good);
    bytes.resize(bytes.size() - 20);
    writeFileBytes(cut, bytes);
    EXPECT_THROW(Texture::loadInBackground(folder.file("none.png")), AssetError);
    EXPECT_THROW(Texture::load(cut), AssetError) << "a shortened file is found out at once";
    bytes = readFileBytes(good);
    bytes[bytes.size() / 2] ^= 0x55;
    writeFileBytes(cut, bytes);
    EXPECT_THROW(Texture::load(cut), AssetError) << "a damaged byte is found out by its checksum";
    EXPECT_NO_THROW(Texture::load(good));
}

}  // namespace
