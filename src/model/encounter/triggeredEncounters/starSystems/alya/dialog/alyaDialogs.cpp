/*
 * Builds Alya's five conversations as data and registers them under the ids that the encounter
 * scripts pass to runDialog. Each definition has an opening line, a default portrait, options that
 * carry the captain's line and the reply to it, and the names of the options that end the talk.
 * Options are tied together by name through parent and wasSelected, which gives threads that
 * unfold line by line and topics that wait for an earlier one. Only the Llaxon dialog changes
 * gameState; the other results of a talk are recorded by the script that ran it.
 */
#include "model/encounter/triggeredEncounters/starSystems/alya/dialog/alyaDialogs.h"

#include "gameState.h"
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/storyPortraits.h"

namespace model::dialog {

namespace {

// The unnamed namespace keeps these constants private to this file, so the Antares dialogs can
// define their own OLEG and CHARLIE in the same model::dialog namespace without a clash.
const Portrait CHARLIE = crewPortrait("charlie.png");
const Portrait OLEG = crewPortrait("oleg.png");

// Charlie's scan finds the station, its dead and one voice under the sea; the only way on is
// the probe that brings the Llaxon down on the ship.
DialogDefinition scanAlyaI() {
    // The way to the end is moreInfo, moreInfo2, moreInfo3, sendProbe1, sendProbe2. The
    // wasSelected on sendProbe1 holds the probe back until the distress call has been heard, since
    // the call is the reason to send it. Nothing refers to scanForShips, so that question is
    // optional. The thirteen fighters in the sendProbe1 reply match the Fleet of 13 in the scan
    // script, so change both together. The last reply announces a hail because the script goes
    // straight on to llaxonAlyaI.
    return {
        .id = "scanAlyaI",
        .portrait = CHARLIE,
        .opening = "Scan complete, Captain. There's a research station floating on the ocean "
                   "near the equator. Or what's left of one: it was attacked, and not long ago.",
        .terminalOptions = {"sendProbe2"},
        .options = {
            {.name = "moreInfo", .question = "Can you tell me more?",
             .response = "Narrowing the scan to the station... Give me a moment."},
            {.name = "moreInfo2", .parent = "moreInfo", .question = CONTINUE,
             .response = "Plasma burns all over the hull, Captain. And the construction is "
                         "ours: that was a human station. The labs are open to the sky."},
            {.name = "moreInfo3", .parent = "moreInfo2", .question = CONTINUE,
             .response = "Wait... there's a signal. A distress call, very faint, from somewhere "
                         "beneath the ocean. Someone down there is still alive."},
            {.name = "scanForShips", .question = "Scan for ships.",
             .response = "There's a big Llaxon fleet in high orbit, on the far side of the "
                         "planet. They haven't noticed us yet. I'd like to keep it that way."},
            {.name = "sendProbe1", .wasSelected = "moreInfo3",
             .question = "Send a communication probe down to them.",
             .response = "Probe away... Blast. The Llaxon shot it down before it reached the "
                         "water, and now thirteen fighters are breaking orbit toward us."},
            {.name = "sendProbe2", .parent = "sendProbe1", .question = "Battle stations!",
             .response = "Aye, Captain. Shields up, weapons hot.\n\n"
                         "Wait. They've stopped short of firing range, and they're hailing us. "
                         "They want to talk first."},
        }};
}

// The Llaxon pilot who holds Alya I. Firing on him, or sending the probe after hearing him out,
// provokes the Llaxon; taking leave does not.
DialogDefinition llaxonAlyaI() {
    // Two options share this action: launchProbe and die. It runs long after this function has
    // returned, which is fine because it captures nothing and writes to the global gameState. The
    // scripts test the flag as soon as runDialog completes, so it has to be set while the dialog
    // is still running.
    const auto provoke = [] { gameState.AlyaILlaxonProvoked = true; };
    // There are three endings. The options die and leave have neither parent nor wasSelected, so
    // they depend on no earlier question, while launchProbe waits for distressSignal3, the end of
    // the distressSignal thread. The doingHere and whyBomb threads lead to no ending and set
    // nothing; they only tell the story. The speakers list gives five replies to the crew, and the
    // rest stay with the pilot. Its keys, like parent, wasSelected and terminalOptions, are plain
    // strings the compiler can't check, so renaming an option means changing each mention of it.
    return {
        .id = "llaxonAlyaI",
        .portrait = characterPortrait("llaxonPilot.png"),
        .speakers = {{"doingHere2", CHARLIE},
                     {"doingHere3", CHARLIE},
                     {"distressSignal2", CHARLIE},
                     {"whyBomb3", clarencePortrait()},
                     {"whyBomb4", OLEG}},
        .opening = "Humans! This planet belongs to the glorious Llaxon now. But do not be "
                   "afraid, little ship. We are friends, very good friends. Come closer!",
        .terminalOptions = {"launchProbe", "die", "leave"},
        .options = {
            {.name = "doingHere", .question = "What are you doing here?",
             .response = "Science! Only science, and friendship. Come aboard, Captain, we are "
                         "having a feast tonight. You will be the guest of honour. The main "
                         "guest."},
            {.name = "doingHere2", .parent = "doingHere", .question = CONTINUE,
             .response = "Captain, I know a menu when I hear one. Permission to open fire?"},
            {.name = "doingHere3", .parent = "doingHere2",
             .question = "Hold your fire, Charlie. Not yet.",
             .response = "Holding. But my finger stays on the trigger."},
            {.name = "doingHere4", .parent = "doingHere3",
             .question = "We'll have to decline your invitation.",
             .response = "Decline? Nobody declines a Llaxon feast! Rude, rude humans."},
            {.name = "whyBomb", .question = "Why did you bomb the station?",
             .response = "For the glory of the Llaxon! Is there any other reason?"},
            {.name = "whyBomb2", .parent = "whyBomb", .question = "I don't understand.",
             .response = "The humans stole Llaxon research. Llaxon ideas, on a Llaxon planet! "
                         "So we took it back. The ones who are left are Llaxon subjects now."},
            {.name = "whyBomb3", .parent = "whyBomb2", .question = CONTINUE,
             .response = "Captain, there are people down there, and these monsters call them "
                         "subjects. We can't just leave them. We have to attack!"},
            {.name = "whyBomb4", .parent = "whyBomb3", .question = CONTINUE,
             .response = "Clarence is right. We have heard all this one has to say, and talking "
                         "leads nowhere with the Llaxon."},
            {.name = "distressSignal", .question = "We picked up a distress signal.",
             .response = "Signal? There is no signal. Nobody is in distress here. Go away now, "
                         "little ship."},
            {.name = "distressSignal2", .parent = "distressSignal", .question = CONTINUE,
             .response = "Captain, we could send another probe down to see for ourselves. "
                         "They can't shoot down every one."},
            {.name = "distressSignal3", .parent = "distressSignal2", .question = CONTINUE,
             .response = "We hear you whisper, humans! Send one probe and that is war. The "
                         "Llaxon will eat you for breakfast!"},
            {.name = "launchProbe", .wasSelected = "distressSignal3", .action = provoke,
             .question = "Launch the probe, Charlie.",
             .response = "War it is! Llaxon, attack! Nobody leaves hungry tonight!"},
            {.name = "die", .action = provoke, .question = "Charlie, open fire!",
             .response = "Ha! You want to fight the Llaxon? Then you will die, human!"},
            {.name = "leave", .question = "We'll be on our way.",
             .response = "Yes, yes, go away. Our fighters will watch you all the way out. Goodbye, "
                         "friend. Come back when you are hungry."},
        }};
}

// The encounter script of the same name is a separate function in model::encounter. It plays this
// report only once AlyaILlaxonDefeated is set, and sets probedAlyaI afterwards.
DialogDefinition probeAlyaI() {
    // The opening carries all the news, so a single option is enough, and it is also the one that
    // ends the talk. Long lines are split into adjacent literals, which C++ joins as they stand: a
    // piece that stops in mid-sentence needs its own trailing space.
    return {
        .id = "probeAlyaI",
        .portrait = CHARLIE,
        .opening = "The probe made it down, Captain. There's an underwater facility below the "
                   "station, and a woman inside. She let the probe in and opened a channel. "
                   "We can hail her whenever you're ready.",
        .terminalOptions = {"thankYou"},
        .options = {
            {.name = "thankYou", .question = "Good work, Charlie. Thank you.",
             .response = "Just doing my job, Captain. Let's go and meet her."},
        }};
}

// Mary, the station's head engineer, alone under the sea. However the talk runs, it ends with
// the promise of help and her offer of a prototype generator.
DialogDefinition meetMary() {
    // The ending hangs on a chain of topics: whoAreYou opens fromArtemis, that opens coordinates,
    // that opens sendHelp, and sendHelp2 follows as its child. Each wasSelected here names the
    // first option of a thread and not its last, so coordinates depends on fromArtemis and not on
    // fromArtemis5. The llaxonAttack thread explains the generators but opens nothing, so the talk
    // can end without it. The offer in sendHelp is what the hail script carries out next, with the
    // landing cut scene and the extra point of ship energy.
    return {
        .id = "meetMary",
        .portrait = characterPortrait("mary.png"),
        .speakers = {{"whoAreYou2", CHARLIE},
                     {"fromArtemis2", OLEG},
                     {"fromArtemis3", CHARLIE},
                     {"coordinates", CHARLIE}},
        .opening = "Thank God, a human voice! You have no idea how good it is to be rid of "
                   "those Llaxon. I owe you a favour, whoever you are. A big one.",
        .terminalOptions = {"sendHelp2"},
        .options = {
            {.name = "whoAreYou", .question = "Who are you?",
             .response = "Mary. Head engineer of this station, for what that's worth now. "
                         "When the Llaxon came, I was down here in the sea lab. I'm the only "
                         "one who survived."},
            {.name = "whoAreYou2", .parent = "whoAreYou", .question = CONTINUE,
             .response = "We've had our own run-ins with the Llaxon. They don't take no for an "
                         "answer, and they don't stay away long."},
            {.name = "whoAreYou3", .parent = "whoAreYou2", .question = CONTINUE,
             .response = "No, they don't. Are you carrying any supplies? And where are you "
                         "headed, anyway?"},
            {.name = "fromArtemis", .wasSelected = "whoAreYou",
             .question = "We come from the Artemis colony.",
             .response = "The Artemis? The lost colony ship? Very funny. My grandmother used to "
                         "tell me that story at bedtime."},
            {.name = "fromArtemis2", .parent = "fromArtemis", .question = CONTINUE,
             .response = "It is no story, ma'am. And I am sorry for your people here. I know "
                         "that grief: I lost my own family to the Ants on Artemis."},
            {.name = "fromArtemis3", .parent = "fromArtemis2", .question = CONTINUE,
             .response = "It's true, Mary. Scan our ship if you don't believe us. Nobody has "
                         "built a hull like this in two hundred years."},
            {.name = "fromArtemis4", .parent = "fromArtemis3", .question = CONTINUE,
             .response = "I would, if my computers weren't slag. Artemis or not, I don't care. "
                         "I just want a way home."},
            {.name = "fromArtemis5", .parent = "fromArtemis4",
             .question = "Where should we take you?",
             .response = "Anywhere with people, honestly. Almost any human colony will do."},
            {.name = "coordinates", .wasSelected = "fromArtemis",
             .question = "We're looking for human colonies ourselves.",
             .response = "Mary, we've been out of touch for two centuries. We don't know a "
                         "single colony. If you have coordinates, anything at all, they would "
                         "help us more than you know."},
            {.name = "coordinates2", .parent = "coordinates", .question = CONTINUE,
             .response = "I'm sorry. The Llaxon wiped our data cores before they left. I have "
                         "no star charts, nothing."},
            {.name = "coordinates3", .parent = "coordinates2", .question = CONTINUE,
             .response = "You know what? Then I stay. Someone has to rebuild this place, and "
                         "the Llaxon won't be back in a hurry after what you did. Just send "
                         "help when you find some."},
            {.name = "llaxonAttack", .question = "Why did the Llaxon attack you?",
             .response = "Our research. The bacteria in these oceans make a fuel: powerful, but "
                         "so unstable it's useless. The Llaxon want it badly."},
            {.name = "llaxonAttack2", .parent = "llaxonAttack", .question = CONTINUE,
             .response = "What they didn't know is that I'd refined it. I built a few "
                         "prototype generators that burn it safely. One of them would give a "
                         "ship a lot more power."},
            {.name = "sendHelp", .wasSelected = "coordinates",
             .question = "We'll send help as soon as we can.",
             .response = "Thank you. And here's my favour: land, and I'll fit one of my "
                         "prototype generators to your ship. You'll have power to spare."},
            {.name = "sendHelp2", .parent = "sendHelp", .question = "Thank you, Mary.",
             .response = "No, thank you. Until soon, Captain."},
        }};
}

// Played on hails after alyaIMetMary is set. It has no action and the script adds nothing after
// it, so it can be repeated without changing the game.
DialogDefinition afterMeetingMary() {
    // The talk is two picks long, no and then bye. Designators must stay in the order in which the
    // struct declares its members, as C++20 requires, so a new field can't simply be added at the
    // end of an option.
    return {
        .id = "afterMeetingMary",
        .portrait = characterPortrait("mary.png"),
        .opening = "Captain! Good to hear from you. Have you found any human colonies yet?",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "no", .question = "Not yet, I'm afraid.",
             .response = "Oh well. You'll find them, I know it. Thanks for checking in on me; "
                         "it gets quiet down here."},
            {.name = "bye", .parent = "no", .question = "Goodbye, Mary.",
             .response = "Goodbye, Captain. Fly safe."},
        }};
}

}  // namespace

// The functions above are hidden in the unnamed namespace, so a new conversation can't be reached
// until it is registered here. The id inside each definition, not the function's name, has to
// match the string given to runDialog.
void registerAlyaDialogs() {
    registerDefinition(scanAlyaI());
    registerDefinition(llaxonAlyaI());
    registerDefinition(probeAlyaI());
    registerDefinition(meetMary());
    registerDefinition(afterMeetingMary());
}

}  // namespace model::dialog
