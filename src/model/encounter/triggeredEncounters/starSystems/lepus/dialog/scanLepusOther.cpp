#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/lepus/dialog/lepusDialogs.h"

namespace model::dialog {

// A daughter of Lepus that never woke: all minerals and no mind.
void registerScanLepusOther() {
    registerDefinition({
        .id = "scanLepusOther",
        .portrait = crewPortrait("charlie.png"),
        .opening = "This one's packed with minerals too, Captain, and there's no sign of life "
                   "in it. Just the kind of planet the Ungiri would love to get their teeth "
                   "into.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "bye", .question = "Thanks, Charlie. Good to know.",
             .response = "Any time, Captain."},
        }});
}

}  // namespace model::dialog
