/*
 * Registers Jarvis's long conversation as four topics, each a chain of rows linked by parent, plus
 * a closing chain that opens when all four have been started. The closing chain runs from talkALot
 * through talkALot2 and talkALot3 to bye, the one terminal row, so the topics can't be skipped.
 * Nothing here writes game state: progress is read from the Dialog passed to the condition. When
 * the dialog ends, the script goes straight to the battle with two fighters, and only after a win
 * and Charlie's talk does Jarvis join the crew.
 */
#include "model/dialogBuilder.h"
#include "model/encounter/triggeredEncounters/starSystems/vulpecula/dialog/vulpeculaDialogs.h"

namespace model::dialog {

namespace {

// Every topic can be cut short with the same words, and Jarvis always takes it the same way.
constexpr const char* HEARD_ENOUGH = "I think I've heard enough about that, Jarvis.";
// Jarvis's answer on each row built by heardEnough. It names no topic, so the one text fits after
// his life, the Takataka or the Ants alike; a change here shows up in eight rows.
constexpr const char* APOLOGY = "Oh! Do forgive me, Captain. I do go on. Where was I? Ah, "
                                "yes: nowhere in particular.";

// Builds a way out of a topic, as a second child of parent beside the row that continues it. The
// table calls it eight times: twice for tellAboutJarvis, four times for tellAboutTakataka and
// twice for ants. The last row of each of these topics gets none, having no continuation to cut
// off. The assistance topic has none at all, so it runs on to the captain's refusal in
// assistance5.
OptionRow heardEnough(const char* name, const char* parent) {
    // Members left out here, condition among them, keep their defaults, so parent is the only link
    // this row sets. It must be the exact name of a row in the same table. The names passed in
    // don't follow one pattern, as tellAbout2TakatakaHeardEnough and antsHeardEnough2 show, but
    // each is distinct.
    return {.name = name, .parent = parent, .question = HEARD_ENOUGH, .response = APOLOGY};
}

// Condition of talkALot, and through it of the only way to the terminal row. It asks for the first
// row of each topic and not the last, so a topic that was cut short with HEARD_ENOUGH still
// counts. The four names must stay the same as the row names in the table, since nothing but the
// text ties the two together.
bool everyTopicOpened(const Dialog& dialog) {
    // The order in which the topics were opened doesn't matter. With tellAboutJarvis, ants and
    // assistance chosen, the first test passes, the second fails on tellAboutTakataka and the
    // result is false; once that topic is chosen as well, all four pass and talkALot can be
    // offered.
    return dialog.wasChosen("tellAboutJarvis") && dialog.wasChosen("tellAboutTakataka") &&
           dialog.wasChosen("ants") && dialog.wasChosen("assistance");
}

}  // namespace

// The Takataka ambassador talks, and talks, until Charlie notices what the talking is for. Only
// once all four of his topics were opened can the captain remark on it, and from there the
// conversation runs straight into the fighters.
void registerMeetJarvis() {
    // Charlie has three rows, assistance2, talkALot2 and talkALot3, so her portrait is kept in a
    // local. The portraits used for a single row, assistance3 or assistance4, are built in place.
    const Portrait charlie = crewPortrait("charlie.png");
    // Rows absent from speakers are Jarvis's own, assistance5 and bye included. After
    // tellAboutTakataka, for example, the captain can go on to tellAboutTakataka2 or leave through
    // tellAboutTakatakaHeardEnough. bye has a parent here, unlike in hailSyrmaIII, and that keeps
    // the captain from leaving before talkALot3. The closing chain has no heardEnough row, so
    // nothing branches off between Charlie's warning and the fighters. everyTopicOpened is handed
    // over uncalled, because a result taken at registration would be fixed before the conversation
    // began.
    registerDefinition({
        .id = "meetJarvis",
        .portrait = crewPortrait("jarvis.png"),
        .speakers = {{"assistance2", charlie},
                     {"talkALot2", charlie},
                     {"talkALot3", charlie},
                     {"assistance3", crewPortrait("oleg.png")},
                     {"assistance4", crewPortrait("clarenceWithGoat.png")}},
        .opening = "Greetings, honoured guests! I am the ambassador of the Takataka. You may "
                   "call me Jarvis.\n\n"
                   "It is a borrowed name, you understand, and the first I have ever had. I "
                   "took it from a very dignified butler in an old human broadcast. He was "
                   "always bringing people things.\n\n"
                   "Speaking of which: will there be refreshments?",
        .terminalOptions = {"bye"},
        .options = {
            {.name = "tellAboutJarvis", .question = "Tell me about yourself, Jarvis.",
             .response = "Gladly! I was born on our home world, Vulpecula III. I was chosen "
                         "for the ambassadors when I was very young, which is the usual way "
                         "for a runt like me.\n\n"
                         "And then, as a grown ambassador, I was sent to your world. Or rather, "
                         "to your ship. It is a very nice ship."},
            {.name = "tellAboutJarvis2", .parent = "tellAboutJarvis", .question = CONTINUE,
             .response = "Ambassadors live on Vulpecula I. It is paradise: warm beaches, sweet "
                         "fruit, and my own tree house. We wiped out the predators long ago, "
                         "so nothing bites.\n\n"
                         "We go to ambassador school, and then we wait. You are my first real "
                         "work, Captain!"},
            {.name = "tellAboutJarvis3", .parent = "tellAboutJarvis2", .question = CONTINUE,
             .response = "My very first assignment! With it came a name, at last. Runts are "
                         "given no names, you see. And a spaceship ride!\n\n"
                         "It has been a thrilling day. A thirsty one, too. You wouldn't happen "
                         "to have any refreshments aboard?"},
            {.name = "tellAboutTakataka", .question = "What can you tell me about the Takataka?",
             .response = "We are a calm people, famously even-tempered. Slow to anger. Hardly "
                         "ever angry at all.\n\n"
                         "...\n\n"
                         "Well, no. Honestly, we are angry nearly all the time. And we do like "
                         "to colonise things. Other people's things, mostly."},
            {.name = "tellAboutTakataka2", .parent = "tellAboutTakataka", .question = CONTINUE,
             .response = "When we meet a new people, our soldiers hold a few polite talks and "
                         "then swarm them. It saves a great deal of time.\n\n"
                         "Runts like me may not fight. We may not be named, or hold any "
                         "office either. Except one: ambassador."},
            {.name = "tellAboutTakataka3", .parent = "tellAboutTakataka2", .question = CONTINUE,
             .response = "The soldiers do every other job as well: farming, building, flying, "
                         "yelling. They are very busy.\n\n"
                         "We ambassadors live a life of pleasure until we are given an "
                         "assignment. Some of us wait our whole lives. I was lucky!"},
            {.name = "tellAboutTakataka4", .parent = "tellAboutTakataka3", .question = CONTINUE,
             .response = "Young soldiers are left on Vulpecula II for their survival rite. It "
                         "is cold, and everything there bites. The ones who come back are very "
                         "angry.\n\n"
                         "Young ambassadors are sent to the beach on Vulpecula I. We come back "
                         "with a tan."},
            {.name = "tellAboutTakataka5", .parent = "tellAboutTakataka4", .question = CONTINUE,
             .response = "Oh, and among the Takataka it is the custom that a host offers "
                         "refreshments to every guest. It is very rude not to.\n\n"
                         "I mention it only as a point of culture. Sandwiches would be "
                         "perfectly acceptable."},
            {.name = "ants", .question = "Have you met an insect race we call the Ants?",
             .response = "Ants? No, I have never heard of them. But that is no surprise. Every "
                         "people keeps to its own coordinate routes out here, and nobody shares "
                         "their maps."},
            {.name = "ants2", .parent = "ants", .question = CONTINUE,
             .response = "We do have insects at home, though. Little clicking ones that sing "
                         "in the trees around the tree houses at night. Click, click, click. "
                         "Very soothing."},
            {.name = "ants3", .parent = "ants2", .question = CONTINUE,
             .response = "Once I hid a clicking beetle in my teacher's pillow. He clicked all "
                         "night, and my teacher could not find him until dawn.\n\n"
                         "Then she ate him. The beetle, I mean. It spoiled the joke rather."},
            {.name = "assistance", .question = "Can the Takataka help our colony?",
             .response = "Help? But of course, of course! The Takataka love to help. Just give "
                         "me the coordinates of your colony, and I shall see that help is sent "
                         "at once."},
            {.name = "assistance2", .parent = "assistance", .question = CONTINUE,
             .response = "Captain, a word. He just told us his people colonise everything they "
                         "find. I don't want that kind of help anywhere near Artemis."},
            {.name = "assistance3", .parent = "assistance2", .question = CONTINUE,
             .response = "Charlie is right. We did not survive the Ants to hand our home to a "
                         "new master. Let us get out of here in one piece."},
            {.name = "assistance4", .parent = "assistance3", .question = CONTINUE,
             .response = "Francis doesn't like it either, Captain. He's been staring at the "
                         "hull all morning. He says death is coming. Francis is usually right "
                         "about these things."},
            {.name = "assistance5", .parent = "assistance4",
             .question = "I'm sorry, Jarvis. I won't give you our coordinates.",
             .response = "Oh well. It was worth asking. They did tell me to ask.\n\n"
                         "Sigh."},
            heardEnough("tellAboutJarvisHeardEnough", "tellAboutJarvis"),
            heardEnough("tellAboutJarvis2HeardEnough", "tellAboutJarvis2"),
            heardEnough("tellAboutTakatakaHeardEnough", "tellAboutTakataka"),
            heardEnough("tellAbout2TakatakaHeardEnough", "tellAboutTakataka2"),
            heardEnough("tellAbout3TakatakaHeardEnough", "tellAboutTakataka3"),
            heardEnough("tellAbout4TakatakaHeardEnough", "tellAboutTakataka4"),
            heardEnough("antsHeardEnough", "ants"),
            heardEnough("antsHeardEnough2", "ants2"),
            {.name = "talkALot", .condition = everyTopicOpened,
             .question = "You certainly do talk a lot, Jarvis.",
             .response = "Thank you, Captain! Talking is what a good ambassador does. Talking, "
                         "and talking, and then a little more talking, for as long as it "
                         "takes."},
            {.name = "talkALot2", .parent = "talkALot", .question = CONTINUE,
             .response = "For as long as what takes? Captain, I don't like this. He's been "
                         "keeping us busy since the moment he came aboard, and those fighters "
                         "never went far."},
            {.name = "talkALot3", .parent = "talkALot2",
             .question = "Charlie, check the scanners.",
             .response = "There they are: the same fighters that met us, coming back in and "
                         "closing fast! They'll want him back, and us in pieces.\n\n"
                         "Someone take the ambassador to a cabin. Everyone else, battle "
                         "stations!"},
            {.name = "bye", .parent = "talkALot3", .question = CONTINUE,
             .response = "But... but what about the refreshments?"},
        }});
}

}  // namespace model::dialog
