#pragma once
// The space-combat screens booted headless through the game harness in a small window, with a
// new game's state (its loadout as the start screen seeds it) and helpers to read what a layer
// shows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audioUtil.h"
#include "battle/battle.h"
#include "battleScreen/battleScreen.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/TextBox.h"
#include "frontController.h"
#include "gameState.h"
#include "support/GameHarness.h"
#include "support/newGame.h"
#include "support/screenReads.h"
#include "textureUtil.h"

namespace combat {

using harness::expectNear;
using harness::textsOf;

class CombatScreenTest : public ::testing::Test {
protected:
    void TearDown() override { game_.reset(); }

    // The start-up encounters settle on the start screen before the test shows its own screens.
    void boot(engine::InputMode mode = engine::InputMode::Pointer, bool useFakeBattles = false) {
        game_.reset();  // one Game at a time
        game_ = std::make_unique<harness::Game>(
            harness::Options{.width = harness::SMALL_WINDOW_WIDTH,
                             .height = harness::SMALL_WINDOW_HEIGHT,
                             .useFakeBattles = useFakeBattles,
                             .inputMode = mode});
        ASSERT_TRUE(testing_support::startNewGame(*game_));
    }

    harness::Game& game() { return *game_; }

    // Starts the battle run against `fleet` in a task of its own, as an encounter does; its
    // result lands in battleResult().
    void runBattle(std::vector<std::string_view> fleet,
                   std::string_view battleField = battle::GENERIC_BATTLE_FIELD) {
        auto result = std::make_shared<std::optional<bool>>();
        result_ = result;
        engine::spawn(
            [](std::vector<std::string_view> ships, std::string field,
               std::shared_ptr<std::optional<bool>> out) -> engine::Task<> {
                *out = co_await battle::startABattle(field, std::move(ships));
            }(std::move(fleet), std::string(battleField), result),
            "testBattle");
    }
    const std::optional<bool>& battleResult() const { return *result_; }

    // Runs a battle up to its battle screen, showing `field` ("generic1" to "generic5") or a
    // random one.
    void startFight(std::vector<std::string_view> fleet, const std::string& field = "") {
        runBattle(std::move(fleet));
        ASSERT_TRUE(game().stepUntilScreen("prepareBattleScreen", 5));
        if (!field.empty()) battleScreen::entry()->battleField = field;
        ASSERT_TRUE(game().tap("fight"));
        ASSERT_TRUE(game().stepUntilScreen("battleScreen", 2));
    }

    // A world point of `layer` in window pixels.
    static engine::Vec2 windowOf(const engine::Layer& layer, engine::Vec2 world) {
        return layer.worldToWindow(world.x, world.y);
    }

    std::unique_ptr<harness::Game> game_;
    std::shared_ptr<std::optional<bool>> result_ = std::make_shared<std::optional<bool>>();
};

}  // namespace combat
