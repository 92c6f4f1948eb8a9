// The dialogs of the home colony, of Cursa and of the crew talks: every state a player can reach
// walked under each state of the story that changes them, what is listed when, who speaks each
// reply, the openings chosen by flags, what the options write, and every line laid out in the
// dialog screen's boxes.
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
using model::dialog::Portrait;
using model::dialog::PortraitAtlas;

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
        std::function<void()> given;
        Names chosen;
        Names expected;
    };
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
        testing_support::seedNewGame();
        if (c.given) c.given();
        auto dialog = model::dialog::build(c.dialog);
        ASSERT_TRUE(dialog);
        choose(*dialog, c.chosen);
        EXPECT_EQ(listed(*dialog), c.expected);
    }
}

TEST_F(HomeAndCursaDialogs, OptionsWriteTheirFlagsAndRevealsTheMomentTheyAreChosen) {
    auto clarence = model::dialog::build("clarenceBeforeRepairs");
    choose(*clarence, {"repairShip"});
    EXPECT_TRUE(gameState.quests.repairs.gotLocations) << "before the follow-ups are read";
    EXPECT_FALSE(clarence->isDialogComplete());

    testing_support::seedNewGame();
    auto jarvis = model::dialog::build("jarvisResortCoordinates");
    choose(*jarvis, {"help"});
    EXPECT_TRUE(gameState.quests.jarvisCoordinates.gaveResortCoordinates);
    ASSERT_EQ(gameState.visibleStarMapLocations->length(), 2u);
    EXPECT_EQ(*gameState.visibleStarMapLocations->at(2), "syrma");

    testing_support::seedNewGame();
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
        model::encounter::showCursaCombatTutorial = false;
        auto offer = model::dialog::build("tutorialCursaI");
        choose(*offer, {answer});
        EXPECT_TRUE(offer->isDialogComplete());
        EXPECT_EQ(model::encounter::showCursaCombatTutorial, tutorial) << answer;
    }

    // The tutorial options start their launchers.
    Names launched;
    for (const char* id : {"showHowToNavigateCutScene", "combatTutorialCutScene"})
        model::encounter::triggeredEncounters.replace(id, [&launched, id] { launched.push_back(id); });
    for (const char* talk : {"olegDefault", "charlieDefault"}) {
        auto dialog = model::dialog::build(talk);
        choose(*dialog, {"tutorial"});
        EXPECT_FALSE(dialog->isDialogComplete());
        EXPECT_EQ(dialog->selectOption("tutorial")->response, "") << "no reply of its own";
    }
    EXPECT_EQ(launched, (Names{"showHowToNavigateCutScene", "combatTutorialCutScene"}));
}

TEST_F(HomeAndCursaDialogs, PortraitsFollowWhoeverSpeaks) {
    struct Case {
        const char* dialog;
        Names chosen;
        Portrait portrait;
        std::function<void()> given = {};
    };
    const Portrait proctor{PortraitAtlas::characters, "proctor.png"};
    const Portrait llaxonPilot{PortraitAtlas::characters, "llaxonPilot.png"};
    const Portrait llaxonLeader{PortraitAtlas::characters, "llaxonLeader.png"};
    const Portrait humanPilot{PortraitAtlas::characters, "humanPilot.png"};
    const Portrait oleg{PortraitAtlas::crew, "oleg.png"};
    const Portrait charlie{PortraitAtlas::crew, "charlie.png"};
    const Portrait clarence{PortraitAtlas::crew, "clarenceWithGoat.png"};
    const Portrait clarenceAlone{PortraitAtlas::crew, "clarenceWithoutGoat.png"};
    const Portrait jarvis{PortraitAtlas::crew, "jarvis.png"};
    const Portrait frank{PortraitAtlas::crew, "frank.png"};
    const Portrait yepp{PortraitAtlas::crew, "yepp.png"};
    const Names repairs = {"repairsComplete", "repairsComplete2", "repairsComplete3",
                           "repairsComplete4", "repairsComplete5"};
    const std::vector<Case> cases = {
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
    for (const Case& c : cases) {
        testing_support::seedNewGame();
        if (c.given) c.given();
        auto dialog = model::dialog::build(c.dialog);
        ASSERT_TRUE(dialog) << c.dialog;
        choose(*dialog, c.chosen);
        EXPECT_EQ(dialog->getPortrait(), c.portrait) << c.dialog << " after " << c.chosen.size();
    }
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
    const auto opening = [](const Case& c) {
        testing_support::seedNewGame();
        if (c.given) c.given();
        return model::dialog::build(c.dialog)->startDialog();
    };
    for (const auto& [before, after] : pairs) {
        EXPECT_NE(opening(before), opening(after)) << before.dialog;
        EXPECT_FALSE(opening(after).empty()) << after.dialog;
    }
    // The greeting of a hail after the first is the Proctor's one word.
    EXPECT_EQ(opening(pairs[0].second), "Captain.");
    for (const char* greeting :
         {"proctorSpeakWithClarence", "proctorMakeRepairs", "proctorSpeakWithJarvis", "proctorDefault"})
        EXPECT_EQ(opening({greeting, {}}), "Captain.") << greeting;
    EXPECT_EQ(opening({"yeppDefault", {}}), "Yepp?");
}

}  // namespace
