/*
 * Holds the conversations of the travel encounters as data. Two helpers build the recurring
 * shapes, a crew member's warning with a single answer and an enemy's hail with two ways into the
 * fight; the longer talks are written out as whole definitions. Inside a definition the rows refer
 * to each other by option name: parent and wasSelected name the option that must come first,
 * speakers names the replies given by someone else, and terminalOptions names the endings.
 * registerTravelDialogs hands each result to registerDefinition under the id that the encounter
 * scripts pass to runDialog.
 */
#include "model/encounter/dialog/travelDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

namespace {

// These four portraits are shared by several dialogs and copied into each definition. A portrait
// that a single dialog uses is built where that dialog is defined.
const Portrait OLEG = crewPortrait("oleg.png");
const Portrait CHARLIE = crewPortrait("charlie.png");
const Portrait FRANK = crewPortrait("frank.png");
const Portrait PIRATE = characterPortrait("pirate.png");

// A crew member speaks up; the player's one answer ends the dialog.
DialogDefinition singleAnswer(const char* id, Portrait speaker, const char* opening,
                              const char* option, const char* question, const char* response) {
    // The option's name goes in twice, as the row itself and as the ending that refers to it, so
    // one parameter feeds both and they cannot drift apart. Swapping two of the text arguments
    // still compiles, so keep to the order opening, option, question, response.
    return {.id = id,
            .portrait = std::move(speaker),
            .opening = opening,
            .terminalOptions = {option},
            .options = {{.name = option, .question = question, .response = response}}};
}

// A hostile hail: one answer fights at once, another asks first, and a third (offered once the
// second was asked) fights after all.
struct HostileHail {
    const char* id;
    Portrait speaker;
    const char* opening;
    OptionRow fightNow;
    // Its name is what unlocks fightAfterAsking, and it is not an ending, so the dialog stays open
    // after the reply.
    OptionRow ask;
    // Leave wasSelected out when filling this row: hostile() overwrites it with the name of the
    // ask row.
    OptionRow fightAfterAsking;
};

DialogDefinition hostile(HostileHail hail) {
    // Ties the third answer to the second by name. For the Takataka hail, "must" gets wasSelected
    // = "leave", so it is offered only after "leave" was chosen.
    hail.fightAfterAsking.wasSelected = hail.ask.name;
    // Both names are copied before the rows are moved from, which keeps terminalOptions
    // independent of the order in which the fields below are filled.
    const std::string fightNow = hail.fightNow.name;
    const std::string fightAfterAsking = hail.fightAfterAsking.name;
    return {.id = hail.id,
            .portrait = std::move(hail.speaker),
            .opening = hail.opening,
            .terminalOptions = {fightNow, fightAfterAsking},
            .options = {std::move(hail.fightNow), std::move(hail.ask),
                        std::move(hail.fightAfterAsking)}};
}

// The opening and the last reply are Charlie's; only the reply to "hive" is listed under speakers
// and shows Frank. The talk is a straight line, "hive" and then "hive2", so the player cannot
// refuse. Its closing words announce a course for Heron, and the story entry that plays this
// dialog sets the destination "heron" to match; change both together.
DialogDefinition antsAreAttackingTheGrove() {
    return {
        .id = "antsAreAttackingTheGrove",
        .portrait = CHARLIE,
        .speakers = {{"hive", FRANK}},
        .opening = "Captain! An emergency call from the Grove, on every channel. An ant hive "
                   "has taken orbit over the colony!",
        .terminalOptions = {"hive2"},
        .options = {
            {.name = "hive", .question = CONTINUE,
             .response = "Ants, at the Grove. And here I am, up here, while my people face them "
                         "alone. They're old, Captain, not soldiers. They can't hold out for "
                         "long. Turn this ship around!"},
            {.name = "hive2", .parent = "hive",
             .question = "We're going back, Frank. Charlie, set a course for Heron!",
             .response = "Course set for Heron. Everything we've got to the engines!"},
        }};
}

// The question "whoAreYou" opens a side branch of three rows that unlocks no ending. The way out
// starts at "whatDoYouWant", which unlocks "whatHappensToUs", and that unlocks both "die" and
// "cantDoThat". The shortest path is therefore three choices ending in "die"; the other takes five
// and ends in "cantDoThat3". Both lead to the same battle, because the story entry does not look
// at the option that ended the talk.
DialogDefinition firstPirateEncounter() {
    return {
        .id = "firstPirateEncounter",
        .portrait = PIRATE,
        .speakers = {{"whoAreYou2", CHARLIE}, {"whoAreYou3", OLEG}, {"cantDoThat2", OLEG}},
        .opening = "Well, well. A pretty little yacht, flying all alone. Cut your engines and "
                   "stand by to be boarded.",
        .terminalOptions = {"cantDoThat3", "die"},
        .options = {
            {.name = "whoAreYou", .question = "Who are you?",
             .response = "Names are for friends and for headstones, and you're not my friend. "
                         "Yet."},
            {.name = "whoAreYou2", .parent = "whoAreYou", .question = CONTINUE,
             .response = "Captain, their hulls are patched from a dozen different makes, and "
                         "that accent... They're human. Pirates, but human."},
            {.name = "whoAreYou3", .parent = "whoAreYou2", .question = CONTINUE,
             .response = "Humans, this far out. So some of the old fleet did survive. Not the "
                         "welcome I had hoped for."},
            {.name = "whatDoYouWant", .question = "What do you want?",
             .response = "Your cargo, your ship, and anything in your pockets that shines."},
            {.name = "whatHappensToUs", .wasSelected = "whatDoYouWant",
             .question = "And what happens to us?",
             .response = "You get suits and a nice long float. Somebody might even pick you up "
                         "before the air runs out."},
            {.name = "cantDoThat", .wasSelected = "whatHappensToUs",
             .question = "We can't do that. A whole colony depends on this ship.",
             .response = "Not my problem, Captain. Engines off. Now."},
            {.name = "cantDoThat2", .parent = "cantDoThat", .question = CONTINUE,
             .response = "Captain, there is no reasoning with people like these. It's them or "
                         "the colony."},
            {.name = "cantDoThat3", .parent = "cantDoThat2",
             .question = "Then we fight. Charlie, open fire!",
             .response = "You'll regret that, Captain. Boys, carve them up!"},
            {.name = "die", .wasSelected = "whatHappensToUs",
             .question = "Over my dead body.",
             .response = "That can be arranged!"},
        }};
}

// One chain, "who", "who2", "who3", has to be walked before either ending appears, since "no" and
// "die" both wait for "who3". The player thus hears the queen's offer before refusing it. Only
// "who2" has a speakers entry, so the portrait returns to the queen for "who3".
DialogDefinition pirateDestroyerEncounter() {
    return {
        .id = "pirateDestroyerEncounter",
        .portrait = characterPortrait("pirateQueen.png"),
        .speakers = {{"who2", CHARLIE}},
        .opening = "So you're the little yacht that has been picking off my ships. Do you know "
                   "whose space you're flying through?",
        .terminalOptions = {"no", "die"},
        .options = {
            {.name = "who", .question = "Who are you?",
             .response = "I am the queen of these lanes. Every ship that flies them pays my "
                         "toll, one way or another."},
            {.name = "who2", .parent = "who", .question = CONTINUE,
             .response = "Captain, that's a destroyer, refitted with heavy turrets all along "
                         "her hull. We've never faced anything like her."},
            {.name = "who3", .parent = "who2", .question = CONTINUE,
             .response = "Here is my offer. Hand over your ship and serve me, all of you, and "
                         "you live. Refuse, and I scatter you across the void."},
            {.name = "no", .wasSelected = "who3", .question = "No. We serve no one.",
             .response = "Then you'll burn with your pride."},
            {.name = "die", .wasSelected = "who3", .question = "Your reign ends today.",
             .response = "Big words from a small ship. Kill them!"},
        }};
}

}  // namespace

// The ids must match the dialog names in the travel encounters' story table and random hails. They
// are not the ids of the story entries: the entry llaxonAttackArtemis, for example, plays
// "llaxonDestroyerDistress".
void registerTravelDialogs() {
    // Played both before the first pirates and before each random encounter, so the text must not
    // say who is coming.
    registerDefinition(singleAnswer(
        "charlieSaysShipsApproach", CHARLIE,
        "Captain! Ships on the scanner, closing fast on an intercept course.", "bye",
        "Battle stations!", "Aye, Captain. Shields up, weapons armed."));
    // Leads straight into pirateDestroyerEncounter: the player asks for an open channel here, and
    // the queen's opening is what comes through it.
    registerDefinition(singleAnswer(
        "charlieSaysBigShipApproaching", CHARLIE,
        "Captain, something big just dropped out of jump right behind us. Bigger than anything "
        "we've seen.",
        "bye", "Battle stations. Open a channel.", "Channel open. Good luck, Captain."));
    registerDefinition(singleAnswer(
        "llaxonDestroyerDistress", CHARLIE,
        "Captain, a distress call from Artemis! A Llaxon destroyer is closing on the colony, "
        "and it will be in orbit within hours. The Proctor is begging us to come home.",
        "return", "Turn us around. Full speed back to Artemis!",
        "Course laid in. Hang on, everyone."));
    // The entry behind this warning writes no flag, so the player can hear it again on later trips
    // until the destroyer is killed. The wording has to bear repetition.
    registerDefinition(singleAnswer(
        "leavingArtemisBeforeKillingLlaxon", OLEG,
        "Captain, we can't leave while that destroyer is still closing on our home. Our people "
        "have nothing to fight it with but us.",
        "headBack", "You're right. Take us back.", "Coming about for Artemis."));
    registerDefinition(singleAnswer(
        "leavingTheGroveBeforeKillingAnts", FRANK,
        "Where do you think you're going? The Grove is still under attack! Turn this ship "
        "around, Captain!",
        "headThere", "Sorry, Frank. We're heading there now.",
        "Then move it. My people are dying down there."));
    registerDefinition(singleAnswer(
        "leaveTheGroveWithoutRepairs", crewPortrait("clarenceWithGoat.png"),
        "Captain, I'm not done with the ship! Everything I need for the repairs is at the "
        "Grove. We have to go back.",
        "headBack", "All right, Clarence. We'll head back.",
        "Thank you. When I'm finished she'll fly like the day she was built."));
    registerDefinition(singleAnswer(
        "leavingArtemisAtEnd", OLEG,
        "We came all this way home, Captain. Whatever is waiting at the colony, we face it now, "
        "not later.",
        "headBack", "Agreed. Back to Artemis.", "Back to Artemis. Steady as she goes."));
    registerDefinition(antsAreAttackingTheGrove());
    registerDefinition(firstPirateEncounter());
    registerDefinition(pirateDestroyerEncounter());
    // Option names need to be unique only within their own dialog: "die" is an ending here and in
    // the Takataka hail too.
    registerDefinition(hostile({
        .id = "llaxonRandomEncounter",
        .speaker = characterPortrait("llaxonPilot.png"),
        .opening = "Fresh meat! Your little ship smells delicious, human.",
        .fightNow = {.name = "die", .question = "Choke on this!",
                     .response = "Spicy! We like it spicy!"},
        .ask = {.name = "why", .question = "Why do you keep hunting us?",
                .response = "Because we are hungry and you are food. It is very simple."},
        .fightAfterAsking = {.name = "noReturn",
                             .question = "Then none of you will fly home again.",
                             .response = "We shall see who eats whom!"},
    }));
    // Here "no" is the asking answer and keeps the talk going, unlike the "no" of
    // pirateDestroyerEncounter, which ends it.
    registerDefinition(hostile({
        .id = "pirateRandomEncounter",
        .speaker = PIRATE,
        .opening = "Hold it right there. This is a toll lane, and the toll is everything "
                   "you've got.",
        .fightNow = {.name = "openFire", .question = "Charlie, open fire.",
                     .response = "Oh, you'll be sorry for that!"},
        .ask = {.name = "no", .question = "We have nothing worth taking.",
                .response = "Then we'll take the ship and sell you for parts."},
        .fightAfterAsking = {.name = "must", .question = "Then we must fight.",
                             .response = "Suits me fine!"},
    }));
    registerDefinition(hostile({
        .id = "takatakaRandomEncounter",
        .speaker = characterPortrait("takatakaPilot.png"),
        .opening = "Takataka space! Takataka space! Leave, or be cut!",
        .fightNow = {.name = "die", .question = "Prepare to die!",
                     .response = "Takataka never die! Whiskers forward, attack!"},
        .ask = {.name = "leave", .question = "We are only passing through. Let us go.",
                .response = "Nobody passes. What flies here, Takataka take. What Takataka "
                            "take, Takataka keep!"},
        .fightAfterAsking = {.name = "must", .question = "If we must fight, we fight.",
                             .response = "Teeth out! Cut them!"},
    }));
}

}  // namespace model::dialog
