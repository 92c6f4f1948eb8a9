#pragma once
// One call that puts back every piece of game state the module tests change: the registries
// (dialogs, encounters, cut scenes, ship types and the cut-scene flag), the travel encounters'
// list, the battle run, the screen
// entries (unbuilt: dialogs and cut scenes end at once, dispatches only log), the dispatcher and
// a new game's state. StoryFixture calls it before and after each test.
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/FrameSteps.h"
#include "frontController.h"
#include "gameState.h"
#include "model/encounter/steps.h"
#include "model/registries.h"
#include "model/travelEncounterList.h"
#include "screens.h"

namespace testing_support {

inline void resetGameState() {
    model::encounter::setBattleRunForTests({});
    model::clearRegistries();
    model::encounter::travelEncounters::encounters = {};
    screens::createEntries();
    frontController::load();
    newGameState();
}

// A frame-stepped runtime with the generated assets and silent audio, over a fresh game state.
class StoryFixture : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        engine::setAssetDirectory(VARNHOLT_ASSET_DIR);
        engine::useSilentAudio();
        engine::clearRecordedAudio();
        resetGameState();
    }
    void TearDown() override {
        resetGameState();
        RuntimeTest::TearDown();
    }
};

}  // namespace testing_support
