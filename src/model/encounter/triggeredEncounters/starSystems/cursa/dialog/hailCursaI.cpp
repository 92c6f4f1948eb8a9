// Clarence and his goat Francis on the scrap world. The help chain ends with him joining the
// crew (takeCare) as Llaxon ships close in; bye leaves him there for now.
#include "model/encounter/triggeredEncounters/starSystems/cursa/dialog/cursaDialogs.h"

#include "gameState.h"
#include "model/dialogBuilder.h"

namespace model::dialog {

// Two endings lead out of this talk. The option bye is open from the start, while takeCare lies at
// the end of a chain: whoAreYou opens help, which runs through help2, help3, help4 and help5 to
// sendLander and then takeCare. The dialog doesn't add Clarence to the crew itself. The script
// hailCursaI compares endingOption() with the string takeCare and sets the crew flag there, so
// renaming that option means changing the script too, or he would never join.
void registerHailCursaI() {
    // Kept in a local because Charlie speaks three of the replies below.
    const Portrait charlie = crewPortrait("charlie.png");
    // Clarence's portrait with the goat stands for each reply that has no entry in speakers. The
    // crew break in at set points: Charlie in weapons2, after which weapons3 returns to Clarence,
    // then Oleg in help2 and Charlie in help3 and sendLander. Each key repeats an option name and
    // has to change along with it.
    registerDefinition({
        .id = "hailCursaI",
        .portrait = crewPortrait("clarenceWithGoat.png"),
        .speakers = {{"weapons2", charlie},
                     {"help2", crewPortrait("oleg.png")},
                     {"help3", charlie},
                     {"sendLander", charlie}},
        .opening = [] {
            // Read when the lambda runs, not at registration, so the greeting follows the state of
            // the game. The script sets cursaIHailed only after this talk returns: the first hail
            // finds it false and gets the surprised greeting, and a hail after a talk that ended
            // on bye finds it true and gets the welcome back.
            return gameState.quests.repairs.cursaIHailed
                       ? std::string("Welcome back, friends! Any news of the Llaxon?")
                       : std::string("Well, I'll be... A human! A real one, out here! The Llaxon "
                                     "won't like this one bit.\n\n"
                                     "You hear that, Francis? Life's getting interesting.");
        },
        .terminalOptions = {"bye", "takeCare"},
        .options = {
            {.name = "whoAreYou", .question = "Who are you?",
             .response = "Name's Clarence, and this is Francis. I'm the last engineer left on "
                         "this dump.\n\n"
                         "My family... the Llaxon saw to them, one way and another."},
            {.name = "family", .wasSelected = "whoAreYou",
             .question = "What happened to your family?",
             .response = "We came here as settlers, off The Giza. The Llaxon made sure we never "
                         "grew enough to eat, then traded us food for our technology.\n\n"
                         "Every year we needed them a little more, until there was nothing left "
                         "of us to need."},
            {.name = "howAreYouAlive", .question = "How does anyone survive that radiation?",
             .response = "Luck, mostly. My great-grandparents lived through a radiation storm, "
                         "and their children came out of it... changed. It doesn't bother us "
                         "now.\n\n"
                         "I know I look a bit odd. Don't let that fool you: I know my way around "
                         "an engine."},
            {.name = "whoIsGoat", .question = "Who's the goat?",
             .response = "That's Francis. Last goat of his kind, and the only friend I've got "
                         "left. Say hello, Francis."},
            {.name = "weapons", .question = "Are you building weapons for the Llaxon?",
             .response = "Guilty. But between you and me, they're weak, and every so often one "
                         "of them backfires. Built that way on purpose."},
            {.name = "weapons2", .parent = "weapons", .question = CONTINUE,
             .response = "Sabotage? I like him already. Could you do that on a bigger scale?"},
            {.name = "weapons3", .parent = "weapons2", .question = CONTINUE,
             .response = "I'm working on it. I've been talking them into a planetary defence "
                         "system. The day they switch it on will be the last day they switch "
                         "anything on."},
            {.name = "llaxon", .question = "Tell me about the Llaxon.",
             .response = "A young race, greedy and violent. They crawled out of the sea not so "
                         "long ago, and now they want every world they can reach."},
            {.name = "llaxon2",
             .condition = [](const Dialog& dialog) {
                 // Needs both halves. The flag is set by hailCursaII once the talk with the Llaxon
                 // leader is over, and wasChosen asks the dialog passed in whether llaxon has been
                 // picked. A player who has met the leader but not yet asked Clarence about the
                 // Llaxon gets false, and so does one who has asked but never hailed Cursa II.
                 return gameState.quests.repairs.spokeWithLlaxon && dialog.wasChosen("llaxon");
             },
             .question = "Their leader keeps inviting us to a feast.",
             .response = "Of course he does. That's how they greet newcomers: you're invited to "
                         "dinner, and you're the dinner.\n\n"
                         "They tried it on my people too, but radiation does terrible things to "
                         "the taste. We've been safe from their appetite ever since."},
            {.name = "help", .wasSelected = "whoAreYou", .question = "We need help. Will you help us?",
             .response = "Help? What sort of help?"},
            {.name = "help2", .parent = "help", .question = CONTINUE,
             .response = "Our ship is ancient. She needs parts, and someone who knows how to fit "
                         "them."},
            {.name = "help3", .parent = "help2", .question = CONTINUE,
             .response = "And the weapons need upgrading. Badly."},
            {.name = "help4", .parent = "help3", .question = CONTINUE,
             .response = "Hmm. Parts, upgrades, an ancient ship... That's a lot of work."},
            {.name = "help5", .parent = "help4",
             .question = "Come with us. We could use an engineer like you.",
             .response = "You know what? I'll do it. Francis comes too, mind.\n\n"
                         "But I'll warn you: I designed the Llaxon's fleet, every ship of it. "
                         "They won't let me go without a fight."},
            {.name = "sendLander", .parent = "help5",
             .question = "Charlie, send the lander to fetch them.",
             .response = "On it. I'll have a radiation cleansing ready for when they come "
                         "aboard.\n\n"
                         "Captain... ships approaching. Fast."},
            {.name = "takeCare", .parent = "sendLander",
             .question = "Clarence, sit tight. We'll deal with those ships.",
             .response = "Goodbye for now, Captain. Francis and I aren't going anywhere."},
            {.name = "bye", .question = "We'll be back.",
             .response = "I'll be here. Where else would I go?"},
        }});
}

}  // namespace model::dialog
