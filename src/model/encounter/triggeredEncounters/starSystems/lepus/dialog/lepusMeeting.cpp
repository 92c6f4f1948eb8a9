/*
 * Builds the lepusMeeting conversation as one table of options and hands it to registerDefinition.
 * The greeting hello opens the topics: malvar, notOldest, knowledge, ants and ungiri each name it
 * in wasSelected, and their follow-ups hang from them through parent. The quest state touched here
 * is lepusAgreedToHelp, which the ungiri option both tests and sets. The Ungiri trader's dialog
 * reads the same flag, to swap its talk of a price for the offer of a planet. The script
 * scanLepusI runs this conversation straight after its scan dialog, and hailLepusI runs it for as
 * long as the Malvar planet has not been moved.
 */
#include "gameState.h"
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/lepus/dialog/lepusDialogs.h"

namespace model::dialog {

// Lepus, the ancient living planet. Once the captain has said who sent them, she will talk of
// the Malvar, the old ones before her, what she taught, and the Ants; and, until she has given
// it, she can be asked to part with a daughter for the Malvar's sake.
void registerLepusMeeting() {
    // Shared by ants2 and ungiri2, the two replies Oleg speaks for the crew. The definition's own
    // portrait is Lepus, so a reply spoken by anyone else needs an entry in speakers under its
    // option name; without one, Charlie's words in ungiri4 would appear as Lepus's. Options are
    // tied together by these plain strings, so renaming one means changing its key in speakers and
    // each parent, wasSelected or terminalOptions entry that repeats it.
    const Portrait oleg = crewPortrait("oleg.png");
    // The request for a daughter is a chain of parent links: ungiri (Lepus), ungiri2 (Oleg),
    // ungiri3 (Lepus), ungiri4 (Charlie), ungiri5 (Lepus). Only its head has a condition, and the
    // head's own action makes that condition false, so the same test on the later links would cut
    // the exchange off after its first reply. The lambdas capture nothing and read the global
    // gameState when called, so they see the flag as it is then, not as it was at registration.
    // C++ wants designated initialisers in declaration order, which is why condition and action
    // stand before question.
    registerDefinition({
        .id = "lepusMeeting",
        .portrait = characterPortrait("lepus.png"),
        .speakers = {{"malvar3", oleg},
                     {"ants2", oleg},
                     {"ungiri2", oleg},
                     {"ungiri4", crewPortrait("charlie.png")}},
        .opening = "Small ones. I have felt your ship circling, and your scanners tickling my "
                   "crust, as so many visitors have done before you.\n\n"
                   "I am Lepus. Speak, and I will listen. I have time. I have a great deal of "
                   "time.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "hello", .question = "The Malvar sent us to you.",
             .response = "The Malvar. Yes, I remember them well. We spoke for many long years, "
                         "they and I.\n\n"
                         "They were eager to learn, until some of what I knew made them "
                         "uncomfortable. That there are peoples older than theirs, for one. "
                         "Older even than I am."},
            {.name = "malvar", .wasSelected = "hello",
             .question = "What do you know of the Malvar?",
             .response = "Once they were conquerors. They burned world after world and called "
                         "it glory. In time they repented, and I had some part in ending their "
                         "wars."},
            {.name = "malvar2", .parent = "malvar", .question = "How did you end their wars?",
             .response = "I spoke to their young, and the young listened. They grew up ashamed, "
                         "and they have brooded on their shame ever since, at a great cost to "
                         "themselves.\n\n"
                         "Sometimes I wonder whether I was too harsh with them."},
            {.name = "malvar3", .parent = "malvar2", .question = CONTINUE,
             .response = "Kindness is a powerful thing, but it has to be handled with care. "
                         "Too much of it at once can crush a people as surely as cruelty."},
            {.name = "notOldest", .wasSelected = "hello",
             .question = "You spoke of older peoples than you.",
             .response = "I did. There are old ones who walked among the stars before I ever "
                         "woke. They have no names that I know. They came before me, and they "
                         "will likely remain after me."},
            {.name = "notOldest2", .parent = "notOldest", .question = "Could they help us?",
             .response = "They could. But their help always has a price, and it is never the "
                         "price you expect.\n\n"
                         "Do not seek them out, little ones. Not while you have any other "
                         "choice."},
            {.name = "knowledge", .wasSelected = "hello",
             .question = "What did you teach the Malvar?",
             .response = "That no people prospers for long without ethics. Power without them "
                         "burns itself out.\n\n"
                         "They have been trying to find a way around that lesson ever since. "
                         "There is none."},
            {.name = "ants", .wasSelected = "hello",
             .question = "Do you know an insect race we call the Ants?",
             .response = "I have met many insect races over the ages. Some built, some sang, "
                         "some simply ate. Which do you mean?"},
            {.name = "ants2", .parent = "ants", .question = CONTINUE,
             .response = "The kind that comes down on a world and enslaves everything on it. "
                         "They took our colony and held it for forty years."},
            {.name = "ants3", .parent = "ants2", .question = CONTINUE,
             .response = "Ah. Those. I know them. I tried to teach them, long ago, as I taught "
                         "the Malvar. They would not learn.\n\n"
                         "With them, only force will serve. I am sorry, little ones."},
            {.name = "ungiri", .wasSelected = "hello",
             .condition = [] { return !gameState.quests.malvarPlanet.lepusAgreedToHelp; },
             .action = [] { gameState.quests.malvarPlanet.lepusAgreedToHelp = true; },
             .question = "The Malvar world is locked in ice. They're dying.",
             .response = "I did not know. Poor Malvar. They have punished themselves enough, "
                         "and now their sun punishes them too.\n\n"
                         "Can they be helped?"},
            {.name = "ungiri2", .parent = "ungiri", .question = CONTINUE,
             .response = "They can. The Ungiri of Pollux have a machine that moves whole "
                         "planets. They could carry the Malvar world closer to its sun."},
            {.name = "ungiri3", .parent = "ungiri2", .question = CONTINUE,
             .response = "Then why have you come to me, little ones?"},
            {.name = "ungiri4", .parent = "ungiri3", .question = CONTINUE,
             .response = "Because the Ungiri won't do it for free. Their price is a planet, a "
                         "rich one, full of rare minerals. They eat them. And the Malvar have "
                         "none to give."},
            {.name = "ungiri5", .parent = "ungiri4", .question = CONTINUE,
             .response = "I see. Of all the daughters I made, only Lilepus ever awoke. Two of "
                         "the others sleep still, and I think they will never wake.\n\n"
                         "I will part with one of them, for the Malvar. Let the Ungiri come to "
                         "me."},
            {.name = "bye", .question = "We'll talk again later, Lepus.",
             .response = "Later is a short word for one as old as I am. Go well, little ones."},
        }});
}

}  // namespace model::dialog
