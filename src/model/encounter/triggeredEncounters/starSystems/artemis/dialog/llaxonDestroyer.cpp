// The Llaxon destroyer over the colony: its pilot wants Clarence; Jarvis and Charlie size up the
// ship before the fight.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// Stores a conversation with three ways in: howGetHere, leave and die have neither a parent nor a
// wasSelected condition. The leave line runs through leave2 and leave3, and lastWarn depends on
// leave3 having been selected. Both terminal options, lastWarn and die, come to the same thing,
// because llaxonDestroyerAttack takes no result from the dialog and starts the battle once it
// ends.
void registerLlaxonDestroyer() {
    // The pilot's portrait serves for the opening and for the options without a speakers row;
    // leave2 and leave3 switch to Jarvis and Charlie, whose remarks interrupt the exchange with
    // the pilot. A captain who picks die at once skips their description of the ship but meets the
    // same single LLAXON_DESTROYER.
    registerDefinition({
        .id = "llaxonDestroyer",
        .portrait = characterPortrait("llaxonPilot.png"),
        .speakers = {{"leave2", crewPortrait("jarvis.png")},
                     {"leave3", crewPortrait("charlie.png")}},
        .opening = "Sssso, the little thieves come home at last!\n\n"
                   "Captain, you and the engineer Clarence are invited to a feast aboard our "
                   "destroyer. Come willingly, and perhaps we leave your colony a few of its "
                   "people.",
        .terminalOptions = {"lastWarn", "die"},
        .options = {
            {.name = "howGetHere", .question = "How did you find our colony?",
             .response = "We followed your ship, of course. Your engines leave a trail that a "
                         "hatchling could follow.\n\n"
                         "And your colony... so many soft little humans. It makes one hungry."},
            {.name = "leave", .question = "Leave this system. Now.",
             .response = "Not without Clarence. Give him to us, or we burn your colony to the "
                         "bedrock and feast on whatever is left."},
            {.name = "leave2", .parent = "leave", .question = CONTINUE,
             .response = "I know that hull! An old Takataka destroyer, retired before I was "
                         "born. Large, poorly armed and, frankly, ugly. They must have bought "
                         "it from a scrapyard."},
            {.name = "leave3", .parent = "leave2", .question = CONTINUE,
             .response = "Jarvis is right. My scan shows two plasma turrets and nothing else. "
                         "Knock those out and that thing is just a very big rock."},
            {.name = "lastWarn", .wasSelected = "leave3",
             .question = "Last warning: leave, or be destroyed.",
             .response = "Your warning amusesss us, Captain. Now you die!"},
            {.name = "die", .question = "Charlie, open fire!", .response = "Aaaaarrrgh!"},
        }});
}

}  // namespace model::dialog
