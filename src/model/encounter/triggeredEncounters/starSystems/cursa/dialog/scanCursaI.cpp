// Charlie's scan of the scrap world finds two life signs.
#include "model/encounter/triggeredEncounters/starSystems/cursa/dialog/cursaDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// The definition has one option, so the captain can only answer "bye". That string stands in
// terminalOptions and as the option's name, and the two must stay equal.
void registerScanCursaI() {
    // With no speakers table, both the opening and the reply keep Charlie's portrait.
    registerDefinition({
        .id = "scanCursaI",
        .portrait = crewPortrait("charlie.png"),
        .opening = "The radiation down there is fierce, Captain. I doubt there's much left worth "
                   "salvaging, and nothing should be able to live in that.\n\n"
                   "Still, I'm picking up two life signs. I'd send a drone down before we do "
                   "anything else.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "bye", .question = "Thank you, Charlie.", .response = "Any time, Captain."},
        }});
}

}  // namespace model::dialog
