/*
 * Registers Charlie's talk after the first Takataka battle, which the script runs only when the
 * two fighters have been beaten.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/vulpecula/dialog/vulpeculaDialogs.h"

namespace model::dialog {

// After the fighters: the ones sent to take the ambassador back are beaten, so he stays.
void registerCharlieAfterWeGetJarvis() {
    // The dialog writes no state itself: the script sets gameState.crew.jarvis after it ends, and
    // that flag sends later hails to takatakaHomeWorldWithJarvis. As bye is the only row, it has
    // to stay in terminalOptions.
    registerDefinition({
        .id = "charlieAfterWeGetJarvis",
        .portrait = crewPortrait("charlie.png"),
        .opening = "Well, Captain, it looks like we're stuck with him. The fighters that came "
                   "to fetch him went home in pieces, and I'm not throwing him out of an "
                   "airlock. Not today.\n\n"
                   "I've given him the spare cabin, and I'll be keeping an eye on him. Talk to "
                   "him when you get the chance. Maybe he knows something useful.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "bye", .question = "Thank you, Charlie. I'll have a word with him.",
             .response = "Just count the sandwiches afterwards."},
        }});
}

}  // namespace model::dialog
