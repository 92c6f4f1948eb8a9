#pragma once
// The quest log: the started quests listed on the left, the log text of one of them on the
// right, both drag-scrolled; Back returns to the menu. Built afresh from gameState by every
// display; writes nothing to it.
#include <memory>
#include <optional>
#include <string>

#include "collections.h"
#include "model/quests.h"
#include "screens.h"

namespace engine {
class TextBox;
}

struct LogScreen : Screen {
    // The centre y of the first quest name, and the greatest scroll offset of the list.
    static constexpr double questsStartY = 230;
    static constexpr double questsMaxY = 800;
    // The centre y of the 20000-tall log text box (its top is level with the first quest name),
    // and the greatest scroll offset of the text.
    static constexpr double logEntryMinY = -9770;
    static constexpr double logEntryMaxY = 10000;

    LogScreen();

    bool scrollingLogEntry = false;
    bool scrollingLogList = false;
    // Every text box of the quest list, normal and pressed copies, in the order made.
    util::ArrayList<std::shared_ptr<engine::TextBox>> logListProps;
    // The first quest listed; unset when no quest has been started.
    std::optional<std::string> firstQuestToView;

    void display() override;
    void destroy() override;
    // Input (logSc.cpp): the banner routing with the two drags.
    void pointerCallback(double x, double y) override;
    void clickCallback(bool down) override;

    // The log text's box while the screen is displayed, else null.
    std::shared_ptr<engine::TextBox> logEntry() const;
    // Shows the log text of `questId` from its top.
    void viewQuest(const std::string& questId);
};

namespace logScreen {

// The quests whose `started` flag is set, in the order of allQuests.
util::ArrayList<model::quests::Quest> startedQuests();

// The log text of a quest, read from the current gameState; empty for no quest.
std::string logText(const std::optional<std::string>& questId);

// The module load: puts the quest log in `screens`.
void load();

}  // namespace logScreen

