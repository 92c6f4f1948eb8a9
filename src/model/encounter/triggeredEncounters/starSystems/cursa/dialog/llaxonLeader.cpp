// The First Llaxon, on Cursa II, invites the crew to a feast; with Clarence aboard he calls them
// thieves and wants him back.
#include "model/encounter/triggeredEncounters/starSystems/cursa/dialog/cursaDialogs.h"

#include "gameState.h"
#include "model/dialogBuilder.h"

namespace model::dialog {

// Whether Clarence is aboard changes the opening and the farewell; the subjects in between are the
// same in both cases. The talk doesn't start the fight: hailCursaII tests the crew flag itself
// once the talk is over, so with Clarence aboard a battle follows whichever subjects were chosen.
void registerLlaxonLeader() {
    // One test shared by the opening and both farewells, so they can't disagree about Clarence.
    // The lambdas below capture it by value, because a reference to this local would dangle once
    // the function returns. The bool cast fixes the return type to a plain bool, whatever type the
    // field has.
    const auto clarenceAboard = [] { return bool(gameState.crew.clarence); };
    // Both farewells are terminal and ask the same question, but their conditions are exact
    // opposites. With Clarence aboard only byeClarence passes, without him only byeNoClarence, so
    // the player sees a single way out and there is always one.
    registerDefinition({
        .id = "llaxonLeader",
        .portrait = characterPortrait("llaxonLeader.png"),
        .speakers = {{"whoAreTheLlaxon3", crewPortrait("charlie.png")},
                     {"knowAboutAnts2", crewPortrait("oleg.png")}},
        .opening = [clarenceAboard] {
            // Both branches build a std::string, so the lambda returns an owned string and not a
            // pointer to a literal.
            return clarenceAboard()
                       ? std::string("Thieves! You stole our engineer Clarence from under our very "
                                     "noses.\n\n"
                                     "And still the First Llaxon is generous. Land, and join us "
                                     "in a ritual feast. We will talk, as friends do.")
                       : std::string("Visitors! How delightful. You must land and join us for a "
                                     "ritual feast. We so rarely have guests.");
        },
        .terminalOptions = {"byeNoClarence", "byeClarence"},
        .options = {
            {.name = "whoAreYou", .question = "Who am I speaking to?",
             .response = "I am the First Llaxon, leader of all my people."},
            {.name = "whoAreTheLlaxon", .question = "Who are the Llaxon?",
             .response = "We rose from the deep, and this world became our spawning ground. But "
                         "come down, and I will tell you more in person."},
            {.name = "whoAreTheLlaxon2", .parent = "whoAreTheLlaxon",
             .question = "Tell me more now.",
             .response = "We reach out to other worlds, so that we may feast with all of them. "
                         "Every people in the sky, at our table.\n\n"
                         "Now land. We insist."},
            {.name = "whoAreTheLlaxon3", .parent = "whoAreTheLlaxon2", .question = CONTINUE,
             .response = "Oh, let's land, Captain. Somebody ought to teach this fish some "
                         "manners."},
            {.name = "whoAreTheLlaxon4", .parent = "whoAreTheLlaxon3",
             .question = "Perhaps another time.",
             .response = "Another time, then. The First Llaxon is patient. For now."},
            {.name = "knowAboutAnts", .question = "Do you know anything about the Ants?",
             .response = "They came here once. They looked us over, declared us too uniform to be "
                         "interesting, and left again."},
            {.name = "knowAboutAnts2", .parent = "knowAboutAnts", .question = CONTINUE,
             .response = "Too uniform? Somehow I doubt the Ants were studying their culture."},
            {.name = "canYouHelp", .question = "Could you spare parts or supplies for our ship?",
             .response = "No."},
            {.name = "byeNoClarence", .condition = [clarenceAboard] { return !clarenceAboard(); },
             .question = "We'll be going now.",
             .response = "Go, then. You will be back. Everyone comes back to the Llaxon."},
            {.name = "byeClarence", .condition = clarenceAboard, .question = "We'll be going now.",
             .response = "Go, then, but hear me: we want Clarence back. Return him, or we will "
                         "take him, and you with him."},
        }});
}

}  // namespace model::dialog
