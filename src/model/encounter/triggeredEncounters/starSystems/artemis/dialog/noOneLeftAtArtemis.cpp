// The colony does not answer.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// Stores the first of the four dialogs in endOfTheAct, with one option that is also the terminal
// one; its order to scan leads into the scanArtemis cut scene that plays next.
void registerNoOneLeftAtArtemis() {
    registerDefinition({
        .id = "noOneLeftAtArtemis",
        .portrait = crewPortrait("charlie.png"),
        .opening = "No answer from the colony, Captain. I've tried every channel we have. "
                   "Nothing.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "bye", .question = "Scan the colony.", .response = "Scanning now."},
        }});
}

}  // namespace model::dialog
