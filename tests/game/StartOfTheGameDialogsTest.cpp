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

}  // namespace
