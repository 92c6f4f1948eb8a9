// The scan finds the colony empty; the crew decide to land and look.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// Stores the dialog that joins two cut scenes: its opening reports what scanArtemis has just
// shown, and its terminal option, land, gives the order that artemisDeserted then plays out. The
// options form one chain, bad to bad2 to land, so the captain hears both crew members before
// landing.
void registerNoOneLeftAtArtemis2() {
    // Oleg and Clarence each have a speakers row; land has none, so Charlie, who spoke the
    // opening, answers it too.
    registerDefinition({
        .id = "noOneLeftAtArtemis2",
        .portrait = crewPortrait("charlie.png"),
        .speakers = {{"bad", crewPortrait("oleg.png")},
                     {"bad2", crewPortrait("clarenceWithoutGoat.png")}},
        .opening = "Captain... the colony is empty. The scanners can't find a single person "
                   "down there.",
        .terminalOptions = {"land"},
        .options = {
            {.name = "bad", .question = CONTINUE,
             .response = "That can't be right. Thousands of people don't simply vanish. The "
                         "scanners must be faulty."},
            {.name = "bad2", .parent = "bad", .question = CONTINUE,
             .response = "I rebuilt those scanners with my own hands, Oleg. They work. If they "
                         "say nobody is there, then nobody is."},
            {.name = "land", .parent = "bad2", .question = "Take us down. I want to see for myself.",
             .response = "Aye, Captain. Taking us down to the colony."},
        }});
}

}  // namespace model::dialog
