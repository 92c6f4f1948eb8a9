/*
 * Defines the talk that opens the move, which hailCastorI follows with the cut scene
 * planetIsMoved. By the time it runs, movedPlanet is already set, so it only tells the story and
 * decides nothing.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/castor/dialog/castorDialogs.h"

namespace model::dialog {

// The Ungiri have come with their planet mover; the Malvar can hardly believe it.
void registerUngiriWillMovePlanet() {
    // A straight line with no side subjects: great leads to great2, and bye has great2 as its
    // parent, so the Ungiri's warning is heard before the talk can end. The speakers entry gives
    // that one reply the Ungiri portrait.
    registerDefinition({
        .id = "ungiriWillMovePlanet",
        .portrait = characterPortrait("malvarWithCoat.png"),
        .speakers = {{"great2", characterPortrait("ungiri.png")}},
        .opening = "Captain! The Ungiri have arrived, and they have brought their planet mover "
                   "with them. It is larger than our largest city.\n\n"
                   "They tell us the move will take about two weeks.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "great", .question = "That's wonderful news!",
             .response = "It is. We hardly dare to believe it. Two weeks, after a hundred "
                         "years."},
            {.name = "great2", .parent = "great", .question = CONTINUE,
             .response = "Attention, all parties to this contract! Mover crews to your "
                         "positions.\n\n"
                         "Human vessel, keep well clear of the graviton fields. Damage to "
                         "bystanders is not covered by the agreement."},
            {.name = "bye", .parent = "great2", .question = "Understood. We'll keep our distance.",
             .response = "Until we meet again, Captain. Under a warmer sky, we hope."},
        }});
}

}  // namespace model::dialog
