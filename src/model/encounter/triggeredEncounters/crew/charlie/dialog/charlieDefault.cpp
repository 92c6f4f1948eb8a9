// A talk with Charlie: the combat tutorial, the Ants and her years in the resistance.
#include "model/encounter/triggeredEncounters/crew/crewDialogs.h"

#include "model/dialogBuilder.h"
#include "model/encounter/tutorialLauncher.h"
#include "model/registries.h"

namespace model::dialog {

// The tutorial option works through names: its action asks for the encounter
// combatTutorialCutScene, whose script plays the cut scene combatTutorial, so a rename must reach
// all three places. The action is a lambda, so nothing is looked up while the dialog is being
// registered. Only bye has a condition, and talkCanEnd is handed over uncalled, which lets it be
// judged during a talk rather than once at registration.
void registerCharlieDefault() {
    registerDefinition({
        .id = "charlieDefault",
        .portrait = crewPortrait("charlie.png"),
        .opening = "Need something, Captain?",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "tutorial",
             .action = [] { encounter::getTriggeredEncounter("combatTutorialCutScene"); },
             .question = "How does combat work again?", .response = ""},
            {.name = "ants", .question = "What do you think of the Ants?",
             .response = "They nearly wiped out my people. One day they'll pay for that, I swear "
                         "it.\n\n"
                         "Gods, I miss the explosives. Say what you like about the resistance, "
                         "we always had plenty of things to blow up."},
            {.name = "fighter", .question = "Did fighting in the resistance change you?",
             .response = "It gave me a purpose. Before, I was just angry. After, I was angry "
                         "with a plan."},
            {.name = "bye", .condition = encounter::talkCanEnd,
             .question = "Carry on, Charlie.", .response = "Aye, Captain."},
        }});
}

}  // namespace model::dialog
