/*
 * Registers Charlie's report, which the Syrma III script runs after the cut scene
 * charlieTalksToJarvis and before it reveals castor.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/syrma/dialog/syrmaDialogs.h"

namespace model::dialog {

// Twenty minutes alone with Charlie, and Jarvis remembered a real system.
void registerCharlieHasJarvisCoordinates() {
    // The text says the system is already in the star map, but the dialog changes no state: the
    // script calls reveal only after this conversation has ended.
    registerDefinition({
        .id = "charlieHasJarvisCoordinates",
        .portrait = crewPortrait("charlie.png"),
        .opening = "Our ambassador and I had a little talk. He was very cooperative in the "
                   "end.\n\n"
                   "He gave me the coordinates of one system: Castor. His people's charts show "
                   "no human colony there, but it's a real place, not a beach. I've loaded it "
                   "into the star map.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "bye", .question = "Thank you, Charlie. I won't ask how.",
             .response = "Best not to. He'll be fine once he stops sulking."},
        }});
}

}  // namespace model::dialog
