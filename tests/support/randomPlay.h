#pragma once
// Random play: a seeded player that boots nothing itself but drives a booted harness::Game with
// random presses, releases, drags and taps (on the current screen's buttons, anywhere, and at the
// window's edges; with and without a move before the press; double presses; presses while a fade
// or a zoom runs), and watches for faults: a task that failed (its log line), and a soft-lock
// (no screen shown and no change of the game state for a long stretch of presses outside a
// battle). A crash or a sanitizer report ends the process on its own.
#include <map>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Random.h"
#include "saveUtil.h"
#include "screenUtil.h"
#include "support/GameHarness.h"

namespace randomPlay {

struct Report {
    int actions = 0;
    double gameSeconds = 0;
    std::map<std::string, int> screens;  // screens shown, with how often
    std::vector<std::string> faults;
};

// Presses without a screen shown or a change of the game state, outside a battle, that count as
// a soft-lock; and the game time they must span at least (cut scenes and dialogs run on their own).
inline constexpr int SOFT_LOCK_ACTIONS = 400;
inline constexpr double SOFT_LOCK_SECONDS = 120;

class Player {
public:
    Player(harness::Game& game, std::uint64_t seed) : game_(game) { random_.seed(seed); }

    // Plays `actions` random actions; faults found are in the report.
    Report play(int actions) {
        Report report;
        const int width = game_.app().width(), height = game_.app().height();
        std::size_t logSeen = 0, shown = 0;
        std::size_t shownAtLastChange = 0;
        std::string stateAtLastChange = saveUtil::serializeGameState(gameState);
        int quietActions = 0;
        double quietSeconds = 0;
        for (int n = 0; n < actions; ++n) {
            const int frames = act(width, height);
            report.gameSeconds += frames / 60.0;
            ++report.actions;

            const auto& lines = game_.log().lines();
            for (; logSeen < lines.size(); ++logSeen) {
                const std::string& line = lines[logSeen];
                if (line.rfind("screen ", 0) == 0) {
                    ++report.screens[line.substr(7)];
                    ++shown;
                }
                if (line.rfind("task ", 0) == 0 && line.find(" failed") != std::string::npos)
                    report.faults.push_back(line);
            }

            const std::string state = saveUtil::serializeGameState(gameState);
            const bool inBattle = game_.currentScreenName() == "battleScreen";
            if (shown != shownAtLastChange || state != stateAtLastChange || inBattle) {
                shownAtLastChange = shown;
                stateAtLastChange = state;
                quietActions = 0;
                quietSeconds = 0;
            } else {
                ++quietActions;
                quietSeconds += frames / 60.0;
                if (quietActions >= SOFT_LOCK_ACTIONS && quietSeconds >= SOFT_LOCK_SECONDS) {
                    report.faults.push_back("soft-lock on " + game_.currentScreenName());
                    return report;
                }
            }
            if (!report.faults.empty()) return report;
        }
        return report;
    }

private:
    int pick(int low, int high) { return int(random_.intInRange(low, high)); }

    // A point to press: a button of the current screen (most often), anywhere, or an edge.
    engine::Vec2 target(int width, int height) {
        const int kind = pick(0, 9);
        if (kind < 6) {
            std::vector<engine::Vec2> buttons;
            if (Screen* screen = game_.currentScreen()) {
                for (const auto& [name, list] : screen->lists()) {
                    const auto layer = list->layer();
                    if (!layer) continue;
                    std::vector<std::shared_ptr<engine::Drawable>> areas;
                    if (auto* buttonList = dynamic_cast<screenUtil::ButtonList*>(list.get()))
                        for (const auto& button : buttonList->buttons) areas.push_back(button.prop);
                    if (auto* props = dynamic_cast<screenUtil::ClickablePropList*>(list.get()))
                        for (const auto& prop : props->clickableProps) areas.push_back(prop.prop);
                    for (const auto& area : areas) {
                        if (!area) continue;
                        const engine::Vec2 world = harness::hitCentre(*area);
                        buttons.push_back(layer->worldToWindow(world.x, world.y));
                    }
                }
            }
            if (!buttons.empty()) return buttons[std::size_t(pick(0, int(buttons.size()) - 1))];
        }
        if (kind < 8) return {double(pick(0, width - 1)), double(pick(0, height - 1))};
        const double x = pick(0, 1) ? width - 1 : 0, y = pick(0, 1) ? height - 1 : 0;
        return pick(0, 1) ? engine::Vec2{x, double(pick(0, height - 1))}
                          : engine::Vec2{double(pick(0, width - 1)), y};
    }

    void move(engine::Vec2 at) { engine::input().injectPointerMove(at.x, at.y); }
    void button(bool down) { engine::input().injectButton(down); }

    // One action, then a random wait; gives the frames stepped.
    int act(int width, int height) {
        const engine::Vec2 at = target(width, height);
        int frames = 0;
        auto step = [&](int count) {
            game_.step(count);
            frames += count;
        };
        switch (pick(0, 6)) {
        case 0:  // a tap
        case 1:
            move(at);
            button(true);
            step(1);
            button(false);
            step(1);
            break;
        case 2:  // a press and a release without a move before them
            button(true);
            step(pick(0, 1));
            button(false);
            step(1);
            break;
        case 3:  // a double press
            move(at);
            button(true);
            button(true);
            step(1);
            button(false);
            button(false);
            step(1);
            break;
        case 4: {  // a drag, over several frames
            move(at);
            button(true);
            step(1);
            const engine::Vec2 to = target(width, height);
            const int moves = pick(1, 12);
            for (int i = 1; i <= moves; ++i) {
                move({at.x + (to.x - at.x) * i / moves, at.y + (to.y - at.y) * i / moves});
                step(1);
            }
            button(false);
            step(1);
            break;
        }
        case 5:  // a lone press or release
            move(at);
            button(pick(0, 1) == 0);
            step(1);
            break;
        default:  // a move only
            move(at);
            step(1);
            break;
        }
        step(pick(0, 3) == 0 ? pick(20, 240) : pick(0, 12));  // sometimes long enough for a fade
        return frames;
    }

    harness::Game& game_;
    engine::Random random_;
};

}  // namespace randomPlay
