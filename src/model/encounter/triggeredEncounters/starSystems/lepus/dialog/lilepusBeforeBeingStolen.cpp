/*
 * Defines the short exchange that hailLepusII runs while the Malvar planet has not yet been moved;
 * afterwards that script skips it.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/lepus/dialog/lepusDialogs.h"

namespace model::dialog {

// Lilepus, young and polite, sends every visitor to her mother.
void registerLilepusBeforeBeingStolen() {
    // The options form a single line: bye has hello as its parent, so the farewell follows
    // Lilepus's advice to talk to her mother.
    registerDefinition({
        .id = "lilepusBeforeBeingStolen",
        .portrait = characterPortrait("lilepus.png"),
        .opening = "Oh! Hello, strangers!",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "hello", .question = "Hello, Lilepus.",
             .response = "You know my name! Mommy must have told you. You should talk to "
                         "Mommy, she knows everything. I only know some things."},
            {.name = "bye", .parent = "hello", .question = "We will. Goodbye, Lilepus.",
             .response = "Bye-bye! Come again!"},
        }});
}

}  // namespace model::dialog
