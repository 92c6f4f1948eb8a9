// The dialogs of the home colony, of Cursa and of the crew talks: every state a player can reach
// walked under each state of the story that changes them, what is listed when, the openings
// chosen by flags, what the options write, and every line laid out in the dialog screen's boxes.
// Who speaks each line is in EveryDialogWalkTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dialogWalker.h"
#include "gameState.h"
#include "model/dialog.h"
#include "model/encounter/triggeredEncounters/crew/crewDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/cursa/cursaEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/cursa/dialog/cursaDialogs.h"
#include "model/registries.h"
#include "support/gameReset.h"
#include "support/newGame.h"

namespace {

using testing_support::choose;
using testing_support::listed;

using Names = std::vector<std::string>;

// Each test starts from a reset record, the three groups of dialogs registered and a freshly
// seeded game. The two tutorial launchers are replaced by empty functions, so choosing a tutorial
// option here starts no cut scene.
class HomeAndCursaDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetGameState();
        model::dialog::registerCrewDialogs();
        model::dialog::registerArtemisDialogs();
        model::dialog::registerCursaDialogs();
        for (const char* launcher : {"showHowToNavigateCutScene", "combatTutorialCutScene"})
            model::encounter::triggeredEncounters.replace(launcher, [] {});
        testing_support::seedNewGame();
    }
    void TearDown() override { testing_support::resetGameState(); }
};

TEST_F(HomeAndCursaDialogs, WhatIsListedFollowsTheConversationAndTheStoryFlags) {
    struct Case {
        const char* name;
        const char* dialog;
        // Sets story flags on top of the seeded game; left empty when the seeded game is already
        // the wanted state.
        std::function<void()> given;
        // Options taken in this order before the list is read. A follow-up such as help2 has to
        // come after the option that brings it up.
        Names chosen;
        // Compared as a whole vector, so the order on screen counts as well as the names.
        Names expected;
    };
    // A chosen option leaves the list and may bring in others: whoAreYou gives way to family and
    // also adds help before bye. Some replies narrow the list to a single follow-up, as
    // needsRepairs leaves only needsRepairs2. Three rows pin down llaxon2, which needs both the
    // flag spokeWithLlaxon and llaxon chosen in the same conversation: llaxon without the flag
    // does not list it, llaxon with the flag does, and the flag with whoIsGoat chosen instead
    // still offers plain llaxon.
    const std::vector<Case> cases = {
        {"first hail", "proctorTheBeginning", {}, {}, {"needsRepairs", "nextSteps", "howAreThings"}},
        {"first hail, after the plan", "proctorTheBeginning", {}, {"nextSteps"},
         {"needsRepairs", "howAreThings", "bye"}},
        {"first hail, the report one reply at a time", "proctorTheBeginning", {}, {"needsRepairs"},
         {"needsRepairs2"}},
        {"later hail", "proctorTheBeginning", [] { gameState.quests.repairs.started = true; }, {},
         {"nextSteps", "howAreThings"}},
        {"Clarence's first listing", "hailCursaI", {}, {},
         {"whoAreYou", "howAreYouAlive", "whoIsGoat", "weapons", "llaxon", "bye"}},
        {"Clarence, after who he is", "hailCursaI", {}, {"whoAreYou"},
         {"family", "howAreYouAlive", "whoIsGoat", "weapons", "llaxon", "help", "bye"}},
        {"the feast, before Cursa II was hailed", "hailCursaI", {}, {"llaxon"},
         {"whoAreYou", "howAreYouAlive", "whoIsGoat", "weapons", "bye"}},
        {"the feast, once Cursa II was hailed", "hailCursaI",
         [] { gameState.quests.repairs.spokeWithLlaxon = true; }, {"llaxon"},
         {"whoAreYou", "howAreYouAlive", "whoIsGoat", "weapons", "llaxon2", "bye"}},
        {"the feast needs llaxon in this conversation", "hailCursaI",
         [] { gameState.quests.repairs.spokeWithLlaxon = true; }, {"whoIsGoat"},
         {"whoAreYou", "howAreYouAlive", "weapons", "llaxon", "bye"}},
        {"takeCare only at the end of the help chain", "hailCursaI", {},
         {"whoAreYou", "help", "help2", "help3", "help4", "help5", "sendLander"}, {"takeCare"}},
        {"the Llaxon pilot at Cursa", "cursaILlaxonAttack", {}, {}, {"whyDoYouNeedHim", "bye"}},
        {"the Llaxon pilot, after why", "cursaILlaxonAttack", {}, {"whyDoYouNeedHim"},
         {"cantDoThat", "bye"}},
        {"the leader without Clarence", "llaxonLeader", {}, {},
         {"whoAreYou", "whoAreTheLlaxon", "knowAboutAnts", "canYouHelp", "byeNoClarence"}},
        {"the leader with Clarence", "llaxonLeader", [] { gameState.crew.clarence = true; }, {},
         {"whoAreYou", "whoAreTheLlaxon", "knowAboutAnts", "canYouHelp", "byeClarence"}},
        {"the destroyer's pilot", "llaxonDestroyer", {}, {}, {"howGetHere", "leave", "die"}},
        {"the destroyer's pilot, after the leave chain", "llaxonDestroyer", {},
         {"leave", "leave2", "leave3"}, {"howGetHere", "lastWarn", "die"}},
        {"the human destroyer", "speakWithHumanDestroyer", {}, {}, {"what"}},
        {"the human destroyer, after what3", "speakWithHumanDestroyer", {}, {"what", "what2", "what3"},
         {"doing", "safe", "die"}},
        {"the human destroyer, after doing3", "speakWithHumanDestroyer", {},
         {"what", "what2", "what3", "doing", "doing2", "doing3"}, {"safe", "die"}},
        {"Clarence before the repairs", "clarenceBeforeRepairs", {}, {},
         {"howAreYou", "howIsGoat", "repairShip", "bye"}},
        {"Clarence, the repairs one reply at a time", "clarenceBeforeRepairs", {}, {"repairShip"},
         {"repairShip2"}},
        {"Clarence, no bye once the repairs were asked for", "clarenceBeforeRepairs", {},
         {"repairShip", "repairShip2", "repairShip3", "repairShip4"},
         {"howAreYou", "howIsGoat", "speakWithProctor"}},
        {"Clarence while Francis lives", "clarenceDefault", {}, {}, {"howAreYou", "francis", "bye"}},
        {"Clarence after Francis", "clarenceDefault", [] { gameState.francisDead = true; }, {},
         {"howAreYou2", "bye"}},
        {"Clarence's grief", "clarenceDefault", [] { gameState.francisDead = true; },
         {"howAreYou2"}, {"howAreYou3"}},
        {"Jarvis's anecdote", "jarvisDefault", {}, {}, {"yes"}},
        {"Jarvis, after yes", "jarvisDefault", {}, {"yes"}, {"ants", "food", "Goodbye"}},
        {"Jarvis on food", "jarvisDefault", {}, {"yes", "food"}, {"food2"}},
        {"Jarvis on meal times", "jarvisDefault", {}, {"yes", "food", "food2"},
         {"ants", "mealTime", "Goodbye"}},
        {"Frank", "frankDefault", {}, {}, {"ants", "nude", "buddy", "bye"}},
        {"Frank, after the Aider", "frankDefault", {}, {"buddy"}, {"ants", "nude", "buddy2", "bye"}},
        {"Oleg", "olegDefault", {}, {}, {"tutorial", "ants", "bye"}},
        {"Oleg, while the tutorial is on its way", "olegDefault", {}, {"tutorial"}, {"ants"}},
        {"Charlie", "charlieDefault", {}, {}, {"tutorial", "ants", "fighter", "bye"}},
        {"Charlie, while the tutorial is on its way", "charlieDefault", {}, {"tutorial", "fighter"},
         {"ants"}},
        {"a complete dialog lists nothing", "noOneLeftAtArtemis", {}, {"bye"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding again for every row keeps flags such as francisDead or crew.clarence from
        // leaking into the next one. The row's own flags must follow the seeding, which would
        // otherwise wipe them, and precede the build, since a dialog may read them while it is
        // built.
        testing_support::seedNewGame();
        // Calling an empty std::function throws, hence the test first.
        if (c.given) c.given();
        auto dialog = model::dialog::build(c.dialog);
        // A missing dialog ends the whole test here, before the pointer is used; the rows after it
        // are then not run.
        ASSERT_TRUE(dialog);
        choose(*dialog, c.chosen);
        EXPECT_EQ(listed(*dialog), c.expected);
    }
}

TEST_F(HomeAndCursaDialogs, OptionsWriteTheirFlagsAndRevealsTheMomentTheyAreChosen) {
    auto clarence = model::dialog::build("clarenceBeforeRepairs");
    choose(*clarence, {"repairShip"});
    EXPECT_TRUE(gameState.quests.repairs.gotLocations) << "before the follow-ups are read";
    // The talk is still open, with repairShip2 and later replies to come, so the flag cannot have
    // been written by the ending.
    EXPECT_FALSE(clarence->isDialogComplete());

    testing_support::seedNewGame();
    auto jarvis = model::dialog::build("jarvisResortCoordinates");
    choose(*jarvis, {"help"});
    EXPECT_TRUE(gameState.quests.jarvisCoordinates.gaveResortCoordinates);
    // Stops the test if the list has another length, so the read of the second entry below stays
    // in range.
    ASSERT_EQ(gameState.visibleStarMapLocations->length(), 2u);
    // Positions in this list count from 1: with a length of 2, at(2) is the last entry, the one
    // just revealed.
    EXPECT_EQ(*gameState.visibleStarMapLocations->at(2), "syrma");

    testing_support::seedNewGame();
    // A copy taken right after seeding. Both talks then run on the same record with no seeding
    // between them, so the single comparison at the end catches a write by either one.
    const GameState untouched = gameState;
    for (const auto& [dialog, path] : std::vector<std::pair<const char*, Names>>{
             {"clarenceBeforeRepairs", {"howAreYou", "bye"}},
             {"jarvisResortCoordinates", {"howAreYou", "howAreYou2", "bye"}}}) {
        auto talk = model::dialog::build(dialog);
        choose(*talk, path);
        EXPECT_TRUE(talk->isDialogComplete()) << dialog;
    }
    EXPECT_TRUE(gameState == untouched) << "leaving without asking writes nothing";

    for (const auto& [answer, tutorial] :
         std::vector<std::pair<const char*, bool>>{{"yes", true}, {"no", false}}) {
        // This switch lives outside gameState, so it is cleared by hand for each answer. Without
        // that, the true left by "yes" would still be there when "no" is checked.
        model::encounter::showCursaCombatTutorial = false;
        auto offer = model::dialog::build("tutorialCursaI");
        choose(*offer, {answer});
        EXPECT_TRUE(offer->isDialogComplete());
        EXPECT_EQ(model::encounter::showCursaCombatTutorial, tutorial) << answer;
    }

    // The tutorial options start their launchers.
    Names launched;
    // Recorders take the place of the empty launchers from SetUp. The id is captured by value
    // because the loop variable changes; the list is captured by reference, so these launchers may
    // run only while this test's list exists. SetUp puts the empty ones back before the next test
    // of this fixture.
    for (const char* id : {"showHowToNavigateCutScene", "combatTutorialCutScene"})
        model::encounter::triggeredEncounters.replace(id, [&launched, id] { launched.push_back(id); });
    for (const char* talk : {"olegDefault", "charlieDefault"}) {
        auto dialog = model::dialog::build(talk);
        choose(*dialog, {"tutorial"});
        EXPECT_FALSE(dialog->isDialogComplete());
        // Selects the option a second time just to read its response, which is empty.
        EXPECT_EQ(dialog->selectOption("tutorial")->response, "") << "no reply of its own";
    }
    // Oleg's talk runs first and starts the navigation scene, then Charlie's starts the combat
    // one. Each appears once although the option was selected twice per dialog, so a repeated
    // selection must not launch again.
    EXPECT_EQ(launched, (Names{"showHowToNavigateCutScene", "combatTutorialCutScene"}));
}

TEST_F(HomeAndCursaDialogs, OpeningsFollowTheStoryAsTheDialogIsBuilt) {
    struct Case {
        const char* dialog;
        std::function<void()> given;
    };
    // Each pair: the same dialog opened before and after the flag that changes its first words.
    const std::vector<std::pair<Case, Case>> pairs = {
        {{"proctorTheBeginning", {}},
         {"proctorTheBeginning", [] { gameState.quests.repairs.started = true; }}},
        {{"hailCursaI", {}}, {"hailCursaI", [] { gameState.quests.repairs.cursaIHailed = true; }}},
        {{"llaxonLeader", {}}, {"llaxonLeader", [] { gameState.crew.clarence = true; }}},
        {{"clarenceDefault", {}}, {"clarenceDefault", [] { gameState.francisDead = true; }}},
    };
    // Gives the first words of a dialog in a fresh game with the case's flags. Every call seeds
    // for itself, so the two calls inside one comparison do not affect each other, whichever is
    // evaluated first.
    const auto opening = [](const Case& c) {
        testing_support::seedNewGame();
        if (c.given) c.given();
        return model::dialog::build(c.dialog)->startDialog();
    };
    for (const auto& [before, after] : pairs) {
        EXPECT_NE(opening(before), opening(after)) << before.dialog;
        // An empty opening would also differ from the first one and pass the check above, so it is
        // ruled out separately.
        EXPECT_FALSE(opening(after).empty()) << after.dialog;
    }
    // The greeting of a hail after the first is the Proctor's one word.
    EXPECT_EQ(opening(pairs[0].second), "Captain.");
    // These four dialogs open with the same word in a freshly seeded game, with no flag set,
    // unlike proctorTheBeginning, which needs repairs.started for it.
    for (const char* greeting :
         {"proctorSpeakWithClarence", "proctorMakeRepairs", "proctorSpeakWithJarvis", "proctorDefault"})
        EXPECT_EQ(opening({greeting, {}}), "Captain.") << greeting;
    EXPECT_EQ(opening({"yeppDefault", {}}), "Yepp?");
}

}  // namespace
