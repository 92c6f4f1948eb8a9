// The repairs are done: more power aboard, new stars on the map, and the Llaxon on the ship's
// trail.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// Stores a conversation that is one unbranched chain: repairsComplete has no parent, each later
// option names the one before it, and repairsComplete5 is the terminal option. Nothing here
// changes the game. makeRepairs has already set shipTotalEnergy to 5, revealed four systems and
// marked the repairs complete by the time it runs this dialog, which is why Clarence can speak of
// the power and the new stars as done.
void registerClarenceRepairsMade() {
    // Charlie gives two of the five responses, so the portrait is made once and used in both
    // speakers rows.
    const Portrait charlie = crewPortrait("charlie.png");
    // A speakers row replaces the main portrait for the option it names. Options 3 and 5 have no
    // row, so their responses stay with Clarence. Options are tied together by plain strings, so a
    // renamed option must be changed wherever it is mentioned: repairsComplete4, for example,
    // appears in its own entry, in its speakers row and as the parent of repairsComplete5.
    registerDefinition({
        .id = "clarenceRepairsMade",
        .portrait = crewPortrait("clarenceWithGoat.png"),
        .speakers = {{"repairsComplete", crewPortrait("oleg.png")},
                     {"repairsComplete2", charlie},
                     {"repairsComplete4", charlie}},
        .opening = "All done, Captain. Twelve days, and not one of them wasted.\n\n"
                   "She's a fine old ship, you know, with more in her than anyone guessed. I've "
                   "raised her power output a fair bit. Where the extra power goes is up to you.",
        .terminalOptions = {"repairsComplete5"},
        .options = {
            {.name = "repairsComplete", .question = "Remarkable work, Clarence.",
             .response = "More than remarkable! The reactor can feed one more system than "
                         "before. Better engines, a better computer, stronger shields: whatever "
                         "we choose."},
            {.name = "repairsComplete2", .parent = "repairsComplete", .question = CONTINUE,
             .response = "Or a bigger gun. I'm only saying: for once we have a choice of weapons "
                         "that doesn't end with the word torpedo."},
            {.name = "repairsComplete3", .parent = "repairsComplete2", .question = CONTINUE,
             .response = "There's more. The new navigation computer shows star systems we "
                         "couldn't see before.\n\n"
                         "The bad news: the Llaxon can track the ship now. Expect them to jump "
                         "us on the way, and they may already know where the colony is."},
            {.name = "repairsComplete4", .parent = "repairsComplete3", .question = CONTINUE,
             .response = "Then we'd better hurry. The colony could fight off a landing party, "
                         "but not an attack from orbit. We need to find help, and soon."},
            {.name = "repairsComplete5", .parent = "repairsComplete4",
             .question = "Then let's not waste time. Prepare for departure.",
             .response = "Aye, Captain. Francis and I will be in the engine room."},
        }});
}

}  // namespace model::dialog
