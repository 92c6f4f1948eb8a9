#pragma once
// The conversation at Pollux IV with a trader of the Ungiri, the planet-eating merchants who can
// move worlds, for a price.

namespace model::dialog {

// Registers ungiriFirstMeeting.
void registerUngiriFirstMeeting();

}  // namespace model::dialog
