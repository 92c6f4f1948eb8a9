// Story steps of Vulpecula, Syrma and Castor played through the real dialog and cut-scene
// screens, the way a player taps through them; and every portrait and caption of those systems
// and of Pollux and Lepus on the screens that show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "atlases.h"
#include "battle/ships.h"
#include "engine/Log.h"
#include "engine/TextLayout.h"
#include "game/jarvisAndMalvarContent.h"
#include "model/dialog.h"
#include "model/dialogBuilder.h"
#include "model/encounter.h"
#include "model/encounter/dialog/travelDialogs.h"
#include "model/encounter/steps.h"
#include "storyScenario.h"
#include "texturePack.h"

namespace {

using Names = std::vector<std::string>;
using harness::listedOptions;

// One turn of a play-through: the option to press on the dialog screen, or TAP for the caption
// on the cut-scene screen.
const std::string TAP = "(tap)";

// Each test here is a script: playThrough triggers an encounter and feeds it turns, each an option
// name or TAP, while the fixture notes the dialogs, captions and battles met on the way. The tests
// then compare those notes, and the game state left behind, with what the story should give.
class JarvisAndMalvarScenario : public storytest::StoryScenario {
protected:
    // The base fixture is set up first, then the dialogs and story content are registered so that
    // encounters can be found by name. Battles are replaced by a stub, so a story that reaches a
    // fight goes straight on as if the fight had returned true.
    void SetUp() override {
        StoryScenario::SetUp();
        model::dialog::registerTravelDialogs();
        storycontent::registerJarvisAndMalvarContent();
        model::encounter::setBattleRunForTests(
            [this](std::vector<std::string_view> fleet) -> engine::Task<bool> {
                // Only the size of the fleet is kept: a battle against two ships adds the entry 2.
                battles.push_back(fleet.size());
                co_return true;
            });
    }
    void TearDown() override {
        // The stub holds a pointer to this fixture, so it is taken out before the fixture goes
        // away; otherwise a later battle would write into a destroyed object.
        model::encounter::setBattleRunForTests({});
        StoryScenario::TearDown();
    }

    // True only while a cut scene is on screen and still unfinished. The screen is compared first,
    // so the entry is not consulted while another screen shows.
    bool cutSceneWaiting() const {
        return frontController::currentScreen == "cutSceneScreen" &&
               !cutSceneScreen::entry()->sceneComplete;
    }
    // False on every screen but the dialog's, so a turn that follows a cut scene or a battle keeps
    // waiting until a dialog is back and lists the option.
    bool listsOption(const std::string& name) const {
        if (frontController::currentScreen != "dialogScreen") return false;
        const Names now = listedOptions();
        return std::find(now.begin(), now.end(), name) != now.end();
    }
    std::string caption() const {
        const auto box = cutSceneScreen::entry()->prop<engine::TextBox>("captionProp");
        return box ? box->string() : std::string();
    }

    // Triggers the encounter and plays the turns in order; then waits for its end. Notes the
    // dialog that each pressed option belonged to and each caption.
    void playThrough(const char* encounter, const Names& turns) {
        // Capturing starts before the trigger, so the log checks at the end cover the encounter
        // from its first step.
        engine::LogCapture log;
        model::encounter::getTriggeredEncounter(encounter);
        for (const std::string& turn : turns) {
            if (turn == TAP) {
                // An ASSERT that fails here leaves only playThrough, not the test that called it,
                // so that test's own expectations still run and may fail as well.
                ASSERT_TRUE(stepUntil([&] { return cutSceneWaiting(); }, 600)) << "no cut scene";
                // The caption is read before the tap, since the tap moves the scene on.
                captions.push_back(caption());
                EXPECT_FALSE(cutSceneScreen::entry()->gfxQuads) << "captions only";
                EXPECT_FALSE(cutSceneScreen::entry()->sceneIndex);
                tapAnywhere();
            } else {
                ASSERT_TRUE(stepUntil([&] { return listsOption(turn); }, 600))
                    << "never listed: " << turn << " in " << gameState.dialog.value_or("?")
                    << "; listed " << testing::PrintToString(listedOptions());
                // Options pressed one after another in the same dialog give one entry, so the 22
                // options of the Jarvis story come down to four names. A dialog come back to after
                // another is noted again. The name is taken before the press, which may already
                // change the current dialog.
                if (dialogsSeen.empty() || dialogsSeen.back() != *gameState.dialog)
                    dialogsSeen.push_back(*gameState.dialog);
                pressOption(turn);
            }
        }
        // The encounter counts as over when no task is left running, not when the last option is
        // pressed; the screen is checked after that.
        EXPECT_TRUE(stepUntil([] { return engine::taskCount() == 0; }, 600)) << "never ended";
        EXPECT_EQ(frontController::currentScreen, "planetScreen");
        for (const std::string& line : log.lines()) {
            EXPECT_EQ(line.find("no portrait frame"), std::string::npos) << line;
            EXPECT_NE(line, "*********** unloadAll") << "a caption-only cut scene loads nothing";
        }
        EXPECT_TRUE(crewGfxQuads) << "the portraits stay loaded";
    }

    std::vector<std::size_t> battles;
    Names dialogsSeen;
    Names captions;
};

TEST_F(JarvisAndMalvarScenario, JarvisComesAboardTalksUntilTheFightersComeAndStays) {
    playThrough("hailVulpeculaIII",
                {"bye", "talkToAmbassador", "talkToAmbassador2", "talkToAmbassador3", "bye", TAP,
                 "tellAboutJarvis", "tellAboutJarvis2", "tellAboutJarvis3", "tellAboutTakataka",
                 "tellAboutTakatakaHeardEnough", "ants", "antsHeardEnough", "assistance",
                 "assistance2", "assistance3", "assistance4", "assistance5", "talkALot",
                 "talkALot2", "talkALot3", "bye", "bye"});
    EXPECT_EQ(dialogsSeen, (Names{"charlieSaysShipsApproach", "takatakaHomeWorldFirstMeeting",
                                  "meetJarvis", "charlieAfterWeGetJarvis"}));
    // One battle, of two ships.
    EXPECT_EQ(battles, (std::vector<std::size_t>{2}));
    EXPECT_EQ(captions.size(), 1u);
    EXPECT_TRUE(gameState.crew.jarvis);
    EXPECT_TRUE(gameState.metTakataka);
}

TEST_F(JarvisAndMalvarScenario, AskingJarvisAtSyrmaTakesHimAsideAndPutsCastorOnTheMap) {
    // The list starts empty, so the length of 1 checked below proves that this encounter added the
    // star. Its positions count from 1, hence at(1) for the sole entry.
    gameState.visibleStarMapLocations = util::getArrayList<std::string>();
    playThrough("hailSyrmaIII", {"aboutSyrma", "aboutSyrma2", "askJarvis", "askJarvis2",
                                 "askJarvis3", "askJarvis4", TAP, "bye"});
    EXPECT_EQ(dialogsSeen, (Names{"hailSyrmaIII", "charlieHasJarvisCoordinates"}));
    EXPECT_EQ(captions, (Names{"Twenty minutes later..."}));
    ASSERT_EQ(gameState.visibleStarMapLocations->length(), 1u);
    EXPECT_EQ(*gameState.visibleStarMapLocations->at(1), "castor");
    EXPECT_TRUE(gameState.quests.jarvisCoordinates.comlete);

    // Leaving through bye on a later hail plays the consultant alone.
    dialogsSeen.clear();
    // playThrough only appends, so both notes are emptied or the first visit's entries would mix
    // with this one's. The length still being 1 at the end shows that this visit put no further
    // star on the map.
    captions.clear();
    playThrough("hailSyrmaIII", {"aboutSyrma", "aboutSyrma2", "bye"});
    EXPECT_EQ(dialogsSeen, (Names{"hailSyrmaIII"}));
    EXPECT_TRUE(captions.empty());
    EXPECT_EQ(gameState.visibleStarMapLocations->length(), 1u);
}

TEST_F(JarvisAndMalvarScenario, TheUngiriMoveCastorIAndTheMalvarNameHeron) {
    gameState.visibleStarMapLocations = util::getArrayList<std::string>();
    // The agreement is set by hand, so the hail opens at ungiriWillMovePlanet without playing the
    // steps that lead there.
    gameState.quests.malvarPlanet.ungiriAgreedToMovePlanet = true;
    playThrough("hailCastorI", {"great", "great2", "bye", TAP, TAP, "good", "meditation",
                                "coordinates", "thankYou", "thankYou2", "bye"});
    EXPECT_EQ(dialogsSeen, (Names{"ungiriWillMovePlanet", "planetHasBeenMoved"}));
    EXPECT_EQ(captions.size(), 2u);
    ASSERT_EQ(gameState.visibleStarMapLocations->length(), 1u);
    EXPECT_EQ(*gameState.visibleStarMapLocations->at(1), "heron");
    EXPECT_TRUE(gameState.quests.malvarPlanet.movedPlanet);
}

TEST_F(JarvisAndMalvarScenario, EveryPortraitIsAFrameOfTheLoadedAtlases) {
    std::set<std::string> frames;
    for (const auto& [id, constructor] : model::dialog::dialogs) {
        auto dialog = model::dialog::build(id);
        // Whoever opens, then whoever answers each option.
        std::vector<std::optional<std::string>> turns{std::nullopt};
        for (const auto& option : dialog->optionsList.optionsArrayList) turns.push_back(option.name);
        for (const auto& turn : turns) {
            // The portrait depends on the option chosen last; no option stands for the dialog's
            // opening. A dialog with three options is thus checked four times.
            dialog->currentOption = turn;
            const model::dialog::Portrait who = dialog->getPortrait();
            // Each portrait names its atlas, and its frame must be looked up in that atlas's own
            // names.
            const FrameNamesPtr& names =
                who.atlas == model::dialog::PortraitAtlas::crew ? crewNames : charactersNames;
            // Index 0 is taken to mean that the name was not found.
            EXPECT_NE(frameIndex(names, who.frame), 0) << id << " " << turn.value_or("(opening)")
                                                       << ": " << who.frame;
            frames.insert(who.frame);
        }
    }
    // Every dialog registered, these systems' speakers among them.
    const std::set<std::string> speakers = {
        "charlie.png",       "jarvis.png",          "oleg.png",       "clarenceWithGoat.png",
        "takatakaPilot.png", "syrmaConsultant.png", "malvarWithCoat.png",
        "malvarWithoutCoat.png", "ungiri.png",      "lepus.png",      "lilepus.png"};
    // std::includes needs both ranges sorted, which std::set provides. Further frames from other
    // dialogs do no harm; a speaker missing from the frames fails.
    EXPECT_TRUE(std::includes(frames.begin(), frames.end(), speakers.begin(), speakers.end()));
}

TEST_F(JarvisAndMalvarScenario, EveryCaptionFitsUnderThePicture) {
    struct Expected {
        const char* cutScene;
        std::size_t captions;
    };
    for (const Expected& expected : {Expected{"jarvisArrives", 1}, Expected{"charlieTalksToJarvis", 1},
                                     Expected{"planetIsMoved", 2}}) {
        SCOPED_TRACE(expected.cutScene);
        model::cutScenes::cutScenes.find(expected.cutScene)->operator()();
        EXPECT_FALSE(model::cutScenes::complete);
        std::size_t shown = 0;
        // Each pass waits for either a caption or the end of the scene, and the second condition
        // tells the two apart. For planetIsMoved, two passes count captions and the third wait
        // finds the scene complete, leaving 2. The bound of 10 stops a scene that never completes,
        // which then fails the checks below.
        while (stepUntil([&] { return cutSceneWaiting() || model::cutScenes::complete; }, 60) &&
               !model::cutScenes::complete && shown < 10) {
            ++shown;
            // The box is 1024 wide and far taller than needed, so only the width shapes the
            // layout, which may come to two entries at most.
            EXPECT_LE(engine::layoutText(caption(), *fonts::grStylusFont, 25,
                                         engine::Rect{-512, -10000, 512, 0},
                                         engine::HAlign::Centre, engine::VAlign::Top)
                          .size(),
                      2u)
                << caption();
            // Without the tap the same caption would be counted again on the next pass.
            tapAnywhere();
        }
        EXPECT_EQ(shown, expected.captions);
        EXPECT_TRUE(model::cutScenes::complete);
    }
}

}  // namespace
