#pragma once
// The conversation of Pollux, in the module named after it: a trader of the Ungiri, the
// planet-eating merchants who can move worlds, for a price.

namespace model::dialog {

void registerUngiriFirstMeeting();

inline void registerPolluxDialogs() {
    registerUngiriFirstMeeting();
}

}  // namespace model::dialog
