// The dialogs of the introduction and of the travel encounters: every state a player can reach,
// walked, and every line laid out in the dialog screen's boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogWalker.h"
#include "gameState.h"
#include "model/dialog.h"
#include "model/encounter/dialog/introductionDialogs.h"
#include "model/encounter/dialog/travelDialogs.h"
#include "model/registries.h"
#include "support/gameReset.h"

namespace {

using testing_support::walkDialog;
using Path = std::vector<std::string>;

class StartOfTheGameDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetGameState();
        model::dialog::registerIntroductionDialogs();
        model::dialog::registerTravelDialogs();
    }
    void TearDown() override { testing_support::resetGameState(); }
};

TEST_F(StartOfTheGameDialogs, OlegIntro2EndsOnlyAfterTheWholeWhatNowChain) {
    const auto walk = walkDialog("olegIntro2");
    EXPECT_TRUE(walk.ok()) << walk.describe();
    auto dialog = model::dialog::build("olegIntro2");
    for (const char* option : {"introWhatNow", "introWhatNow2", "introWhatNow3"}) {
        ASSERT_TRUE(dialog->selectOption(option));
        for (const auto& listed : dialog->getOptions()) EXPECT_NE(listed.name, "bye") << option;
    }
    ASSERT_TRUE(dialog->selectOption("introWhatNow4"));
    std::vector<std::string> listed;
    for (const auto& option : dialog->getOptions()) listed.push_back(option.name);
    EXPECT_EQ(listed, (std::vector<std::string>{"howIsTheShip", "bye"}));
}

TEST_F(StartOfTheGameDialogs, OlegIntroNeverEndsOnItsOwnAndListsNothingAfterEitherAnswer) {
    const auto walk = walkDialog("olegIntro");
    // Either answer starts olegIntro2 in its place, so both are dead ends here by design.
    std::vector<Path> deadEnds = walk.deadEnds;
    std::sort(deadEnds.begin(), deadEnds.end());
    EXPECT_EQ(deadEnds, (std::vector<Path>{{"helpWithInterface", "helpWithInterfaceNo"},
                                           {"helpWithInterface", "helpWithInterfaceYes"}}));
    EXPECT_EQ(walk.unreachableTerminals, (std::vector<std::string>{"bye"}));
    EXPECT_TRUE(walk.neverListed.empty());
    EXPECT_TRUE(walk.crowded.empty());
}

TEST_F(StartOfTheGameDialogs, PortraitsFollowWhoeverSpeaks) {
    using model::dialog::Portrait;
    using model::dialog::PortraitAtlas;
    struct Case {
        const char* dialog;
        Path choices;
        Portrait portrait;
    };
    const Portrait oleg{PortraitAtlas::crew, "oleg.png"};
    const Portrait charlie{PortraitAtlas::crew, "charlie.png"};
    const Portrait frank{PortraitAtlas::crew, "frank.png"};
    const Portrait pirate{PortraitAtlas::characters, "pirate.png"};
    const Portrait queen{PortraitAtlas::characters, "pirateQueen.png"};
    const std::vector<Case> cases = {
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
    };
    for (const Case& c : cases) {
        auto dialog = model::dialog::build(c.dialog);
        testing_support::choose(*dialog, c.choices);
        EXPECT_EQ(dialog->getPortrait(), c.portrait) << c.dialog << " after " << c.choices.size();
    }
}

}  // namespace
