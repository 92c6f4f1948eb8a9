// The quest log on screen: rows, log text, both drags with their limits, selecting a quest and
// Back, driven through the installed input callbacks.
#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/TextBox.h"
#include "frontController.h"
#include "gameState.h"
#include "logScreen/logScreen.h"
#include "model/quests.h"
#include "screens.h"
#include "support/GameHarness.h"

namespace {

// Opens the quest log in a fully started game and plays it as a user would, with presses, moves
// and releases at window positions. Each test goes through show(), which resets the game state,
// marks the chosen quests as started and switches to the log, so the rows follow from those two
// flags. Points are given in the coordinates of the screen layer and converted by windowOf()
// before they are sent. Results are read back from the screen object: its named text boxes, its
// two scrolling flags and the position of the log text.
class QuestLogScenario : public ::testing::Test {
protected:
    // The game's own start shows the start screen first; the log opens from there.
    void SetUp() override {
        ASSERT_TRUE(game.stepUntil([&] { return game.log().contains("screen startScreen"); }, 60));
    }

    // Shows the log with the given quests started.
    LogScreen& show(bool beginningStarted, bool repairsStarted) {
        // The reset must come before the flags, which it would otherwise overwrite, and the flags
        // before the dispatch, because the screen builds its rows from them. A test may call
        // show() again and must then use the newly returned reference.
        newGameState();
        gameState.quests.theBeginning.started = beginningStarted;
        gameState.quests.repairs.started = repairsStarted;
        frontController::dispatch(frontController::LOG_SCREEN);
        game.step();
        auto* screen = screens::findAs<LogScreen>(frontController::LOG_SCREEN);
        // EXPECT is used here because the ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_EQ(game.currentScreenName(), frontController::LOG_SCREEN);
        return *screen;
    }

    engine::Vec2 windowOf(const LogScreen& screen, double x, double y) const {
        return screen.layers.at("screenLayer")->worldToWindow(x, y);
    }

    // Gives a pointer that tests false when the screen has no box of that name, which is how the
    // tests check that a quest is not listed.
    std::shared_ptr<engine::TextBox> box(const LogScreen& screen, const std::string& name) const {
        return screen.prop<engine::TextBox>(name);
    }

    // The test framework builds a new fixture for each test, so no test sees the game of another.
    harness::Game game;
};

// Repairs comes first although the beginning is also started: the rows are 50 units apart, at 230
// and 180. Each quest adds two props to the list, the plain name and its pressed look, hence 4 for
// two quests.
TEST_F(QuestLogScenario, RowsFollowTheLogOrderAndTheFirstQuestsTextShows) {
    LogScreen& screen = show(true, true);
    ASSERT_TRUE(box(screen, "repairs") && box(screen, "theBeginning"));
    EXPECT_EQ(box(screen, "repairs")->rect().centre().y, 230);
    EXPECT_EQ(box(screen, "theBeginning")->rect().centre().y, 180);
    EXPECT_EQ(box(screen, "repairs")->string(), "The Ship Needs Repairs");
    EXPECT_FALSE(box(screen, "repairsPressed")->isVisible());
    EXPECT_EQ(screen.logListProps.length(), 4u);
    EXPECT_EQ(screen.firstQuestToView, "repairs");
    EXPECT_EQ(screen.logEntry()->string(), model::quests::repairs().getLogEntry());
    EXPECT_EQ(screen.logEntry()->rect().yMax, 230);

    // With repairs not started, the beginning moves up from 180 to the first row at 230, and its
    // text becomes the one shown.
    LogScreen& only = show(true, false);
    EXPECT_EQ(box(only, "theBeginning")->rect().centre().y, 230);
    EXPECT_FALSE(box(only, "repairs"));
    EXPECT_EQ(only.logEntry()->string(), model::quests::theBeginning().getLogEntry());
}

TEST_F(QuestLogScenario, WithNoQuestStartedTheListAndTheTextAreEmpty) {
    LogScreen& screen = show(false, false);
    EXPECT_EQ(screen.logListProps.length(), 0u);
    EXPECT_FALSE(screen.firstQuestToView);
    // The text box exists even without a quest, holding an empty string, so code that moves or
    // fills it needs no special case.
    ASSERT_TRUE(screen.logEntry());
    EXPECT_EQ(screen.logEntry()->string(), "");
    ASSERT_TRUE(game.tap("back"));
    EXPECT_EQ(game.currentScreenName(), frontController::OPTIONS_SCREEN);
}

TEST_F(QuestLogScenario, TheLogTextDragsBetweenItsTopAndTenThousand) {
    LogScreen& screen = show(true, true);
    const engine::Vec2 start = windowOf(screen, 220, 100);
    game.pressAt(start.x, start.y);
    EXPECT_TRUE(screen.scrollingLogEntry);
    EXPECT_FALSE(screen.scrollingLogList);
    game.moveTo(start.x, start.y - 120);
    EXPECT_EQ(screen.logEntry()->loc().y, 120);  // one unit per window pixel, upwards
    // A move far past either end is cut to the limit: 20000 pixels up stops at logEntryMaxY, and
    // 20000 down from the start stops at 0.
    game.moveTo(start.x, start.y - 20000);
    EXPECT_EQ(screen.logEntry()->loc().y, LogScreen::logEntryMaxY);
    game.moveTo(start.x, start.y + 20000);
    EXPECT_EQ(screen.logEntry()->loc().y, 0);
    game.releaseAt(start.x, start.y + 20000);
    EXPECT_FALSE(screen.scrollingLogEntry);
    game.moveTo(start.x, start.y - 50);
    EXPECT_EQ(screen.logEntry()->loc().y, 0);  // no drag after the release
}

TEST_F(QuestLogScenario, SelectingAQuestShowsItsTextFromTheTop) {
    LogScreen& screen = show(true, true);
    const engine::Vec2 text = windowOf(screen, 220, 100);
    // Scrolls the text to 300 first, since a reset to 0 could not be seen on text that had never
    // moved.
    game.pressAt(text.x, text.y);
    game.moveTo(text.x, text.y - 300);
    game.releaseAt(text.x, text.y - 300);
    ASSERT_EQ(screen.logEntry()->loc().y, 300);

    ASSERT_TRUE(game.tap("theBeginning"));
    EXPECT_EQ(screen.logEntry()->string(), model::quests::theBeginning().getLogEntry());
    EXPECT_EQ(screen.logEntry()->loc().y, 0);

    game.pressAt(text.x, text.y);
    game.moveTo(text.x, text.y - 300);
    game.releaseAt(text.x, text.y - 300);
    ASSERT_TRUE(game.tap("theBeginning"));  // the quest already shown
    EXPECT_EQ(screen.logEntry()->loc().y, 0);
}

TEST_F(QuestLogScenario, APressOnANameDragsTheListAndReleasingOnTheNameSelectsIt) {
    LogScreen& screen = show(true, true);
    const auto target = game.findButton("theBeginning");
    ASSERT_TRUE(target);
    game.pressAt(target->window.x, target->window.y);
    EXPECT_TRUE(screen.scrollingLogList);
    EXPECT_TRUE(box(screen, "theBeginningPressed")->isVisible());
    // The whole list follows the pointer, pressed looks included, so 20 pixels up moves each prop
    // by 20 and the name stays under the finger. That is why the release still selects it.
    game.moveTo(target->window.x, target->window.y - 20);
    for (const auto& listed : screen.logListProps) EXPECT_EQ(listed->loc().y, 20);
    game.releaseAt(target->window.x, target->window.y - 20);  // still on the moved name
    EXPECT_EQ(screen.logEntry()->string(), model::quests::theBeginning().getLogEntry());

    game.pressAt(target->window.x, target->window.y);
    // The second drag checks both ends of the list's range: far up stops at questsMaxY, far down
    // at 0.
    game.moveTo(target->window.x, target->window.y - 5000);
    for (const auto& listed : screen.logListProps) EXPECT_EQ(listed->loc().y, LogScreen::questsMaxY);
    game.moveTo(target->window.x, target->window.y + 5000);
    for (const auto& listed : screen.logListProps) EXPECT_EQ(listed->loc().y, 0);
    game.releaseAt(target->window.x, target->window.y + 5000);
}

TEST_F(QuestLogScenario, APressBetweenTheDividerAndTheTextStartsNoDrag) {
    LogScreen& screen = show(true, true);
    // The text is dragged from x 220 and the list from its names on the left; x -70 lies between
    // the two areas and belongs to neither.
    const engine::Vec2 gap = windowOf(screen, -70, 100);
    game.pressAt(gap.x, gap.y);
    EXPECT_FALSE(screen.scrollingLogEntry);
    EXPECT_FALSE(screen.scrollingLogList);
    const engine::Vec2 lowList = windowOf(screen, -300, 260);  // above the list's drag area
    game.pressAt(lowList.x, lowList.y);
    EXPECT_FALSE(screen.scrollingLogList);
}

TEST_F(QuestLogScenario, BackReturnsToTheMenu) {
    show(true, true);
    ASSERT_TRUE(game.tap("back"));
    EXPECT_EQ(game.currentScreenName(), frontController::OPTIONS_SCREEN);
    EXPECT_TRUE(game.playedSound("click"));
}

}  // namespace
