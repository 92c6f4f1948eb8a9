/*
 * Builds the four conversations of Antares III and registers them by id. The hail script plays
 * frankWarns on the first hail and the other three, in order, during a later one, with a cut scene
 * after each of the first two of those. All four run in a straight line: every option after the
 * first names the one before it as parent, and the last is the only ending. None of them has an
 * action, so the script alone records progress in gameState.
 */
#include "model/encounter/triggeredEncounters/starSystems/antares/dialog/antaresDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

namespace {

// These serve both as a dialog's main portrait and as entries in speakers lists: FRANK leads
// frankWarns and interrupts in meetMagistrate.
const Portrait OLEG = crewPortrait("oleg.png");
const Portrait CHARLIE = crewPortrait("charlie.png");
const Portrait FRANK = crewPortrait("frank.png");
const Portrait MAGISTRATE = characterPortrait("magistrate.png");

DialogDefinition frankWarns() {
    // The order is speak, magistrate, goOn, willDo, so the advice on how to address the Magistrate
    // can't be skipped. There is no speakers list because Frank gives all the replies. His request
    // in goOn to make the introduction is met by frankHi, the first option of meetMagistrate.
    return {
        .id = "frankWarns",
        .portrait = FRANK,
        .opening = "Captain, a word before you hail that colony. Trust me, you'll want to hear "
                   "this first.",
        .terminalOptions = {"willDo"},
        .options = {
            {.name = "speak", .question = "Go ahead, Frank.",
             .response = "Antares III is a high-security planet. Every gun on those domes is "
                         "pointed at us right now, and the Magistrate is waiting for our hail."},
            {.name = "magistrate", .parent = "speak", .question = "Who is the Magistrate?",
             .response = "One World's governor of this colony. Magistrates hold secular and "
                         "religious rank both: the law and the faith, in one person."},
            {.name = "goOn", .parent = "magistrate", .question = "Go on.",
             .response = "Address the Magistrate by title, and only by title. And let me "
                         "introduce us: I still have military clearance. They'll listen to me "
                         "first."},
            {.name = "willDo", .parent = "goOn", .question = "Will do.",
             .response = "Thank you, Captain. Hail them when you're ready."},
        }};
}

DialogDefinition meetMagistrate() {
    // Frank speaks in frankHi, frankHi4 and frankHi6, and the Magistrate gives the other five
    // replies. The captain has a line of their own only in frankHi3 and assist; the remaining
    // options use CONTINUE, because there the player just listens. The closing request to hear
    // everything leads into the speakWithMagistrate cut scene, which the script plays next.
    return {
        .id = "meetMagistrate",
        .portrait = MAGISTRATE,
        .speakers = {{"frankHi", FRANK}, {"frankHi4", FRANK}, {"frankHi6", FRANK}},
        .opening = "This is the Magistrate of Antares. I do not know your ship, and no ship "
                   "comes here unknown. Who are you, and why have you come?",
        .terminalOptions = {"assist"},
        .options = {
            {.name = "frankHi", .question = CONTINUE,
             .response = "Magistrate, Captain Frank Stone, One World Marines, retired. I am "
                         "aboard a ship from the Artemis colony. They seek help."},
            {.name = "frankHi2", .parent = "frankHi", .question = CONTINUE,
             .response = "The Artemis colony? Captain Stone, you will explain yourself."},
            {.name = "frankHi3", .parent = "frankHi2",
             .question = "It's true, Magistrate. We come from Artemis.",
             .response = "The Artemis was lost two centuries ago. If this is a trick, it is a "
                         "poor one, and a dangerous one to play here."},
            {.name = "frankHi4", .parent = "frankHi3", .question = CONTINUE,
             .response = "No trick, Magistrate. These people saved the Grove from an ant hive. "
                         "And their ship is old Earth technology: I have seen it with my own "
                         "eyes."},
            {.name = "frankHi5", .parent = "frankHi4", .question = CONTINUE,
             .response = "We are taught that only the Rhodes was saved. That the other ships "
                         "were lost, as Om himself has told us."},
            {.name = "frankHi6", .parent = "frankHi5", .question = CONTINUE,
             .response = "With respect, Magistrate, that teaching is a story. These people are "
                         "the proof."},
            {.name = "frankHi7", .parent = "frankHi6", .question = CONTINUE,
             .response = "Mind your tongue, Captain Stone. Still... Travellers of the Artemis, "
                         "be welcome. Tell me what you need."},
            {.name = "assist", .parent = "frankHi7",
             .question = "Our colony needs help, Magistrate.",
             .response = "Then tell me everything. Leave nothing out."},
        }};
}

DialogDefinition magistrateAfterAskingForHelp() {
    // The opening assumes that the captain's account has just been given in the cut scene. A
    // speakers entry sets who gives the reply, not who asks: in thankYou the captain thanks the
    // Magistrate and Oleg adds his own words. From thankYou3 on the Magistrate answers again, and
    // the offer of shore leave there prepares the antaresShoreLeave cut scene.
    return {
        .id = "magistrateAfterAskingForHelp",
        .portrait = MAGISTRATE,
        .speakers = {{"thankYou", OLEG}, {"thankYou2", CHARLIE}},
        .opening = "I have heard enough. Ships with supplies will leave for Artemis as soon as "
                   "they can be loaded. And I wish to meet your Proctor in person.",
        .terminalOptions = {"thankYou6"},
        .options = {
            {.name = "thankYou", .question = "Thank you, Magistrate.",
             .response = "From all of us, Magistrate, thank you. You do not know what this "
                         "means to our people."},
            {.name = "thankYou2", .parent = "thankYou", .question = CONTINUE,
             .response = "It's good to finally be believed. The colony needs this help more "
                         "than anything."},
            {.name = "thankYou3", .parent = "thankYou2", .question = CONTINUE,
             .response = "You have travelled far. Land, and take some shore leave while the "
                         "ships are readied."},
            {.name = "thankYou4", .parent = "thankYou3", .question = CONTINUE,
             .response = "Remember that this is a military facility. Keep radio silence, and "
                         "stay out of the closed areas."},
            {.name = "thankYou5", .parent = "thankYou4", .question = CONTINUE,
             .response = "Welcome back, lost children of the Artemis. Humanity has missed you."},
            {.name = "thankYou6", .parent = "thankYou5",
             .question = "Thank you for your kindness, Magistrate.",
             .response = "Until soon, Captain."},
        }};
}

DialogDefinition magistrateLeaving() {
    // The names thankYou and bye also occur in other dialogs, where they are different options; a
    // parent refers to an option of its own dialog. After bye the script sets the course for
    // Artemis and starts the flight.
    return {
        .id = "magistrateLeaving",
        .portrait = MAGISTRATE,
        .speakers = {{"thankYou", OLEG}},
        .opening = "The day of your departure has come, Captain. Your Proctor awaits you, and "
                   "our ships will follow.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "thankYou", .question = "Thank you, Magistrate. For everything.",
             .response = "We will not forget your kindness, Magistrate. I hope we meet again, "
                         "on Artemis."},
            {.name = "bye", .parent = "thankYou", .question = "Goodbye, Magistrate.",
             .response = "Go with Om's blessing. Safe journey, travellers."},
        }};
}

}  // namespace

// The calls follow the order of play, but that order is decided by the hail script, which asks for
// each dialog by its id.
void registerAntaresDialogs() {
    registerDefinition(frankWarns());
    registerDefinition(meetMagistrate());
    registerDefinition(magistrateAfterAskingForHelp());
    registerDefinition(magistrateLeaving());
}

}  // namespace model::dialog
