// Jarvis's later talks: the tree house he has described before, the Ants, and his appetite.
#include "model/encounter/triggeredEncounters/crew/crewDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

// speakWithJarvis opens this dialog once gaveResortCoordinates is set. The opening is about the
// tree house, and yes is the only option without a prerequisite, so the player has to answer it
// first; ants, food and Goodbye all wait for it. The shortest talk is therefore yes, then Goodbye.
void registerJarvisDefault() {
    // The exit is called Goodbye with a capital, unlike bye in the other talks, and
    // terminalOptions must spell it the same way. The food thread is a chain: food leads to food2
    // through parent and opens mealTime through wasSelected, and mealTime leads to mealTime2.
    // Removing or renaming food would cut off the three options behind it.
    registerDefinition({
        .id = "jarvisDefault",
        .portrait = crewPortrait("jarvis.png"),
        .opening = "Captain! Have I told you about my tree house? It was quite magnificent. Four "
                   "floors, and a pantry on every one of them...",
        .terminalOptions = {"Goodbye"},
        .options = {
            {.name = "yes", .question = "Yes, Jarvis. Several times.",
             .response = "Oh. Well, then. Quite right. Another time, perhaps."},
            {.name = "ants", .wasSelected = "yes", .question = "What do you make of the Ants?",
             .response = "I have only your crew's stories and the pictures in your ship's "
                         "records, Captain, and they are quite enough. Disagreeable creatures. "
                         "And not a hair on them! No fur at all. It quite turns my stomach, and "
                         "my stomach is not easily turned."},
            {.name = "food", .wasSelected = "yes",
             .question = "You're very small for someone so fond of food.",
             .response = "A fast metabolism, Captain. Besides, a plump Takataka is a rare thing, "
                         "and has a very special role among my people."},
            {.name = "food2", .parent = "food", .question = "What special role?",
             .response = "They are a delicacy.\n\n"
                         "Which reminds me: we really must talk about meal times."},
            {.name = "mealTime", .wasSelected = "food", .question = "What about meal times?",
             .response = "I should like to eat every hour, please. Three rations a day is barely "
                         "enough to keep a Takataka alive!"},
            {.name = "mealTime2", .parent = "mealTime",
             .question = "Three rations is what everyone gets.",
             .response = "Captain, that is cruel! Two snacks, then. One? Half a snack, and I'll "
                         "say no more about it. Today."},
            {.name = "Goodbye", .wasSelected = "yes", .question = "Goodbye, Jarvis.",
             .response = "Goodbye, Captain! Do think about the snacks."},
        }});
}

}  // namespace model::dialog
