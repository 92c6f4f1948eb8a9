/*
 * Makes the crew members' records from text held in the code. One function per person hands names,
 * two display lines and biography paragraphs to member(), which joins them into the record's
 * longer texts, and byId chooses the function by id and calls it. Nothing is kept between calls
 * except the lookup table, so each call yields a fresh record that the caller may change without
 * affecting later ones. A new crew member needs a function and also an entry in that table;
 * without the entry, a lookup logs an error and returns nothing.
 */
#include "model/crew.h"

#include <map>

#include "engine/Log.h"
#include "model/textBlocks.h"

namespace model::crew {
namespace {

// The name line is a parameter of its own and is not derived from the two names, because its form
// varies: Frank's has his rank before the surname and Yepp's is the first name alone. A change to
// a name therefore has to be made in both places. The two views are copied into the text during
// the call, so they need not outlive it.
CrewMember member(std::string id, std::string firstName, std::string lastName,
                  std::string_view nameLine, std::string_view professionLine,
                  bool finalLineFeed, std::string biography) {
    // For Oleg this gives "Dvorkin, Oleg", a line break and "Profession: Pilot".
    std::string information = std::string(nameLine) + "\n" + std::string(professionLine);
    // Set for Frank and Yepp only; code that appends to or compares this text has to expect both
    // endings.
    if (finalLineFeed) information += "\n";
    // The values must follow the order of CrewMember's fields. They are all strings, so two of
    // them swapped would still compile and show up only on screen. The heading is added here,
    // which is why the biographies below start directly with their first paragraph.
    return {std::move(id), std::move(firstName), std::move(lastName), std::move(information),
            "Background\n---------------\n\n" + biography};
}

}  // namespace

// The id given to member() equals the key in byId's table, here and for the other five, so a
// record's id can be used to look the same person up again.
CrewMember oleg() {
    // Adjacent literals are joined by the compiler and a comma starts the next paragraph. A
    // forgotten comma would silently merge two paragraphs, and a missing space at the end of a
    // literal would run two words together.
    return member("oleg", "Oleg", "Dvorkin", "Dvorkin, Oleg", "Profession: Pilot", false,
                  paragraphs({
                      "Oleg has flown every hull the colony of Artemis ever owned, from ore "
                      "haulers to the shuttle that carries the Proctor between the moon and "
                      "orbit. When the colony needed a pilot for its one starship, nobody "
                      "else was asked.",
                      "He learned to fly in the years of the occupation, running supplies past "
                      "the Ant patrols with his running lights dark and his radio silent. The "
                      "resistance counted on him for every drop and every escape.",
                      "Three medals from the liberation hang in his quarters, though he will "
                      "not talk about the missions that earned them. Those who flew with him "
                      "say he brought back every ship he ever took out.",
                      "Oleg is patient at the controls and impatient everywhere else. He "
                      "distrusts computers that fly for him and insists on taking the stick "
                      "himself whenever the ship enters a battle.",
                      "You and Oleg go back a long way: you grew up in the same corridor of "
                      "the colony and fought side by side in the resistance. There is no one "
                      "you would rather have at the helm.",
                  }));
}

CrewMember charlie() {
    return member("charlie", "Charlie", "Lowsley", "Lowsley, Charile",
                  "Profession: Weapons Specialist", false,
                  paragraphs({
                      "Charlie keeps the ship's weapons fed, aligned and firing. If it can be "
                      "loaded, charged or detonated, she knows how it works and how to make it "
                      "work better.",
                      "During the occupation she built the bombs that the resistance used "
                      "against the Ants, out of mining charges, reactor coolant and whatever "
                      "else could be smuggled into her workshop.",
                      "She never trusted the Proctor. She argued openly against his rule after "
                      "the liberation and has not changed her mind since, which makes every "
                      "council meeting she attends a lively one.",
                      "Charlie is blunt, quick to laugh and quicker to anger. Her hands are "
                      "scarred from a lifetime of work with explosives, and she is proud of "
                      "every mark.",
                      "She is one of your oldest friends. When you were given command of the "
                      "ship she signed on before you could ask her.",
                  }));
}

CrewMember clarence() {
    return member("clarence", "Clarence", "Savery", "Savery, Clarence", "Profession: Engineer",
                  false,
                  paragraphs({
                      "Clarence is the ship's engineer, and a better one than the ship "
                      "deserves. He can coax power out of a dead reactor and make two broken "
                      "parts into one that works.",
                      "He is the last of the people of The Giza, a colony ship whose settlers "
                      "came down on Cursa generations ago. The Llaxon cut off their food "
                      "until the settlers had to work for them, and one by one the others "
                      "died.",
                      "The Llaxon held him for years and forced him to build weapons for "
                      "their fleet. He did the work because he had no choice, and he has "
                      "never forgiven them for it.",
                      "His constant companion is Francis, the last goat of the settlers' herd. "
                      "Francis eats wiring, insulation and the occasional glove, and Clarence "
                      "defends him against every complaint.",
                      "Clarence is gentle, absent-minded and endlessly curious. He talks to "
                      "machines as if they could hear him, and now and then they seem to.",
                  }));
}

// The missing family name is stored as the text "N/A", not as an empty string, so a test for
// emptiness does not detect it. Here it also appears in the name line.
CrewMember jarvis() {
    return member("jarvis", "Jarvis", "N/A", "N/A, Jarvis", "Profession: Ambassador", false,
                  paragraphs({
                      "Jarvis is an ambassador of the Takataka, sent aboard to talk and left "
                      "aboard when the fighters that came for him were beaten. Takataka have "
                      "no family names, so the crew records show none.",
                      "Like every Takataka ambassador he was a runt, raised for the office "
                      "from a young age, and he speaks for his whole people. He takes the duty "
                      "seriously and himself even more so.",
                      "He rises before the rest of the crew, eats whenever he can, and spends "
                      "hours grooming his fur until it shines. He insists on formal greetings "
                      "every time he enters a room, even his own.",
                      "Jarvis is fond of long speeches, strong opinions and games of strategy, "
                      "which he rarely loses. Beneath the ceremony he is loyal and far braver "
                      "than he lets on.",
                  }));
}

// The rank belongs to the name line only; the last name stays "Stone", so text built from the name
// fields does not carry it.
CrewMember frank() {
    return member("frank", "Frank", "Stone", "Captain Stone, Frank",
                  "Profession: Captain, One World Marine Corps, Retired", true,
                  paragraphs({
                      "Frank Stone served for thirty years in the One World Marine Corps and "
                      "retired with the rank of captain. He has fought on more worlds than "
                      "most people have heard of.",
                      "When he left the service he settled at the Grove, the quiet colony in "
                      "the Heron system, to grow fruit and forget the wars. The wars did not "
                      "forget him.",
                      "Frank is gruff, practical and unshakeable under fire. He still rises at "
                      "dawn for drill, and he expects everyone aboard to keep up.",
                  }));
}

// The last name is "N/A" as for Jarvis, but the name line leaves it out, so the displayed text
// begins with "Yepp" alone.
CrewMember yepp() {
    return member("yepp", "Yepp", "N/A", "Yepp", "Profession: Baby Space Ant", true,
                  paragraphs({
                      "Yepp is a baby space ant who hatched aboard the ship, to the "
                      "astonishment of the whole crew.",
                      "Yepp has no family name and no sense of danger. He follows the crew "
                      "from deck to deck, saying his one word, and is growing at an alarming "
                      "rate.",
                      "No one knows yet what Yepp will become, but he has already decided "
                      "that the ship is his hive and the crew his family.",
                  }));
}

// The id must match exactly, including case: "Oleg" is not found. An unknown id is logged and
// gives an empty optional instead of an exception, so callers have to test the result.
std::optional<CrewMember> byId(std::string_view id) {
    // Holds function pointers, not finished records, so a lookup builds only the one biography
    // asked for. The table is filled at the first call, and its keys may be views because they
    // point at string literals, which last as long as the program.
    static const std::map<std::string_view, CrewMember (*)()> constructors{
        {"oleg", oleg},   {"charlie", charlie}, {"clarence", clarence},
        {"jarvis", jarvis}, {"frank", frank},     {"yepp", yepp},
    };
    auto found = constructors.find(id);
    if (found == constructors.end()) {
        engine::logError("unknown crew member: " + std::string(id));
        return std::nullopt;
    }
    // Runs the chosen function anew each time; two lookups of the same id give equal but separate
    // records.
    return found->second();
}

}  // namespace model::crew
