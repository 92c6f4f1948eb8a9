// The Proctor's news between the steps of the story.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// Stores the fallback talk that news runs when no story stage applies. Its two options are
// independent of each other, so the captain may ask howAreThings first or end at once with bye,
// the one terminal option.
void registerProctorDefault() {
    registerDefinition({
        .id = "proctorDefault",
        .portrait = characterPortrait("proctor.png"),
        .opening = "Captain.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "howAreThings", .question = "How are things in the colony?",
             .response = "We are coping, for now. But our supplies will not last forever, "
                         "Captain. Whatever help you can find out there, find it soon."},
            {.name = "bye", .question = "I'll call again when there's news.",
             .response = "Good luck, Captain. Take care of that ship."},
        }});
}

}  // namespace model::dialog
