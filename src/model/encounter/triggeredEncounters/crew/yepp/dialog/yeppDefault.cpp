// A talk with Yepp, who has one word for everything.
#include "model/encounter/triggeredEncounters/crew/crewDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// None of the four options has a condition or a prerequisite, so the player may ask in any order
// or leave at once through bye. The id must match the one speakWithYepp passes to crewTalk.
void registerYeppDefault() {
    registerDefinition({
        .id = "yeppDefault",
        .portrait = crewPortrait("yepp.png"),
        .opening = "Yepp?",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "parents", .question = "Do you have parents, Yepp?", .response = "Yepp."},
            {.name = "ship", .question = "Why did you come aboard?", .response = "Yepp, yepp. Yepp!"},
            {.name = "yepp", .question = "Yepp?", .response = "YEPP! Yepp yepp yepp!"},
            {.name = "bye", .question = "Goodbye, Yepp.", .response = "Yepp."},
        }});
}

}  // namespace model::dialog
