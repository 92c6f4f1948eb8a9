/*
 * Walks a dialog's states breadth first, so the path reported for a state is one of the shortest
 * to it. Found states sit in one growing vector, a queue holds the indexes still to expand, and a
 * map from text key to indexes keeps an equal state from being added twice. Dialogs are rebuilt
 * for each state on top of the global gameState, so the walk overwrites that while it runs. The
 * helpers below play a given list of choices on a dialog the caller holds.
 */
#include "dialogWalker.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "gameState.h"
#include "model/dialog.h"

namespace testing_support {
namespace {

struct State {
    std::optional<std::string> currentOption;
    std::set<std::string, std::less<>> chosen;
    GameState world;  // compared only when actions run
    std::size_t from;  // index of the state it was reached from (itself for the start)
    std::string via;   // the option chosen to reach it
};

// The set iterates in sorted order, so the same choices made in another order give the same key as
// long as the last one agrees: a then b, with a chosen before or after others, ends as "b|a,b,".
// The world is left out, so states that differ only there share a key.
std::string keyOf(const State& state) {
    std::string key = state.currentOption.value_or("") + "|";
    for (const std::string& name : state.chosen) key += name + ",";
    return key;
}

// Follows the back links to the start, the one state whose `from` is its own index, then reverses
// the collected names. The start itself gives an empty path.
DialogWalk::Path pathTo(const std::vector<State>& states, std::size_t index) {
    DialogWalk::Path path;
    while (states[index].from != index) {
        path.push_back(states[index].via);
        index = states[index].from;
    }
    std::ranges::reverse(path);
    return path;
}

std::string joined(const DialogWalk::Path& path) {
    if (path.empty()) return "(start)";
    std::string text;
    for (const std::string& step : path) text += (text.empty() ? "" : " > ") + step;
    return text;
}

}  // namespace

DialogWalk walkDialog(std::string_view dialogId, const WalkOptions& options) {
    DialogWalk walk;
    walk.dialogId = dialogId;
    walk.registered = model::dialog::dialogs.contains(dialogId);
    if (!walk.registered) return walk;

    const GameState callersWorld = gameState;
    std::vector<State> states{State{{}, {}, gameState, 0, {}}};
    std::map<std::string, std::vector<std::size_t>> seen{{keyOf(states[0]), {0}}};
    std::set<std::string> listedEver;
    std::deque<std::size_t> queue{0};

    // A dialog in the given state, as the screen would hold it.
    const auto dialogIn = [&](const State& state) {
        // The world has to be in place before the dialog is built and asked for its options, since
        // both may read gameState.
        gameState = state.world;
        auto dialog = model::dialog::build(dialogId);
        dialog->currentOption = state.currentOption;
        dialog->selectedOptions = state.chosen;
        return dialog;
    };

    while (!queue.empty()) {
        // Checked once per expanded state, so the vector can pass the limit by the options of one
        // turn before the walk stops.
        if (states.size() > options.stateLimit) {
            walk.truncated = true;
            break;
        }
        const std::size_t index = queue.front();
        queue.pop_front();
        auto dialog = dialogIn(states[index]);
        if (dialog->isDialogComplete()) {
            walk.reachedTerminals.insert(*dialog->currentOption);
            continue;
        }
        const auto listed = dialog->getOptions();
        if (listed.length() == 0) walk.deadEnds.push_back(pathTo(states, index));
        if (listed.length() > options.mostOptions)
            walk.crowded.push_back({pathTo(states, index), listed.length()});

        for (const model::dialog::DialogOptionView& option : listed) {
            listedEver.insert(option.name);
            // Each option gets a fresh dialog and world: selecting changes the dialog and an
            // action may write gameState, and neither may leak into the next option of the same
            // turn.
            auto chooser = dialogIn(states[index]);
            const auto chosen = chooser->selectOption(option.name);
            if (options.runActions && chosen && chosen->actionFunction) chosen->actionFunction();
            State next{chooser->currentOption, chooser->selectedOptions,
                       options.runActions ? gameState : states[index].world, index, option.name};
            // Without actions every state carries the starting world, so an equal key is enough to
            // call it known; with them one of the worlds under that key must be equal too.
            auto& sameKey = seen[keyOf(next)];
            const bool known = std::ranges::any_of(sameKey, [&](std::size_t other) {
                return !options.runActions || states[other].world == next.world;
            });
            if (known) continue;
            // The size before the push is the index the new state is about to get, so both lines
            // must stay ahead of the push_back.
            sameKey.push_back(states.size());
            queue.push_back(states.size());
            states.push_back(std::move(next));
        }
    }
    walk.statesVisited = states.size();

    // After a truncated walk the two lists built here can also name options that the walk had not
    // come to yet.
    auto dialog = dialogIn(states[0]);
    for (const std::string& terminal : dialog->terminalOptions)
        if (!walk.reachedTerminals.contains(terminal)) walk.unreachableTerminals.push_back(terminal);
    for (const model::dialog::DialogOption& option : dialog->optionsList.optionsArrayList)
        if (!listedEver.contains(option.name)) walk.neverListed.push_back(option.name);

    gameState = callersWorld;
    return walk;
}

std::string DialogWalk::describe() const {
    std::ostringstream out;
    out << "dialog " << dialogId << ":";
    if (!registered) out << " not registered";
    if (truncated) out << " walk stopped after " << statesVisited << " states;";
    for (const Path& path : deadEnds) out << "\n  lists nothing after " << joined(path);
    for (const Crowded& turn : crowded)
        out << "\n  lists " << turn.listed << " options after " << joined(turn.path);
    for (const std::string& name : unreachableTerminals) out << "\n  terminal never reached: " << name;
    for (const std::string& name : neverListed) out << "\n  option never listed: " << name;
    return out.str();
}

std::vector<std::string> listed(const model::dialog::Dialog& dialog) {
    std::vector<std::string> names;
    for (const auto& option : dialog.getOptions()) names.push_back(option.name);
    return names;
}

void choose(model::dialog::Dialog& dialog, const std::vector<std::string>& choices) {
    for (const std::string& choice : choices) {
        // Listed afresh for each choice because the previous one may have changed what is on
        // offer. A failed ASSERT leaves only this function, so the calling test goes on unless it
        // checks for the failure.
        const std::vector<std::string> now = listed(dialog);
        ASSERT_NE(std::find(now.begin(), now.end(), choice), now.end())
            << dialog.functionName << " does not list " << choice
            << "; listed: " << testing::PrintToString(now);
        const auto chosen = dialog.selectOption(choice);
        if (chosen->actionFunction) chosen->actionFunction();
    }
}

}  // namespace testing_support
