// Clarence's later talks, warm while Francis lives and subdued after the goat is lost.
#include "model/encounter/triggeredEncounters/crew/crewDialogs.h"

#include "gameState.h"
#include "model/dialogBuilder.h"

namespace model::dialog {

// One dialog serves both states of the story, so whatever depends on the goat is given as a
// function instead of a fixed value. Fixed values would freeze the state found at registration.
void registerClarenceDefault() {
    // Reads gameState afresh at each call and captures nothing, so copies of it held by the other
    // lambdas give the same answer.
    const auto francisDead = [] { return bool(gameState.francisDead); };
    // howAreYou and howAreYou2 ask the same question under opposite conditions, so the player sees
    // one of them: the cheerful answer while Francis lives, the grieving one after. howAreYou3
    // hangs under howAreYou2 and so needs no condition of its own.
    registerDefinition({
        .id = "clarenceDefault",
        .portrait = [francisDead] {
            return crewPortrait(francisDead() ? "clarenceWithoutGoat.png" : "clarenceWithGoat.png");
        },
        .opening = [francisDead] {
            // The two literals differ in length, so the conditional yields a const char pointer;
            // the wrap makes the lambda return a std::string.
            return std::string(francisDead() ? "Oh. Hello, Captain."
                                             : "Captain! Good to see you. Francis says hello, too.");
        },
        .terminalOptions = {"bye"},
        .options = {
            {.name = "howAreYou", .condition = [francisDead] { return !francisDead(); },
             .question = "How are you, Clarence?",
             .response = "Never better, Captain. I still can't thank you enough for getting me "
                         "away from the Llaxon."},
            {.name = "howAreYou2", .condition = francisDead, .question = "How are you, Clarence?",
             .response = "Not well, Captain. Not well at all.\n\n"
                         "They ate Francis. My only friend, and they ate him."},
            {.name = "howAreYou3", .parent = "howAreYou2", .question = "I'm so sorry, Clarence.",
             .response = "It's not your fault, Captain. I'll make the best of it. It's what "
                         "Francis would have wanted."},
            {.name = "francis", .condition = [francisDead] { return !francisDead(); },
             .question = "How is Francis?",
             .response = "Fine, now. He'd taken to chewing the power relays, but a drop of hot "
                         "sauce cured him of that."},
            {.name = "bye", .question = "Take care, Clarence.", .response = "You too, Captain."},
        }});
}

}  // namespace model::dialog
