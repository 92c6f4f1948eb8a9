// Every dialog the game registers at start-up, walked through every state a player can reach:
// from a new game, with and without Francis dead, running each chosen option's action, and again
// under each state of the story that changes what a dialog lists. No turn may list nothing before
// the end (unless a tutorial or another dialog takes over), none may list more than the dialog
// screen shows, every terminal option is reached and every option is listed somewhere, save what
// the state of the story hides. Every opening and reply is written, and every line shows its
// speaker's portrait.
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
    // Runs after a new game is seeded and sets only what differs from it. An empty lambda leaves
    // the new game as it is.
    std::function<void()> given;
    Names hidden = {};       // options never listed in this state
    Names unreachable = {};  // terminal options among them, or handed over to another dialog
    // When false, walkDialog is told not to run the chosen options' actions, so they cannot alter
    // the state that given has set up.
    bool runActions = true;
};

// Takes its argument by value and sorts the copy, so the caller's list keeps its order. Comparing
// two sorted lists ignores order but still notices a missing, extra or repeated name.
Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The dialogs whose listing the story changes, under each state that changes it. Every other
// dialog is walked from a new game only.
std::map<std::string, std::vector<Stage>> stagedDialogs() {
    // Both references point into the global gameState and not at locals. The stages' lambdas run
    // long after this function has returned, and they write to the live game state through them.
    auto& repairs = gameState.quests.repairs;
    auto& malvar = gameState.quests.malvarPlanet;
    // In such a chain each option leads to the next, so when the first is not offered the later
    // ones are never seen either. A stage that hides a chain must therefore name all of its links,
    // and a link added to a dialog has to be added here as well.
    const Names malvarChain = {"askAboutMalvar", "askAboutMalvar2", "askAboutMalvar3",
                               "askAboutMalvar4"};
    const Names tradeChain = {"lepus", "lepus2", "lepus3"};
    const Names moverChain = {"ungiriPlanetMover",  "ungiriPlanetMover2", "ungiriPlanetMover3",
                              "ungiriPlanetMover4", "ungiriPlanetMover5", "ungiriPlanetMover6",
                              "ungiriPlanetMover7"};
    const Names askJarvis = {"askJarvis", "askJarvis2", "askJarvis3", "askJarvis4"};
    // At the first hail neither the mover nor the help of Lepus can be mentioned, so the seven
    // links of moverChain and lepusWillHelp make eight hidden names.
    Names beforeMover = moverChain;
    beforeMover.push_back("lepusWillHelp");
    // Before the Malvar are met the Ungiri offer neither chain: four names from malvarChain and
    // three from tradeChain, seven in all.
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
               // With only the mover flag set, as in the stage above, the mover chain is listed
               // and lepusWillHelp is hidden. Adding the two flags about Lepus turns this round:
               // lepusWillHelp is listed and the seven links of the chain are hidden.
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
               // Meeting the Malvar alone lists malvarChain and hides tradeChain. Once Lepus has
               // agreed as well, the two change places, so no single state lists both and it takes
               // two stages to see every option.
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
    // Only olegIntro has hand-over names of its own. For other dialogs the one accepted name is
    // "tutorial", so a dialog that hands over through an option of another name needs a case here,
    // or its dead end fails the walk.
    const Names handOvers = dialog == "olegIntro"
                                ? Names{"helpWithInterfaceYes", "helpWithInterfaceNo"}
                                : Names{"tutorial"};
    // find_first_of returns the end of the path when none of the names occurs in it. An empty path
    // thus gives false, and a dialog that lists nothing from its very opening counts as a failure.
    return std::find_first_of(path.begin(), path.end(), handOvers.begin(), handOvers.end()) !=
           path.end();
}

class EveryDialog : public testing_support::StoryFixture {
protected:
    // The base class prepares the story first, then the three register calls add the encounters
    // and dialogs that the tests loop over. A dialog registered from elsewhere would not be
    // covered until its call is added here.
    void SetUp() override {
        StoryFixture::SetUp();
        model::registerOpening();
        model::registerCrew();
        model::registerStarSystems();
    }
};

TEST_F(EveryDialog, ReachesItsEndsFromEveryStateOfTheStoryItCanBeMetIn) {
    // With an empty registry the loop below would check nothing and the test would still pass, so
    // that case is stopped here.
    ASSERT_GT(model::dialog::dialogs.size(), 0u);
    const auto staged = stagedDialogs();
    // The dialogs come from the registry and not from a list in the test, so a newly registered
    // one is walked without further work. Only its id is used here; walkDialog takes the id.
    for (const auto& [id, constructor] : model::dialog::dialogs) {
        std::vector<Stage> stages;
        // A dialog with an entry in stagedDialogs is walked in those stages alone. The two default
        // stages are not added to them, so an entry that needs the "Francis dead" state must bring
        // it along, as clarenceDefault does.
        if (const auto found = staged.find(id); found != staged.end()) {
            stages = found->second;
        } else {
            // These stages leave hidden and unreachable empty, which is the strictest demand: with
            // Francis alive and with him dead, each option must be listed somewhere and each
            // terminal option reached. A dialog that starts to depend on the story fails here
            // until it gets its own stages.
            stages = {{"a new game", [] {}},
                      {"Francis dead", [] { gameState.francisDead = true; }}};
        }
        for (const Stage& stage : stages) {
            SCOPED_TRACE(id + ": " + stage.name);
            // The walk before may have run actions that changed the story, so each stage starts
            // again from a new game. The order matters: seeding after given would wipe out the
            // state that the stage describes.
            testing_support::seedNewGame();
            stage.given();
            const auto walk = walkDialog(id, WalkOptions{.runActions = stage.runActions});
            SCOPED_TRACE(walk.describe());
            // A walk that was cut short has not seen everything, and its lists of unlisted and
            // unreachable options would say little. This check tells such a case apart from a real
            // gap in the dialog.
            EXPECT_FALSE(walk.truncated);
            // Each dead end is the path of choices that led to a turn without options. It is
            // accepted only when a hand-over option is on that path.
            for (const Path& path : walk.deadEnds) EXPECT_TRUE(handedOver(id, path));
            EXPECT_TRUE(walk.crowded.empty()) << "more than eight options at once";
            // This comparison is not sorted, unlike the next one. It makes no difference as long
            // as a stage names at most one unreachable terminal, as they all do now; with two, the
            // order of the walk would matter.
            EXPECT_EQ(walk.unreachableTerminals, stage.unreachable);
            // The lists must be equal, so the check works both ways: an option that should be
            // listed but is not fails, and so does one that the stage calls hidden but that turns
            // up somewhere in the walk.
            EXPECT_EQ(sorted(walk.neverListed), sorted(stage.hidden));
        }
    }
}

// One rule for every dialog the game registers, in each state of the story that changes what
// dialogs say: the opening line is written, and an option's reply is written exactly when the
// option does not hand the screen over (its action starts an encounter, such as a tutorial or
// the dialog that takes over).
TEST_F(EveryDialog, EveryOpeningAndReplyIsWritten) {
    // The stubs below capture this flag by reference, so one variable tells whether the action
    // that just ran started any encounter at all.
    bool started = false;
    for (const auto& [id, encounter] : model::encounter::triggeredEncounters)
        model::encounter::triggeredEncounters.replace(id, [&started] { started = true; });
    // Each state is applied alone to a fresh game, and every dialog is built in each of them, even
    // in states where a player would not meet it. The texts must therefore hold up in all five.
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
            // The dialog is built after given has run, so text that depends on the story is
            // produced for the state under test.
            const auto dialog = model::dialog::build(id);
            ASSERT_TRUE(dialog);
            EXPECT_FALSE(dialog->startDialog().empty());
            // The list counts from 1, so i runs up to and including getLength(). Starting at 0
            // would ask for an item that is not there and miss the last one.
            for (std::size_t i = 1; i <= dialog->optionsList.getLength(); ++i) {
                const auto& option = *dialog->optionsList.get(i);
                // Cleared before each action; otherwise one option that hands over would make the
                // options after it look as if they did too.
                started = false;
                // Not every option has an action, and calling an empty function would throw. The
                // game is seeded once for each dialog and not for each option, so changes made by
                // earlier actions are still in force when later ones run.
                if (option.actionFunction) option.actionFunction();
                // One comparison covers both faults. An empty reply with no encounter started
                // gives true against false and fails; a written reply on an option that starts an
                // encounter gives false against true and fails as well.
                EXPECT_EQ(option.response.empty(), started) << option.name;
            }
        }
    }
}

// Who speaks each line, for every area of the story in one table: the opening's speaker, then
// the speaker of the last chosen option's reply, in the state of the story each case gives.
TEST_F(EveryDialog, PortraitsFollowWhoeverSpeaks) {
    using model::dialog::Portrait;
    using model::dialog::PortraitAtlas;
    // One row of the table. The choices are option names in the order they are picked; an empty
    // list asks for the speaker of the opening line. Without a given the dialog is met in a new
    // game.
    struct Case {
        const char* dialog;
        Names choices;
        Portrait portrait;
        std::function<void()> given = {};
    };
    // Launching an encounter from an option is the walk's concern, not the speaker's.
    for (const auto& [id, encounter] : model::encounter::triggeredEncounters)
        model::encounter::triggeredEncounters.replace(id, [] {});
    // A portrait is an atlas together with a frame name, so these two helpers keep crew frames and
    // character frames apart. A right frame name in the wrong atlas does not match.
    const auto crew = [](const char* frame) { return Portrait{PortraitAtlas::crew, frame}; };
    const auto character = [](const char* frame) {
        return Portrait{PortraitAtlas::characters, frame};
    };
    // Clarence has two frames, and which one is right is not settled by francisDead alone. The
    // opening of clarenceDefault changes from clarence to clarenceAlone when Francis is dead,
    // while noMatchForHumanDestroyer shows clarenceAlone after "help" with no state set at all.
    const Portrait oleg = crew("oleg.png"), charlie = crew("charlie.png"),
                   jarvis = crew("jarvis.png"), frank = crew("frank.png"),
                   frankNude = crew("frankNude.png"), yepp = crew("yepp.png"),
                   clarence = crew("clarenceWithGoat.png"),
                   clarenceAlone = crew("clarenceWithoutGoat.png");
    // The Malvar also has two frames. The rows expect the one with the coat in hailCastorIBefore
    // and ungiriWillMovePlanet, and the one without it in planetHasBeenMoved and castorAfter.
    const Portrait proctor = character("proctor.png"), llaxonPilot = character("llaxonPilot.png"),
                   llaxonLeader = character("llaxonLeader.png"),
                   humanPilot = character("humanPilot.png"), pirate = character("pirate.png"),
                   queen = character("pirateQueen.png"),
                   takatakaPilot = character("takatakaPilot.png"),
                   consultant = character("syrmaConsultant.png"),
                   malvarCoat = character("malvarWithCoat.png"),
                   malvar = character("malvarWithoutCoat.png"), ungiri = character("ungiri.png"),
                   lepus = character("lepus.png"), lilepus = character("lilepus.png"),
                   mary = character("mary.png"), antTelepathy = character("antTelepathy.png"),
                   magistrate = character("magistrate.png");
    // In the rows of lateSystems this only marks the row: the loop after that table sees that
    // given is set, replaces it with a fuller setup and carries the choice over.
    const auto francisIsDead = [] { gameState.francisDead = true; };
    // The rows for clarenceRepairsMade take the first links of this path through an iterator
    // range. begin() to begin() + 3, for example, is repairsComplete, repairsComplete2 and
    // repairsComplete3, after which Clarence speaks.
    const Names repairs = {"repairsComplete", "repairsComplete2", "repairsComplete3",
                           "repairsComplete4", "repairsComplete5"};
    // The meetJarvis rows that go on to talkALot first work through these six choices, which open
    // and close the three topics of Jarvis, the Takataka and the ants.
    const Names jarvisTopics = {"tellAboutJarvis", "tellAboutJarvisHeardEnough", "tellAboutTakataka",
                                "tellAboutTakatakaHeardEnough", "ants", "antsHeardEnough"};
    // Takes the path by value and returns the lengthened copy, so jarvisTopics can be used again
    // for the next row. With the five assistance options and talkALot added, its six choices
    // become a path of twelve.
    const auto then = [](Names path, std::initializer_list<const char*> more) {
        path.insert(path.end(), more.begin(), more.end());
        return path;
    };
    // The same path is used in two rows, once with Francis alive and once with him dead, to show
    // that only Clarence's frame changes between them.
    const Names whyBomb = {"whyBomb", "whyBomb2", "whyBomb3"};
    // The opening and the home systems.
    std::vector<Case> cases = {
        {"olegIntro", {}, oleg},
        {"olegIntro", {"helpWithInterface"}, oleg},
        {"olegIntro2", {}, oleg},
        {"olegIntro2", {"howIsTheShip"}, oleg},
        {"olegIntro2", {"howIsTheShip", "howIsTheShip2"}, charlie},
        {"olegIntro2", {"introWhatNow", "introWhatNow2"}, charlie},
        {"olegIntro2", {"introWhatNow", "introWhatNow2", "introWhatNow3"}, oleg},
        {"olegIntro2", {"introWhatNow", "introWhatNow2", "introWhatNow3", "introWhatNow4"}, charlie},
        {"firstPirateEncounter", {}, pirate},
        {"firstPirateEncounter", {"whoAreYou"}, pirate},
        {"firstPirateEncounter", {"whoAreYou", "whoAreYou2"}, charlie},
        {"firstPirateEncounter", {"whoAreYou", "whoAreYou2", "whoAreYou3"}, oleg},
        {"firstPirateEncounter", {"whatDoYouWant", "whatHappensToUs", "cantDoThat", "cantDoThat2"}, oleg},
        {"firstPirateEncounter",
         {"whatDoYouWant", "whatHappensToUs", "cantDoThat", "cantDoThat2", "cantDoThat3"}, pirate},
        {"pirateDestroyerEncounter", {}, queen},
        {"pirateDestroyerEncounter", {"who", "who2"}, charlie},
        {"pirateDestroyerEncounter", {"who", "who2", "who3"}, queen},
        {"antsAreAttackingTheGrove", {}, charlie},
        {"antsAreAttackingTheGrove", {"hive"}, frank},
        {"antsAreAttackingTheGrove", {"hive", "hive2"}, charlie},
        {"leaveTheGroveWithoutRepairs", {"headBack"}, {PortraitAtlas::crew, "clarenceWithGoat.png"}},
        {"llaxonRandomEncounter", {"why"}, {PortraitAtlas::characters, "llaxonPilot.png"}},
        {"takatakaRandomEncounter", {}, {PortraitAtlas::characters, "takatakaPilot.png"}},
        {"proctorTheBeginning", {}, proctor},
        {"proctorTheBeginning", {"needsRepairs"}, oleg},
        {"proctorTheBeginning", {"needsRepairs", "needsRepairs2"}, charlie},
        {"proctorTheBeginning", {"needsRepairs", "needsRepairs2", "needsRepairs3"}, proctor},
        {"proctorTheBeginning", {"nextSteps"}, proctor},
        {"proctorSpeakWithClarence", {"haveClarence", "clarenceCanHelp"}, proctor},
        {"proctorMakeRepairs", {"clarenceHelp"}, proctor},
        {"proctorMakeRepairs", {"clarenceHelp", "clarenceHelp2"}, clarence},
        {"proctorMakeRepairs", {"clarenceHelp", "clarenceHelp2", "clarenceHelp3"}, proctor},
        {"clarenceRepairsMade", {}, clarence},
        {"clarenceRepairsMade", {repairs.begin(), repairs.begin() + 1}, oleg},
        {"clarenceRepairsMade", {repairs.begin(), repairs.begin() + 2}, charlie},
        {"clarenceRepairsMade", {repairs.begin(), repairs.begin() + 3}, clarence},
        {"clarenceRepairsMade", {repairs.begin(), repairs.begin() + 4}, charlie},
        {"clarenceRepairsMade", repairs, clarence},
        {"proctorSpeakWithJarvis", {"haveJarvis"}, proctor},
        {"proctorDefault", {"howAreThings"}, proctor},
        {"llaxonDestroyer", {}, llaxonPilot},
        {"llaxonDestroyer", {"leave"}, llaxonPilot},
        {"llaxonDestroyer", {"leave", "leave2"}, jarvis},
        {"llaxonDestroyer", {"leave", "leave2", "leave3"}, charlie},
        {"llaxonDestroyer", {"die"}, llaxonPilot},
        {"proctorAfterLlaxonAttack", {}, proctor},
        {"proctorAfterLlaxonAttack", {"llaxon"}, oleg},
        {"proctorAfterLlaxonAttack", {"llaxon", "llaxon2"}, proctor},
        {"speakWithHumanDestroyer", {}, humanPilot},
        {"speakWithHumanDestroyer", {"what"}, charlie},
        {"speakWithHumanDestroyer", {"what", "what2"}, frank},
        {"speakWithHumanDestroyer", {"what", "what2", "what3"}, humanPilot},
        {"speakWithHumanDestroyer", {"what", "what2", "what3", "doing", "doing2"}, frank},
        {"speakWithHumanDestroyer", {"what", "what2", "what3", "doing", "doing2", "doing3"}, humanPilot},
        {"speakWithHumanDestroyer", {"what", "what2", "what3", "safe"}, humanPilot},
        {"speakWithHumanDestroyer", {"what", "what2", "what3", "die"}, charlie},
        {"noMatchForHumanDestroyer", {}, charlie},
        {"noMatchForHumanDestroyer", {"help"}, clarenceAlone},
        {"noMatchForHumanDestroyer", {"help", "help2", "help3"}, clarenceAlone},
        {"noOneLeftAtArtemis", {"bye"}, charlie},
        {"noOneLeftAtArtemis2", {"bad"}, oleg},
        {"noOneLeftAtArtemis2", {"bad", "bad2"}, clarenceAlone},
        {"noOneLeftAtArtemis2", {"bad", "bad2", "land"}, charlie},
        {"noOneLeftAtArtemis3", {}, oleg},
        {"noOneLeftAtArtemis3", {"left"}, frank},
        {"noOneLeftAtArtemis3", {"left", "left2"}, charlie},
        {"noOneLeftAtArtemis3", {"left", "left2", "left3"}, clarenceAlone},
        {"noOneLeftAtArtemis3", {"left", "left2", "left3", "left4"}, charlie},
        {"noOneLeftAtArtemis4", {"who"}, oleg},
        {"noOneLeftAtArtemis4", {"who", "who2"}, frank},
        {"noOneLeftAtArtemis4", {"who", "who2", "who3"}, clarenceAlone},
        {"noOneLeftAtArtemis4", {"who", "who2", "who3", "who4"}, charlie},
        {"noOneLeftAtArtemis4", {"who", "who2", "who3", "who4", "who5"}, charlie},
        {"scanCursaI", {}, charlie},
        {"launchCursaI", {"bye"}, charlie},
        {"hailCursaI", {}, clarence},
        {"hailCursaI", {"weapons"}, clarence},
        {"hailCursaI", {"weapons", "weapons2"}, charlie},
        {"hailCursaI", {"weapons", "weapons2", "weapons3"}, clarence},
        {"hailCursaI", {"whoAreYou", "help", "help2"}, oleg},
        {"hailCursaI", {"whoAreYou", "help", "help2", "help3"}, charlie},
        {"hailCursaI", {"whoAreYou", "help", "help2", "help3", "help4"}, clarence},
        {"hailCursaI", {"whoAreYou", "help", "help2", "help3", "help4", "help5", "sendLander"}, charlie},
        {"hailCursaI",
         {"whoAreYou", "help", "help2", "help3", "help4", "help5", "sendLander", "takeCare"}, clarence},
        {"cursaILlaxonAttack", {"bye"}, llaxonPilot},
        {"tutorialCursaI", {}, charlie},
        {"llaxonLeader", {}, llaxonLeader},
        {"llaxonLeader", {"whoAreTheLlaxon", "whoAreTheLlaxon2"}, llaxonLeader},
        {"llaxonLeader", {"whoAreTheLlaxon", "whoAreTheLlaxon2", "whoAreTheLlaxon3"}, charlie},
        {"llaxonLeader", {"whoAreTheLlaxon", "whoAreTheLlaxon2", "whoAreTheLlaxon3", "whoAreTheLlaxon4"},
         llaxonLeader},
        {"llaxonLeader", {"knowAboutAnts", "knowAboutAnts2"}, oleg},
        {"llaxonLeader", {"canYouHelp"}, llaxonLeader},
        {"olegDefault", {"ants", "ants2"}, oleg},
        {"charlieDefault", {"fighter"}, charlie},
        {"clarenceBeforeRepairs", {}, clarence},
        {"clarenceBeforeRepairs", {"howIsGoat"}, clarence},
        {"clarenceBeforeRepairs", {"howIsGoat", "howIsGoat2"}, charlie},
        {"clarenceBeforeRepairs", {"repairShip"}, clarence},
        {"clarenceBeforeRepairs", {"repairShip", "repairShip2"}, oleg},
        {"clarenceBeforeRepairs", {"repairShip", "repairShip2", "repairShip3"}, charlie},
        {"clarenceBeforeRepairs", {"repairShip", "repairShip2", "repairShip3", "repairShip4"}, clarence},
        {"clarenceDefault", {}, clarence},
        {"clarenceDefault", {"francis"}, clarence},
        {"clarenceDefault", {}, clarenceAlone, [] { gameState.francisDead = true; }},
        {"clarenceDefault", {"howAreYou2", "howAreYou3"}, clarenceAlone,
         [] { gameState.francisDead = true; }},
        {"jarvisResortCoordinates", {"help", "help2"}, jarvis},
        {"jarvisDefault", {"yes", "food", "food2"}, jarvis},
        {"frankDefault", {"buddy", "buddy2"}, frank},
        {"yeppDefault", {"yepp"}, yepp},
    };
    // Vulpecula to Lepus, with Malvar met and the planet mover heard of; Lepus helps once the
    // trade with him is made.
    std::vector<Case> malvarsStory = {
        {"hailVulpeculaI", {}, charlie},
        {"hailVulpeculaI", {"bye"}, charlie},
        {"takatakaHomeWorldFirstMeeting", {}, takatakaPilot},
        {"takatakaHomeWorldFirstMeeting", {"talkToAmbassador"}, takatakaPilot},
        {"takatakaHomeWorldFirstMeeting", {"talkToAmbassador", "talkToAmbassador2"}, charlie},
        {"takatakaHomeWorldFirstMeeting",
         {"talkToAmbassador", "talkToAmbassador2", "talkToAmbassador3"}, charlie},
        {"takatakaHomeWorldFirstMeeting",
         {"talkToAmbassador", "talkToAmbassador2", "talkToAmbassador3", "bye"}, takatakaPilot},
        {"meetJarvis", {}, jarvis},
        {"meetJarvis", {"tellAboutJarvis", "tellAboutJarvisHeardEnough"}, jarvis},
        {"meetJarvis", {"assistance"}, jarvis},
        {"meetJarvis", {"assistance", "assistance2"}, charlie},
        {"meetJarvis", {"assistance", "assistance2", "assistance3"}, oleg},
        {"meetJarvis", {"assistance", "assistance2", "assistance3", "assistance4"}, clarence},
        {"meetJarvis", {"assistance", "assistance2", "assistance3", "assistance4", "assistance5"},
         jarvis},
        {"meetJarvis",
         then(jarvisTopics, {"assistance", "assistance2", "assistance3", "assistance4",
                             "assistance5", "talkALot"}),
         jarvis},
        {"meetJarvis",
         then(jarvisTopics, {"assistance", "assistance2", "assistance3", "assistance4",
                             "assistance5", "talkALot", "talkALot2"}),
         charlie},
        {"meetJarvis",
         then(jarvisTopics, {"assistance", "assistance2", "assistance3", "assistance4",
                             "assistance5", "talkALot", "talkALot2", "talkALot3"}),
         charlie},
        {"meetJarvis",
         then(jarvisTopics, {"assistance", "assistance2", "assistance3", "assistance4",
                             "assistance5", "talkALot", "talkALot2", "talkALot3", "bye"}),
         jarvis},
        {"charlieAfterWeGetJarvis", {}, charlie},
        {"takatakaHomeWorldWithJarvis", {}, takatakaPilot},
        {"takatakaHomeWorldWithJarvis", {"talkToAmbassador", "talkToAmbassador2"}, charlie},
        {"takatakaHomeWorldWithJarvis",
         {"talkToAmbassador", "talkToAmbassador2", "talkToAmbassador3"}, takatakaPilot},
        {"hailSyrmaIII", {}, consultant},
        {"hailSyrmaIII", {"aboutSyrma"}, consultant},
        {"hailSyrmaIII", {"aboutSyrma", "aboutSyrma2"}, charlie},
        {"hailSyrmaIII", {"aboutSyrma", "aboutSyrma2", "aboutResort"}, consultant},
        {"hailSyrmaIII", {"ants", "ants2"}, oleg},
        {"hailSyrmaIII", {"ants", "ants2", "ants3"}, consultant},
        {"hailSyrmaIII", {"help"}, charlie},
        {"hailSyrmaIII", {"help", "help2"}, consultant},
        {"hailSyrmaIII", {"help", "help2", "help3"}, oleg},
        {"hailSyrmaIII", {"help", "help2", "help3", "help4"}, consultant},
        {"hailSyrmaIII", {"aboutSyrma", "aboutSyrma2", "askJarvis"}, jarvis},
        {"hailSyrmaIII", {"aboutSyrma", "aboutSyrma2", "askJarvis", "askJarvis2"}, jarvis},
        {"hailSyrmaIII", {"aboutSyrma", "aboutSyrma2", "askJarvis", "askJarvis2", "askJarvis3"},
         charlie},
        {"hailSyrmaIII",
         {"aboutSyrma", "aboutSyrma2", "askJarvis", "askJarvis2", "askJarvis3", "askJarvis4"},
         jarvis},
        {"hailSyrmaIII", {"bye"}, consultant},
        {"charlieHasJarvisCoordinates", {}, charlie},
        {"hailCastorIBefore", {}, malvarCoat},
        {"hailCastorIBefore", {"whoAreYou"}, malvarCoat},
        {"hailCastorIBefore", {"whoAreYou", "whoAreYou2"}, oleg},
        {"hailCastorIBefore", {"whoAreYou", "whoAreYou2", "whoAreYou3"}, malvarCoat},
        {"hailCastorIBefore", {"ungiriPlanetMover"}, malvarCoat},
        {"hailCastorIBefore", {"ungiriPlanetMover", "ungiriPlanetMover2"}, charlie},
        {"hailCastorIBefore", {"ungiriPlanetMover", "ungiriPlanetMover2", "ungiriPlanetMover3"},
         malvarCoat},
        {"hailCastorIBefore",
         {"ungiriPlanetMover", "ungiriPlanetMover2", "ungiriPlanetMover3", "ungiriPlanetMover4"},
         oleg},
        {"hailCastorIBefore",
         {"ungiriPlanetMover", "ungiriPlanetMover2", "ungiriPlanetMover3", "ungiriPlanetMover4",
          "ungiriPlanetMover5"},
         malvarCoat},
        {"ungiriWillMovePlanet", {}, malvarCoat},
        {"ungiriWillMovePlanet", {"great"}, malvarCoat},
        {"ungiriWillMovePlanet", {"great", "great2"}, ungiri},
        {"ungiriWillMovePlanet", {"great", "great2", "bye"}, malvarCoat},
        {"planetHasBeenMoved", {}, malvar},
        {"planetHasBeenMoved", {"good", "coordinates"}, malvar},
        {"planetHasBeenMoved", {"good", "coordinates", "thankYou"}, oleg},
        {"planetHasBeenMoved", {"good", "coordinates", "thankYou", "thankYou2"}, charlie},
        {"planetHasBeenMoved", {"good", "coordinates", "thankYou", "thankYou2", "bye"}, malvar},
        {"castorAfter", {}, malvar},
        {"ungiriFirstMeeting", {}, ungiri},
        {"ungiriFirstMeeting", {"ants", "ants2"}, oleg},
        {"ungiriFirstMeeting", {"ants", "ants2", "ants3"}, ungiri},
        {"ungiriFirstMeeting", {"help", "help2"}, oleg},
        {"ungiriFirstMeeting", {"help", "help2", "help3"}, ungiri},
        {"ungiriFirstMeeting", {"help", "help2", "help3", "help4", "help5"}, oleg},
        {"ungiriFirstMeeting", {"help", "help2", "help3", "help4", "help5", "help6"}, ungiri},
        {"ungiriFirstMeeting", {"askAboutMalvar", "askAboutMalvar2"}, ungiri},
        {"ungiriFirstMeeting", {"askAboutMalvar", "askAboutMalvar2", "askAboutMalvar3"}, charlie},
        {"ungiriFirstMeeting", {"lepus", "lepus2"}, oleg},
        {"ungiriFirstMeeting", {"lepus", "lepus2", "lepus3"}, ungiri},
        {"lepusMeeting", {}, lepus},
        {"lepusMeeting", {"hello", "malvar", "malvar2"}, lepus},
        {"lepusMeeting", {"hello", "malvar", "malvar2", "malvar3"}, oleg},
        {"lepusMeeting", {"hello", "ants", "ants2"}, oleg},
        {"lepusMeeting", {"hello", "ants", "ants2", "ants3"}, lepus},
        {"lepusMeeting", {"hello", "ungiri"}, lepus},
        {"lepusMeeting", {"hello", "ungiri", "ungiri2"}, oleg},
        {"lepusMeeting", {"hello", "ungiri", "ungiri2", "ungiri3"}, lepus},
        {"lepusMeeting", {"hello", "ungiri", "ungiri2", "ungiri3", "ungiri4"}, charlie},
        {"lepusMeeting", {"hello", "ungiri", "ungiri2", "ungiri3", "ungiri4", "ungiri5"}, lepus},
        {"lilepusBeforeBeingStolen", {}, lilepus},
        {"lilepusBeforeBeingStolen", {"hello", "bye"}, lilepus},
        {"scanLepusI", {}, charlie},
        {"scanLepusI", {"bye"}, lepus},
        {"scanLepusII", {}, charlie},
        {"scanLepusII", {"bye"}, lilepus},
        {"scanLepusOther", {}, charlie},
        {"scanLepusOther", {"bye"}, charlie},
        {"talkToMommy", {}, lilepus},
        {"talkToMommy", {"sorry", "whoIsMommy", "bye"}, lilepus},
        {"stoleLilpeus", {}, lepus},
        {"stoleLilpeus", {"whatHappened", "whatHappened2"}, oleg},
        {"stoleLilpeus", {"whatHappened", "whatHappened2", "whatHappened3"}, lepus},
    };
    // The rows are changed in place, hence the reference. None of them has a given of its own, so
    // nothing is lost when this one is assigned.
    for (Case& c : malvarsStory) {
        // The match is on the whole option name, so only the ungiriFirstMeeting rows that choose
        // "lepus" count, not those that merely belong to lepusMeeting. The flag cannot be set for
        // all rows: once Lepus has agreed, the askAboutMalvar options, the mover chain in
        // hailCastorIBefore and the ungiri options of lepusMeeting are no longer listed, and other
        // rows choose those.
        const bool trade = std::ranges::find(c.choices, "lepus") != c.choices.end();
        // Captured by value, because trade ends with this pass of the loop and the lambda runs
        // much later.
        c.given = [trade] {
            // Meeting the Malvar brings up the askAboutMalvar options of ungiriFirstMeeting, and
            // knowing of the mover brings up the ungiriPlanetMover options of hailCastorIBefore.
            // Without these two lines the rows that choose them would ask for options that are not
            // listed.
            gameState.metMalvar = true;
            gameState.quests.malvarPlanet.learnedAboutUngiriPlanetMover = true;
            gameState.quests.malvarPlanet.lepusAgreedToHelp = trade;
        };
    }
    // Alya to Hydra, after the repairs that reveal them.
    std::vector<Case> lateSystems = {
        {"scanAlyaI", {}, charlie},
        {"scanAlyaI", {"moreInfo", "moreInfo2", "moreInfo3", "sendProbe1"}, charlie},
        {"llaxonAlyaI", {}, llaxonPilot},
        {"llaxonAlyaI", {"doingHere"}, llaxonPilot},
        {"llaxonAlyaI", {"doingHere", "doingHere2"}, charlie},
        {"llaxonAlyaI", {"doingHere", "doingHere2", "doingHere3"}, charlie},
        {"llaxonAlyaI", {"doingHere", "doingHere2", "doingHere3", "doingHere4"}, llaxonPilot},
        {"llaxonAlyaI", {"whyBomb", "whyBomb2"}, llaxonPilot},
        {"llaxonAlyaI", whyBomb, clarence},
        {"llaxonAlyaI", whyBomb, clarenceAlone, francisIsDead},
        {"llaxonAlyaI", {"whyBomb", "whyBomb2", "whyBomb3", "whyBomb4"}, oleg},
        {"llaxonAlyaI", {"distressSignal", "distressSignal2"}, charlie},
        {"llaxonAlyaI", {"distressSignal", "distressSignal2", "distressSignal3"}, llaxonPilot},
        {"llaxonAlyaI", {"die"}, llaxonPilot},
        {"probeAlyaI", {}, charlie},
        {"meetMary", {}, mary},
        {"meetMary", {"whoAreYou", "whoAreYou2"}, charlie},
        {"meetMary", {"whoAreYou", "whoAreYou2", "whoAreYou3"}, mary},
        {"meetMary", {"whoAreYou", "whoAreYou2", "whoAreYou3", "fromArtemis", "fromArtemis2"}, oleg},
        {"meetMary",
         {"whoAreYou", "whoAreYou2", "whoAreYou3", "fromArtemis", "fromArtemis2", "fromArtemis3"}, charlie},
        {"meetMary", {"whoAreYou", "whoAreYou2", "whoAreYou3", "fromArtemis", "fromArtemis2",
                      "fromArtemis3", "fromArtemis4", "fromArtemis5", "coordinates"}, charlie},
        {"afterMeetingMary", {"no"}, mary},
        {"meetFrank", {}, frankNude},
        {"meetFrank", {"hello", "whoAreYou", "oneWorld", "oneWorld2"}, oleg},
        {"meetFrank", {"hello", "whoAreYou", "oneWorld", "oneWorld2", "oneWorld3", "oneWorld4"}, charlie},
        {"meetFrank", {"hello", "whoAreYou", "theGrove", "theGrove2"}, charlie},
        {"meetFrank", {"hello", "whoAreYou", "theGrove", "theGrove2", "theGrove3"}, frankNude},
        {"askClarence", {}, clarence},
        {"askClarence", {"egg", "egg2"}, frank},
        {"askClarence", {"egg", "egg2", "egg3", "egg4", "egg5"}, jarvis},
        {"askClarence", {"egg", "egg2", "egg3", "egg4", "egg5", "egg6"}, yepp},
        {"meetYepp", {}, yepp},
        {"meetYepp", {"yepp", "yepp2", "yepp3", "yepp4"}, jarvis},
        {"meetYepp", {"yepp", "yepp2", "yepp3", "yepp4", "yepp5", "yepp6", "yepp7"}, frank},
        {"hailTheGroveHive", {"try"}, charlie},
        {"theGroveHive", {}, antTelepathy},
        {"theGroveHive", {"canHear"}, charlie},
        {"theGroveHive", {"canHear", "humans"}, antTelepathy},
        {"theGroveHive", {"canHear", "humans", "yepp", "yepp2", "yepp3", "yepp4"}, clarence},
        {"theGroveHive", {"canHear", "humans", "howFind", "howFind2"}, frank},
        {"damagedShipDuringHiveFight", {}, clarence},
        {"damagedShipDuringHiveFight", {"repairs"}, frank},
        {"francisMissing", {}, clarenceAlone},
        {"francisMissing", {"no", "goToShip"}, clarenceAlone},
        {"francisDead", {}, clarenceAlone},
        {"francisDead", {"seenHim", "seenHim2"}, charlie},
        {"francisDead",
         {"seenHim", "seenHim2", "seenHim3", "seenHim4", "seenHim5", "seenHim6", "seenHim7",
          "seenHim8", "seenHim9"}, clarenceAlone},
        {"frankWarns", {"speak", "magistrate"}, frank},
        {"meetMagistrate", {}, magistrate},
        {"meetMagistrate", {"frankHi"}, frank},
        {"meetMagistrate", {"frankHi", "frankHi2"}, magistrate},
        {"magistrateAfterAskingForHelp", {"thankYou"}, oleg},
        {"magistrateAfterAskingForHelp", {"thankYou", "thankYou2"}, charlie},
        {"magistrateLeaving", {"thankYou"}, oleg},
        {"magistrateLeaving", {"thankYou", "bye"}, magistrate},
        {"scanHydraI", {}, charlie},
        {"scanHydraI", {"useful", "useful2"}, clarence},
        {"scanHydraI", {"useful", "useful2"}, clarenceAlone, francisIsDead},
        {"scanHydraI", {"useful", "useful2", "useful3"}, oleg},
        {"scanHydraI", {"useful", "useful2", "useful3", "useful4"}, clarenceAlone, francisIsDead},
        {"minedHydraI", {}, clarence},
        {"minedHydraI", {"goodWork"}, clarenceAlone, francisIsDead},
    };
    for (Case& c : lateSystems) {
        // The capture is evaluated before the assignment, so bool(c.given) still looks at the
        // row's old function: true for rows written with francisIsDead, false for the rest. That
        // old function is never called for these rows; the new one sets francisDead itself.
        c.given = [francisDead = bool(c.given)] {
            gameState.shipTotalEnergy = 5;
            // Written in both cases, so a row without the mark states plainly that Francis is
            // alive.
            gameState.francisDead = francisDead;
        };
    }
    // insert copies the rows, so both tables must have their given assigned before this point. A
    // change made to malvarsStory or lateSystems afterwards would not reach the copies that are
    // run.
    cases.insert(cases.end(), malvarsStory.begin(), malvarsStory.end());
    cases.insert(cases.end(), lateSystems.begin(), lateSystems.end());
    for (const Case& c : cases) {
        // The trace names the dialog and prints its choices, since many rows share a dialog and
        // differ only in the path.
        SCOPED_TRACE(std::string(c.dialog) + " after " + testing::PrintToString(c.choices));
        // Rows do not build on each other: options chosen in an earlier row may have changed the
        // story, so each row starts from a new game and then applies its own state.
        testing_support::seedNewGame();
        // A row without a given holds an empty std::function, and calling that would throw.
        if (c.given) c.given();
        auto dialog = model::dialog::build(c.dialog);
        // A dialog id that cannot be built ends the test here, before the pointer is used.
        ASSERT_TRUE(dialog);
        // Plays the choices one after another, leaving the dialog at the reply to the last one.
        // With no choices it stays at its opening.
        testing_support::choose(*dialog, c.choices);
        // Only the speaker at the end of the path is compared, so a conversation takes one row for
        // each line to be checked. In olegIntro2 the opening expects Oleg, howIsTheShip still
        // Oleg, and howIsTheShip2 after it Charlie.
        EXPECT_EQ(dialog->getPortrait(), c.portrait);
    }
}

}  // namespace
