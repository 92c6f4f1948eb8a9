/*
 * Defines the second half of the scan of Lilepus, run by scanLepusII once Charlie's scan dialog is
 * over.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/lepus/dialog/lepusDialogs.h"

namespace model::dialog {

// Lilepus, scanned by strangers, asks them to mind their manners.
void registerTalkToMommy() {
    // Each option is the parent of the next, sorry, whoIsMommy, bye, so the captain hears that the
    // mother is the big planet closer to the star before the terminal option is reached. That
    // answer is what points the player to Lepus.
    registerDefinition({
        .id = "talkToMommy",
        .portrait = characterPortrait("lilepus.png"),
        .opening = "Mommy said visitors sometimes do unpleasant things, and she was right. "
                   "Poking at me with your scanners! Please stop it.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "sorry", .question = "We're sorry. We didn't know you were alive.",
             .response = "That's all right. Nobody ever does, at first."},
            {.name = "whoIsMommy", .parent = "sorry", .question = "Who is your mother?",
             .response = "Mommy is the one who made me! She's the big planet, closer to the "
                         "star. She's very old and very wise."},
            {.name = "bye", .parent = "whoIsMommy",
             .question = "We'll go and find her. Sorry again.",
             .response = "No harm done. Say hello to Mommy for me!"},
        }});
}

}  // namespace model::dialog
