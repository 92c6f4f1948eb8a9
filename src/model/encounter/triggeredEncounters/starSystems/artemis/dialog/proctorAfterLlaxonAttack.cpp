// The Proctor's relief after the Llaxon destroyer is beaten.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// Stores a chain of three options, llaxon to llaxon2 to llaxon3. llaxonDestroyerAttack runs it
// after a won battle, when llaxonDestroyerKilled is already true; after a defeat that stage
// returns first and this talk is not heard.
void registerProctorAfterLlaxonAttack() {
    // Oleg answers the first option through his speakers row. llaxon2 and llaxon3 have no row, so
    // the Proctor replies to Oleg and gives the farewell.
    registerDefinition({
        .id = "proctorAfterLlaxonAttack",
        .portrait = characterPortrait("proctor.png"),
        .speakers = {{"llaxon", crewPortrait("oleg.png")}},
        .opening = "Captain, you came back just in time! One more hour and that monster would "
                   "have been in orbit over our domes.\n\n"
                   "Who were they?",
        .terminalOptions = {"llaxon3"},
        .options = {
            {.name = "llaxon", .question = "The Llaxon.",
             .response = "The same Llaxon who held Clarence on Cursa. They have been hunting this "
                         "ship ever since we took him from them."},
            {.name = "llaxon2", .parent = "llaxon", .question = CONTINUE,
             .response = "Then they will come again, and next time we will be ready: guns in the "
                         "hills, shelters under the domes. We will build planetary defences.\n\n"
                         "Thank you, Captain. The colony owes you its life today."},
            {.name = "llaxon3", .parent = "llaxon2",
             .question = "We'd better get back to the mission.",
             .response = "Yes. Good luck, Captain."},
        }});
}

}  // namespace model::dialog
