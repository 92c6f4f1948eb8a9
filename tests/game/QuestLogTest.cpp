// The quest log's list and text for every combination of started and complete quests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameState.h"
#include "logScreen/logScreen.h"
#include "model/quests.h"

namespace {

// The cases below fill this by position, so the field order matters: both flags of the beginning,
// then both of the repairs.
struct QuestState {
    bool beginningStarted, beginningComplete, repairsStarted, repairsComplete;
};

// Starts from newGameState() so that flags of the previous case do not carry over. An incomplete
// beginning keeps the flag as the reset left it, while incomplete repairs are set to false
// explicitly.
void apply(const QuestState& state) {
    newGameState();
    gameState.quests.theBeginning.started = state.beginningStarted;
    if (state.beginningComplete) gameState.quests.theBeginning.complete = true;
    gameState.quests.repairs.started = state.repairsStarted;
    gameState.quests.repairs.complete = state.repairsComplete;
}

// The two log texts of a quest: before and after its `complete` flag is set.
struct LogTexts {
    std::string before, after;
};

// Pass a quest's constructor together with that same quest's flag. The quest is built anew after
// each change of the flag, so the text is current whether it is chosen at construction or in
// getLogEntry().
LogTexts textsOf(model::quests::Quest (*constructor)(), Flag& complete) {
    // A copy of the whole Flag also remembers an unset state, which a bool could not put back at
    // the end.
    const Flag saved = complete;
    complete.unset();
    LogTexts texts{constructor().getLogEntry(), {}};
    complete = true;
    texts.after = constructor().getLogEntry();
    complete = saved;
    return texts;
}

TEST(QuestLogList, ListsTheStartedQuestsInLogOrderAndShowsTheFirstOnesText) {
    newGameState();
    const LogTexts beginning = textsOf(model::quests::theBeginning, gameState.quests.theBeginning.complete);
    const LogTexts repairs = textsOf(model::quests::repairs, gameState.quests.repairs.complete);
    // If a quest's two texts were equal, the cases below could not tell a complete quest from an
    // incomplete one.
    ASSERT_NE(beginning.before, beginning.after);
    ASSERT_NE(repairs.before, repairs.after);

    struct Case {
        QuestState state;
        std::vector<std::string> names;
        std::string text;
    };
    // A quest that is complete but not started is not listed. With both started the repairs come
    // first, so {true, true, true, false} shows the repairs' unfinished text although the
    // beginning is complete.
    const std::vector<Case> cases = {
        {{false, false, false, false}, {}, ""},
        {{false, true, false, true}, {}, ""},
        {{true, false, false, false}, {"The Beginning"}, beginning.before},
        {{true, true, false, false}, {"The Beginning"}, beginning.after},
        {{true, true, false, true}, {"The Beginning"}, beginning.after},
        {{false, false, true, false}, {"The Ship Needs Repairs"}, repairs.before},
        {{false, false, true, true}, {"The Ship Needs Repairs"}, repairs.after},
        {{true, false, true, false}, {"The Ship Needs Repairs", "The Beginning"}, repairs.before},
        {{true, true, true, false}, {"The Ship Needs Repairs", "The Beginning"}, repairs.before},
        {{true, false, true, true}, {"The Ship Needs Repairs", "The Beginning"}, repairs.after},
        {{true, true, true, true}, {"The Ship Needs Repairs", "The Beginning"}, repairs.after},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "started " << c.state.beginningStarted << c.state.repairsStarted
                                        << ", complete " << c.state.beginningComplete
                                        << c.state.repairsComplete);
        apply(c.state);
        std::vector<std::string> names;
        // Stays empty when no quest is started, and logText() has to answer that with an empty
        // text.
        std::optional<std::string> first;
        for (const auto& quest : logScreen::startedQuests()) {
            names.push_back(quest.name);
            if (!first) first = quest.functionName;
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(logScreen::logText(first), c.text);
    }
}

TEST(QuestLogList, EachQuestsTextFollowsItsOwnCompleteFlag) {
    apply({true, true, true, false});
    const std::string beginningAfter = logScreen::logText("theBeginning");
    const std::string repairsBefore = logScreen::logText("repairs");
    // An entry opens with the quest's title and a blank line.
    EXPECT_TRUE(beginningAfter.starts_with("The Beginning\n\n"));
    EXPECT_TRUE(repairsBefore.starts_with("The Ship Needs Repairs\n\n"));

    // Both flags are flipped in opposite directions without a reset between. Each text has to
    // change, so one remembered from the earlier calls would fail here.
    gameState.quests.theBeginning.complete = false;
    gameState.quests.repairs.complete = true;
    EXPECT_NE(logScreen::logText("theBeginning"), beginningAfter);
    EXPECT_NE(logScreen::logText("repairs"), repairsBefore);
}

}  // namespace
