/*
 * Defines the conversation that replaces lepusMeeting when Lepus is hailed after the Malvar planet
 * has been moved. It reads and writes no game state itself: hailLepusI tests movedPlanet and picks
 * between the two ids.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/lepus/dialog/lepusDialogs.h"

namespace model::dialog {

// After the move: the Ungiri took the daughter Lepus gave them, and their mover's fields, passing
// close, silenced Lilepus as well. Lepus grieves, but does not blame the crew.
void registerStoleLilpeus() {
    // The id is spelled stoleLilpeus here and in hailLepusI, and the two strings must match, so
    // change them together or not at all. The explanation runs whatHappened (Lepus), whatHappened2
    // (Oleg, through speakers), whatHappened3 (Lepus). The farewell bye has no parent, so it does
    // not depend on the captain having asked what was taken.
    registerDefinition({
        .id = "stoleLilpeus",
        .portrait = characterPortrait("lepus.png"),
        .speakers = {{"whatHappened2", crewPortrait("oleg.png")}},
        .opening = "Little ones. You have come back.\n\n"
                   "The Ungiri came, as you promised. They took my sleeping daughter, as I "
                   "promised. And they took more than that.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "whatHappened", .question = "What do you mean? What did they take?",
             .response = "Their mover reached into my system, and its fields passed through "
                         "Lilepus. Since that day she has not said a word.\n\n"
                         "She sleeps now, as her sisters sleep. They have stolen my daughter's "
                         "voice."},
            {.name = "whatHappened2", .parent = "whatHappened", .question = CONTINUE,
             .response = "Lepus, we never meant for this to happen. We are so sorry."},
            {.name = "whatHappened3", .parent = "whatHappened2", .question = CONTINUE,
             .response = "I know. You meant kindness, and the Malvar are warm again. I do not "
                         "blame you.\n\n"
                         "Planets are patient. Perhaps in an age or two she will wake, and I "
                         "will be here when she does."},
            {.name = "bye", .question = "We'll leave you in peace, Lepus.",
             .response = "Go well, little ones. And remember that kindness needs care."},
        }});
}

}  // namespace model::dialog
