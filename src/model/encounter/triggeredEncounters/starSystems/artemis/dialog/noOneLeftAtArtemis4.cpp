// The crew's resolve at the end of the act: repair the ship, then Antares.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// Stores the last dialog of the act, a chain of five options from who to who5 with no side
// branches. endOfTheAct runs it after shipTrail has shown the trail toward Antares, which the plan
// in who4 builds on, and then finishes on the credits screen. The choice to repair the ship
// changes no quest flag; it is told in the text alone.
void registerNoOneLeftAtArtemis4() {
    // The first three options have speakers rows for Oleg, Frank and Clarence in turn. who4 and
    // who5 have none, so the plan and the final answer return to Charlie, who also gives the
    // opening.
    registerDefinition({
        .id = "noOneLeftAtArtemis4",
        .portrait = crewPortrait("charlie.png"),
        .speakers = {{"who", crewPortrait("oleg.png")},
                     {"who2", crewPortrait("frank.png")},
                     {"who3", crewPortrait("clarenceWithoutGoat.png")}},
        .opening = "It was the One World. It must have been. We trusted them, and they took "
                   "everyone.\n\n"
                   "We should never have trusted them.",
        .terminalOptions = {"who5"},
        .options = {
            {.name = "who", .question = CONTINUE,
             .response = "We had to trust someone, Charlie. Alone, the colony would never have "
                         "survived."},
            {.name = "who2", .parent = "who", .question = CONTINUE,
             .response = "Whatever they have done, I am with you, all of you. All the way, "
                         "whatever it takes."},
            {.name = "who3", .parent = "who2", .question = CONTINUE,
             .response = "Francis would have said the same. So do I."},
            {.name = "who4", .parent = "who3", .question = CONTINUE,
             .response = "Then here's the plan. We repair the ship, we fly to Antares, and we "
                         "find out what happened to our people."},
            {.name = "who5", .parent = "who4", .question = "Agreed. Tell Clarence to start the repairs.",
             .response = "Aye, Captain. He's already on his way to the engine room."},
        }});
}

}  // namespace model::dialog
