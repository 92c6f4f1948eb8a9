/*
 * Checks that triggering an encounter queues its script as a task and returns at once, and that
 * stepFrame then carries the script from one co_await to the next. The scripts share the
 * stepsTaken counter, which SetUp clears before each test.
 */
#include <gtest/gtest.h>

#include "engine/FrameSteps.h"
#include "engine/Log.h"
#include "gameState.h"
#include "model/encounter.h"

namespace {

using enginetest::stepFrame;

int stepsTaken = 0;

engine::Task<> twoStepScript() {
    ++stepsTaken;
    gameState.metLlaxon = true;
    co_await engine::nextFrame();
    ++stepsTaken;
}

class EncounterTest : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        newGameState();
        stepsTaken = 0;
        model::encounter::registerScript("testTwoSteps", twoStepScript);
    }
    void TearDown() override {
        model::encounter::triggeredEncounters = registeredBefore_;
        RuntimeTest::TearDown();
    }

private:
    // This copy is made when the fixture is constructed, before SetUp registers testTwoSteps, so
    // TearDown can put the registry back without it.
    model::Registry<model::encounter::TriggeredEncounter> registeredBefore_ =
        model::encounter::triggeredEncounters;
};

TEST_F(EncounterTest, TriggerReturnsBeforeTheScriptTakesAStep) {
    model::encounter::getTriggeredEncounter("testTwoSteps");
    EXPECT_EQ(stepsTaken, 0);
    EXPECT_FALSE(gameState.metLlaxon);
    stepFrame();
    EXPECT_EQ(stepsTaken, 1);
    EXPECT_TRUE(gameState.metLlaxon);
    stepFrame();
    EXPECT_EQ(stepsTaken, 2);
    EXPECT_EQ(engine::taskCount(), 0u);
}

TEST_F(EncounterTest, TwoTriggersRunSideBySide) {
    model::encounter::getTriggeredEncounter("testTwoSteps");
    model::encounter::getTriggeredEncounter("testTwoSteps");
    stepFrame();
    // One frame moves both tasks by one step, so the shared counter rises by 2 each time.
    EXPECT_EQ(stepsTaken, 2);
    stepFrame();
    EXPECT_EQ(stepsTaken, 4);
}

TEST_F(EncounterTest, UnknownIdIsLoggedAndStartsNothing) {
    engine::LogCapture log;
    model::encounter::getTriggeredEncounter("noSuchEncounter");
    EXPECT_TRUE(log.contains("noSuchEncounter"));
    EXPECT_EQ(engine::taskCount(), 0u);
}

}  // namespace
