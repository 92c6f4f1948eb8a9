#pragma once
// The conversations of the travel encounters: the crew's warnings and turn-backs, the first
// pirates, the pirate destroyer and the three random encounters' hails.

namespace model::dialog {

// Registers the thirteen travel dialogs.
void registerTravelDialogs();

}  // namespace model::dialog
