// Charlie offers to explain the combat systems before the first fight.
#include "model/encounter/triggeredEncounters/starSystems/cursa/dialog/cursaDialogs.h"

#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/cursa/cursaEncounters.h"

namespace model::dialog {

// Only the "yes" option has an effect: its action sets showCursaCombatTutorial. Choosing "no"
// leaves the flag as it was and doesn't clear it.
void registerTutorialCursaI() {
    // Registering stores the lambda without running it. It captures nothing and writes a
    // namespace-level flag, so it can outlive this function.
    registerDefinition({
        .id = "tutorialCursaI",
        .portrait = crewPortrait("charlie.png"),
        .opening = "Captain, this is our first real fight. Want me to run you through the "
                   "combat systems before they get here?",
        .terminalOptions = {"yes", "no"},
        .options = {
            {.name = "yes", .action = [] { encounter::showCursaCombatTutorial = true; },
             .question = "Yes, show me how it works.", .response = "Right. Here's how it goes."},
            {.name = "no", .question = "No time. Let's fight.",
             .response = "Then weapons hot. Here they come!"},
        }});
}

}  // namespace model::dialog
