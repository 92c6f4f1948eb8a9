// A talk with Oleg: the navigation tutorial, and his thoughts on the Ants.
#include "model/encounter/triggeredEncounters/crew/crewDialogs.h"

#include "model/dialogBuilder.h"
#include "model/encounter/tutorialLauncher.h"
#include "model/registries.h"

namespace model::dialog {

// The tutorial option asks for the encounter showHowToNavigateCutScene, whose script plays
// howToNavigate; the intro has a separate script for the same cut scene, since there a second
// dialog must follow. The remark about children, ants2, hangs under ants because it replies to
// that answer. As in Charlie's talk, bye is governed by talkCanEnd, passed as a function and not
// as a result.
void registerOlegDefault() {
    registerDefinition({
        .id = "olegDefault",
        .portrait = crewPortrait("oleg.png"),
        .opening = "Captain, my friend! Sit down, sit down. What's on your mind?",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "tutorial",
             .action = [] { encounter::getTriggeredEncounter("showHowToNavigateCutScene"); },
             .question = "How does the ship's navigation work again?", .response = ""},
            {.name = "ants", .question = "What do you think of the Ants, Oleg?",
             .response = "I grieve for those we lost, and for those who still carry their "
                         "wounds. But I am grateful, too: we are free, and we have chances we "
                         "never had before.\n\n"
                         "I hope our children will have a better future than we did."},
            {.name = "ants2", .parent = "ants", .question = "I didn't know you had children.",
             .response = "Ha! A figure of speech. Though I hope for some, one day.\n\n"
                         "There is a friend back at the colony I miss more than I like to admit."},
            {.name = "bye", .condition = encounter::talkCanEnd,
             .question = "That's all for now, Oleg.", .response = "Anytime, Captain."},
        }});
}

}  // namespace model::dialog
