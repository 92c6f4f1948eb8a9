/*
 * Builds the ungiriFirstMeeting conversation, which hailPolluxIV runs on each hail, so one table
 * has to serve the early visits and the later ones. Small talk about the traders, their asteroid
 * belts, the Ants and the colony depends on no game state. The quest part does: metMalvar and
 * lepusAgreedToHelp decide which of two topics is on offer, askAboutMalvar or lepus. Going through
 * them records learnedAboutUngiriPlanetMover and then ungiriAgreedToMovePlanet. The flag that
 * links the two stages, lepusAgreedToHelp, is set in lepusMeeting, so the captain has to visit
 * Lepus in between.
 */
#include "model/encounter/triggeredEncounters/starSystems/pollux/dialog/polluxDialogs.h"

#include "gameState.h"
#include "model/dialogBuilder.h"

namespace model::dialog {

// An Ungiri trader, all business. Once the Malvar have been met, their plight can be raised and
// the trader names the planet mover and its price; once Lepus has agreed, her planet can be
// offered as that price.
void registerUngiriFirstMeeting() {
    // Shared by the four replies Oleg speaks: ants2, help2, help5 and lepus2. Those replies, and
    // Charlie's askAboutMalvar3, are the crew's side of the talk; replies without a speakers entry
    // belong to the trader, whose portrait is the definition's own. A new crew line therefore
    // needs both its option and an entry in speakers under the same name.
    const Portrait oleg = crewPortrait("oleg.png");
    // Two kinds of link order the options. wasSelected joins separate questions, so
    // whereGetPlanets waits for whyNotEaten, which waits for asteroids. parent joins the steps of
    // one exchange, as in help to help6, where Oleg answers the trader at help2 and help5. In the
    // quest chains the actions sit on different steps: learnedAboutUngiriPlanetMover is set at
    // askAboutMalvar2, the reply that names a planet as the price, while ungiriAgreedToMovePlanet
    // is set at lepus, the head of its chain. The bool(...) in the condition of lepus makes that
    // lambda return a plain bool whatever type the flag has.
    registerDefinition({
        .id = "ungiriFirstMeeting",
        .portrait = characterPortrait("ungiri.png"),
        .speakers = {{"ants2", oleg},
                     {"help2", oleg},
                     {"help5", oleg},
                     {"lepus2", oleg},
                     {"askAboutMalvar3", crewPortrait("charlie.png")}},
        .opening = "Greetings, prospective customers! The Ungiri welcome you to Pollux. "
                   "Whatever you seek, we supply, at prices that are always fair.\n\n"
                   "Fair to us, certainly.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "whoAreYou", .question = "Who am I speaking with?",
             .response = "A humble servant of the Ungiri, trained from hatching in one art "
                         "alone: the striking of profitable deals. Profitable for everyone, "
                         "naturally. Mostly for us."},
            {.name = "whoAreUngiri", .wasSelected = "whoAreYou",
             .question = "And who are the Ungiri?",
             .response = "An old race of traders, older than most of the routes between the "
                         "stars. Anything you need, we can find. Anything we find, we can "
                         "sell. At fair prices."},
            {.name = "asteroids", .question = "What are all these asteroid belts?",
             .response = "Leftovers. We Ungiri eat minerals, you see, and we were always "
                         "hungry.\n\n"
                         "Those belts were the planets of this system, once. Our first home "
                         "world is among them. It was delicious."},
            {.name = "whyNotEaten", .wasSelected = "asteroids",
             .question = "Why did you spare this planet?",
             .response = "Not out of sentiment, we assure you. Its minerals disagree with us. "
                         "One bite and a whole clan is ill for a decade. So we live on it "
                         "instead."},
            {.name = "whereGetPlanets", .wasSelected = "whyNotEaten",
             .question = "Then where does your food come from now?",
             .response = "We bring it in. Our movers haul planets here from other systems, "
                         "and we dine at leisure.\n\n"
                         "Rare minerals are the true delicacy. For a planet rich in them, we "
                         "will do almost anything."},
            {.name = "askAboutMalvar",
             .condition = [] {
                 // This test and the one on lepus split the quest between them, so the two topics
                 // are not on offer together. With metMalvar false and lepusAgreedToHelp false,
                 // neither holds. With metMalvar true and lepusAgreedToHelp false, only this one
                 // does, and the captain can ask about the mover and its price. Once
                 // lepusAgreedToHelp is true this one fails and lepus holds, whatever metMalvar
                 // says. Nothing in this conversation writes either flag, so the choice cannot
                 // change halfway through it.
                 return gameState.metMalvar && !gameState.quests.malvarPlanet.lepusAgreedToHelp;
             },
             .question = "The Malvar's world is freezing, too far from its sun.",
             .response = "A planet in the wrong place? A common complaint. We can move it, of "
                         "course. Our movers shift worlds every day.\n\n"
                         "For a price."},
            {.name = "askAboutMalvar2", .parent = "askAboutMalvar",
             .action = [] { gameState.quests.malvarPlanet.learnedAboutUngiriPlanetMover = true; },
             .question = "What could the Malvar pay you?",
             .response = "A planet, naturally. A spare one, with unusual minerals. We are not "
                         "greedy; one will do."},
            {.name = "askAboutMalvar3", .parent = "askAboutMalvar2", .question = CONTINUE,
             .response = "They don't have a spare one. The Malvar have exactly one planet, and "
                         "it's the one you'd be moving."},
            {.name = "askAboutMalvar4", .parent = "askAboutMalvar3", .question = CONTINUE,
             .response = "Then perhaps they hold claims elsewhere. Or they know of an unclaimed "
                         "world rich in rare minerals. Either would be acceptable. Bring us "
                         "one, and we will move their planet."},
            {.name = "ants", .question = "Have you had dealings with the Ants?",
             .response = "Dealings? The Ants do not deal. They raid our colonies, take what "
                         "they like and leave nothing behind. Not one of them has ever paid "
                         "for anything."},
            {.name = "ants2", .parent = "ants", .question = CONTINUE,
             .response = "You and us both. They took our whole colony and made slaves of us "
                         "for forty years."},
            {.name = "ants3", .parent = "ants2", .question = "Do you know where they come from?",
             .response = "We do not know, and we do not care to. A people who will not trade "
                         "is of no interest to the Ungiri."},
            {.name = "help", .question = "Our colony needs help.",
             .response = "Then you have come to the right place! The Ungiri help everyone. "
                         "Nothing is free, of course, but everything is possible, given a fair "
                         "trade."},
            {.name = "help2", .parent = "help", .question = CONTINUE,
             .response = "Our people have nothing left. The Ants took it all. Anything you "
                         "could spare would save lives."},
            {.name = "help3", .parent = "help2", .question = CONTINUE,
             .response = "Moving. Very moving. And what do you offer in exchange?"},
            {.name = "help4", .parent = "help3", .question = "I'm afraid we have nothing to trade.",
             .response = "Then I am afraid we have nothing to sell. No trade, no help. That is "
                         "the Ungiri way."},
            {.name = "help5", .parent = "help4", .question = CONTINUE,
             .response = "Then tell us one thing at least. Do you know the coordinates of any "
                         "human colony? Any at all?"},
            {.name = "help6", .parent = "help5", .question = CONTINUE,
             .response = "We do not deal with human colonies. They are poor customers and "
                         "worse debtors. No offence intended."},
            {.name = "lepus",
             .condition = [] { return bool(gameState.quests.malvarPlanet.lepusAgreedToHelp); },
             .action = [] { gameState.quests.malvarPlanet.ungiriAgreedToMovePlanet = true; },
             .question = "We can offer a planet, if you will move the Malvar world.",
             .response = "A planet! Now you speak the language of the Ungiri. Tell us more."},
            {.name = "lepus2", .parent = "lepus", .question = CONTINUE,
             .response = "It's a daughter of Lepus, the living planet. She made it herself, "
                         "and its crust is packed with rare minerals. She has agreed to give it "
                         "to you."},
            {.name = "lepus3", .parent = "lepus2", .question = CONTINUE,
             .response = "A planet made by Lepus! We will inspect it ourselves, of course. If "
                         "it is as you say, we will meet you at Castor with our mover.\n\n"
                         "A pleasure doing business with you."},
            {.name = "bye", .question = "Thank you for your time.",
             .response = "Come back soon, and bring something to trade!"},
        }});
}

}  // namespace model::dialog
