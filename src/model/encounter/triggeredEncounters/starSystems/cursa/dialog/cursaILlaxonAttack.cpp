// A Llaxon pilot demands that Clarence be left to his work.
#include "model/encounter/triggeredEncounters/starSystems/cursa/dialog/cursaDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// The player can end the talk at once with bye, or ask whyDoYouNeedHim first, which opens
// cantDoThat as a second ending. The choice changes only the words: hailCursaI doesn't look at how
// this talk ended and goes on to the tutorial and the battle either way. Clarence already counts
// as crew when it runs.
void registerCursaILlaxonAttack() {
    registerDefinition({
        .id = "cursaILlaxonAttack",
        .portrait = characterPortrait("llaxonPilot.png"),
        .opening = "Humansss! You will leave the engineer where he is. His work for the Llaxon "
                   "is not finished.\n\n"
                   "Take him, and you die.",
        .terminalOptions = {"cantDoThat", "bye"},
        .options = {
            {.name = "whyDoYouNeedHim", .question = "Why do you need Clarence?",
             .response = "His work must continue. With his ships, the Llaxon will spread to "
                         "every world in the sky."},
            {.name = "cantDoThat", .wasSelected = "whyDoYouNeedHim",
             .question = "I can't let you have him.",
             .response = "Then you will die, human. All of you."},
            {.name = "bye", .question = "If you want him, come and take him.",
             .response = "Hssssss!"},
        }});
}

}  // namespace model::dialog
