// Jarvis's first talks aboard: asked about human colonies, and promised food, he names Syrma.
#include "model/encounter/triggeredEncounters/crew/crewDialogs.h"

#include "gameState.h"
#include "model/dialogBuilder.h"
#include "model/encounter/steps.h"

namespace model::dialog {

// speakWithJarvis keeps choosing this dialog until help has been picked. Since bye has no
// condition, a player may leave without asking about colonies and gets the same talk next time.
void registerJarvisResortCoordinates() {
    registerDefinition({
        .id = "jarvisResortCoordinates",
        .portrait = crewPortrait("jarvis.png"),
        .opening = "Ah, Captain! A meeting! Splendid. Will there be refreshments? A meeting "
                   "without refreshments is merely a gathering.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "howAreYou", .question = "How are you, Jarvis?",
             .response = "How kind of you to ask! Well. It all began on the morning my third "
                         "winter coat came in, when my dear aunt Pippa, who was a great deal "
                         "rounder than me, you understand..."},
            {.name = "howAreYou2", .parent = "howAreYou",
             .question = "Perhaps another time. Let's talk of something else.",
             .response = "Oh. Yes. Of course. Another time."},
            {.name = "help",
             .action = [] {
                 // Both effects belong to help, not to help2, so they are already in place when
                 // the follow-up says that the coordinates have been entered. The flag also moves
                 // Jarvis on: speakWithJarvis tests it before a talk opens, so this talk continues
                 // and the next one is jarvisDefault.
                 gameState.quests.jarvisCoordinates.gaveResortCoordinates = true;
                 // Reveals the system that help2 goes on to name, so the key and that text have to
                 // change together.
                 encounter::reveal("syrma");
             },
             .question = "Do you know of any human colonies?",
             .response = "I might. Yes, I believe I do. But I find my memory works so much better "
                         "on a full stomach..."},
            {.name = "help2", .parent = "help",
             .question = "You'll have all the food you want. Now, the colony?",
             .response = "There is a human colony in the Syrma system. A lovely place, I am "
                         "told. I have entered its coordinates into your navigation computer.\n\n"
                         "Now, about that food..."},
            {.name = "bye", .question = "That's all, Jarvis.",
             .response = "Until next time, Captain! And do remember the refreshments."},
        }});
}

}  // namespace model::dialog
