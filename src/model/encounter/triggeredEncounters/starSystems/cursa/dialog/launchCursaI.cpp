// The probe finds a man, a goat and a weapons workshop.
#include "model/encounter/triggeredEncounters/starSystems/cursa/dialog/cursaDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// Leaves the hail to the player: the one option, bye, ends the talk, and the script launchCursaI
// then records the launch and returns to the planet screen, from where Clarence can be hailed.
void registerLaunchCursaI() {
    registerDefinition({
        .id = "launchCursaI",
        .portrait = crewPortrait("charlie.png"),
        .opening = "The probe is down. Look at this, Captain: a human, with a goat, in some kind "
                   "of workshop. Those are weapons on his benches, half built.\n\n"
                   "We can hail him, if you like.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "bye", .question = "Good work, Charlie.", .response = "Any time, Captain."},
        }});
}

}  // namespace model::dialog
