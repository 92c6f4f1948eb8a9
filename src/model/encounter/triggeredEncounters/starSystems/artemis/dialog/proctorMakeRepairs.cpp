// Clarence offers his help at the colony and the ship is cleared to land for repairs.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// Stores a chain of four options, clarenceHelp to clarenceHelp4, whose last step brings the ship
// down to land. makeRepairs runs it first and raises the energy, reveals the systems and marks the
// quest complete after it ends, so the text here must treat the repairs as still to come.
void registerProctorMakeRepairs() {
    // The Proctor puts a question to Clarence at the end of clarenceHelp, and the speakers row on
    // clarenceHelp2 lets Clarence answer it. The other three options have no row and stay with the
    // Proctor.
    registerDefinition({
        .id = "proctorMakeRepairs",
        .portrait = characterPortrait("proctor.png"),
        .speakers = {{"clarenceHelp2", crewPortrait("clarenceWithGoat.png")}},
        .opening = "Captain.",
        .terminalOptions = {"clarenceHelp4"},
        .options = {
            {.name = "clarenceHelp", .question = "Clarence has agreed to repair the ship.",
             .response = "Wonderful news! Please give him the colony's thanks.\n\n"
                         "Clarence, what do you need from us?"},
            {.name = "clarenceHelp2", .parent = "clarenceHelp", .question = CONTINUE,
             .response = "Nothing much, sir. A quiet hangar, a bit of peace to work in, and "
                         "nobody breathing over my shoulder. Francis would like some fresh grass, "
                         "but he'll live without it."},
            {.name = "clarenceHelp3", .parent = "clarenceHelp2", .question = CONTINUE,
             .response = "Peace and quiet we can offer, and I'll see what can be done about the "
                         "grass. You are cleared to land, Captain. Hangar one is yours."},
            {.name = "clarenceHelp4", .parent = "clarenceHelp3",
             .question = "Thank you, Proctor. We're bringing her down.",
             .response = "Welcome home, all of you."},
        }});
}

}  // namespace model::dialog
