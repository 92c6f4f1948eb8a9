// No match for the One World destroyer, until Clarence offers to overload the engines.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// Stores a straight chain of three options, help to help2 to help3, with no branch that refuses
// the overload. That matters to humanDestroyer, which sets the ship's energy to 12 and starts the
// battle after this dialog without asking what was chosen.
void registerNoMatchForHumanDestroyer() {
    // Clarence gives all three responses, so each option has a speakers row with his portrait, and
    // Charlie's main portrait is left for the opening alone.
    const Portrait clarence = crewPortrait("clarenceWithoutGoat.png");
    registerDefinition({
        .id = "noMatchForHumanDestroyer",
        .portrait = crewPortrait("charlie.png"),
        .speakers = {{"help", clarence}, {"help2", clarence}, {"help3", clarence}},
        .opening = "Captain, that thing outguns us ten times over. We can't beat it, and with "
                   "these engines we can't outrun it either.",
        .terminalOptions = {"help3"},
        .options = {
            {.name = "help", .question = CONTINUE,
             .response = "Maybe we can. I have an idea, Captain, but you won't like it."},
            {.name = "help2", .parent = "help", .question = "What is it?",
             .response = "I can overload the engines. For a short burst, every system aboard "
                         "runs at full power. If I get it wrong, the ship comes apart around us."},
            {.name = "help3", .parent = "help2", .question = "Do it.",
             .response = "Right. Overloading the engines now. Hold on to something."},
        }});
}

}  // namespace model::dialog
