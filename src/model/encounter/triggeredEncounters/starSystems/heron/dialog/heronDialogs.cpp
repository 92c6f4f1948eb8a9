/*
 * Builds eight dialogs as data: each function in the unnamed namespace returns one
 * DialogDefinition, and registerHeronDialogs passes them to registerDefinition. Nothing here plays
 * a dialog or changes game state. The scripts in heronEncounters.cpp run the dialogs by id, so an
 * id has to match the string given to runDialog. Inside a definition, speakers, parent,
 * wasSelected and terminalOptions refer to options by name, as plain strings the compiler can't
 * check, so renaming an option means changing it in those places too.
 */
#include "model/encounter/triggeredEncounters/starSystems/heron/dialog/heronDialogs.h"

#include "model/dialogBuilder.h"

namespace model::dialog {

namespace {

// These portraits are built once, during static initialization, and shared by the dialogs below.
// Initialization order across source files isn't fixed, so the portrait helpers must not rely on
// another file's dynamically initialized globals. The unnamed namespace keeps the names local,
// which is why another dialog file can define its own CHARLIE.
const Portrait OLEG = crewPortrait("oleg.png");
const Portrait CHARLIE = crewPortrait("charlie.png");
const Portrait JARVIS = crewPortrait("jarvis.png");
// Frank's frame for the scenes after he has come aboard, from askClarence on. There he is one
// speaker among several, so he appears through the speakers tables and is not a default portrait.
const Portrait FRANK = crewPortrait("frank.png");
// Used by meetFrank alone, where it is the default portrait. It has to fit the text: in theGrove2
// Charlie asks why he wears no clothes.
const Portrait FRANK_NUDE = crewPortrait("frankNude.png");
// Closes askClarence as the speaker of egg6, then becomes the default portrait of meetYepp, which
// the script runs next.
const Portrait YEPP = crewPortrait("yepp.png");
// The Grove's dialogs name Clarence's frame outright: before the repairs he still has his goat,
// and from the landing on he is looking for it.
const Portrait CLARENCE = crewPortrait("clarenceWithGoat.png");
// Default portrait of francisMissing and francisDead. The landing script sets
// gameState.francisDead only after both dialogs have ended, so the frame is fixed here and can't
// be taken from that flag.
const Portrait CLARENCE_ALONE = crewPortrait("clarenceWithoutGoat.png");
// The hive isn't part of the crew, so its picture comes from characterPortrait and not from
// crewPortrait.
const Portrait ANTS = characterPortrait("antTelepathy.png");

// Frank Stone, acting director of the Grove, answers the hail. Once he has heard where the ship
// comes from, he can be asked for help; his scan finds the egg aboard.
DialogDefinition meetFrank() {
    // The wasSelected gates set the order: hello opens whoAreYou, which opens oneWorld and
    // theGrove, and oneWorld opens help. Only help5 is terminal, and it is reached through help to
    // help4, so the captain can't finish without telling Frank about Artemis and the egg being
    // found. The theGrove branch is optional. Options missing from speakers fall back to Frank:
    // after oneWorld, Oleg answers in oneWorld2, Frank in oneWorld3 and Charlie in oneWorld4.
    return {
        .id = "meetFrank",
        .portrait = FRANK_NUDE,
        .speakers = {{"oneWorld2", OLEG}, {"oneWorld4", CHARLIE}, {"theGrove2", CHARLIE},
                     {"help", OLEG}, {"help2", CHARLIE}},
        .opening = "Let me guess. You're lost, you're broke, or you're selling something. This "
                   "is the Grove, friend, not a trading post. What do you want?",
        .terminalOptions = {"help5"},
        .options = {
            {.name = "hello", .question = "Hello there.",
             .response = "Hello yourself. Now, what is it you need?"},
            {.name = "whoAreYou", .wasSelected = "hello", .question = "Who are you?",
             .response = "Frank Stone. Captain, One World Marines, retired. These days I'm "
                         "acting director of the Grove, for my sins."},
            {.name = "oneWorld", .wasSelected = "whoAreYou", .question = "What is One World?",
             .response = "What is One World? Where have you been hiding? One World is "
                         "humanity, friend. Every human being alive belongs to it."},
            {.name = "oneWorld2", .parent = "oneWorld", .question = CONTINUE,
             .response = "Not every one, sir. We come from the Artemis colony. The Ants held "
                         "it for longer than I have been alive."},
            {.name = "oneWorld3", .parent = "oneWorld2", .question = CONTINUE,
             .response = "The Artemis? Don't feed me fairy tales. The Artemis was lost two "
                         "hundred years ago with everyone aboard."},
            {.name = "oneWorld4", .parent = "oneWorld3", .question = CONTINUE,
             .response = "Then scan us. This ship is the old captain's yacht of the Artemis. "
                         "You won't find another like her."},
            {.name = "oneWorld5", .parent = "oneWorld4", .question = CONTINUE,
             .response = "I'll be damned. That hull is older than my grandfather. My "
                         "apologies, Captain. And if you made it, maybe the other lost ships "
                         "did too."},
            {.name = "oneWorld6", .parent = "oneWorld5", .question = "What other ships?",
             .response = "Four ships left a dying Earth, all at once. Only the Rhodes ever "
                         "arrived. Her people built a new home, and for a while they prospered. "
                         "Then the Ants came."},
            {.name = "oneWorld7", .parent = "oneWorld6", .question = CONTINUE,
             .response = "The war nearly finished us. But Om led us to victory over the hives, "
                         "and out of that war every human world was joined as One World."},
            {.name = "theGrove", .wasSelected = "whoAreYou", .question = "What is the Grove?",
             .response = "A retreat. Folks who have served their time come here to retire, "
                         "close to nature, far from everything else."},
            {.name = "theGrove2", .parent = "theGrove", .question = CONTINUE,
             .response = "Close to nature, I can see that. Frank, why aren't you wearing any "
                         "clothes?"},
            {.name = "theGrove3", .parent = "theGrove2", .question = CONTINUE,
             .response = "The Grove is a naturalist colony, young lady. We came into this "
                         "world without clothes, and out here we see no reason to change."},
            {.name = "help", .wasSelected = "oneWorld", .question = "Our colony needs help.",
             .response = "Our people are starving, Mr. Stone. Artemis has nothing left. "
                         "Please, we need help, any help at all."},
            {.name = "help2", .parent = "help", .question = CONTINUE,
             .response = "The Ants held the colony for forty years. Then one day, without a "
                         "word, they simply left."},
            {.name = "help3", .parent = "help2", .question = CONTINUE,
             .response = "Left? Ants don't leave. Not a world they've taken. That makes no "
                         "sense at all. Let me scan your ship, Captain."},
            {.name = "help4", .parent = "help3", .question = "Go ahead.",
             .response = "Just as I thought. You're carrying an Ant egg, and it's about to "
                         "hatch. Don't touch it. I'm coming aboard."},
            {.name = "help5", .parent = "help4", .question = "Goodbye for now, then.",
             .response = "I'm on my way. Nobody go near that thing."},
        }};
}

// The egg hatches, and the crew meet over it.
DialogDefinition askClarence() {
    // One unbranched chain from egg to egg6, each option naming the one before it as parent, so a
    // line can be added only by relinking its successor. Clarence has the opening and the reply to
    // egg; from egg2 on, each reply has its own entry in speakers. CONTINUE stands in for a
    // captain's line where the crew talk among themselves. Nothing here hatches the egg in game
    // state: the script sets the crew flags after the next dialog.
    return {
        .id = "askClarence",
        .portrait = CLARENCE,
        .speakers = {{"egg2", FRANK}, {"egg3", OLEG}, {"egg4", CHARLIE}, {"egg5", JARVIS},
                     {"egg6", YEPP}},
        .opening = "Captain! Captain, you have to see this. I swear I didn't know it was there.",
        .terminalOptions = {"egg6"},
        .options = {
            {.name = "egg", .question = "That egg was in engineering all this time?",
             .response = "Right behind the coolant pumps! It had some kind of cloak: it never "
                         "showed on a single scan, not until it started to shake."},
            {.name = "egg2", .parent = "egg", .question = CONTINUE,
             .response = "Never mind how it hid. The question is where you picked it up."},
            {.name = "egg3", .parent = "egg2", .question = CONTINUE,
             .response = "It is an Ant young. I know these eggs. As a boy I tended them in the "
                         "hive, before I escaped. It must have come aboard on Artemis."},
            {.name = "egg4", .parent = "egg3", .question = CONTINUE,
             .response = "Stand back, everyone. I'll deal with it."},
            {.name = "egg5", .parent = "egg4", .question = CONTINUE,
             .response = "Oh! Oh! May I have it, Captain? As a refreshment? Eggs are very good "
                         "refreshments!"},
            {.name = "egg6", .parent = "egg5", .question = CONTINUE,
             .response = "Yepp!"},
        }};
}

// The hatchling speaks in everyone's head, and Frank knows where to take him.
DialogDefinition meetYepp() {
    // Another single chain, yepp to yepp10. Yepp is the default portrait and so answers the first
    // and last options, while yepp2 to yepp9 are all listed in speakers. The coordinates Frank
    // sends in yepp9 are only text: the hailTheGrove script reveals "antares" and sets crew.frank
    // and crew.yepp once this dialog returns. If the destination in the text changes, the reveal
    // call has to change with it.
    return {
        .id = "meetYepp",
        .portrait = YEPP,
        .speakers = {{"yepp2", OLEG}, {"yepp3", CHARLIE}, {"yepp4", JARVIS}, {"yepp5", CHARLIE},
                     {"yepp6", JARVIS}, {"yepp7", FRANK}, {"yepp8", OLEG}, {"yepp9", FRANK}},
        .opening = "Yepp! Yepp yepp!",
        .terminalOptions = {"yepp10"},
        .options = {
            {.name = "yepp", .question = "Did anyone else just hear a voice in my head?",
             .response = "Yepp. Yepp?"},
            {.name = "yepp2", .parent = "yepp", .question = CONTINUE,
             .response = "I hear it too, Captain. I remember that feeling. The baby is hungry."},
            {.name = "yepp3", .parent = "yepp2", .question = CONTINUE,
             .response = "Don't look at me. I'm not feeding that thing."},
            {.name = "yepp4", .parent = "yepp3", .question = CONTINUE,
             .response = "I will take care of the baby! I know a very nice recipe. Baked, with "
                         "a little salt..."},
            {.name = "yepp5", .parent = "yepp4", .question = CONTINUE,
             .response = "Jarvis. One more word and you're going out the airlock."},
            {.name = "yepp6", .parent = "yepp5", .question = CONTINUE,
             .response = "A joke! I was only joking! Ha. Ha."},
            {.name = "yepp7", .parent = "yepp6", .question = CONTINUE,
             .response = "So what do we do with him? And don't ask me how I know it's a him. "
                         "I just do."},
            {.name = "yepp8", .parent = "yepp7", .question = CONTINUE,
             .response = "Ants are telepaths, Frank. He is telling you so himself, without "
                         "words."},
            {.name = "yepp9", .parent = "yepp8", .question = CONTINUE,
             .response = "Then he needs to be somewhere safe, and watched. There's a military "
                         "colony at Antares, under heavy guard. Sending you the coordinates "
                         "now.\n\n"
                         "But he stays out of sight until I know who is in charge there. Not "
                         "everyone in the One World will see a baby in him."},
            {.name = "yepp10", .parent = "yepp9", .question = "Set a course. We leave at once.",
             .response = "Yepp!"},
        }};
}

// A short lead-in that the hailTheGroveHive script plays before theGroveHive, with the music
// changing from "charlie" to "ants" in between. The id equals the name of the script that runs it,
// but the two are registered through different calls.
DialogDefinition hailTheGroveHive() {
    // The single option, "try", is also the terminal one, so the captain has no way to back out
    // here. Once it is chosen, the script goes on to the hive's dialog and then to the battle.
    return {
        .id = "hailTheGroveHive",
        .portrait = CHARLIE,
        .opening = "Hail a hive, Captain? I don't think they even know what a radio is.",
        .terminalOptions = {"try"},
        .options = {
            {.name = "try", .question = "Try anyway. Open a channel.",
             .response = "Channel open. Here goes nothing."},
        }};
}

// The hive speaks into every mind aboard. Asking about the egg lets the captain give the order
// to fire.
DialogDefinition theGroveHive() {
    // After canHear and humans, four questions open: howFind, homeWorld, yepp and leave. Only yepp
    // leads on, because die is gated on it and die2, the terminal option, follows die. The
    // shortest route is canHear, humans, yepp to yepp5, die, die2: nine choices. Asking the hive
    // to leave doesn't end the talk. The wasSelected = "humans" on follow-ups such as homeWorld2
    // adds no further condition, since their parent already needed humans. Names such as yepp2
    // also occur in meetYepp, with other speakers there, as each definition has its own table.
    return {
        .id = "theGroveHive",
        .portrait = ANTS,
        .speakers = {{"canHear", CHARLIE}, {"howFind2", FRANK}, {"howFind3", CHARLIE},
                     {"homeWorld2", OLEG}, {"yepp2", CHARLIE}, {"yepp3", OLEG},
                     {"yepp4", CLARENCE}, {"yepp5", JARVIS}, {"die", CHARLIE}},
        .opening = "HUMANS. WE SEE YOU. WE HAVE ALWAYS SEEN YOU.",
        .terminalOptions = {"die2"},
        .options = {
            {.name = "canHear", .question = CONTINUE,
             .response = "Captain... I can hear them. Inside my head. This is how the Proctor "
                         "heard the Ants, all those years on Artemis."},
            {.name = "humans", .parent = "canHear", .question = CONTINUE,
             .response = "THIS WORLD IS OURS NOW. HUMANS, GO. OR BE CONSUMED."},
            {.name = "howFind", .wasSelected = "humans",
             .question = "How did you find the Grove?",
             .response = "WE FOLLOWED YOUR SHIP. ACROSS THE STARS, WE FOLLOWED."},
            {.name = "howFind2", .parent = "howFind", .question = CONTINUE,
             .response = "The egg. That egg was a beacon. It led them straight here, and it "
                         "got them through our defences."},
            {.name = "howFind3", .parent = "howFind2", .question = CONTINUE,
             .response = "Hive first, Captain. We can worry about Yepp later."},
            {.name = "homeWorld", .wasSelected = "humans",
             .question = "Where is your home world?",
             .response = "NEVER. YOU WILL NOT KNOW IT."},
            {.name = "homeWorld2", .parent = "homeWorld", .wasSelected = "humans",
             .question = CONTINUE, .response = "Well, it was worth asking."},
            {.name = "yepp", .wasSelected = "humans",
             .question = "Why did you put an egg aboard my ship?",
             .response = "TO TRACK YOU. TO FIND THE OTHERS OF YOUR KIND. AND WHEN WE ARE DONE "
                         "HERE, WE WILL RETURN TO ARTEMIS."},
            {.name = "yepp2", .parent = "yepp", .wasSelected = "humans", .question = CONTINUE,
             .response = "Over my dead body. Captain, permission to fire?"},
            {.name = "yepp3", .parent = "yepp2", .wasSelected = "humans", .question = CONTINUE,
             .response = "They will never take Artemis again. Not while I live. This hive must "
                         "not survive."},
            {.name = "yepp4", .parent = "yepp3", .wasSelected = "humans", .question = CONTINUE,
             .response = "Francis and I are with you, Captain. The whole crew is."},
            {.name = "yepp5", .parent = "yepp4", .wasSelected = "humans", .question = CONTINUE,
             .response = "I am... also with the Captain? What are we doing?"},
            {.name = "leave", .wasSelected = "humans", .question = "Leave this system. Now.",
             .response = "NO. WE DO NOT LEAVE. WE CONSUME."},
            {.name = "die", .wasSelected = "yepp", .question = "Charlie, you may fire.",
             .response = "With pleasure, Captain. All weapons, target that hive!"},
            {.name = "die2", .parent = "die", .question = CONTINUE,
             .response = "SMALL THINGS. YOU WILL BREAK LIKE ALL THE OTHERS."},
        }};
}

// Runs only after a won battle: the hive script returns early on a loss, so the opening can state
// that the hive is beaten. By then savedTheGrove is already set. Frank's offer to land changes
// nothing by itself, as the repairs belong to the separate landAtTheGrove script.
DialogDefinition damagedShipDuringHiveFight() {
    // Clarence speaks just the opening; both replies are Frank's, which is why each option has an
    // entry in speakers. The goat frame is right here because Francis is lost only during the
    // later landing.
    return {
        .id = "damagedShipDuringHiveFight",
        .portrait = CLARENCE,
        .speakers = {{"repairs", FRANK}, {"repairs2", FRANK}},
        .opening = "Captain, the power cells are nearly drained and half the hull is "
                   "scorched. We got the hive, but we need repairs, and soon.",
        .terminalOptions = {"repairs2"},
        .options = {
            {.name = "repairs", .question = CONTINUE,
             .response = "You saved the Grove, all of you. Land with us. We'll patch up your "
                         "ship while you get some rest."},
            {.name = "repairs2", .parent = "repairs", .question = "Thank you, Frank.",
             .response = "No thanks needed, Captain. It's the least we can do."},
        }};
}

// Clarence cannot find his goat after the repairs.
DialogDefinition francisMissing() {
    // Apart from the first option, each one is gated by wasSelected and none has a parent.
    // Choosing no opens both lastSeen and goToShip; goToShip opens call, and call opens going, the
    // terminal option. The shortest route is therefore no, goToShip, call, going, and lastSeen is
    // a side question that can be left out. There is no speakers table because Clarence says every
    // reply.
    return {
        .id = "francisMissing",
        .portrait = CLARENCE_ALONE,
        .opening = "Captain, have you seen Francis? I can't find him anywhere.",
        .terminalOptions = {"going"},
        .options = {
            {.name = "no", .question = "No, I haven't seen him.",
             .response = "He's gone, Captain. Francis never runs off. Never, not once in all "
                         "these years."},
            {.name = "lastSeen", .wasSelected = "no", .question = "Where did you see him last?",
             .response = "In the engine room, during the repairs. He was chewing on the old "
                         "wiring, like always."},
            {.name = "goToShip", .wasSelected = "no",
             .question = "Maybe he went back to the ship.",
             .response = "You're right, he might have. Let's go and look."},
            {.name = "call", .wasSelected = "goToShip",
             .question = "I'll call the crew to help search.",
             .response = "Thank you, Captain. Thank you."},
            {.name = "going", .wasSelected = "call", .question = "Let's go.",
             .response = "Yes. Hurry."},
        }};
}

// The crew gather to look for Francis, and Jarvis owns up.
DialogDefinition francisDead() {
    // A single chain of seventeen options, each the parent of the next, ending at seenHim17.
    // Clarence is the default speaker, but the table covers fourteen options and leaves him three
    // replies: seenHim9, seenHim11 and seenHim14. When a line is inserted or renumbered, the table
    // has to move with it, or a reply appears under the wrong face: without its entry, the
    // confession in seenHim12 would show Clarence. The script records the loss in
    // gameState.francisDead after this dialog returns.
    return {
        .id = "francisDead",
        .portrait = CLARENCE_ALONE,
        .speakers = {{"seenHim", JARVIS},          {"seenHim2", CHARLIE},
                     {"seenHim3", JARVIS},         {"seenHim4", OLEG},
                     {"seenHim5", JARVIS},         {"seenHim6", JARVIS},
                     {"seenHim7", FRANK},          {"seenHim8", JARVIS},
                     {"seenHim10", JARVIS},        {"seenHim12", JARVIS},
                     {"seenHim13", OLEG},          {"seenHim15", JARVIS},
                     {"seenHim16", CHARLIE},       {"seenHim17", JARVIS}},
        .opening = "Everyone, please. Francis is missing. Help me find him.",
        .terminalOptions = {"seenHim17"},
        .options = {
            {.name = "seenHim", .question = "Has anyone seen Francis?",
             .response = "Refreshments! I have brought refreshments for everyone! Please, take "
                         "one, take two."},
            {.name = "seenHim2", .parent = "seenHim", .question = CONTINUE,
             .response = "Jarvis, put that tray down before I make you eat it. Clarence is "
                         "upset."},
            {.name = "seenHim3", .parent = "seenHim2", .question = CONTINUE,
             .response = "But refreshments make everybody happy! Clarence will be happy too."},
            {.name = "seenHim4", .parent = "seenHim3", .question = CONTINUE,
             .response = "This is not the time, Jarvis. Have some respect."},
            {.name = "seenHim5", .parent = "seenHim4", .question = CONTINUE,
             .response = "I am sorry. But I do not know any Francis."},
            {.name = "seenHim6", .parent = "seenHim5",
             .question = "Francis is Clarence's pet goat.",
             .response = "A goat? What is a goat?"},
            {.name = "seenHim7", .parent = "seenHim6", .question = CONTINUE,
             .response = "Four legs, horns, a beard, eats anything it can reach. About so "
                         "high."},
            {.name = "seenHim8", .parent = "seenHim7", .question = CONTINUE,
             .response = "Ohhh. A goat. I understand now."},
            {.name = "seenHim9", .parent = "seenHim8", .question = CONTINUE,
             .response = "Jarvis, please. Have you seen him? Where is Francis?"},
            {.name = "seenHim10", .parent = "seenHim9", .question = CONTINUE,
             .response = "Would Clarence like a refreshment? They are very fresh. Very, very "
                         "fresh."},
            {.name = "seenHim11", .parent = "seenHim10", .question = CONTINUE,
             .response = "Forget your refreshments! Where is my goat?"},
            {.name = "seenHim12", .parent = "seenHim11", .question = CONTINUE,
             .response = "I found a goat in the engine room, eating the wires. And I thought: "
                         "the crew works so hard. So I made the goat into refreshments. For "
                         "everyone!"},
            {.name = "seenHim13", .parent = "seenHim12", .question = CONTINUE,
             .response = "Jarvis... what have you done?"},
            {.name = "seenHim14", .parent = "seenHim13", .question = CONTINUE,
             .response = "You monster! I will go back to Vulpecula, Jarvis, and I will hunt "
                         "down every last one of your people!"},
            {.name = "seenHim15", .parent = "seenHim14", .question = CONTINUE,
             .response = "Captain! Clarence is angry! Why is he so angry?"},
            {.name = "seenHim16", .parent = "seenHim15",
             .question = "Charlie, take Jarvis to his quarters.",
             .response = "Gladly. Come on, you."},
            {.name = "seenHim17", .parent = "seenHim16", .question = "Go with her, Jarvis.",
             .response = "But... refreshments? Please, Captain, I did not know!"},
        }};
}

}  // namespace

// Has to run before a Heron script asks for one of these ids. The definitions don't refer to each
// other; what joins them into a story is the order of runDialog calls in the scripts.
void registerHeronDialogs() {
    // These first three are played in this order by the hailTheGrove script, with the frankArrives
    // cut scene between meetFrank and askClarence.
    registerDefinition(meetFrank());
    registerDefinition(askClarence());
    registerDefinition(meetYepp());
    // The next three belong to the hailTheGroveHive script. The battle falls between the second
    // and the third, so the third is reached only on a win.
    registerDefinition(hailTheGroveHive());
    registerDefinition(theGroveHive());
    registerDefinition(damagedShipDuringHiveFight());
    // The last two frame the francisDead cut scene in landAtTheGrove: francisMissing plays before
    // it, and the dialog sharing its id plays after it.
    registerDefinition(francisMissing());
    registerDefinition(francisDead());
}

}  // namespace model::dialog
