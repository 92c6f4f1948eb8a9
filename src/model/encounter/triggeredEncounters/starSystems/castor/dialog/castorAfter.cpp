/*
 * Defines the short talk that hailCastorI runs on each hail once movedPlanet is set. Its one
 * option, thanks, is also its one ending, and choosing it changes no game state here.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/castor/dialog/castorDialogs.h"

namespace model::dialog {

// Every hail after the move: warm thanks from a warm world.
void registerCastorAfter() {
    registerDefinition({
        .id = "castorAfter",
        .portrait = characterPortrait("malvarWithoutCoat.png"),
        .opening = "Captain! It is good to see you again. Thank you, once more, for our sun.\n\n"
                   "May your search end as happily as ours did.",
        .terminalOptions = {"thanks"},
        .options = {
            {.name = "thanks", .question = "Thank you. Take care of each other.",
             .response = "We will. Goodbye, friend."},
        }});
}

}  // namespace model::dialog
