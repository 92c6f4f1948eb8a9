// The road from the start screen to the first victory with images loading as in a window: the
// splash shown while the permanent atlases arrive in the background, every set prefetched and
// decoded on workers, kept to the rows its frames reach, with halved copies, every frame drawn.
// At each stop a screenshot is taken, and every sprite on screen has its pixels on the renderer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "atlases.h"
#include "cutSceneScreen/cutSceneScreen.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/RenderList.h"
#include "engine/Texture.h"
#include "firstBattleRoad.h"
#include "frontController.h"
#include "model/cutScenes.h"
#include "splashScreen/splashScreen.h"
#include "texturePack.h"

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

// Of the atlases of `set`: whether one still holds pixels (or is being decoded and uploaded).
bool holdsPixels(std::string_view set) {
    for (std::size_t i = 0; i < atlases.size(); ++i) {
        if (atlasCatalogue[i].set != set) continue;
        const auto& texture = atlases[i].texture;
        if (texture && !texture->isReleased()) return true;
        const std::string image = std::string(atlasCatalogue[i].descriptorPath) + ".png";
        if (!engine::Texture::prefetchDone(engine::assetPath(image))) return true;
    }
    return false;
}

// The atlases `chosen` picks whose pixels are not all on the renderer (a permanent atlas keeps
// its texture in its deck only).
template <class Chosen>
std::vector<std::string_view> atlasesWithoutPixels(Chosen chosen) {
    std::vector<std::string_view> missing;
    for (std::size_t i = 0; i < atlases.size(); ++i) {
        if (!chosen(atlasCatalogue[i])) continue;
        const auto& deck = atlases[i].deck;
        if (!deck || !deck->texture() || !deck->texture()->isLoaded())
            missing.push_back(atlasCatalogue[i].name);
    }
    return missing;
}

std::vector<std::string_view> atlasesWithoutPixels(std::string_view set) {
    return atlasesWithoutPixels([set](const AtlasEntry& row) { return row.set == set; });
}

TEST(WindowLoading, TheFirstFrameShowsTheFirstCardAndTheStartScreenFindsItsAtlasesWhole) {
    harness::Game game({.width = harness::SMALL_WINDOW_WIDTH,
                        .height = harness::SMALL_WINDOW_HEIGHT,
                        .showSplash = true,
                        .windowLoading = true});
    // Start-up publishes the permanent decks and frame names; their pixels come later.
    for (const std::string_view name : {"shared", "stars", "ships"}) {
        EXPECT_TRUE(atlas(name).deck && atlas(name).names) << name;
    }
    game.step();
    ASSERT_EQ(frontController::currentScreen, "splashScreen");
    EXPECT_TRUE(game.app().lastFrameDrawn());
    const auto card = splashScreen::entry()->prop<engine::Prop>("splashProp");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->index(), frameIndex(splashNames, SplashScreen::KESTRANE));
    ASSERT_TRUE(splashTex);
    EXPECT_TRUE(splashTex->isLoaded()) << "the first frame drew no card";
    EXPECT_EQ(spritesWaitingForPixels(), std::vector<std::string>{});

    ASSERT_TRUE(game.stepUntilScreen("startScreen", gamestart::kLoadingFrames));
    // The frame that showed the start screen had every atlas it may show.
    EXPECT_EQ(atlasesWithoutPixels([](const AtlasEntry& row) { return row.permanent; }),
              std::vector<std::string_view>{});
    EXPECT_EQ(atlasesWithoutPixels(textureUtil::NON_COMBAT), std::vector<std::string_view>{});
    EXPECT_EQ(spritesWaitingForPixels(), std::vector<std::string>{});
}

engine::Task<> tutorialFromTheStartScreen(std::shared_ptr<engine::Layer> layer, bool* done) {
    co_await model::cutScenes::playCutScene(std::move(layer), "howToNavigate");
    *done = true;
}

// The story's set comes back only beside the last still's rows: the stills before it are gone.
TEST(WindowLoading, ACutSceneFreesTheCallersSetBehindItsFadeAndBringsItBackAtItsEnd) {
    harness::Game game({.width = harness::SMALL_WINDOW_WIDTH,
                        .height = harness::SMALL_WINDOW_HEIGHT,
                        .showSplash = true,
                        .windowLoading = true});
    ASSERT_TRUE(game.stepUntilScreen("splashScreen", 2));
    ASSERT_TRUE(game.stepUntilScreen("startScreen", gamestart::kLoadingFrames));
    gamestart::settle(game);
    ASSERT_EQ(atlasesWithoutPixels(textureUtil::NON_COMBAT), std::vector<std::string_view>{});

    bool done = false;
    engine::spawn(tutorialFromTheStartScreen(engine::renderList().layers().back(), &done),
                  "tutorial");
    int framesDecodingTheTutorial = 0;
    int framesWithBothSets = 0;
    int framesWithEveryStillAndTheStorysSet = 0;
    int framesOnAScene = 0;
    for (int frame = 0; frame < gamestart::kLoadingFrames && !done; ++frame) {
        game.step();
        const bool tutorialComing = holdsPixels(textureUtil::TUTORIAL) &&
                                    frontController::currentScreen != "cutSceneScreen";
        if (tutorialComing) ++framesDecodingTheTutorial;
        if (tutorialComing && holdsPixels(textureUtil::NON_COMBAT)) ++framesWithBothSets;
        // Kept to one still's rows, the atlas's texture maps a fifth of the image or less.
        const engine::Texture* stills = atlas("tutorial").texture.get();
        if (stills && !stills->isReleased() && stills->vScale() < 2 && holdsPixels(textureUtil::NON_COMBAT))
            ++framesWithEveryStillAndTheStorysSet;
        if (frontController::currentScreen == "cutSceneScreen") {
            EXPECT_EQ(spritesWaitingForPixels(), std::vector<std::string>{}) << "frame " << frame;
        }
        if (frontController::currentScreen == "cutSceneScreen" && ++framesOnAScene > 2) {
            framesOnAScene = 0;
            cutSceneScreen::entry()->sceneComplete.set();
        }
    }
    ASSERT_TRUE(done);
    EXPECT_GT(framesDecodingTheTutorial, 0);
    EXPECT_EQ(framesWithBothSets, 0) << "the start screen's set stayed beside the tutorial's";
    EXPECT_EQ(framesWithEveryStillAndTheStorysSet, 0) << "the story's set came beside every still";
    // The story's set is whole again for the screen after the cut scene.
    EXPECT_EQ(atlasesWithoutPixels(textureUtil::NON_COMBAT), std::vector<std::string_view>{});
    EXPECT_FALSE(holdsPixels(textureUtil::TUTORIAL));
}

}  // namespace
