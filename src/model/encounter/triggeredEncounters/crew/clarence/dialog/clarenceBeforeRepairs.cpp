// Clarence's first talks aboard: asked about the repairs, he sets the work in motion and the
// talk can only end with a visit to the Proctor.
#include "model/encounter/triggeredEncounters/crew/crewDialogs.h"

#include "gameState.h"
#include "model/dialogBuilder.h"

namespace model::dialog {

// Choosing repairShip sets gotLocations, the flag speakWithClarence reads to pick a dialog. That
// script reads it before the talk opens, so the current talk carries on here and the next one
// opens clarenceDefault. If the player leaves without asking, the flag stays false and this dialog
// comes up again.
void registerClarenceBeforeRepairs() {
    // Charlie speaks twice, so her portrait is made once and shared. The keys in speakers are
    // option names: howIsGoat2 and repairShip3 are her lines and repairShip2 is Oleg's, while the
    // options without an entry stay with Clarence's own portrait.
    const Portrait charlie = crewPortrait("charlie.png");
    // The two terminal options exclude each other through repairShip. Before it is chosen, bye
    // passes its condition and speakWithProctor lacks its prerequisite; afterwards it is the other
    // way round. Both need to be in terminalOptions, or one of the two states would have no exit.
    registerDefinition({
        .id = "clarenceBeforeRepairs",
        .portrait = crewPortrait("clarenceWithGoat.png"),
        .speakers = {{"howIsGoat2", charlie},
                     {"repairShip2", crewPortrait("oleg.png")},
                     {"repairShip3", charlie}},
        .opening = "Captain! I never properly thanked you for everything you did, for me and "
                   "for Francis. So: thank you.",
        .terminalOptions = {"bye", "speakWithProctor"},
        .options = {
            {.name = "howAreYou", .question = "How are you settling in?",
             .response = "Fine, just fine. It's good to be away from that dump.\n\n"
                         "Someday, though, I'd like to repay the Llaxon for everything they "
                         "did."},
            {.name = "howIsGoat", .question = "How is Francis?",
             .response = "Still a bit shaken from the battle, but Francis is a fighter. He'll "
                         "pull through. Won't you, old boy?"},
            {.name = "howIsGoat2", .parent = "howIsGoat", .question = CONTINUE,
             .response = "Oh, stop it, you two. I'm going to cry."},
            {.name = "repairShip",
             .action = [] { gameState.quests.repairs.gotLocations = true; },
             .question = "Can you help us repair the ship?",
             .response = "That's why I came. I brought equipment and upgrades from Cursa. All I "
                         "need is a safe place to land her for a couple of weeks."},
            {.name = "repairShip2", .parent = "repairShip", .question = CONTINUE,
             .response = "Ha! Old friends and new, saving our people together. I like the sound "
                         "of that!"},
            {.name = "repairShip3", .parent = "repairShip2", .question = CONTINUE,
             .response = "You know, Clarence, I think I'm starting to like you."},
            {.name = "repairShip4", .parent = "repairShip3",
             .question = "Do you have a star map, by any chance?",
             .response = "I do. I'll put it in along with the upgrades."},
            {.name = "bye",
             .condition = [](const Dialog& dialog) { return !dialog.wasChosen("repairShip"); },
             .question = "Let's talk later.", .response = "Until then, Captain."},
            {.name = "speakWithProctor", .wasSelected = "repairShip",
             .question = "Let's see the Proctor and get the repairs started.",
             .response = "Sounds good to me. Francis, we're going to the colony!"},
        }});
}

}  // namespace model::dialog
