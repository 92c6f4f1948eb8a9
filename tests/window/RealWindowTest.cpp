// The game in a real window with the platform's renderer (in CI: Mesa's software GL under a
// private X server, started by tools/windowCheck.sh): the road of a new player's first minutes
// looks at every stop as the headless software renderer draws the same state, and every atlas
// draws its own art at every size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "engine/RendererAccess.h"
#include "scenario/firstBattleRoad.h"
#include "support/spriteDrawing.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

// GL samples exactly: full-size drawings match the PNG to 0.001, and the smaller ones are at
// most 0.27 off (the ten-texel exhaust dot at 1/8), most below 0.1.
constexpr double kGlTolerance = 0.45;

std::string rendererName() {
    SDL_RendererInfo info{};
    SDL_Renderer* renderer = engine::detail::currentRenderer();
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) return "none";
    return info.name;
}

// The screenshots of the road's stops, in a real window or headless (drawing only for the
// screenshots: the stops' states are the same however the images load).
std::map<std::string, harness::Picture> roadPictures(bool realWindow) {
    harness::Game game({.width = kWidth, .height = kHeight, .showSplash = true,
                        .realWindow = realWindow});
    if (realWindow) {
        EXPECT_NE(rendererName(), "software") << "a real window draws with GL";
    }
    std::map<std::string, harness::Picture> pictures;
    gamestart::playToTheFirstVictory(game, [&](std::string_view stop) {
        pictures[std::string(stop)] = harness::screenshotPicture(game.app());
        if (const char* folder = std::getenv("VARNHOLT_WINDOW_SHOTS")) {
            game.app().saveScreenshot(std::string(folder) + "/" + std::string(stop) +
                                      (realWindow ? "-window.png" : "-headless.png"));
        }
    });
    return pictures;
}

// The largest difference between the two pictures' mean colours over a block of 16 x 16
// pixels, as a fraction of full white: where a sprite is missing or wrong, its blocks differ
// by much of its brightness, while the renderers' different edges and glyphs move a block's
// mean little.
double worstBlock(const harness::Picture& a, const harness::Picture& b) {
    constexpr int kBlock = 16;
    double worst = 0;
    for (int by = 0; by + kBlock <= a.height; by += kBlock) {
        for (int bx = 0; bx + kBlock <= a.width; bx += kBlock) {
            double difference = 0;
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int y = by; y < by + kBlock; ++y) {
                    for (int x = bx; x < bx + kBlock; ++x) {
                        sum += double(a.at(x, y) >> (24 - 8 * c) & 0xFF) -
                               double(b.at(x, y) >> (24 - 8 * c) & 0xFF);
                    }
                }
                difference = std::max(difference, std::abs(sum) / (kBlock * kBlock * 255.0));
            }
            worst = std::max(worst, difference);
        }
    }
    return worst;
}

harness::detail::Shade shadeOfPicture(const harness::Picture& picture) {
    return harness::detail::shotPart(picture, 0, 0, picture.width, picture.height);
}

TEST(RealWindow, TheFirstMinutesLookAsTheHeadlessRendererDrawsThem) {
    const auto window = roadPictures(true);
    const auto headless = roadPictures(false);
    ASSERT_EQ(window.size(), 7u);
    ASSERT_EQ(headless.size(), window.size());
    for (const auto& [stop, picture] : window) {
        const double error =
            harness::detail::difference(picture, 0, 0, shadeOfPicture(headless.at(stop)));
        const double block = worstBlock(picture, headless.at(stop));
        std::printf("window against headless at %s: %.3f, worst block %.3f\n", stop.c_str(),
                    error, block);
        // Measured: at most 0.22 overall (the planet screen's text, whose glyph edges the two
        // renderers sample differently) and 0.11 in a block.
        EXPECT_LT(error, 0.3) << stop;
        EXPECT_LT(block, 0.2) << stop;
    }
}

TEST(RealWindow, EveryAtlasDrawsItsOwnArtAtEverySize) {
    engine::setAssetDirectory(VARNHOLT_ASSET_DIR);
    engine::useSilentAudio();
    engine::AppConfig config = engine::headlessConfig();
    config.headless = false;
    config.drawOnlyForScreenshots = false;
    config.width = kWidth;
    config.height = kHeight;
    engine::App app(config);
    EXPECT_NE(rendererName(), "software");
    std::vector<harness::SpriteDrawing> drawings;
    harness::loadAtlasesAsInAWindow(app, [&](const std::vector<std::string_view>& set) {
        for (const std::string_view name : set) {
            // A spread of four frames each: the headless test draws eight.
            const auto drawn = harness::drawAtlas(app, name, 4);
            drawings.insert(drawings.end(), drawn.begin(), drawn.end());
        }
    });
    for (const harness::SpriteDrawing& drawing : drawings) {
        EXPECT_LT(drawing.error, kGlTolerance)
            << drawing.atlas << " " << drawing.frame << " at 1/" << drawing.scale;
    }
    harness::printWorstDrawings(drawings);
    engine::dropAllTasks();
}

}  // namespace
