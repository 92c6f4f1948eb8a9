// A One World destroyer waits at the colony, under orders to destroy the ship.
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// The talk runs on rails at first: what is the one option with neither a parent nor a wasSelected,
// and it leads through what2 to what3. Once what3 has been selected, three subjects open: doing
// (which continues through doing2 to doing3), safe and die. Only die is terminal, so asking about
// the orders or the colony gives the player facts but no other way to end the talk.
void registerSpeakWithHumanDestroyer() {
    // Held in a local because two of the speakers entries below share it, as they do frank's.
    const Portrait charlie = crewPortrait("charlie.png");
    const Portrait frank = crewPortrait("frank.png");
    // The keys of speakers are option names and must be spelled as in the options below. Charlie
    // says what and die, and Frank says what2 and doing2; the replies without an entry, such as
    // what3 and doing3, belong to the pilot in the main portrait.
    registerDefinition({
        .id = "speakWithHumanDestroyer",
        .portrait = characterPortrait("humanPilot.png"),
        .speakers = {{"what", charlie}, {"die", charlie}, {"what2", frank}, {"doing2", frank}},
        .opening = "Attention, vessel. By order of the One World you are declared its enemies.\n\n"
                   "Power down your weapons and prepare to be boarded, or you will be destroyed.",
        .terminalOptions = {"die"},
        .options = {
            {.name = "what", .question = CONTINUE,
             .response = "No markings, no colours, and every gun run out at us. That's how "
                         "pirates fly, Captain, whatever name they hide behind!"},
            {.name = "what2", .parent = "what", .question = CONTINUE,
             .response = "Those aren't pirates, Charlie. I know that hull: that is a One World "
                         "destroyer!\n\n"
                         "What is the meaning of this? We are human, the same as you!"},
            {.name = "what3", .parent = "what2", .question = CONTINUE,
             .response = "I have my orders. Surrender your ship and your crew, and you will be "
                         "treated fairly. That is the best I can offer."},
            {.name = "doing", .wasSelected = "what3", .question = "What are you doing here?",
             .response = "Our orders were to wait for your ship, ambush it and destroy it. "
                         "Nothing more."},
            {.name = "doing2", .parent = "doing", .question = CONTINUE,
             .response = "Son, my name is Frank. I served as an officer of the One World marines "
                         "for thirty years. Who gave you that order?"},
            {.name = "doing3", .parent = "doing2", .question = CONTINUE,
             .response = "I know who you are, sir. I'm sorry. I am not permitted to name my "
                         "commander."},
            {.name = "safe", .wasSelected = "what3", .question = "What have you done to the colony?",
             .response = "Nothing. The colony has not been harmed. You have my word on that."},
            {.name = "die", .wasSelected = "what3", .question = "Charlie, destroy them.",
             .response = "With pleasure, Captain."},
        }});
}

}  // namespace model::dialog
