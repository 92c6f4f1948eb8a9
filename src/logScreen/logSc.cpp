// The quest log's input: the banner routing, the quest list, and the drags of the list and of
// the log text. Drags take the pointer's vertical movement in window pixels one for one as world
// units, so an upward drag moves the text up.
#include <algorithm>

#include "engine/Layer.h"
#include "engine/TextBox.h"
#include "frontController.h"
#include "logScreen/logScreen.h"

namespace {

constexpr double kListDragMaxX = -80;
constexpr double kListDragMaxY = 250;

// Moves `box` up by `rise`, its scroll offset held within 0 and `maxOffset`.
void scroll(engine::TextBox& box, double rise, double maxOffset) {
    box.setLoc(box.loc().x, std::clamp(box.loc().y + rise, 0.0, maxOffset));
}

}  // namespace

void LogScreen::pointerCallback(double x, double y) {
    const double rise = pointerY - y;
    if (scrollingLogEntry) {
        if (const auto box = logEntry()) scroll(*box, rise, logEntryMaxY);
    }
    if (scrollingLogList) {
        for (const auto& box : logListProps) scroll(*box, rise, questsMaxY);
    }
    Screen::pointerCallback(x, y);
}

void LogScreen::clickCallback(bool down) {
    if (!down) {
        scrollingLogEntry = false;
        scrollingLogList = false;
    }

    if (auto* banner = buttonList("bannerButtonList")) {
        if (const auto layer = banner->layer()) {
            const engine::Vec2 point = layer->windowToWorld(pointerX, pointerY);
            if (banner->click(point.x, point.y, down) == "back") {
                frontController::dispatch(frontController::OPTIONS_SCREEN);
                return;
            }
        }
    }

    auto* quests = buttonList("screenButtonList");
    const auto layer = quests ? quests->layer() : nullptr;
    if (!layer) return;
    const engine::Vec2 point = layer->windowToWorld(pointerX, pointerY);
    if (const auto questId = quests->click(point.x, point.y, down)) viewQuest(*questId);

    if (!down) return;
    if (const auto box = logEntry(); box && box->contains(point.x, point.y)) scrollingLogEntry = true;
    if (point.x < kListDragMaxX && point.y < kListDragMaxY) scrollingLogList = true;
}
