/*
 * Holds Oleg's two opening conversations as tables and registers them under their ids. The first
 * leads through one question to a yes or no, and each answer triggers an encounter; the second
 * runs through questions and replies to its own closing option. Rows refer to each other by plain
 * strings in parent, wasSelected, speakers and terminalOptions, so renaming an option means
 * changing each place that uses its name.
 */
#include "model/encounter/dialog/introductionDialogs.h"

#include "model/dialogBuilder.h"
#include "model/registries.h"

namespace model::dialog {

namespace {

// Oleg welcomes the captain aboard and offers a walk through the navigation consoles. Either
// answer triggers an encounter that starts olegIntro2 in its place; `bye` is not one of this
// dialog's options, so it never completes on its own.
DialogDefinition olegIntro() {
    // Only helpWithInterface is a root, so it alone is listed at first; choosing it lists the Yes
    // and No rows. Once either is chosen, nothing more can be listed: the answer has no
    // follow-ups, and the only root is already used. The conversation therefore moves on only
    // through the action, which is why both answers need one and can leave their response empty.
    return {
        .id = "olegIntro",
        .portrait = crewPortrait("oleg.png"),
        .opening = "Captain on the bridge! Welcome aboard, my friend.\n\n"
                   "She's no warship, but she's ours: the old captain's yacht of the Artemis, "
                   "dug out of her buried hangar and patched together with whatever the colony "
                   "could spare. The crew is aboard, the reactor is warm, and we're holding in "
                   "orbit over Artemis.",
        .terminalOptions = {"bye"},
        .completesElsewhere = true,
        .options = {
            {.name = "helpWithInterface",
             .question = "I've never stood on a starship's bridge before, Oleg.",
             .response = "None of us had, until we dug her out. Haulers and shuttles are one "
                         "thing; she is another. I've spent the winter learning her consoles.\n\n"
                         "Would you like me to walk you through the navigation before we set "
                         "out?"},
            {.name = "helpWithInterfaceYes", .parent = "helpWithInterface",
             .action = [] { encounter::getTriggeredEncounter("showHowToNavigateCutSceneForIntro"); },
             .question = "Yes, show me how she flies.", .response = ""},
            {.name = "helpWithInterfaceNo", .parent = "helpWithInterface",
             .action = [] { encounter::getTriggeredEncounter("skipToOlegIntro2"); },
             .question = "No need. I'll learn as we go.", .response = ""},
        }};
}

// Oleg and Charlie report on the ship and name the first step: hail the Proctor.
DialogDefinition olegIntro2() {
    // Shared by the three speaker entries below, so Charlie's replies all show the same picture.
    const Portrait charlie = crewPortrait("charlie.png");
    // The first list holds howIsTheShip and introWhatNow; bye is a root too, but waits for
    // introWhatNow. That choice starts a chain in which one option is listed at a time up to
    // introWhatNow4, since roots are held back while follow-ups exist. After it bye appears, with
    // howIsTheShip as well if it was not asked. introWhatNow3 is not among the speakers, so the
    // picture returns to Oleg between Charlie's two lines.
    return {
        .id = "olegIntro2",
        .portrait = crewPortrait("oleg.png"),
        .speakers = {{"howIsTheShip2", charlie}, {"introWhatNow2", charlie},
                     {"introWhatNow4", charlie}},
        .opening = "Right. The rest you'll pick up as we fly; this old girl has a way of "
                   "teaching her crew.\n\n"
                   "Charlie has finished her rounds below decks. Whenever you're ready, Captain.",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "howIsTheShip", .question = "How is the ship holding up?",
             .response = "She flies, and that is about all I can promise. The engines are worn "
                         "thin, the navigation computer only reaches the nearest stars, and the "
                         "reactor can't feed more than a few systems at once.\n\n"
                         "Charlie knows the weapons better than I do."},
            {.name = "howIsTheShip2", .parent = "howIsTheShip",
             .question = "Charlie, can we defend ourselves?",
             .response = "We've got a torpedo launcher that works, and that's something. There "
                         "are better guns in the racks, but the reactor can't power them yet. "
                         "Get me more power, Captain, and I'll give you teeth."},
            {.name = "introWhatNow", .question = "So where do we begin?",
             .response = "With the Proctor. The colony gave us this ship, and the Proctor will "
                         "want a word before we leave orbit."},
            {.name = "introWhatNow2", .parent = "introWhatNow", .question = CONTINUE,
             .response = "I've put Artemis Colony on the star map. Tap our home star, then the "
                         "colony, and hail them."},
            {.name = "introWhatNow3", .parent = "introWhatNow2", .question = CONTINUE,
             .response = "Whatever the Proctor asks of us, remember why we're out here. If any "
                         "other ships of the old fleet survived, they are our best hope. Maybe "
                         "our only one."},
            {.name = "introWhatNow4", .parent = "introWhatNow3", .question = CONTINUE,
             .response = "And if we meet anything out there that isn't friendly, I'll be at "
                         "the weapons console."},
            {.name = "bye", .wasSelected = "introWhatNow",
             .question = "Then let's not keep the Proctor waiting.",
             .response = "Aye, Captain. Opening a channel to the colony as soon as you give the "
                         "word."},
        }};
}

}  // namespace

// Must run before either id is built, as build returns null for an id it cannot find. The order of
// the two calls is free, because olegIntro names no other dialog directly.
void registerIntroductionDialogs() {
    registerDefinition(olegIntro());
    registerDefinition(olegIntro2());
}

}  // namespace model::dialog
