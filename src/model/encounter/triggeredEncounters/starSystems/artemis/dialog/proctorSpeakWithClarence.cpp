// The Proctor hears of Clarence and sends the captain to ask him what the repairs will need.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// Stores a chain of three options, haveClarence to clarenceCanHelp to bye, in which the Proctor
// gives each response, so no speakers rows are needed. Neither this dialog nor askClarence sets a
// flag; a captain who hails again before gotLocations is true hears the same conversation from the
// start.
void registerProctorSpeakWithClarence() {
    registerDefinition({
        .id = "proctorSpeakWithClarence",
        .portrait = characterPortrait("proctor.png"),
        .opening = "Captain.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "haveClarence", .question = "We found a human at Cursa. An engineer.",
             .response = "A human engineer? Out there, on a scrap world? Remarkable.\n\n"
                         "Tell me, could he repair the ship?"},
            {.name = "clarenceCanHelp", .parent = "haveClarence",
             .question = "I believe he can, yes.",
             .response = "Then he shall have whatever the colony can give him. Talk with him, "
                         "Captain. Find out what he needs for the work, and ask him whether he "
                         "knows where we might find a star map."},
            {.name = "bye", .parent = "clarenceCanHelp",
             .question = "I'll speak with him and report back.",
             .response = "Good. Until then, Captain."},
        }});
}

}  // namespace model::dialog
