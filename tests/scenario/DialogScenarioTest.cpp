/*
 * Holds conversations on the headless dialog screen and checks the line, the listed options, the
 * portrait and the timing after each choice. Most tests start a small encounter script that waits
 * for a dialog, while others set gameState.dialog and dispatch the screen directly. Either way the
 * definition has to be registered first, since the screen looks it up by that id. The scripts
 * record their progress in a shared list and note the time their wait ended, which lets the tests
 * check when control returns to the caller.
 */
#include <gtest/gtest.h>

#include "atlases.h"
#include "engine/FrameClock.h"
#include "engine/Log.h"
#include "engine/QuadDeck.h"
#include "model/dialog.h"
#include "model/dialogBuilder.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"
#include "storyScenario.h"

namespace {

using namespace model::dialog;
using harness::listedOptions;
using Names = std::vector<std::string>;

// What the encounters of a test did, in order.
std::vector<std::string> events;
// Frame clock time at which the script's wait returned. The test subtracts the time of the last
// choice from it to measure the hold and the fade.
double dialogEndedAt = 0;

// Each option covers one listing rule: a follow-up under a parent, an empty response, a condition,
// an action that makes that condition true, and a terminal option that ends the dialog.
void registerProctor() {
    registerDefinition({
        .id = "testProctor",
        .portrait = characterPortrait("proctor.png"),
        .speakers = {{"olegAdds", crewPortrait("oleg.png")}},
        .opening = "Welcome back, captain.",
        .terminalOptions = {"leave"},
        .options = {
            {.name = "ask", .question = "What happened here?", .response = "A long story."},
            {.name = "olegAdds", .parent = "ask", .question = CONTINUE, .response = "Oleg: it was."},
            {.name = "quiet", .question = "Say nothing.", .response = ""},
            {.name = "flagged", .condition = [] { return bool(gameState.metUngiri); },
             .question = "About the Ungiri...", .response = "Yes?"},
            {.name = "learn", .action = [] { gameState.metUngiri = true; },
             .question = "Tell me of the Ungiri.", .response = "They are near."},
            {.name = "leave", .question = "Goodbye.", .response = "Fly safe."},
        }});
}

// The time is taken directly after the wait, before anything else can run, and the ending option
// is read only once the dialog is over.
engine::Task<> proctorEncounter() {
    events.push_back("start");
    co_await model::encounter::runDialog("testProctor");
    dialogEndedAt = engine::frameClock().now();
    events.push_back("after dialog: " + model::encounter::endingOption().value_or("-"));
}

class DialogScenario : public storytest::StoryScenario {
protected:
    void SetUp() override {
        StoryScenario::SetUp();
        events.clear();
        // Both variables outlive a single test, so values from the one before have to go.
        dialogEndedAt = 0;
        // Registered again for each test, so none depends on another having run first.
        registerProctor();
        model::encounter::registerScript("testProctorEncounter", proctorEncounter);
    }
};

TEST_F(DialogScenario, ShowsOpeningLinePortraitAndRootOptions) {
    model::encounter::getTriggeredEncounter("testProctorEncounter");
    // Triggering only queues the script; it takes its first step in this frame and brings up the
    // screen.
    step();
    EXPECT_EQ(frontController::currentScreen, "dialogScreen");
    EXPECT_EQ(gameState.dialog, "testProctor");
    EXPECT_EQ(npcLine(), "Welcome back, captain.");
    // Four of the six options: "olegAdds" waits for its parent to be chosen, and the condition of
    // "flagged" is still false.
    EXPECT_EQ(listedOptions(), (Names{"ask", "quiet", "learn", "leave"}));
    EXPECT_EQ(visibleRows(), 4);

    const auto portrait = dialogScreen::entry()->prop<engine::Prop>("portrait");
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->deck(), charactersGfxQuads);
    EXPECT_EQ(portrait->index(), frameIndex(charactersNames, "proctor.png"));
    const auto rect = portrait->worldRect();
    ASSERT_TRUE(rect);
    EXPECT_DOUBLE_EQ(rect->width(), 230);
    // Together with the next check this pins the portrait to the top left corner of the screen.
    EXPECT_DOUBLE_EQ(rect->xMin, -SCREEN_UNITS_X / 2.0);
    EXPECT_DOUBLE_EQ(rect->yMax, SCREEN_UNITS_Y / 2.0);
}

TEST_F(DialogScenario, ChoicesShowResponsesFollowUpsAndTheSpeakersPortrait) {
    model::encounter::getTriggeredEncounter("testProctorEncounter");
    step();
    pressOption("ask");
    EXPECT_EQ(npcLine(), "A long story.");
    // A chosen option with follow-ups lists those alone; the root options stay away until the
    // branch ends.
    EXPECT_EQ(listedOptions(), (Names{"olegAdds"}));
    EXPECT_EQ(visibleRows(), 1);

    pressOption("olegAdds");
    EXPECT_EQ(npcLine(), "Oleg: it was.");
    const auto portrait = dialogScreen::entry()->prop<engine::Prop>("portrait");
    // The speakers entry is keyed by the option's name, so the portrait changes for this response,
    // here even to another atlas.
    EXPECT_EQ(portrait->deck(), crewGfxQuads);
    EXPECT_EQ(portrait->index(), frameIndex(crewNames, "oleg.png"));
    // "olegAdds" has no follow-ups, so the root options return, without "ask", which has been
    // used.
    EXPECT_EQ(listedOptions(), (Names{"quiet", "learn", "leave"}));

    pressOption("quiet");
    EXPECT_EQ(npcLine(), "") << "an empty response clears the line";
}

TEST_F(DialogScenario, AnActionsFlagShowsFromTheListingAfterTheNextChoice) {
    model::encounter::getTriggeredEncounter("testProctorEncounter");
    step();
    pressOption("learn");
    EXPECT_TRUE(gameState.metUngiri);
    // The options are collected first and the action runs afterwards, so "flagged" is missing
    // although its condition is already true.
    EXPECT_EQ(listedOptions(), (Names{"ask", "quiet", "leave"})) << "listed before the action ran";
    // Any further choice would do; it only serves to have the options collected again.
    pressOption("quiet");
    EXPECT_EQ(listedOptions(), (Names{"ask", "flagged", "leave"}));
}

TEST_F(DialogScenario, PressMovedOffAndBackSelectsAndAReleaseElsewhereSelectsNothing) {
    model::encounter::getTriggeredEncounter("testProctorEncounter");
    step();
    // Both positions are read while the two options are listed, because the later moves go to
    // fixed window points.
    const auto ask = *optionCentre("ask");
    const auto quiet = *optionCentre("quiet");
    auto& input = engine::input();

    input.injectPointerMove(ask.x, ask.y);
    input.injectButton(true);
    step();
    // Each option has a second prop for its pressed look, stored under the option's name with
    // "Pressed" added.
    const auto pressed = dialogScreen::entry()->optionProps.at("askPressed");
    EXPECT_TRUE(pressed->isVisible());
    input.injectPointerMove(quiet.x, quiet.y);
    step();
    EXPECT_FALSE(pressed->isVisible()) << "the pressed look follows the pointer";
    input.injectButton(false);
    step();
    // The release landed on "quiet", which is a valid option, but the press began on "ask", so
    // neither is chosen.
    EXPECT_FALSE(dialogScreen::entry()->dialog->currentOption);
    EXPECT_TRUE(dialogScreen::entry()->optionProps.at("ask")->isVisible());

    input.injectPointerMove(ask.x, ask.y);
    input.injectButton(true);
    step();
    input.injectPointerMove(quiet.x, quiet.y);
    step();
    // The move back and the release arrive in the same frame. The release has to be judged at the
    // new position, or the choice would be lost.
    input.injectPointerMove(ask.x, ask.y);
    input.injectButton(false);
    step();
    EXPECT_EQ(dialogScreen::entry()->dialog->currentOption, "ask");
}

TEST_F(DialogScenario, StartDialogReturnsTwoSecondsAfterTheEndAndTheFade) {
    model::encounter::getTriggeredEncounter("testProctorEncounter");
    step();
    pressOption("leave");
    // Taken right after the choice, as the start of the measured interval.
    const double endedAt = engine::frameClock().now();
    EXPECT_EQ(npcLine(), "Fly safe.");
    EXPECT_TRUE(listedOptions().empty());
    EXPECT_EQ(visibleRows(), 0);

    // At 60 frames per second 110 steps are about 1.83 s, just short of the 2 s hold.
    step(110);
    EXPECT_EQ(events, (Names{"start"})) << "still holding the ended dialog";
    // About 22 more frames are expected: the rest of the hold, 120 - 110 = 10, plus 11 for the
    // fade. The limit of 200 only keeps a failing test from running on.
    ASSERT_TRUE(stepUntil([] { return events.size() == 2; }, 200));
    EXPECT_EQ(events[1], "after dialog: leave");
    // 2 s of hold, then a fade that is black on its 11th frame.
    EXPECT_NEAR(dialogEndedAt - endedAt, 2.0 + 11 * engine::FrameClock::kTestStep,
                2 * engine::FrameClock::kTestStep);
    EXPECT_EQ(frontController::currentScreen, "dialogScreen") << "the caller dispatches next";

    const auto layerProps = dialogScreen::entry()->layer()->props();
    ASSERT_FALSE(layerProps.empty());
    EXPECT_EQ(layerProps.back()->priority(), 10000) << "the fade lies over the dialog";
}

TEST_F(DialogScenario, DispatchingTheScreenAgainRestartsTheConversation) {
    model::encounter::getTriggeredEncounter("testProctorEncounter");
    step();
    pressOption("ask");
    // The used options belong to the running conversation, not to the registered definition, so
    // "ask" is listed again below.
    frontController::dispatch(frontController::DIALOG_SCREEN);
    EXPECT_EQ(npcLine(), "Welcome back, captain.");
    EXPECT_EQ(listedOptions(), (Names{"ask", "quiet", "learn", "leave"}));
}

// A script may ask for the ending option after another screen has come up, so the finished dialog
// has to outlive the screen's layer and props.
TEST_F(DialogScenario, TheEndedDialogStaysReadableOnOtherScreens) {
    model::encounter::getTriggeredEncounter("testProctorEncounter");
    step();
    pressOption("leave");
    frontController::dispatch(frontController::CUT_SCENE_SCREEN);
    ASSERT_TRUE(dialogScreen::entry()->dialog);
    EXPECT_EQ(dialogScreen::entry()->dialog->currentOption, "leave");
    EXPECT_FALSE(dialogScreen::entry()->layer()) << "destroy released the layer";
    // Only the new screen's layer is left to draw; a second one would mean that the dialog's layer
    // was still in the list.
    EXPECT_EQ(engine::renderList().layers().size(), 1u);
}

// Goes straight to the screen without an encounter, since only the layout of the rows is of
// interest.
TEST_F(DialogScenario, EightOptionsFillEightRows) {
    DialogDefinition many{.id = "testEight", .terminalOptions = {"o8"}};
    const auto numbered = [](std::string prefix, int i) { return prefix += std::to_string(i); };
    for (int i = 1; i <= 8; ++i)
        many.options.push_back({.name = numbered("o", i), .question = numbered("Option ", i)});
    registerDefinition(std::move(many));
    gameState.dialog = "testEight";
    frontController::dispatch(frontController::DIALOG_SCREEN);
    EXPECT_EQ(listedOptions().size(), 8u);
    // Rows are numbered from 1, and those beyond the eighth have to stay hidden.
    for (int row = 1; row <= DialogScreen::ROWS; ++row)
        EXPECT_EQ(dialogScreen::entry()->optionRows[row]->isVisible(), row <= 8) << "row " << row;
    // Window coordinates grow downwards, so the later row has the larger y.
    const auto last = *optionCentre("o8");
    const auto first = *optionCentre("o1");
    EXPECT_GT(last.y, first.y) << "rows run down the screen";
}

// A dialog whose option starts another encounter that runs a second dialog: the outer wait
// follows the new dialog and both waits end with its completion.
engine::Task<> secondDialogEncounter() {
    events.push_back("inner start");
    co_await model::encounter::runDialog("testSecond");
    events.push_back("inner done");
}

// Records the ending option, which shows whose end the outer wait has seen.
engine::Task<> firstDialogEncounter() {
    co_await model::encounter::runDialog("testFirst");
    events.push_back("outer done: " + model::encounter::endingOption().value_or("-"));
}

TEST_F(DialogScenario, AWaitFollowsADialogThatReplacesTheOneItWaitsOn) {
    // The only terminal option is never chosen, so this dialog cannot end by itself. If the outer
    // wait returns, it must have followed the second dialog.
    registerDefinition({
        .id = "testFirst",
        .terminalOptions = {"neverChosen"},
        .options = {{.name = "handOver",
                     .action = [] { model::encounter::getTriggeredEncounter("testSecondEncounter"); },
                     .question = "Over to someone else.", .response = "One moment."},
                    {.name = "neverChosen", .question = "Bye."}}});
    registerDefinition({.id = "testSecond",
                        .terminalOptions = {"done"},
                        .options = {{.name = "done", .question = "Done.", .response = "Bye."}}});
    model::encounter::registerScript("testFirstEncounter", firstDialogEncounter);
    model::encounter::registerScript("testSecondEncounter", secondDialogEncounter);

    model::encounter::getTriggeredEncounter("testFirstEncounter");
    step();
    // The release straight into the screen's input: the action has triggered the second
    // encounter, which takes its first step only at the next task pass.
    const auto handOver = *optionCentre("handOver");
    // Called directly because injected input would need a frame, and in that frame the second
    // encounter would already have replaced the line checked below.
    dialogScreen::entry()->pointerCallback(handOver.x, handOver.y);
    dialogScreen::entry()->clickCallback(true);
    dialogScreen::entry()->clickCallback(false);
    EXPECT_EQ(npcLine(), "One moment.");
    EXPECT_TRUE(events.empty());
    // Now the second script runs and puts its dialog in place of the first, while the first script
    // is still waiting.
    step();
    EXPECT_EQ(events, (Names{"inner start"}));
    EXPECT_EQ(gameState.dialog, "testSecond");
    EXPECT_EQ(listedOptions(), (Names{"done"}));

    pressOption("done");
    ASSERT_TRUE(stepUntil([] { return events.size() == 3; }, 300)) << ::testing::PrintToString(events);
    // Both waits end with the second dialog: the outer script resumes first and reads "done", an
    // option its own dialog does not have.
    EXPECT_EQ(events[1], "outer done: done");
    EXPECT_EQ(events[2], "inner done");
}

TEST_F(DialogScenario, UnknownDialogIdsAreLoggedAndEndTheWait) {
    // Created before the dispatch, because the lookup fails and is logged during that call.
    engine::LogCapture log;
    gameState.dialog = "noSuchDialog";
    frontController::dispatch(frontController::DIALOG_SCREEN);
    EXPECT_TRUE(log.contains("noSuchDialog"));
    // No conversation is left on the entry, so the listing has to cope with a null dialog and come
    // back empty.
    EXPECT_FALSE(dialogScreen::entry()->dialog);
    EXPECT_TRUE(listedOptions().empty());
    tapAnywhere();  // nothing to choose, nothing breaks
}

}  // namespace

namespace {

// The action runs in the middle of handling a choice, and the dispatch inside it tears the screen
// down. What remains of that handling must not build new options on the destroyed screen.
TEST_F(DialogScenario, AnActionThatChangesScreensLeavesTheDestroyedScreenAlone) {
    registerDefinition({
        .id = "testLeavesAtOnce",
        .terminalOptions = {"bye"},
        .options = {{.name = "away",
                     .action = [] { frontController::dispatch(frontController::CUT_SCENE_SCREEN); },
                     .question = "Away!", .response = "Gone."}}});
    gameState.dialog = "testLeavesAtOnce";
    frontController::dispatch(frontController::DIALOG_SCREEN);
    pressOption("away");
    EXPECT_EQ(frontController::currentScreen, "cutSceneScreen");
    // The choice itself is still recorded, because the conversation survives the screen change.
    EXPECT_EQ(dialogScreen::entry()->dialog->currentOption, "away");
    EXPECT_TRUE(dialogScreen::entry()->optionProps.empty());
    // Draws further frames, so that anything left over from the old screen would be touched here.
    step(2);
}

}  // namespace
