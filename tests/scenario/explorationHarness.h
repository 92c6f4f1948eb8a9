#pragma once
// The exploration screens booted headless through the game harness: a new game with chosen
// visible and current systems, the non-combat textures loaded, and the travel encounters under
// the test's control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/CameraFitter.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "frontController.h"
#include "gameState.h"
#include "model/travelEncounterList.h"
#include "planetScreen/planetScreen.h"
#include "solarSystemScreen/solarSystemScreen.h"
#include "starMapScreen/starMapScreen.h"
#include "support/GameHarness.h"
#include "support/screenReads.h"
#include "textureUtil.h"

namespace exploration {

using harness::expectNear;

class ExplorationTest : public ::testing::Test {
protected:
    void TearDown() override {
        game_.reset();
        model::encounter::travelEncounters::encounters = {};
    }

    void boot(engine::InputMode mode = engine::InputMode::Pointer,
              int width = harness::SMALL_WINDOW_WIDTH, int height = harness::SMALL_WINDOW_HEIGHT) {
        model::encounter::travelEncounters::encounters = {};
        game_ = std::make_unique<harness::Game>(
            harness::Options{.width = width, .height = height, .inputMode = mode});
        textureUtil::loadTextures(textureUtil::NON_COMBAT);
        newGameState();
    }

    void setSystems(const std::vector<std::string>& visible, const std::string& current) {
        gameState.visibleStarMapLocations = util::ArrayList<std::string>{};
        for (const std::string& id : visible) gameState.visibleStarMapLocations->add(id);
        gameState.currentLocation = current;
    }

    // A travel encounter that counts its calls and fires when `fires` says so.
    int& addTravelEncounter(bool fires) {
        auto calls = std::make_shared<int>(0);
        model::encounter::travelEncounters::encounters.add([calls, fires] {
            ++*calls;
            return fires;
        });
        travelCalls_.push_back(calls);
        return *calls;
    }

    harness::Game& game() { return *game_; }
    StarMapScreen& map() { return *starMapScreen::entry(); }
    std::shared_ptr<engine::Prop> mapProp(const std::string& name) {
        return map().prop<engine::Prop>(name);
    }
    engine::Vec2 mapToWindow(engine::Vec2 world) {
        return map().layers.at("mapLayer")->worldToWindow(world.x, world.y);
    }
    engine::Vec2 mapFit() { return map().starMapFitter->fitLoc(); }

    // Touches by finger id, each event delivered in a frame of its own.
    void touch(engine::TouchPhase phase, std::int64_t finger, double x, double y) {
        engine::input().injectTouch(phase, finger, x, y);
        game().step();
    }

    std::unique_ptr<harness::Game> game_;

private:
    std::vector<std::shared_ptr<int>> travelCalls_;
};

}  // namespace exploration
