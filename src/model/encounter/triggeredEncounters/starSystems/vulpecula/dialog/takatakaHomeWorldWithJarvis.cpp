/*
 * Registers the hail that hailVulpeculaIII chooses once gameState.crew.jarvis is true. It is a
 * single chain of four rows that ends in a challenge, because the script follows it with a battle
 * against seven fighters, whatever was said.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/vulpecula/dialog/vulpeculaDialogs.h"

namespace model::dialog {

// Every later hail of the home world: the same panic, the same trick, and this time a fight.
void registerTakatakaHomeWorldWithJarvis() {
    // The row names are the same as in takatakaHomeWorldFirstMeeting, and the id tells the two
    // tables apart. The speakers differ, though: talkToAmbassador3 is Charlie's there, but here it
    // is the pilot who cries thief, so only talkToAmbassador2 is listed.
    registerDefinition({
        .id = "takatakaHomeWorldWithJarvis",
        .portrait = characterPortrait("takatakaPilot.png"),
        .speakers = {{"talkToAmbassador2", crewPortrait("charlie.png")}},
        .opening = "Who are you? Who? Why are you here? Why are you HERE? Who sent you? "
                   "Answer! Answer now! No, wait, answer slowly! Who?",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "talkToAmbassador",
             .question = "We've been through all this before.",
             .response = "Before? Before is not now! Now is now! Nobody tells me about before!"
                         "\n\n"
                         "Stay there. Do not move. An ambassador is coming to you. A very "
                         "good ambassador. Do not move!"},
            {.name = "talkToAmbassador2", .parent = "talkToAmbassador", .question = CONTINUE,
             .response = "Oh, please. The same trick twice? Last time their ambassador kept us "
                         "chatting until the fighters showed up. I'm not falling for it again."},
            {.name = "talkToAmbassador3", .parent = "talkToAmbassador2",
             .question = "We've already met your ambassador. He's with us.",
             .response = "With you? You took him? Thieves! Ambassador thieves! All fighters, "
                         "attack! Attack! Attack the thieves!"},
            {.name = "bye", .parent = "talkToAmbassador3",
             .question = "If it's a fight you want, come and get it.",
             .response = "Yes! Fight! We fight now! Fighting now!"},
        }});
}

}  // namespace model::dialog
