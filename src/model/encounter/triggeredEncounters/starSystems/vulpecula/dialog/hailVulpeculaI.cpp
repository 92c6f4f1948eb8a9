/*
 * Registers the dialog that takes the place of an answer from Vulpecula I: Charlie speaks, and the
 * script then goes to the planet screen.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/vulpecula/dialog/vulpeculaDialogs.h"

namespace model::dialog {

// Vulpecula I hears every hail and answers none.
void registerHailVulpeculaI() {
    // The one row has no condition and no action, so a hail leaves nothing behind and the next one
    // starts from the same table.
    registerDefinition({
        .id = "hailVulpeculaI",
        .portrait = crewPortrait("charlie.png"),
        .opening = "They're receiving us, Captain. Every hail we send gets logged, filed and "
                   "politely ignored.\n\n"
                   "Whoever lives down there has no intention of answering. If we sit here "
                   "waiting, we're just burning time we don't have.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "bye", .question = "Thanks, Charlie. Let's move on.",
             .response = "Aye. Closing the channel."},
        }});
}

}  // namespace model::dialog
