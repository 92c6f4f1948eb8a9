// The two tutorials launched from a crew talk: the cut scene over the dialog screen, then the
// same talk from its opening line; and the rerun of the last battle.
#include <gtest/gtest.h>

#include "atlases.h"
#include "battle/battle.h"
#include "engine/Log.h"
#include "model/dialogBuilder.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"
#include "model/encounter/triggeredEncounters/crew/charlie/charlieEncounters.h"
#include "model/encounter/triggeredEncounters/crew/charlie/cutScenes/combatTutorial.h"
#include "model/encounter/triggeredEncounters/crew/oleg/cutScenes/howToNavigate.h"
#include "model/encounter/triggeredEncounters/crew/oleg/olegEncounters.h"
#include "model/encounter/triggeredEncounters/other/startUpEncounters.h"
#include "storyScenario.h"

namespace {

using harness::listedOptions;

// Plays the two tutorial cut scenes from an option of a test talk and checks that the talk then
// starts over and can still be ended, and covers a battle rerun with no battle to repeat. The
// fixture registers the script and registerTalk its dialog, which must exist before the script is
// triggered. Releases then carry the cut scene to its end, one caption at a time. The flag here is
// shared by the script and the tests, and it outlives each test, so SetUp clears it.
bool talkEnded = false;

// A talk in the shape of the crew talks: its music, the dialog to its end, then the crew details.
engine::Task<> talk() {
    model::encounter::music("oleg");
    // The flag below is set only once this wait ends, so a false flag after a tutorial means the
    // script is still suspended here.
    co_await model::encounter::runDialog("testTalk");
    talkEnded = true;
}

class Tutorials : public storytest::StoryScenario {
protected:
    void SetUp() override {
        StoryScenario::SetUp();
        talkEnded = false;
        model::encounter::registerOlegEncounters();
        model::encounter::registerCharlieEncounters();
        model::cutScenes::registerHowToNavigate();
        model::cutScenes::registerCombatTutorial();
        // The script and the dialog of registerTalk share the id testTalk: triggering the id runs
        // the script, which then runs the dialog.
        model::encounter::registerScript("testTalk", talk);
    }

    // A talk whose `tutorial` option triggers `launcher`.
    void registerTalk(const char* launcher) {
        using namespace model::dialog;
        registerDefinition({.id = "testTalk",
                            .portrait = crewPortrait("oleg.png"),
                            .opening = "What can I do for you, Captain?",
                            .terminalOptions = {"bye"},
                            .options = {{.name = "tutorial",
                                         .action = [launcher] {
                                             // The lambda keeps the pointer and not the text, so
                                             // the launcher name must outlive the registered
                                             // dialog; the tests pass string literals.
                                             model::encounter::getTriggeredEncounter(launcher);
                                         },
                                         .question = "Show me how this works.", .response = ""},
                                        {.name = "bye", .question = "Bye.", .response = "Bye."}}});
    }

    // A scene already completed does not count, even while its screen is still the current one, so
    // one caption is not collected twice.
    bool cutSceneWaiting() const {
        const CutSceneScreen* screen = cutSceneScreen::entry();
        return frontController::currentScreen == "cutSceneScreen" && !screen->sceneComplete;
    }

    // Releases on the cut-scene screen until the dialog screen is back; the captions seen.
    std::vector<std::string> releaseThroughTheTutorial() {
        std::vector<std::string> captions;
        // The dialog screen is still current when the option is pressed. Without this first wait
        // the loop below would take it for the end of the tutorial and return no captions.
        EXPECT_TRUE(stepUntil([&] { return cutSceneWaiting(); }, 100)) << "the tutorial never began";
        // The wait comes first in the condition, so the screen is judged after it. The limit of 50
        // captions stops a tutorial that never ends.
        while (stepUntil([&] { return cutSceneWaiting() || frontController::currentScreen == "dialogScreen"; }, 200) &&
               frontController::currentScreen == "cutSceneScreen" && captions.size() < 50) {
            // Each pass stores one caption and makes one release, so the size of the result is the
            // number of releases the tutorial took.
            captions.push_back(cutSceneScreen::entry()->prop<engine::TextBox>("captionProp")->string());
            // A press alone advances nothing.
            engine::input().injectButton(true);
            // The press gets a frame of its own, so its effect is seen apart from that of the
            // release.
            step();
            EXPECT_EQ(cutSceneScreen::entry()->prop<engine::TextBox>("captionProp")->string(), captions.back());
            engine::input().injectButton(false);
            step();
        }
        return captions;
    }

    // Needs a launcher registered in SetUp; expectedCaptions is also the number of releases.
    void playTutorialFromTheTalk(const char* launcher, std::size_t expectedCaptions) {
        registerTalk(launcher);
        model::encounter::getTriggeredEncounter("testTalk");
        ASSERT_TRUE(stepUntil([] { return frontController::currentScreen == "dialogScreen"; }, 5));
        pressOption("tutorial");
        EXPECT_EQ(npcLine(), "") << "the tutorial option has no response";
        step();
        EXPECT_TRUE(harness::isFading(*dialogScreen::entry()->layer()))
            << "the dialog screen fades first";
        const auto captions = releaseThroughTheTutorial();
        EXPECT_EQ(captions.size(), expectedCaptions);
        for (const std::string& caption : captions) EXPECT_FALSE(caption.empty());

        // The talk again from its opening line, the tutorial offered again, the portraits back.
        ASSERT_EQ(frontController::currentScreen, "dialogScreen");
        EXPECT_EQ(npcLine(), "What can I do for you, Captain?");
        EXPECT_EQ(listedOptions(), (std::vector<std::string>{"tutorial", "bye"}));
        EXPECT_TRUE(crewGfxQuads) << "the non-combat set is loaded again";
        EXPECT_FALSE(tutorialGfxQuads);
        EXPECT_FALSE(talkEnded);
        // Ending the restarted dialog must resume the script that was suspended before the
        // tutorial.
        pressOption("bye");
        EXPECT_TRUE(stepUntil([] { return talkEnded; }, 300)) << "the talk waits on the new dialog";
    }
};

TEST_F(Tutorials, TheNavigationTutorialTakesTenReleasesAndStartsTheTalkOver) {
    playTutorialFromTheTalk("showHowToNavigateCutScene", 10);
}

TEST_F(Tutorials, TheCombatTutorialTakesTwentyTwoReleasesAndStartsTheTalkOver) {
    playTutorialFromTheTalk("combatTutorialCutScene", 22);
}

// The script is triggered once only; the second round picks the option in the talk that the first
// tutorial brought back.
TEST_F(Tutorials, ATutorialCanBePlayedAgain) {
    registerTalk("showHowToNavigateCutScene");
    model::encounter::getTriggeredEncounter("testTalk");
    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(stepUntil([] { return frontController::currentScreen == "dialogScreen"; }, 200));
        pressOption("tutorial");
        EXPECT_EQ(releaseThroughTheTutorial().size(), 10u);
    }
}

TEST_F(Tutorials, RestartBattleNeedsAnEarlierBattle) {
    model::encounter::registerStartUpEncounters();
    battle::currentBattle.reset();  // no battle yet in this run, whatever ran before
    // The capture must exist before the trigger, or the message could be missed.
    engine::LogCapture log;
    model::encounter::getTriggeredEncounter("restartBattle");
    step(3);
    EXPECT_TRUE(log.contains("no battle has been run yet"));
    EXPECT_FALSE(log.contains("battle skipped"));
    EXPECT_EQ(frontController::currentScreen, "startScreen") << "nothing dispatched";
}

}  // namespace
