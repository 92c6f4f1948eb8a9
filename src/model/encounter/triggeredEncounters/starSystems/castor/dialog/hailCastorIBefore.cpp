/*
 * Defines the talk that hailCastorI runs while the Ungiri have not agreed and the planet has not
 * moved. Most subjects are open from the start, while two depend on flags in quests.malvarPlanet,
 * which their conditions read. The talk also writes to that state: the end of the planet mover
 * chain sets learnedAboutLepus and reveals Lepus. From there the quest goes on elsewhere, and
 * lepusWillHelp appears here once she has agreed. The only ending is findHelp, which has no
 * condition, so the player can leave with the quest at any point.
 */
#include "gameState.h"
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/castor/dialog/castorDialogs.h"
#include "model/encounter/steps.h"

namespace model::dialog {

// The Malvar of the frozen world. What they can be told grows with the quest: the Ungiri's
// planet mover once the Ungiri have told of it (which ends with the Malvar naming Lepus), and
// Lepus's consent once she has given it.
void registerHailCastorIBefore() {
    // Shared by the two options Oleg answers, ungiriPlanetMover4 and whoAreYou2; Charlie has one
    // line here, so his portrait is built in place.
    const Portrait oleg = crewPortrait("oleg.png");
    // An entry in speakers replaces the main portrait for the option it names, which lets crew and
    // Malvar take turns within one chain. In the planet mover chain the Malvar answer first,
    // Charlie speaks in ungiriPlanetMover2, the Malvar in 3, Oleg in 4 and the Malvar again from 5
    // on. An option that is renamed needs its key here, and the parent of the option after it,
    // renamed too.
    registerDefinition({
        .id = "hailCastorIBefore",
        .portrait = characterPortrait("malvarWithCoat.png"),
        .speakers = {{"ungiriPlanetMover2", crewPortrait("charlie.png")},
                     {"ungiriPlanetMover4", oleg},
                     {"whoAreYou2", oleg}},
        .opening = "Visitors. How unexpected. Be welcome to Castor, travellers, though we fear "
                   "you will find little warmth here.\n\n"
                   "It has been a long time since a ship came to our frozen world.",
        .terminalOptions = {"findHelp"},
        .options = {
            {.name = "whoAreYou", .question = "Who am I speaking with?",
             .response = "Only one voice of the Malvar, and not an important one. Those who "
                         "govern us speak seldom, and never first to strangers.\n\n"
                         "If you have come to take something, we must disappoint you. The ice "
                         "has taken everything worth having already."},
            {.name = "whoAreYou2", .parent = "whoAreYou", .question = CONTINUE,
             .response = "You have nothing to fear from us. We are no plunderers, just a "
                         "colony ship's crew looking for friends."},
            {.name = "whoAreYou3", .parent = "whoAreYou2", .question = CONTINUE,
             .response = "Friends. That is a word we have not heard in a long while. But why "
                         "come to us? We doubt that we have anything to offer you."},
            {.name = "aboutMalvar", .wasSelected = "whoAreYou",
             .question = "Tell me about the Malvar.",
             .response = "We are a quiet people now. We think, we build a little, and we keep "
                         "the peace among ourselves.\n\n"
                         "A century ago our sun collapsed and drew away from us. Since then "
                         "there has only been the cold, and it grows deeper every year."},
            {.name = "aboutPast", .question = "Why are there no ships here?",
             .response = "Once we had a great many. We used them to conquer every world we "
                         "could reach, and we were very good at it.\n\n"
                         "When those wars ended, we turned away from the stars and towards "
                         "reflection. We have been reflecting ever since."},
            {.name = "ungiriPlanetMover",
             .condition = [] {
                 // A reference to the global state, bound anew on each call, so the test sees the
                 // flags as they are then and not as they were at registration. The lambda needs
                 // no capture for it.
                 const auto& quest = gameState.quests.malvarPlanet;
                 // Opens the subject only between two discoveries. With the mover known and Lepus
                 // unknown this gives true and the chain can start; once ungiriPlanetMover7 has
                 // set learnedAboutLepus it gives false, so the Malvar don't name her twice. If
                 // the player leaves before that last step, the flag is not set here and a later
                 // hail can offer the chain again from its first option.
                 return quest.learnedAboutUngiriPlanetMover && !quest.learnedAboutLepus;
             },
             .question = "The Ungiri of Pollux can move whole planets.",
             .response = "Move a planet? Move ours, closer to the sun? Is such a thing truly "
                         "possible?\n\n"
                         "Then we must begin at once. Tell us what must be done!"},
            {.name = "ungiriPlanetMover2", .parent = "ungiriPlanetMover", .question = CONTINUE,
             .response = "Hold on. The Ungiri don't do anything for free. They'll want paying, "
                         "and they'll want paying well."},
            {.name = "ungiriPlanetMover3", .parent = "ungiriPlanetMover2", .question = CONTINUE,
             .response = "Paying? With what? We have ice! We have ruins! We have a hundred "
                         "years of cold and nothing else!\n\n"
                         "...Forgive us. That was unworthy. What is it that they want?"},
            {.name = "ungiriPlanetMover4", .parent = "ungiriPlanetMover3", .question = CONTINUE,
             .response = "The Ungiri eat minerals. Whole planets of them, if the planets are "
                         "rich in rare ones. That is the only coin they really care for."},
            {.name = "ungiriPlanetMover5", .parent = "ungiriPlanetMover4", .question = CONTINUE,
             .response = "But we have only the one world, and we cannot feed it to them. Is "
                         "there no other way?"},
            {.name = "ungiriPlanetMover6", .parent = "ungiriPlanetMover5",
             .question = "Coordinates of a system with spare planets would do.",
             .response = "There is such a place. A blue star, with worlds heavy in rare "
                         "minerals, claimed by no people.\n\n"
                         "But it is not without an owner. She should be asked before anyone "
                         "takes anything from her."},
            {.name = "ungiriPlanetMover7", .parent = "ungiriPlanetMover6",
             .action = [] {
                 // Closes the chain for later hails, since the condition of ungiriPlanetMover
                 // reads this flag. It belongs on the last option: set any earlier, it would hide
                 // the subject from a player who left before hearing the name.
                 gameState.quests.malvarPlanet.learnedAboutLepus = true;
                 // Pairs with the reply below, which says that her system is now on the star map;
                 // without this call the words would promise something the option doesn't do. The
                 // name resolves to model::encounter, the sibling of this namespace, which is why
                 // steps.h is included.
                 encounter::reveal("lepus");
             },
             .question = "Who is the owner?",
             .response = "Her name is Lepus, and she is the oldest of us all. We have put her "
                         "system on your star map.\n\n"
                         "Go gently with her. And thank you, Captain. You have given us the "
                         "first hope we have had in a hundred years."},
            {.name = "ants", .question = "Do you know the Ants?",
             .response = "We fought the hives long ago, in our age of wars. Neither side won, "
                         "and neither forgot. We have not met them since."},
            {.name = "help", .question = "Can you help us?",
             .response = "We have no resources to spare; the cold takes all we have.\n\n"
                         "But our government keeps old records. It might share the location "
                         "of a human colony with someone who helped the Malvar in return."},
            {.name = "help2", .parent = "help", .question = "What kind of help do you need?",
             .response = "Anything that gives us back our sun. Each winter is longer than the "
                         "last, and fewer of us live to see it end. In a few generations there "
                         "will be no Malvar left to remember."},
            {.name = "lepusWillHelp",
             .condition = [] { return bool(gameState.quests.malvarPlanet.lepusAgreedToHelp); },
             .question = "Lepus has agreed to give the Ungiri a planet.",
             .response = "She has? Then there is truly hope. Please, Captain, go to the Ungiri "
                         "and arrange it with them. We cannot reach them ourselves."},
            {.name = "findHelp", .question = "We'll look for a way to help you.",
             .response = "Thank you, traveller. Whatever you find, we will be here. We are not "
                         "going anywhere."},
        }});
}

}  // namespace model::dialog
