// In the empty colony: not the Ants' work; the One World suspected, the Proctor distrusted.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// Stores a chain of four options, left to left4, that endOfTheAct runs between the artemisDeserted
// and shipTrail cut scenes; the terminal option's order to scan is what shipTrail then shows. The
// talk refers to the destroyer and to the engine overload, and both have happened by then, because
// endOfTheAct is reached through humanDestroyerKilled, which humanDestroyer sets after a won
// battle.
void registerNoOneLeftAtArtemis3() {
    // Used for both left2 and left4.
    const Portrait charlie = crewPortrait("charlie.png");
    // Each of the four options has a speakers row, so Oleg's main portrait covers just the
    // opening. An option added without a row would be shown as spoken by him.
    registerDefinition({
        .id = "noOneLeftAtArtemis3",
        .portrait = crewPortrait("oleg.png"),
        .speakers = {{"left", crewPortrait("frank.png")},
                     {"left2", charlie},
                     {"left3", crewPortrait("clarenceWithoutGoat.png")},
                     {"left4", charlie}},
        .opening = "No bodies. No blood, no wreckage. This wasn't the Ants; they never leave "
                   "without making a mess of it.\n\n"
                   "I think the One World did this.",
        .terminalOptions = {"left4"},
        .options = {
            {.name = "left", .question = CONTINUE,
             .response = "I think you're right, Oleg. They had a destroyer waiting for us, after "
                         "all. But why take a whole colony? I can't make sense of it. Not yet."},
            {.name = "left2", .parent = "left", .question = CONTINUE,
             .response = "I don't need to make sense of it. I want them to pay.\n\n"
                         "And I never trusted the Proctor. Not for one single day."},
            {.name = "left3", .parent = "left2",
             .question = "Then we go back to Antares and find out why.",
             .response = "Not yet, Captain. That overload burned out half the wiring in this "
                         "ship. She needs a long rewiring before she goes anywhere."},
            {.name = "left4", .parent = "left3", .question = "Charlie, scan for ships nearby.",
             .response = "Scanning."},
        }});
}

}  // namespace model::dialog
