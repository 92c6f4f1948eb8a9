// The road from the start screen to the first victory with images loading as in a window: the
// splash shown while the permanent atlases arrive in the background, every set prefetched and
// decoded on workers, kept to the rows its frames reach, with halved copies, every frame drawn.
// At each stop a screenshot is taken, and every sprite on screen has its pixels on the renderer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/RenderList.h"
#include "engine/Texture.h"
#include "firstBattleRoad.h"

namespace {

// The visible props whose texture is neither released nor loaded yet.
std::vector<std::string> spritesWaitingForPixels() {
    std::vector<std::string> waiting;
    for (const auto& layer : engine::renderList().layers()) {
        for (const auto& drawable : layer->drawOrder()) {
            const auto* prop = dynamic_cast<const engine::Prop*>(drawable.get());
            if (prop == nullptr || !prop->isVisible()) continue;
            const auto* deck = dynamic_cast<const engine::QuadDeck*>(prop->deck().get());
            if (deck == nullptr || !deck->texture()) continue;
            const engine::Texture& texture = *deck->texture();
            if (!texture.isReleased() && !texture.isLoaded()) waiting.push_back(texture.path());
        }
    }
    return waiting;
}

TEST(WindowLoading, FromTheSplashToTheFirstVictoryEverySpriteHasItsPixels) {
    harness::Game game({.width = harness::SMALL_WINDOW_WIDTH,
                        .height = harness::SMALL_WINDOW_HEIGHT,
                        .showSplash = true,
                        .windowLoading = true});
    const std::filesystem::path shots = std::filesystem::path(::testing::TempDir()) / "windowLoading";
    std::filesystem::create_directories(shots);
    std::vector<std::string> stops;
    gamestart::playToTheFirstVictory(game, [&](std::string_view stop) {
        stops.emplace_back(stop);
        EXPECT_EQ(spritesWaitingForPixels(), std::vector<std::string>{}) << stop;
        EXPECT_TRUE(game.app().saveScreenshot((shots / (std::string(stop) + ".png")).string()));
    });
    EXPECT_EQ(stops, (std::vector<std::string>{"startScreen", "starMap", "solarSystem", "planet",
                                               "prepareBattle", "battle", "victory"}));
}

}  // namespace
