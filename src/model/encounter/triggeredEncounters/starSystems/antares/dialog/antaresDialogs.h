#pragma once
// The conversations of Antares: Frank's warning before the colony is hailed (frankWarns), and
// the Magistrate's audience, promise of help and farewell (meetMagistrate,
// magistrateAfterAskingForHelp, magistrateLeaving).

namespace model::dialog {

// Registers frankWarns, meetMagistrate, magistrateAfterAskingForHelp and magistrateLeaving.
void registerAntaresDialogs();

}  // namespace model::dialog
