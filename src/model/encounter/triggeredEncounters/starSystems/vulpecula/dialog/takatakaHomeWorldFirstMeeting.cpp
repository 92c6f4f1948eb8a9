/*
 * Registers the pilot's side of the first meeting, a conversation without branches: four rows,
 * each but the first the child of the one before. The script runs it after
 * charlieSaysShipsApproach and before the cut scene jarvisArrives, so it has to end with the
 * captain agreeing to wait for the ambassador.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/vulpecula/dialog/vulpeculaDialogs.h"

namespace model::dialog {

// The first hail of the Takataka home world: a panicking pilot, Charlie's misgivings, and the
// promise of an ambassador.
void registerTakatakaHomeWorldFirstMeeting() {
    // Shared by the two rows in which Charlie speaks to the captain instead of the pilot.
    const Portrait charlie = crewPortrait("charlie.png");
    // The chain runs from talkToAmbassador through talkToAmbassador2 and talkToAmbassador3 to bye,
    // the only terminal row. Charlie can object at talkToAmbassador2, but the captain has no row
    // for turning the ambassador away. The opening, talkToAmbassador and bye are the pilot's, as
    // speakers doesn't list those rows.
    registerDefinition({
        .id = "takatakaHomeWorldFirstMeeting",
        .portrait = characterPortrait("takatakaPilot.png"),
        .speakers = {{"talkToAmbassador2", charlie}, {"talkToAmbassador3", charlie}},
        .opening = "Who are you? Who? Why are you here? Why are you HERE? Our fighters are "
                   "all around you, so answer! Answer now! No, wait, answer slowly! Who?",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "talkToAmbassador",
             .question = "We come from a human colony. We need help.",
             .response = "Humans? Humans! Nobody said humans! Nobody said anything! Oh no, oh "
                         "no, oh no.\n\n"
                         "...\n\n"
                         "Fighters, hold! Hold your fire! Stay where you are. Do not move. An "
                         "ambassador is coming. An ambassador is coming to you. Do not move!"},
            {.name = "talkToAmbassador2", .parent = "talkToAmbassador", .question = CONTINUE,
             .response = "Captain, I don't like this. Their fighters have pulled back, but "
                         "they haven't gone anywhere. A people that panics that easily doesn't "
                         "send diplomats, it sends a distraction.\n\n"
                         "Whoever they put aboard, I say we don't let them anywhere near our "
                         "airlock."},
            {.name = "talkToAmbassador3", .parent = "talkToAmbassador2",
             .question = "We'll hear the ambassador out all the same.",
             .response = "Your call, Captain. I'll keep us at battle stations, the weapons "
                         "warm and an eye on those fighters, just in case."},
            {.name = "bye", .parent = "talkToAmbassador3",
             .question = "Send your ambassador. We'll wait.",
             .response = "Yes! Yes. Wait. Do not move. Ambassador coming. Do not move!"},
        }});
}

}  // namespace model::dialog
