// The Proctor hears of Jarvis and advises asking him about human colonies.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// The id has its own name, proctorSpeakWithJarvis, which differs from the name of the module, so
// look the dialog up by the id. The advice to ask about colonies comes in haveJarvis2, which hangs
// from haveJarvis. The ending bye has no such link, so the player may leave without hearing it,
// and nothing here records which happened.
void registerProctorSpeakWithJarvis() {
    registerDefinition({
        .id = "proctorSpeakWithJarvis",
        .portrait = characterPortrait("proctor.png"),
        .opening = "Captain.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "haveJarvis", .question = "We have a guest aboard: Jarvis, an ambassador.",
             .response = "An alien ambassador, aboard our ship? Well. Do you think he will help "
                         "us?"},
            {.name = "haveJarvis2", .parent = "haveJarvis",
             .question = "His people attacked us, but he seems friendly.",
             .response = "Then make use of his friendliness. An ambassador travels, and hears "
                         "things. Ask him whether he knows of any human colonies."},
            {.name = "bye", .question = "I'll be on my way. I'll call when there's news.",
             .response = "Thank you, Captain. We are counting on you."},
        }});
}

}  // namespace model::dialog
