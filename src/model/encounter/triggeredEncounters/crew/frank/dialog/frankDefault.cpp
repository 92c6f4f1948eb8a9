// A talk with Frank: the Ants, the naturalist life, and the Aider on his shoulder.
#include "model/encounter/triggeredEncounters/crew/crewDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// The id must match the one speakWithFrank passes to crewTalk. Four of the five options are open
// from the first moment; buddy2 waits for buddy through wasSelected, because the player cannot ask
// what an Aider is before Frank has used the word. The talk changes no game state, so it reads the
// same on each visit, and bye has no condition, so the player can leave at once.
void registerFrankDefault() {
    registerDefinition({
        .id = "frankDefault",
        .portrait = crewPortrait("frank.png"),
        .opening = "Good day to you, Captain.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "ants", .question = "What do you think of the Ants?",
             .response = "A species without morals. They take what they want and leave nothing "
                         "behind but graves. They must be wiped out, every last one of them."},
            {.name = "nude", .question = "Why did you retire to a naturalist colony?",
             .response = "The people there are honest, Captain. Life is simple.\n\n"
                         "And clothes... well, clothes mostly get in the way."},
            {.name = "buddy", .question = "What's that on your shoulder?",
             .response = "This? My Aider. Military issue. We've been through a lot together, "
                         "the two of us."},
            {.name = "buddy2", .wasSelected = "buddy", .question = "What exactly is an Aider?",
             .response = "A personal computer, military grade. It keeps my maps, my records and "
                         "my medical readings, and it never forgets a face."},
            {.name = "bye", .question = "Good day, Frank.", .response = "Good day, Captain."},
        }});
}

}  // namespace model::dialog
