#pragma once
// The ship's menu screens booted headless through the game harness: a new game as the start
// screen seeds it, the non-combat textures loaded, and helpers to read what a screen shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/TextBox.h"
#include "frontController.h"
#include "gameState.h"
#include "saveUtil.h"
#include "support/GameHarness.h"
#include "support/newGame.h"
#include "textureUtil.h"

namespace menutest {

class MenuScenario : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<harness::Game>(harness::Options{
            .width = harness::SMALL_WINDOW_WIDTH, .height = harness::SMALL_WINDOW_HEIGHT});
        // Boot as the game does: the start-game encounter opens the start screen.
        ASSERT_TRUE(testing_support::startNewGame(*game_));
    }
    void TearDown() override { game_.reset(); }

    harness::Game& game() { return *game_; }
    Screen& screen() { return *game().currentScreen(); }
    const std::string& current() { return game().currentScreenName(); }

    // Taps the named button; fails the test when the current screen has none.
    void tap(std::string_view name) {
        ASSERT_TRUE(game().tap(name)) << "no button " << name << " on " << current();
    }
    // A press and a release at a point of one of the current screen's layers.
    void tapWorld(const std::string& layer, double x, double y) {
        const engine::Vec2 window = screen().layers.at(layer)->worldToWindow(x, y);
        game().pressAt(window.x, window.y);
        game().releaseAt(window.x, window.y);
    }

    // Every text shown by text boxes of a layer of the current screen, visible or not.
    std::vector<std::string> texts(const std::string& layer) {
        std::vector<std::string> found;
        for (const auto& drawable : screen().layers.at(layer)->drawOrder()) {
            if (const auto box = std::dynamic_pointer_cast<engine::TextBox>(drawable)) {
                found.push_back(box->string());
            }
        }
        return found;
    }
    bool shows(const std::string& layer, const std::string& text) {
        for (const std::string& shown : texts(layer)) {
            if (shown == text) return true;
        }
        return false;
    }
    std::string text(const std::string& prop) {
        const auto box = screen().prop<engine::TextBox>(prop);
        return box ? box->string() : "<no text " + prop + ">";
    }
    std::string slotLabel(int slot) { return text("save" + std::to_string(slot) + "Label"); }

    std::filesystem::path slotFile(int slot) { return saveUtil::slotPath(slot); }
    void writeSlotFile(int slot, const std::string& contents) {
        std::ofstream(slotFile(slot), std::ios::binary) << contents;
    }
    std::string readSlotFile(int slot) {
        std::ifstream in(slotFile(slot), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::unique_ptr<harness::Game> game_;
};

}  // namespace menutest
