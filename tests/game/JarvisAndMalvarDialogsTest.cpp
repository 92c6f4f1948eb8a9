// The dialogs of Vulpecula, Syrma, Castor, Pollux and Lepus: every state a player can reach for
// each stage of the story, the options that the story gates, and every line laid out in the
// dialog screen's boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dialogWalker.h"
#include "gameState.h"
#include "jarvisAndMalvarContent.h"
#include "model/dialog.h"
#include "model/registries.h"
#include "support/gameReset.h"

namespace {

using Names = std::vector<std::string>;

// These tests build the dialogs directly and walk through them, with no screen or encounter
// involved. The story state is global, so it is reset before each test and again afterwards, which
// keeps flags set here from reaching tests that run later.
class JarvisAndMalvarDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetGameState();
        storycontent::registerJarvisAndMalvarDialogs();
    }
    void TearDown() override { testing_support::resetGameState(); }
};

using testing_support::choose;
using testing_support::listed;

TEST_F(JarvisAndMalvarDialogs, EveryDialogIsRegisteredWithItsTerminalOptions) {
    // The names are compared in order, so "bye" has to come before "askJarvis4" for Syrma. Not all
    // dialogs end on "bye": Castor's use "findHelp" and "thanks".
    const std::vector<std::pair<const char*, Names>> terminals = {
        {"hailVulpeculaI", {"bye"}},       {"takatakaHomeWorldFirstMeeting", {"bye"}},
        {"meetJarvis", {"bye"}},           {"charlieAfterWeGetJarvis", {"bye"}},
        {"takatakaHomeWorldWithJarvis", {"bye"}}, {"hailSyrmaIII", {"bye", "askJarvis4"}},
        {"charlieHasJarvisCoordinates", {"bye"}}, {"hailCastorIBefore", {"findHelp"}},
        {"ungiriWillMovePlanet", {"bye"}}, {"planetHasBeenMoved", {"bye"}},
        {"castorAfter", {"thanks"}},       {"ungiriFirstMeeting", {"bye"}},
        {"lepusMeeting", {"bye"}},         {"lilepusBeforeBeingStolen", {"bye"}},
        {"scanLepusI", {"bye"}},           {"scanLepusII", {"bye"}},
        {"scanLepusOther", {"bye"}},       {"talkToMommy", {"bye"}},
        {"stoleLilpeus", {"bye"}}};
    for (const auto& [id, names] : terminals) {
        auto dialog = model::dialog::build(id);
        // Stops the test here, because the lines below dereference the dialog. The other checks
        // let the loop go on to the next id.
        ASSERT_TRUE(dialog) << id;
        EXPECT_EQ(dialog->terminalOptions, names) << id;
        // The dialog must carry the same id that it was registered under.
        EXPECT_EQ(dialog->functionName, id);
    }
}

// Follows one dialog along its full chains and a second along its shortcuts. Both must arrive at
// "talkALot", which appears once the four topics have been opened.
TEST_F(JarvisAndMalvarDialogs, JarvisTalksUntilEveryTopicIsOpenedAndThenTheFightersCome) {
    auto dialog = model::dialog::build("meetJarvis");
    EXPECT_EQ(listed(*dialog), (Names{"tellAboutJarvis", "tellAboutTakataka", "ants", "assistance"}));
    // A topic's next step comes before its way out.
    choose(*dialog, {"tellAboutJarvis"});
    EXPECT_EQ(listed(*dialog), (Names{"tellAboutJarvis2", "tellAboutJarvisHeardEnough"}));
    choose(*dialog, {"tellAboutJarvisHeardEnough"});
    EXPECT_EQ(listed(*dialog), (Names{"tellAboutTakataka", "ants", "assistance"}));
    // The way out has its own name at each depth: here it is taken after the third step, while the
    // quick walk below leaves after the first under another name.
    choose(*dialog, {"tellAboutTakataka", "tellAboutTakataka2", "tellAboutTakataka3",
                     "tellAbout3TakatakaHeardEnough", "ants", "ants2", "ants3"});
    EXPECT_EQ(listed(*dialog), (Names{"assistance"})) << "talkALot waits for the fourth topic";
    // The offer of help has no way out: it runs to the refusal.
    choose(*dialog, {"assistance"});
    for (const char* next : {"assistance2", "assistance3", "assistance4", "assistance5"}) {
        EXPECT_EQ(listed(*dialog), (Names{next}));
        choose(*dialog, {next});
    }
    EXPECT_EQ(listed(*dialog), (Names{"talkALot"}));
    // The dialog must stay open through the whole chain, since choosing "bye" is what completes
    // it.
    for (const char* next : {"talkALot", "talkALot2", "talkALot3"}) {
        choose(*dialog, {next});
        EXPECT_FALSE(dialog->isDialogComplete());
    }
    EXPECT_EQ(listed(*dialog), (Names{"bye"}));
    choose(*dialog, {"bye"});
    EXPECT_TRUE(dialog->isDialogComplete());

    // Heard-enough exits open a topic as well as its full chain does.
    auto quick = model::dialog::build("meetJarvis");
    // A freshly built dialog offers the topics again, so which ones were opened is remembered by
    // the dialog object and not by the story state.
    choose(*quick, {"tellAboutJarvis", "tellAboutJarvisHeardEnough", "tellAboutTakataka",
                    "tellAboutTakatakaHeardEnough", "ants", "antsHeardEnough", "assistance",
                    "assistance2", "assistance3", "assistance4", "assistance5"});
    EXPECT_EQ(listed(*quick), (Names{"talkALot"}));
}

TEST_F(JarvisAndMalvarDialogs, TheSyrmaConsultantOpensTopicsInTurnAndAskingJarvisEndsTheTalk) {
    auto dialog = model::dialog::build("hailSyrmaIII");
    EXPECT_EQ(listed(*dialog), (Names{"aboutSyrma", "ants", "help", "bye"}));
    choose(*dialog, {"aboutSyrma"});
    EXPECT_EQ(listed(*dialog), (Names{"aboutSyrma2"}));
    choose(*dialog, {"aboutSyrma2"});
    // Finishing the first topic does two things: "aboutResort" takes its place, and "askJarvis"
    // appears ahead of "bye".
    EXPECT_EQ(listed(*dialog), (Names{"aboutResort", "ants", "help", "askJarvis", "bye"}));
    choose(*dialog, {"aboutResort"});
    // Opening the resort swaps one option for four, which takes the list from five to eight, the
    // most it may hold.
    EXPECT_EQ(listed(*dialog), (Names{"aboutSyrmaI", "aboutSyrmaII", "aboutSyrmaIV", "aboutSyrmaV",
                                      "ants", "help", "askJarvis", "bye"}))
        << "eight at most";
    choose(*dialog, {"askJarvis"});
    // Written on the first step of the chain, although three more steps follow before the talk
    // ends.
    EXPECT_TRUE(gameState.quests.jarvisCoordinates.gaveActualCoordinates);
    EXPECT_FALSE(gameState.quests.jarvisCoordinates.comlete) << "the encounter completes it";
    for (const char* next : {"askJarvis2", "askJarvis3", "askJarvis4"}) {
        EXPECT_EQ(listed(*dialog), (Names{next}));
        choose(*dialog, {next});
    }
    EXPECT_TRUE(dialog->isDialogComplete());
    // This dialog has two terminal options, so completion alone would not tell which of them ended
    // it.
    EXPECT_EQ(dialog->currentOption, "askJarvis4");

    // Asked once, never offered again.
    auto again = model::dialog::build("hailSyrmaIII");
    // The same two steps that revealed "askJarvis" before now leave it out, because the flag in
    // the story state outlives the first dialog.
    choose(*again, {"aboutSyrma", "aboutSyrma2"});
    EXPECT_EQ(listed(*again), (Names{"aboutResort", "ants", "help", "bye"}));
}

TEST_F(JarvisAndMalvarDialogs, TheMalvarNameLepusOnceAndOnlyAtTheEndOfTheMoverChain) {
    // This flag puts the planet mover among the topics. The Ungiri dialog sets it, as the test of
    // their trade shows.
    gameState.quests.malvarPlanet.learnedAboutUngiriPlanetMover = true;
    gameState.visibleStarMapLocations = util::getArrayList<std::string>();
    // One system is put in beforehand so that the check can show lepus being appended behind it
    // and not replacing the list.
    gameState.visibleStarMapLocations->add("artemis");
    auto dialog = model::dialog::build("hailCastorIBefore");
    EXPECT_EQ(listed(*dialog), (Names{"whoAreYou", "aboutPast", "ungiriPlanetMover", "ants",
                                      "help", "findHelp"}));
    choose(*dialog, {"ungiriPlanetMover", "ungiriPlanetMover2", "ungiriPlanetMover3",
                     "ungiriPlanetMover4", "ungiriPlanetMover5", "ungiriPlanetMover6"});
    EXPECT_FALSE(gameState.quests.malvarPlanet.learnedAboutLepus);
    // The boundary is tested from both sides: after six steps lepus is still unknown, and the
    // seventh reveals it and removes the topic.
    choose(*dialog, {"ungiriPlanetMover7"});
    EXPECT_TRUE(gameState.quests.malvarPlanet.learnedAboutLepus);
    Names visible;
    for (const std::string& id : *gameState.visibleStarMapLocations) visible.push_back(id);
    EXPECT_EQ(visible, (Names{"artemis", "lepus"}));
    EXPECT_EQ(listed(*dialog), (Names{"whoAreYou", "aboutPast", "ants", "help", "findHelp"}));

    // The state now holds both facts, so the new dialog leaves out the mover and offers the report
    // just before "findHelp".
    gameState.quests.malvarPlanet.lepusAgreedToHelp = true;
    auto later = model::dialog::build("hailCastorIBefore");
    EXPECT_EQ(listed(*later), (Names{"whoAreYou", "aboutPast", "ants", "help", "lepusWillHelp",
                                     "findHelp"}));
    // Comparing the whole state, rather than chosen flags, also catches a write that nobody
    // thought to look for.
    const GameState before = gameState;
    choose(*later, {"lepusWillHelp"});
    EXPECT_EQ(gameState, before) << "the report changes nothing";
}

TEST_F(JarvisAndMalvarDialogs, TheUngiriTradeOnlyInTheStoryItsOwnTime) {
    auto dialog = model::dialog::build("ungiriFirstMeeting");
    EXPECT_EQ(listed(*dialog), (Names{"whoAreYou", "asteroids", "ants", "help", "bye"}));
    // Each answer replaces its question in the same position, so the list stays at five options
    // while this topic moves on.
    choose(*dialog, {"asteroids"});
    EXPECT_EQ(listed(*dialog), (Names{"whoAreYou", "whyNotEaten", "ants", "help", "bye"}));
    choose(*dialog, {"whyNotEaten"});
    EXPECT_EQ(listed(*dialog), (Names{"whoAreYou", "whereGetPlanets", "ants", "help", "bye"}));

    gameState.metMalvar = true;
    auto malvar = model::dialog::build("ungiriFirstMeeting");
    choose(*malvar, {"askAboutMalvar"});
    EXPECT_FALSE(gameState.quests.malvarPlanet.learnedAboutUngiriPlanetMover);
    // The second step, not the first, records the planet mover. A player who stops after one step
    // has therefore not learned of it.
    choose(*malvar, {"askAboutMalvar2"});
    EXPECT_TRUE(gameState.quests.malvarPlanet.learnedAboutUngiriPlanetMover);
    EXPECT_EQ(listed(*malvar), (Names{"askAboutMalvar3"}));
    choose(*malvar, {"askAboutMalvar3", "askAboutMalvar4"});
    EXPECT_EQ(listed(*malvar), (Names{"whoAreYou", "asteroids", "ants", "help", "bye"}));

    // Agreement from Lepus adds the trade to the list, ahead of "bye". Choosing it settles the
    // matter on its first step, before the rest of the chain is heard.
    gameState.quests.malvarPlanet.lepusAgreedToHelp = true;
    auto trade = model::dialog::build("ungiriFirstMeeting");
    EXPECT_EQ(listed(*trade), (Names{"whoAreYou", "asteroids", "ants", "help", "lepus", "bye"}));
    choose(*trade, {"lepus"});
    EXPECT_TRUE(gameState.quests.malvarPlanet.ungiriAgreedToMovePlanet) << "at once";
    EXPECT_EQ(listed(*trade), (Names{"lepus2"}));
}

TEST_F(JarvisAndMalvarDialogs, LepusIsAskedForADaughterOnlyAfterHelloAndOnlyOnce) {
    auto dialog = model::dialog::build("lepusMeeting");
    EXPECT_EQ(listed(*dialog), (Names{"hello", "bye"}));
    choose(*dialog, {"hello"});
    EXPECT_EQ(listed(*dialog), (Names{"malvar", "notOldest", "knowledge", "ants", "ungiri", "bye"}));
    choose(*dialog, {"ungiri"});
    // Set on the first step, with four more to come. Castor and the Ungiri read this same flag for
    // their own options.
    EXPECT_TRUE(gameState.quests.malvarPlanet.lepusAgreedToHelp);
    for (const char* next : {"ungiri2", "ungiri3", "ungiri4", "ungiri5"}) {
        EXPECT_EQ(listed(*dialog), (Names{next}));
        choose(*dialog, {next});
    }
    EXPECT_EQ(listed(*dialog), (Names{"malvar", "notOldest", "knowledge", "ants", "bye"}));

    // A new dialog starts from "hello" again, since the greeting belongs to the dialog, but the
    // request stays gone because the agreement is kept in the story state.
    auto later = model::dialog::build("lepusMeeting");
    choose(*later, {"hello"});
    EXPECT_EQ(listed(*later), (Names{"malvar", "notOldest", "knowledge", "ants", "bye"}));
}

}  // namespace
