// Every dialog the game registers at start-up, walked through every state a player can reach:
// from a new game, with and without Francis dead, running each chosen option's action, and again
// under each state of the story that changes what a dialog lists. No turn may list nothing before
// the end (unless a tutorial or another dialog takes over), none may list more than the dialog
// screen shows, every terminal option is reached and every option is listed somewhere, save what
// the state of the story hides.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialogWalker.h"
#include "gameState.h"
#include "model/encounter/triggeredEncounters/crew/crew.h"
#include "model/encounter/triggeredEncounters/other/opening.h"
#include "model/encounter/triggeredEncounters/starSystems/starSystems.h"
#include "model/dialog.h"
#include "model/registries.h"
#include "support/gameReset.h"
#include "support/newGame.h"

namespace {

using testing_support::walkDialog;
using testing_support::WalkOptions;
using Names = std::vector<std::string>;
using Path = std::vector<std::string>;

// A state of the story in which a dialog is met, and what the walk finds in it.
struct Stage {
    const char* name;
    std::function<void()> given;
    Names hidden = {};       // options never listed in this state
    Names unreachable = {};  // terminal options among them, or handed over to another dialog
    bool runActions = true;
};

Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The dialogs whose listing the story changes, under each state that changes it. Every other
// dialog is walked from a new game only.
std::map<std::string, std::vector<Stage>> stagedDialogs() {
    auto& repairs = gameState.quests.repairs;
    auto& malvar = gameState.quests.malvarPlanet;
    const Names malvarChain = {"askAboutMalvar", "askAboutMalvar2", "askAboutMalvar3",
                               "askAboutMalvar4"};
    const Names tradeChain = {"lepus", "lepus2", "lepus3"};
    const Names moverChain = {"ungiriPlanetMover",  "ungiriPlanetMover2", "ungiriPlanetMover3",
                              "ungiriPlanetMover4", "ungiriPlanetMover5", "ungiriPlanetMover6",
                              "ungiriPlanetMover7"};
    const Names askJarvis = {"askJarvis", "askJarvis2", "askJarvis3", "askJarvis4"};
    Names beforeMover = moverChain;
    beforeMover.push_back("lepusWillHelp");
    Names beforeMalvar = malvarChain;
    beforeMalvar.insert(beforeMalvar.end(), tradeChain.begin(), tradeChain.end());
    return {
        {"proctorTheBeginning",
         {{"first hail", [] {}, {}, {}, false},
          {"repairs started", [&] { repairs.started = true; },
           {"needsRepairs", "needsRepairs2", "needsRepairs3"}, {}, false}}},
        {"hailCursaI",
         {{"before Cursa II was hailed", [] {}, {"llaxon2"}, {}, false},
          {"after Cursa II was hailed", [&] { repairs.spokeWithLlaxon = true; }, {}, {}, false}}},
        {"llaxonLeader",
         {{"without Clarence", [] {}, {"byeClarence"}, {"byeClarence"}, false},
          {"with Clarence", [] { gameState.crew.clarence = true; }, {"byeNoClarence"},
           {"byeNoClarence"}, false}}},
        {"clarenceDefault",
         {{"Francis alive", [] {}, {"howAreYou2", "howAreYou3"}, {}, false},
          {"Francis dead", [] { gameState.francisDead = true; }, {"howAreYou", "francis"}, {},
           false}}},
        // Either answer starts olegIntro2 in its place.
        {"olegIntro", {{"a new game", [] {}, {}, {"bye"}, false}}},
        {"hailSyrmaIII",
         {{"Jarvis not yet asked", [] {}},
          {"Jarvis asked",
           [] { gameState.quests.jarvisCoordinates.gaveActualCoordinates = true; }, askJarvis,
           {"askJarvis4"}}}},
        {"hailCastorIBefore",
         {{"first hail", [] {}, beforeMover},
          {"the Ungiri told of their mover", [&] { malvar.learnedAboutUngiriPlanetMover = true; },
           {"lepusWillHelp"}},
          {"Lepus agreed",
           [&] {
               malvar.learnedAboutUngiriPlanetMover = true;
               malvar.learnedAboutLepus = true;
               malvar.lepusAgreedToHelp = true;
           },
           moverChain}}},
        {"ungiriFirstMeeting",
         {{"before the Malvar", [] {}, beforeMalvar},
          {"after meeting the Malvar", [] { gameState.metMalvar = true; }, tradeChain},
          {"after Lepus agreed",
           [&] {
               gameState.metMalvar = true;
               malvar.lepusAgreedToHelp = true;
           },
           malvarChain}}},
        {"lepusMeeting",
         {{"before Lepus agreed", [] {}},
          {"after Lepus agreed", [&] { malvar.lepusAgreedToHelp = true; },
           {"ungiri", "ungiri2", "ungiri3", "ungiri4", "ungiri5"}}}},
    };
}

// After these the dialog lists nothing by design: a tutorial or another dialog starts over it.
bool handedOver(const std::string& dialog, const Path& path) {
    const Names handOvers = dialog == "olegIntro"
                                ? Names{"helpWithInterfaceYes", "helpWithInterfaceNo"}
                                : Names{"tutorial"};
    return std::find_first_of(path.begin(), path.end(), handOvers.begin(), handOvers.end()) !=
           path.end();
}

class EveryDialog : public testing_support::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        model::registerOpening();
        model::registerCrew();
        model::registerStarSystems();
    }
};

TEST_F(EveryDialog, ReachesItsEndsFromEveryStateOfTheStoryItCanBeMetIn) {
    ASSERT_GT(model::dialog::dialogs.size(), 0u);
    const auto staged = stagedDialogs();
    for (const auto& [id, constructor] : model::dialog::dialogs) {
        std::vector<Stage> stages;
        if (const auto found = staged.find(id); found != staged.end()) {
            stages = found->second;
        } else {
            stages = {{"a new game", [] {}},
                      {"Francis dead", [] { gameState.francisDead = true; }}};
        }
        for (const Stage& stage : stages) {
            SCOPED_TRACE(id + ": " + stage.name);
            testing_support::seedNewGame();
            stage.given();
            const auto walk = walkDialog(id, WalkOptions{.runActions = stage.runActions});
            SCOPED_TRACE(walk.describe());
            EXPECT_FALSE(walk.truncated);
            for (const Path& path : walk.deadEnds) EXPECT_TRUE(handedOver(id, path));
            EXPECT_TRUE(walk.crowded.empty()) << "more than eight options at once";
            EXPECT_EQ(walk.unreachableTerminals, stage.unreachable);
            EXPECT_EQ(sorted(walk.neverListed), sorted(stage.hidden));
        }
    }
}

// One rule for every dialog the game registers, in each state of the story that changes what
// dialogs say: the opening line is written, and an option's reply is written exactly when the
// option does not hand the screen over (its action starts an encounter, such as a tutorial or
// the dialog that takes over).
TEST_F(EveryDialog, EveryOpeningAndReplyIsWritten) {
    bool started = false;
    for (const auto& [id, encounter] : model::encounter::triggeredEncounters)
        model::encounter::triggeredEncounters.replace(id, [&started] { started = true; });
    const std::vector<std::pair<const char*, std::function<void()>>> storyStates = {
        {"a new game", [] {}},
        {"repairs started", [] { gameState.quests.repairs.started = true; }},
        {"Cursa I hailed", [] { gameState.quests.repairs.cursaIHailed = true; }},
        {"Clarence aboard", [] { gameState.crew.clarence = true; }},
        {"Francis dead", [] { gameState.francisDead = true; }}};
    ASSERT_GT(model::dialog::dialogs.size(), 0u);
    for (const auto& [state, given] : storyStates) {
        for (const auto& [id, constructor] : model::dialog::dialogs) {
            SCOPED_TRACE(id + " in " + state);
            testing_support::seedNewGame();
            given();
            const auto dialog = model::dialog::build(id);
            ASSERT_TRUE(dialog);
            EXPECT_FALSE(dialog->startDialog().empty());
            for (std::size_t i = 1; i <= dialog->optionsList.getLength(); ++i) {
                const auto& option = *dialog->optionsList.get(i);
                started = false;
                if (option.actionFunction) option.actionFunction();
                EXPECT_EQ(option.response.empty(), started) << option.name;
            }
        }
    }
}

}  // namespace
