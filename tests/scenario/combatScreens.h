#pragma once
// The space-combat screens booted headless through the game harness in a small window, with a
// new game's state and helpers to read what a layer shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audioUtil.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/TextBox.h"
#include "frontController.h"
#include "gameState.h"
#include "support/GameHarness.h"
#include "textureUtil.h"

namespace combat {

class CombatScreenTest : public ::testing::Test {
protected:
    static constexpr int WINDOW_WIDTH = 256;
    static constexpr int WINDOW_HEIGHT = 192;

    void TearDown() override { game_.reset(); }

    // A small window: the software renderer's cost grows with the pixels. The frames after the
    // boot let the start-up encounters settle before the test shows its own screens.
    void boot(engine::InputMode mode = engine::InputMode::Pointer, bool useFakeBattles = false) {
        game_ = std::make_unique<harness::Game>(harness::Options{.width = WINDOW_WIDTH,
                                                                 .height = WINDOW_HEIGHT,
                                                                 .useFakeBattles = useFakeBattles,
                                                                 .inputMode = mode});
        game_->step(2);
        newGameState();
    }

    harness::Game& game() { return *game_; }

    // The visible texts of a layer, in drawing order.
    static std::vector<std::string> textsOf(const engine::Layer& layer) {
        std::vector<std::string> texts;
        for (const auto& drawable : layer.drawOrder()) {
            if (const auto box = std::dynamic_pointer_cast<engine::TextBox>(drawable)) {
                if (box->isVisible()) texts.push_back(box->string());
            }
        }
        return texts;
    }

    // A world point of `layer` in window pixels.
    static engine::Vec2 windowOf(const engine::Layer& layer, engine::Vec2 world) {
        return layer.worldToWindow(world.x, world.y);
    }

    std::unique_ptr<harness::Game> game_;
};

inline void expectNear(engine::Vec2 actual, engine::Vec2 expected, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace combat
