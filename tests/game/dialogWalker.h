#pragma once
// Explores every state a registered dialog can reach from the present gameState and reports
// what a player would meet as a fault: a turn that lists nothing before the dialog is complete,
// a turn that lists more options than the dialog screen can show well, terminal options that no
// path reaches and options that are never listed.
//
//   const DialogWalk walk = walkDialog("proctorTheBeginning");
//   EXPECT_TRUE(walk.ok()) << walk.describe();
//
// A state is what the rule reads: the option chosen last and the set of options chosen. With
// `runActions` the walk also runs each chosen option's action (it may write gameState, so the
// state then includes gameState too); the caller's gameState is restored afterwards.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace model::dialog {
class Dialog;
}

namespace testing_support {

struct WalkOptions {
    bool runActions = false;
    std::size_t mostOptions = 8;       // more listed at once is reported
    std::size_t stateLimit = 200000;   // a walk stops (and says so) after this many states
};

struct DialogWalk {
    using Path = std::vector<std::string>;  // the options chosen, in order
    struct Crowded {
        Path path;
        std::size_t listed;
    };

    std::string dialogId;
    bool registered = false;
    bool truncated = false;
    std::size_t statesVisited = 0;
    std::vector<Path> deadEnds;                  // nothing listed, dialog not complete
    std::vector<Crowded> crowded;                // more than mostOptions listed
    std::vector<std::string> unreachableTerminals;
    std::vector<std::string> neverListed;        // options no reachable state lists
    std::set<std::string> reachedTerminals;

    bool ok() const {
        return registered && !truncated && deadEnds.empty() && crowded.empty() &&
               unreachableTerminals.empty() && neverListed.empty();
    }
    std::string describe() const;
};

DialogWalk walkDialog(std::string_view dialogId, const WalkOptions& options = {});

// The names a dialog lists now, in order.
std::vector<std::string> listed(const model::dialog::Dialog& dialog);

// Chooses each option in turn as the dialog screen does, running its action after the choice;
// fails the test when one of them is not listed at its turn.
void choose(model::dialog::Dialog& dialog, const std::vector<std::string>& choices);

}  // namespace testing_support
