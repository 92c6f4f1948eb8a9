/*
 * Defines the scan dialog that scanLepusI runs first, before it changes the music and goes on to
 * lepusMeeting.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/lepus/dialog/lepusDialogs.h"

namespace model::dialog {

// Charlie's scan of the great planet, and the planet answers.
void registerScanLepusI() {
    // Charlie speaks the opening, so the planet's answer needs the speakers entry for bye, which
    // is both the only option and the terminal one.
    registerDefinition({
        .id = "scanLepusI",
        .portrait = crewPortrait("charlie.png"),
        .speakers = {{"bye", characterPortrait("lepus.png")}},
        .opening = "Captain, look at these readings! I've never seen a planet this rich in "
                   "minerals. Every rare element we know of, all the way down to the core.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "bye", .question = CONTINUE,
             .response = "You... are... interesting... little ones."},
        }});
}

}  // namespace model::dialog
