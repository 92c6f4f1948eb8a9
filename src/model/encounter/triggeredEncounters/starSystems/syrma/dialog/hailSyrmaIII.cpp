/*
 * Registers the hail of Syrma III as one table of named rows, in which some of the captain's
 * questions open others. Rows are tied together by name only, through parent, wasSelected,
 * speakers and terminalOptions, so a renamed row has to be renamed in those places too. The only
 * state the table writes is the flag gaveActualCoordinates, set by the action of askJarvis. The
 * encounter script reads that flag once the dialog has ended and, if the quest isn't marked
 * complete yet, goes on to the cut scene, Charlie's report and the reveal of castor.
 */
#include "gameState.h"
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/syrma/dialog/syrmaDialogs.h"

namespace model::dialog {

// The resort's sales consultant, cheerful to the last photon. Once the captain has learned
// where they are, Jarvis can be asked why he brought them here; that question commits the
// conversation to its end.
void registerHailSyrmaIII() {
    // The three crew portraits are built once here because more than one row uses each of them,
    // and speakers hands them out by row name. Charlie takes three rows: aboutSyrma2, help and
    // askJarvis3. On help it is she who explains what the colony needs, so the consultant's reply
    // comes only at help2.
    const Portrait charlie = crewPortrait("charlie.png");
    // Jarvis speaks askJarvis, askJarvis2 and askJarvis4, while askJarvis3 between them is
    // Charlie's. A new line for him needs its own entry in speakers, since rows missing there,
    // such as help2, belong to the consultant, whose portrait is the dialog's own.
    const Portrait jarvis = crewPortrait("jarvis.png");
    // Oleg breaks in twice, at ants2 and help3. Both times the row that follows, ants3 or help4,
    // has no entry in speakers, so the reply is the consultant's again.
    const Portrait oleg = crewPortrait("oleg.png");
    // askJarvis needs two things: aboutSyrma was selected, and gaveActualCoordinates is still
    // false. Its action sets that flag, so the condition fails from then on, on later hails too.
    // From askJarvis each row has one child, through askJarvis2 and askJarvis3 to askJarvis4,
    // which is terminal like bye. The order matters because the script acts on the flag after the
    // dialog, and by then the chain has sent Jarvis off with Charlie. Both lambdas capture nothing
    // and use the global gameState when they are called, not when the dialog is registered.
    registerDefinition({
        .id = "hailSyrmaIII",
        .portrait = characterPortrait("syrmaConsultant.png"),
        .speakers = {{"aboutSyrma2", charlie},
                     {"help", charlie},
                     {"askJarvis3", charlie},
                     {"askJarvis", jarvis},
                     {"askJarvis2", jarvis},
                     {"askJarvis4", jarvis},
                     {"ants2", oleg},
                     {"help3", oleg}},
        .opening = "Welcome, welcome, welcome to the Syrma system! I am your personal sales "
                   "consultant, and it is my one and only wish to make your stay an absolute "
                   "pleasure.\n\n"
                   "How may I delight you today?",
        .terminalOptions = {"bye", "askJarvis4"},
        .options = {
            {.name = "aboutSyrma", .question = "What is this place?",
             .response = "Why, this is Syrma, the galaxy's first and finest resort destination! "
                         "Five wonderful worlds, one marvellous sun, and not a single worry in "
                         "the whole system. Worries are not permitted."},
            {.name = "aboutSyrma2", .parent = "aboutSyrma", .question = CONTINUE,
             .response = "A resort? Captain, we came here looking for humans. Where exactly "
                         "have we ended up?"},
            {.name = "aboutResort", .wasSelected = "aboutSyrma",
             .question = "Tell me about the resorts.",
             .response = "Syrma III is our crown jewel: hotels, spas, casinos and gardens for "
                         "every species in known space. Whatever you breathe, eat or enjoy, we "
                         "have a suite for it. Our other worlds offer tours, of course."},
            {.name = "aboutSyrmaI", .wasSelected = "aboutResort",
             .question = "What is there to do on Syrma I?",
             .response = "Syrma I is a young, restless world close to the sun. Our cruises "
                         "glide over its glowing lava fields at a thrilling, perfectly safe "
                         "distance. Bring your sunglasses!"},
            {.name = "aboutSyrmaII", .wasSelected = "aboutResort",
             .question = "And Syrma II?",
             .response = "Syrma II is all ocean, warm and blue from pole to pole. Our cruise "
                         "line sails from island to island all year round. The seasickness "
                         "tablets are complimentary."},
            {.name = "aboutSyrmaIV", .wasSelected = "aboutResort",
             .question = "What about the gas giant, Syrma IV?",
             .response = "Our cloud tours dive into the upper atmosphere of Syrma IV, past "
                         "storms larger than most planets. Guests call it breathtaking. Not "
                         "literally, thanks to our excellent pressure suits."},
            {.name = "aboutSyrmaV", .wasSelected = "aboutResort",
             .question = "And the outermost world, Syrma V?",
             .response = "Syrma V is a desert world with delightfully low gravity. Our guided "
                         "hikes take you across its canyons in great bounding leaps. Even the "
                         "laziest guest feels like an athlete!"},
            {.name = "ants", .question = "Have you ever met the Ants?",
             .response = "The Ants? Not as guests, sadly. Not yet! We would so love to welcome "
                         "them. I am sure a hive of their size would need a great many "
                         "rooms."},
            {.name = "ants2", .parent = "ants", .question = CONTINUE,
             .response = "Welcome them? WELCOME them? They enslaved our colony for forty "
                         "years! They worked our people to death! And you want to sell them a "
                         "holiday?"},
            {.name = "ants3", .parent = "ants2", .question = CONTINUE,
             .response = "Here at Syrma we believe that everyone deserves a holiday. Even evil. "
                         "Especially evil, really. It is very stressful work."},
            {.name = "help", .question = "We need assistance.",
             .response = "Let me explain. Our colony, Artemis, was enslaved by the Ants for "
                         "decades. They're gone now, but they left us with nothing. We need "
                         "help: supplies, ships, allies, anything."},
            {.name = "help2", .parent = "help", .question = CONTINUE,
             .response = "How dreadful! But Syrma is strictly neutral in all matters, I'm "
                         "afraid. What I can offer you is a ten per cent discount on your "
                         "first week. Fifteen, for a group booking."},
            {.name = "help3", .parent = "help2", .question = CONTINUE,
             .response = "Please. You look human. You sound human. Our people are starving. "
                         "Surely one human can help another?"},
            {.name = "help4", .parent = "help3", .question = CONTINUE,
             .response = "Oh, I am not human! I am a hologram. The company found that guests "
                         "relax best with a familiar face. Do you like it? Twenty per cent, "
                         "then. My final offer."},
            {.name = "askJarvis", .wasSelected = "aboutSyrma",
             .condition = [] { return !gameState.quests.jarvisCoordinates.gaveActualCoordinates; },
             .action = [] { gameState.quests.jarvisCoordinates.gaveActualCoordinates = true; },
             .question = "Jarvis, why exactly have you brought us here?",
             .response = "Because you need a holiday, Captain! You are all so tense. So I "
                         "decided: a little sun, a little sea, some refreshments at last. You "
                         "can thank me later."},
            {.name = "askJarvis2", .parent = "askJarvis",
             .question = "Do you have any other coordinates?",
             .response = "Several! But first I thought we might spend a few months at the tree "
                         "house resort back home. The Takataka kind. It has hammocks."},
            {.name = "askJarvis3", .parent = "askJarvis2",
             .question = "Charlie, would you have a word with our ambassador?",
             .response = "With pleasure, Captain. Jarvis, come with me. We're going to have a "
                         "quiet little chat."},
            {.name = "askJarvis4", .parent = "askJarvis3", .question = CONTINUE,
             .response = "I would rather not go with her, Captain. I would rather stay here. "
                         "Captain? Captain!"},
            {.name = "bye", .question = "We'll be on our way.",
             .response = "So soon? Do come back, any time at all! Syrma will always be here, "
                         "and so will our discounts."},
        }});
}

}  // namespace model::dialog
