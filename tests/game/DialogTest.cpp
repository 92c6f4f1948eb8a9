/*
 * Tests conversations built from definitions: which options are listed after each choice, when a
 * dialog is complete, and whose portrait is shown. Most tests build a dialog from a definition,
 * select options by name and compare the names listed next. Conditions and flag-dependent texts
 * read the global gameState at the time of the call, so the fixture resets it before each test.
 * The later tests run a walker that explores a registered dialog and reports dead ends, crowded
 * turns and options or terminals it did not reach.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogWalker.h"
#include "engine/Log.h"
#include "gameState.h"
#include "model/dialog.h"
#include "model/dialogBuilder.h"

namespace {

using namespace model::dialog;
using Names = std::vector<std::string>;

const auto listedNames = [](const Dialog& dialog) { return testing_support::listed(dialog); };

// A dialog with every shape the rule knows: a gated root, a flag-conditioned root, a chain with
// two siblings, a follow-up whose only follow-up is never allowed, and a terminal root.
DialogDefinition shapes(int* conditionCalls = nullptr) {
    return {
        .id = "testShapes",
        .portrait = characterPortrait("proctor.png"),
        .speakers = {{"chainEnd", crewPortrait("oleg.png")}},
        .opening = "Hello.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "ask", .question = "Ask", .response = "Answer"},
            {.name = "gated", .wasSelected = "ask", .question = "Gated", .response = "G"},
            {.name = "flagged",
             .condition = [conditionCalls] {
                 // Counts evaluations when a counter is given. The lambda keeps the pointer, so
                 // the counter must outlive the dialogs built from this definition.
                 if (conditionCalls) ++*conditionCalls;
                 return bool(gameState.metLlaxon);
             },
             .question = "Flagged", .response = "F"},
            {.name = "chain", .parent = "ask", .question = CONTINUE, .response = "C"},
            {.name = "sibling", .parent = "ask", .question = "Sibling", .response = "S"},
            {.name = "chainEnd", .parent = "chain", .question = "End", .response = "E"},
            {.name = "locked", .question = "Locked", .response = "L"},
            {.name = "lockedNext", .parent = "locked", .condition = [] { return false; },
             .question = "Never", .response = ""},
            {.name = "bye", .question = "Bye", .response = "Farewell"},
        }};
}

// Test dialogs are registered for one test only.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { newGameState(); }
    void TearDown() override { dialogs = registeredBefore_; }

private:
    // Copied when the fixture is constructed, before the test body can register anything, so
    // TearDown puts back the registry as it was and ids such as "testShapes" do not leak into
    // other tests.
    model::Registry<DialogConstructor> registeredBefore_ = dialogs;
};

// choices are selected in order on a new dialog; listed is what must then be offered, in that
// order.
struct RuleCase {
    const char* what;
    bool metLlaxon;
    Names choices;
    Names listed;
};

// Follow-ups of the last choice come first; without any, the roots are listed again. After ask,
// chain and chainEnd there is nothing left to follow, so the roots return: ask is gone because it
// was chosen, gated is in because ask was chosen, and sibling stays out because it belongs under
// ask. After locked, whose one follow-up is refused, the roots do not return and the list is
// empty.
TEST_F(DialogTest, ListsOptionsByTheVisibilityRule) {
    const std::vector<RuleCase> cases = {
        {"roots at the start, gated and flagged roots held back", false, {}, {"ask", "locked", "bye"}},
        {"a flag lets its root in", true, {}, {"ask", "flagged", "locked", "bye"}},
        {"only follow-ups after an option that has them", false, {"ask"}, {"chain", "sibling"}},
        {"a chain goes one step at a time", false, {"ask", "chain"}, {"chainEnd"}},
        {"roots again after a chain ends, the gate now open, the sibling gone", false,
         {"ask", "chain", "chainEnd"}, {"gated", "locked", "bye"}},
        {"choosing one sibling drops the other", false, {"ask", "sibling"}, {"gated", "locked", "bye"}},
        {"a chosen option is not listed again", false, {"ask", "sibling", "gated"}, {"locked", "bye"}},
        {"nothing when no follow-up passes its tests", false, {"locked"}, {}},
        {"nothing once complete", false, {"bye"}, {}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        gameState.metLlaxon = c.metLlaxon;
        auto dialog = buildDialog(shapes());
        for (const std::string& choice : c.choices) ASSERT_TRUE(dialog->selectOption(choice));
        EXPECT_EQ(listedNames(*dialog), c.listed);
    }
}

TEST_F(DialogTest, CallsConditionsOnlyForUnchosenOptionsAndNeverOnceComplete) {
    int calls = 0;
    auto dialog = buildDialog(shapes(&calls));
    dialog->getOptions();
    dialog->getOptions();
    // One option in shapes() counts its calls, so two listings give 2. The result of a condition
    // is not kept between listings.
    EXPECT_EQ(calls, 2) << "a condition is evaluated at every listing";

    gameState.metLlaxon = true;
    EXPECT_EQ(listedNames(*dialog), (Names{"ask", "flagged", "locked", "bye"}));
    dialog->selectOption("flagged");
    // Reset after the listing and the selection, so that only the next getOptions() is counted.
    // flagged has no follow-ups, so that call goes through the roots again and must pass over
    // flagged without asking its condition.
    calls = 0;
    dialog->getOptions();
    EXPECT_EQ(calls, 0) << "a chosen option's condition is not evaluated";

    auto ended = buildDialog(shapes(&calls));
    ended->selectOption("bye");
    calls = 0;
    EXPECT_TRUE(ended->getOptions().length() == 0);
    EXPECT_EQ(calls, 0) << "a complete dialog evaluates nothing";
}

// After ask the list holds only chain and sibling, yet bye can still be selected: selectOption()
// goes by name and does not ask whether the option is listed. Callers have to offer only what
// getOptions() returns.
TEST_F(DialogTest, CompletesOnlyOnATerminalOption) {
    auto dialog = buildDialog(shapes());
    EXPECT_FALSE(dialog->isDialogComplete());
    dialog->selectOption("ask");
    EXPECT_FALSE(dialog->isDialogComplete());
    dialog->selectOption("bye");
    EXPECT_TRUE(dialog->isDialogComplete());
    EXPECT_EQ(dialog->currentOption, "bye");
}

TEST_F(DialogTest, SelectOptionRecordsTheChoiceAndHandsBackTheActionUnrun) {
    int runs = 0;
    auto dialog = getDialog("raw");
    dialog->optionsList.add("first", {}, {}, {}, [&] { ++runs; }, "Q1", "R1");
    // A second option with the same name is stored, making the length 2, but a lookup finds the
    // first one added.
    dialog->optionsList.add("first", {}, {}, {}, {}, "duplicate", "never chosen");
    EXPECT_EQ(dialog->optionsList.getLength(), 2u);

    const auto chosen = dialog->selectOption("first");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->question, "Q1");
    EXPECT_EQ(chosen->response, "R1");
    ASSERT_TRUE(chosen->actionFunction);
    EXPECT_EQ(runs, 0);
    // Running the action is left to the caller, so a caller that drops the returned option also
    // drops its effect.
    chosen->actionFunction();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dialog->wasChosen("first"));

    engine::LogCapture log;
    EXPECT_FALSE(dialog->selectOption("missing"));
    // A failed selection leaves the conversation where it was.
    EXPECT_EQ(dialog->currentOption, "first");
    EXPECT_TRUE(log.contains("missing"));
}

// Both dialogs come from one registered definition, but the choices made are kept in each dialog,
// so selecting ask in the first leaves the second at its opening list.
TEST_F(DialogTest, InstancesAreIndependent) {
    registerDefinition(shapes());
    auto first = build("testShapes");
    auto second = build("testShapes");
    first->selectOption("ask");
    EXPECT_EQ(listedNames(*second), (Names{"ask", "locked", "bye"}));
    EXPECT_FALSE(second->currentOption);
}

// chainEnd has an entry among the speakers; chain has none and falls back to the dialog's own
// portrait, as does the opening before any choice.
TEST_F(DialogTest, PortraitFollowsTheSpeakerOfTheTextShown) {
    auto dialog = buildDialog(shapes());
    EXPECT_EQ(dialog->getPortrait(), characterPortrait("proctor.png"));
    EXPECT_EQ(dialog->startDialog(), "Hello.");
    dialog->selectOption("ask");
    dialog->selectOption("chain");
    EXPECT_EQ(dialog->getPortrait(), characterPortrait("proctor.png"));
    dialog->selectOption("chainEnd");
    EXPECT_EQ(dialog->getPortrait(), crewPortrait("oleg.png"));
}

TEST_F(DialogTest, TextsAndPortraitsChosenByAFlagAreReadWhenShown) {
    auto dialog = buildDialog({
        .id = "testFlagged",
        .portrait = [] {
            return crewPortrait(gameState.metLlaxon ? "clarenceWithoutGoat.png"
                                                           : "clarenceWithGoat.png");
        },
        .opening = [] { return std::string(gameState.metLlaxon ? "Again." : "First."); },
        .terminalOptions = {"bye"},
        .options = {{.name = "bye", .question = "Bye", .response = ""}}});
    // The dialog is built before the flag changes, so a text or portrait fixed at construction
    // would still show the first version afterwards.
    EXPECT_EQ(dialog->startDialog(), "First.");
    gameState.metLlaxon = true;
    EXPECT_EQ(dialog->startDialog(), "Again.");
    EXPECT_EQ(dialog->getPortrait().frame, "clarenceWithoutGoat.png");
}

// A condition may take the dialog as its argument, which lets it depend on the choices of this
// conversation rather than on gameState. Here b appears once a is chosen.
TEST_F(DialogTest, ConditionsMayReadTheirOwnConversation) {
    auto dialog = buildDialog({
        .id = "testOwnChoices",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "a", .question = "A"},
            {.name = "b", .condition = [](const Dialog& d) { return d.wasChosen("a"); },
             .question = "B"},
            {.name = "bye", .question = "Bye"},
        }});
    EXPECT_EQ(listedNames(*dialog), (Names{"a", "bye"}));
    dialog->selectOption("a");
    EXPECT_EQ(listedNames(*dialog), (Names{"b", "bye"}));
}

TEST_F(DialogTest, BuildingAnUnknownDialogIsLoggedAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(build("noSuchDialog"), nullptr);
    EXPECT_TRUE(log.contains("noSuchDialog"));
}

// The walker.

using DialogWalkerTest = DialogTest;

// fight opens only after hub1 and then hub1more, so reaching both terminals shows that the walk
// follows chains as well as trying the roots.
TEST_F(DialogWalkerTest, PassesADialogWithoutFaults) {
    registerDefinition({
        .id = "walkGood",
        .terminalOptions = {"leave", "fight"},
        .options = {
            {.name = "hub1", .question = "1"},
            {.name = "hub1more", .parent = "hub1", .question = CONTINUE},
            {.name = "hub2", .question = "2"},
            {.name = "fight", .wasSelected = "hub1more", .question = "Fight"},
            {.name = "leave", .question = "Leave"},
        }});
    const auto walk = testing_support::walkDialog("walkGood");
    EXPECT_TRUE(walk.ok()) << walk.describe();
    EXPECT_EQ(walk.reachedTerminals, (std::set<std::string>{"fight", "leave"}));
    EXPECT_GT(walk.statesVisited, 5u);
}

// flagged is not listed because metLlaxon is unset in a new game, and lockedNext because its
// condition is always false. That refusal also makes locked a dead end. No terminal is missing,
// since bye is offered from the start.
TEST_F(DialogWalkerTest, ReportsDeadEndsAndOptionsNeverListed) {
    registerDefinition(shapes());
    const auto walk = testing_support::walkDialog("testShapes");
    EXPECT_FALSE(walk.ok());
    ASSERT_FALSE(walk.deadEnds.empty());
    EXPECT_EQ(walk.deadEnds.front(), (Names{"locked"}));
    EXPECT_EQ(walk.neverListed, (Names{"flagged", "lockedNext"}));
    EXPECT_TRUE(walk.unreachableTerminals.empty());
    EXPECT_NE(walk.describe().find("lists nothing after locked"), std::string::npos);
}

// Eight roots and leave make nine options at the very first turn, hence the empty path. Any set of
// them may have been chosen, giving 2^9 = 512 states, more than the limit of 100. The terminal
// "missing" has no option behind it; it is checked on the full walk, because a truncated one may
// simply not have got that far.
TEST_F(DialogWalkerTest, ReportsCrowdedTurnsAndUnreachableTerminals) {
    DialogDefinition crowded{.id = "walkCrowded", .terminalOptions = {"leave", "missing"}};
    for (int i = 1; i <= 8; ++i)
        crowded.options.push_back({.name = "root" + std::to_string(i), .question = "?"});
    crowded.options.push_back({.name = "leave", .question = "Leave"});
    registerDefinition(std::move(crowded));

    const auto walk = testing_support::walkDialog("walkCrowded", {.stateLimit = 100});
    EXPECT_TRUE(walk.truncated) << "nine hub options give 2^9 states";
    ASSERT_FALSE(walk.crowded.empty());
    EXPECT_EQ(walk.crowded.front().listed, 9u);
    EXPECT_TRUE(walk.crowded.front().path.empty());

    const auto full = testing_support::walkDialog("walkCrowded");
    EXPECT_FALSE(full.truncated);
    EXPECT_EQ(full.unreachableTerminals, (Names{"missing"}));
    EXPECT_TRUE(full.deadEnds.empty()) << full.describe();
}

// Without runActions the flag is not written, so secret counts as never listed. With it, choosing
// learn sets metUngiri during the walk and secret appears, and the flag must be back to false
// afterwards.
TEST_F(DialogWalkerTest, FollowsFlagsThatActionsWriteWhenAskedAndRestoresGameState) {
    registerDefinition({
        .id = "walkFlagFromAction",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "learn", .action = [] { gameState.metUngiri = true; }, .question = "Learn"},
            {.name = "secret", .condition = [] { return bool(gameState.metUngiri); },
             .question = "Secret"},
            {.name = "bye", .question = "Bye"},
        }});
    EXPECT_EQ(testing_support::walkDialog("walkFlagFromAction").neverListed, (Names{"secret"}));
    const auto walk = testing_support::walkDialog("walkFlagFromAction", {.runActions = true});
    EXPECT_TRUE(walk.ok()) << walk.describe();
    EXPECT_FALSE(gameState.metUngiri);
}

// An unknown id must count as a failure, or a mistyped name would pass as a dialog without faults.
TEST_F(DialogWalkerTest, ReportsAnUnregisteredDialog) {
    const auto walk = testing_support::walkDialog("noSuchDialog");
    EXPECT_FALSE(walk.registered);
    EXPECT_FALSE(walk.ok());
}

}  // namespace
