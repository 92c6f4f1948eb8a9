// The twelve star systems of the act, each built fresh from gameState.
#include "gameState.h"
#include "model/starMapLocations.h"
#include "model/textBlocks.h"

namespace model::starMapLocations {
namespace {

// The braces fill StarMapLocation by position, so this list has to keep the order in which its
// members are declared. size goes in twice, so every system here is as wide as it is high, and the
// empty braces at the end leave the new system without planets until addPlanet puts them in.
StarMapLocation location(std::string id, std::string name, std::string frame, double size,
                         double x, double y) {
    return {std::move(id), std::move(name), std::move(frame), size, size, x, y, {}};
}

// The planet screen's text: kind, diameter and mass lines, an empty line, the description.
std::string information(std::string_view kind, std::string_view diameter, std::string_view mass,
                        std::string_view description) {
    std::string text = "-";
    for (const std::string_view part :
         {kind, std::string_view("\n-Diameter: "), diameter, std::string_view("\n-Mass: "), mass,
          std::string_view("\n\n"), description})
        text += part;
    return text;
}

// Built on the first call and kept for the rest of the run. It goes through information like the
// real texts, so an unknown planet shows the same layout, with "Unknown" in all three lines.
// Callers get a reference to the one shared string and need their own copy if they want to change
// it.
const std::string& unknownPlanetInformation() {
    static const std::string text =
        information("Unknown", "Unknown", "Unknown",
                    "There is no information associated with this planet in the star map.");
    return text;
}

// Stores a planet in the system under its id and hands back a reference to the stored copy, not to
// the local one, which is why a caller can chain an assignment to action1 onto the call. An id
// already present in the same system is replaced without notice, so ids have to differ within a
// system. The three numbers are size, x and y, in that order, and the compiler won't notice if
// they are swapped.
Planet& addPlanet(StarMapLocation& system, std::string id, std::string name, std::string frame,
                  double size, double x, double y, std::string info) {
    // Starting from getPlanet gives both actions a rule that offers nothing, so a planet whose
    // caller assigns no action can still be asked for one.
    Planet planet = getPlanet();
    // id is copied here, not moved, because it is needed again as the key in the last line. Key
    // and functionName are therefore equal for each planet added this way.
    planet.functionName = id;
    planet.name = std::move(name);
    planet.textureName = std::move(frame);
    planet.width = size;
    planet.height = size;
    planet.locX = x;
    planet.locY = y;
    planet.information = std::move(info);
    return system.planets.insert_or_assign(std::move(id), std::move(planet)).first->second;
}

// Makes a rule that gives the same action on every call, whatever gameState holds. The lambda owns
// its action, strings included, so the rule stays valid after this function returns, and each call
// hands out a fresh copy.
ActionRule always(std::string encounterId, std::string label) {
    return [action = PlanetAction{std::move(encounterId), std::move(label)}] {
        return std::optional<PlanetAction>(action);
    };
}

// The return type is the full optional, not PlanetAction, because the rules below mix this call
// with an empty std::optional<PlanetAction> in one lambda. A lambda without a declared return type
// needs the same type in all its return statements, so returning std::nullopt or a bare
// PlanetAction there would not compile.
std::optional<PlanetAction> offer(std::string_view encounterId, std::string_view label) {
    return PlanetAction{std::string(encounterId), std::string(label)};
}

// Gives a reference to the live flags, not a copy. What matters is when it is called: inside an
// action rule it sees the flags as they are each time the rule runs, while in the body of a system
// function it sees them only at the moment the system is built.
const auto& questFlags() { return gameState.quests; }

}  // namespace

// The default planet, with two rules that can be called and answer with an empty optional, meaning
// no action. The systems below replace action1 only, so action2 stays empty for all of their
// planets.
Planet getPlanet() {
    Planet planet;
    planet.action1 = [] { return std::optional<PlanetAction>(); };
    planet.action2 = [] { return std::optional<PlanetAction>(); };
    return planet;
}

// The system's own position, -1600 and -300, is separate from the positions of its planets, which
// are small offsets around 0. The other systems follow the same scheme.
StarMapLocation artemis() {
    StarMapLocation system = location("artemis", "Artemis", "yellowStar.png", 70, -1600, -300);
    addPlanet(system, "artemis1", "Artemis I", "artemis1.png", 70, 0, 0,
              information("Desert", "130,000 km", "5.72e26 kg",
                          paragraphs({
                              "Artemis I is the only planet of the Artemis system, a vast and "
                              "barren world of sand and wind-scoured rock under a thin, "
                              "poisonous sky.",
                              "Surveys have found rich seams of minerals beneath its dunes, but "
                              "its crushing gravity has kept every mining venture away: not one "
                              "of them has ever been mined.",
                          })));
    // The moon is an entry of its own in planets, not a child of Artemis I; only its position ties
    // the two together. It shares x 0 with the planet and sits at y -90. Counted from centre to
    // centre, that clears the two halves, 35 and 15, which make 50.
    addPlanet(system, "artemis1_1", "Artemis Colony", "artemis1-1.png", 30, 0, -90,
              information("Terrestrial (moon)", "4,100 km", "9.10e22 kg",
                          paragraphs({
                              "The Artemis Colony lies on the only moon of Artemis I. It is a "
                              "human settlement of a few thousand souls, and it is home.",
                              "The colony was founded two hundred years ago by the people of "
                              "the colony ship Artemis, stranded here when a jump went wrong. "
                              "Under its glass domes they farmed the grey soil of the moon and "
                              "lived quietly, far from the rest of humanity.",
                              "Then the Ants came out of the dark. Their hive settled over the "
                              "colony, and for forty years its people worked the farms to feed "
                              "their masters.",
                              "A resistance grew in the tunnels beneath the domes. It fought "
                              "the Ants with stolen charges and smuggled weapons until, last "
                              "winter, the hive rose into the sky and left without a word.",
                              "Since the liberation the colony is governed by the Proctor, who "
                              "took charge in the chaos that followed. Not everyone in the "
                              "colony is happy with the way he rules.",
                              "The colony also keeps a magistrate, who hears disputes and keeps "
                              "the colony's laws. Its one starship is the old captain's yacht of "
                              "the Artemis, which the resistance found in a buried hangar and "
                              "patched up in the hope of reaching the rest of humanity.",
                          })))
        .action1 = always("hailArtemis1_1", "Hail");
    return system;
}

StarMapLocation cursa() {
    StarMapLocation system = location("cursa", "Cursa", "redStar.png", 100, -2000, -200);
    addPlanet(system, "cursaI", "Cursa I", "cursa1.png", 50, 0, 0,
              information("Radioactive", "4,350 km", "3.21e23 kg",
                          paragraphs({
                              "Cursa I is an ancient scrap world. For as long as anyone has "
                              "kept records, ships have come here to die.",
                              "Its surface is strewn with hulks of every age and origin, many "
                              "of them broken open, their reactors still leaking into the "
                              "ground around them.",
                              "The radiation keeps most visitors away, but a careful scavenger "
                              "can still find parts here that are found nowhere else.",
                          })))
        .action1 = [] {
            // The checks run as a ladder and the first step not yet done wins, so their order is
            // the order of play. With cursaIScanned set and cursaIProbeLaunched still false the
            // rule offers "launchCursaI"; with both set it offers the hail until crew.clarence is
            // set, and nothing after that. The flags are fetched inside the lambda, so a planet
            // built earlier moves on to the next step without being rebuilt.
            const auto& repairs = questFlags().repairs;
            if (!repairs.cursaIScanned) return offer("scanCursaI", "Scan");
            if (!repairs.cursaIProbeLaunched) return offer("launchCursaI", "Launch");
            if (!gameState.crew.clarence) return offer("hailCursaI", "Hail");
            return std::optional<PlanetAction>();
        };
    addPlanet(system, "cursaII", "Cursa II", "cursa2.png", 80, 300, 0,
              information("Ocean", "14,100 km", "6.21e24 kg",
                          paragraphs({
                              "Cursa II is the home world of the Llaxon, a warlike people who "
                              "claim the whole of the Cursa system as their own.",
                              "Almost the entire planet is covered by a warm, shallow ocean. "
                              "The Llaxon build their cities on great floating platforms that "
                              "drift with its currents.",
                              "The Llaxon are skilled shipbuilders and fierce fighters. Their "
                              "fleets patrol the system and challenge every ship that enters "
                              "it.",
                              "They trade with few and trust no one. Visitors who wish to leave "
                              "the system again are well advised to stay polite.",
                          })))
        .action1 = always("hailCursaII", "Hail");
    return system;
}

// Five planets in a row at y 0, from x -250 to 350 in even steps of 150. The step leaves room for
// the widest pair, counted from centre to centre: the gas giant of size 150 beside Vulpecula III
// of size 80 needs 75 + 40 = 115. Only the first and the third planet offer an action.
StarMapLocation vulpecula() {
    StarMapLocation system = location("vulpecula", "Vulpecula", "yellowStar.png", 70, -800, 1200);
    addPlanet(system, "vulpeculaI", "Vulpecula I", "vulpecula1.png", 40, -250, 0,
              information("Terrestrial", "4,100 km", "3.12e23 kg",
                          paragraphs({
                              "Vulpecula I is the world where the Takataka raise their "
                              "ambassadors. The runts of every litter, too small to be "
                              "soldiers, are brought here young.",
                              "It is a warm paradise of beaches and fruit trees. The "
                              "ambassadors live in tree houses, attend the ambassador school, "
                              "and answer no calls until they are given an assignment.",
                          })))
        .action1 = always("hailVulpeculaI", "Hail");
    // No action1 is assigned, so the planet keeps the empty rule from getPlanet: its text can be
    // read, but it offers no encounter.
    addPlanet(system, "vulpeculaII", "Vulpecula II", "vulpecula2.png", 50, -100, 0,
              information("Toxic", "11,396 km", "4.76e24 kg",
                          paragraphs({
                              "Vulpecula II is a cold world wrapped in clouds of poisonous gas, "
                              "where everything that lives bites. It is here that young "
                              "Takataka soldiers come of age.",
                              "Each of them must survive alone on its surface for a full "
                              "season. Those who return are counted as adults, and are angrier "
                              "than ever.",
                          })));
    addPlanet(system, "vulpeculaIII", "Vulpecula III", "vulpecula3.png", 80, 50, 0,
              information("Terrestrial", "13,528 km", "6.13e24 kg",
                          paragraphs({
                              "Vulpecula III is the home world of the Takataka, a quick, furry "
                              "rodent people who prize a thick, glossy coat above every other "
                              "beauty.",
                              "Their cities are deep warrens under the forests, crowned with "
                              "tree-top towers, and they have settled every world within their "
                              "reach.",
                              "The Takataka are ruled by their soldiers, who also do the "
                              "farming, the building and the flying. The runts may hold no "
                              "office but one: ambassador.",
                              "They are quick to anger and fond of other people's worlds. "
                              "After a few polite talks, their fighters swarm.",
                              "The Takataka are also passionate about war games, which they "
                              "stage on a world of their own and watch with great enthusiasm.",
                          })))
        .action1 = always("hailVulpeculaIII", "Hail");
    // A description of a single paragraph goes in as a plain literal; paragraphs is needed only to
    // put empty lines between several.
    addPlanet(system, "vulpeculaIV", "Vulpecula IV", "vulpecula4.png", 150, 200, 0,
              information("Gas Giant", "134,752 km", "1.45e27 kg",
                          "Vulpecula IV is a large gas giant that dominates the outer reaches "
                          "of the Vulpecula system."));
    addPlanet(system, "vulpeculaV", "Vulpecula V", "vulpecula5.png", 30, 350, 0,
              information("Desert", "3,187 km", "1.31e21 kg",
                          "Vulpecula V is a dwarf planet on the cold edge of the Vulpecula "
                          "system."));
    return system;
}

namespace {

// Shared by Pollux I, II and VI, so a change here shows on all three. The view points at a
// literal, which lives as long as the program, and information copies it into each planet's own
// text.
constexpr std::string_view consumedByTheUngiri =
    "This desert world is all that is left of a planet the Ungiri consumed: a bare core, "
    "stripped of everything they could eat.";

}  // namespace

// Pollux IV alone has an action; the other five keep the empty rule. The spacing is uneven to suit
// the sizes: the gas giant at 230 stands 140 from Pollux IV, where the two halves, 75 and 40, take
// up 115.
StarMapLocation pollux() {
    StarMapLocation system = location("pollux", "Pollux", "yellowStar.png", 80, -2000, 900);
    addPlanet(system, "polluxI", "Pollux I", "pollux1.png", 30, -250, 0,
              information("Desert", "1,132 km", "8.72e21 kg", consumedByTheUngiri));
    addPlanet(system, "polluxII", "Pollux II", "pollux2.png", 25, -130, 0,
              information("Desert", "970 km", "1.16e21 kg", consumedByTheUngiri));
    addPlanet(system, "polluxIII", "Pollux III", "pollux3.png", 30, -20, 0,
              information("Desert", "432 km", "5.23e18 kg",
                          paragraphs({
                              "Pollux III is the last scrap of the Ungiri's first home world. "
                              "They ate the rest of it long ago; it circles the sun as one of "
                              "the system's asteroid belts.",
                              "The Ungiri still honour this small, dry rock as the place where "
                              "their people began, though they admit it was delicious.",
                          })));
    addPlanet(system, "polluxIV", "Pollux IV", "pollux4.png", 80, 90, 0,
              information("Terrestrial", "47,183 km", "4.27e25 kg",
                          paragraphs({
                              "Pollux IV is the present home world of the Ungiri, a huge planet "
                              "that they settled when their first world was eaten up.",
                              "The Ungiri feed on minerals, and they have eaten almost every "
                              "planet of their system. Pollux IV alone is safe from them: its "
                              "minerals make them ill.",
                              "To feed, they haul other worlds into the system with their "
                              "planet movers, and they pay well for a world rich in rare "
                              "minerals.",
                              "They are an old trading people who will supply almost anything, "
                              "at a fair price, to anyone who can pay. Nothing is ever free.",
                              "Their traders talk fast and bargain faster: a visitor who "
                              "hesitates has usually agreed to something already.",
                          })))
        .action1 = always("hailPolluxIV", "Hail");
    addPlanet(system, "polluxV", "Pollux V", "pollux5.png", 150, 230, 0,
              information("Gas Giant", "60,846 km", "2.52e26 kg",
                          "Pollux V is a gas giant of the Pollux system, banded in rust and "
                          "orange."));
    addPlanet(system, "polluxVI", "Pollux VI", "pollux6.png", 30, 360, 0,
              information("Desert", "1,542 km", "1.28e21 kg", consumedByTheUngiri));
    return system;
}

// None of these planets offers an action, and nothing here depends on gameState, so the system
// comes out the same on every call.
StarMapLocation chara() {
    StarMapLocation system = location("chara", "Chara", "blueStar.png", 60, -1000, -1200);
    addPlanet(system, "charaI", "Chara I", "chara1.png", 40, -250, 0,
              information("Radioactive", "4,285 km", "3.18e23 kg",
                          "Chara I is a small radioactive world, too hot for any visitor to "
                          "stay long."));
    // The id keeps the numbering of the system while the shown name is something else. Since the
    // id is the key in planets, the name can be reworded without touching any lookup by id. The
    // text carries its own single line break, so its second sentence starts on the next line
    // without the empty line that paragraphs would add.
    addPlanet(system, "charaII", "Ground Fight Fight", "chara2.png", 70, -100, 0,
              information("Irradiated Mineral", "23,946 km", "8.26e24 kg",
                          "The Takataka hold their ground war games on this scarred world.\n"
                          "Whole armies clash on its plains, watched by the entire Takataka "
                          "people."));
    // Placed like the moon of Artemis I: the same x as its planet, -100, and y -90, with the id of
    // the planet extended by a suffix.
    addPlanet(system, "charaII_I", "Space Fight Fight", "chara2_1.png", 20, -100, -90,
              information("Desert", "3,935 km", "8.48e22 kg",
                          "From this moon the Takataka watch the space war games fought in "
                          "the skies above it."));
    addPlanet(system, "charaIII", "Chara III", "chara3.png", 30, 400, 0,
              information("Desert", "2,172 km", "1.93e22 kg",
                          "Chara III is a dwarf planet of the Chara system."));
    return system;
}

StarMapLocation alya() {
    StarMapLocation system = location("alya", "Alya", "redStar.png", 90, -1600, 1400);
    addPlanet(system, "alyaI", "Alya I", "alya1.png", 50, -100, 0,
              information("Ocean", "8,212 km", "1.12e24 kg",
                          "Alya I is an ocean world that its first settlers abandoned long "
                          "ago: the bacteria in its seas are unstable, and their chemistry "
                          "can change without warning from harmless to deadly. Only a small "
                          "human research station still floats on its waters, studying them."))
        .action1 = [] {
            // The first step not yet done wins: scan, then probe, then hail. There is no empty
            // case at the end, so once both flags are set the hail is offered on every call. If
            // probedAlyaI were set without scannedAlyaI, the rule would still ask for the scan,
            // because that check comes first.
            if (!gameState.scannedAlyaI) return offer("scanAlyaI", "Scan");
            if (!gameState.probedAlyaI) return offer("probeAlyaI", "Launch");
            return offer("hailAlyaI", "Hail");
        };
    addPlanet(system, "alyaII", "Alya II", "alya2.png", 200, 250, 0,
              information("Gas Giant", "184,639 km", "2.27e27 kg",
                          "Alya II is a gas giant of the Alya system, banded in red and "
                          "amber."));
    return system;
}

// A system with a single planet, whose one action changes from scan to landing and then
// disappears.
StarMapLocation hydra() {
    StarMapLocation system = location("hydra", "Hydra", "redStar.png", 200, -1800, -1050);
    addPlanet(system, "hydraI", "Hydra I", "hydra1.png", 70, 280, 0,
              information("Irradiated", "2,943 km", "2.05e22 kg",
                          "Hydra I is the last planet left beside the red giant Hydra. As the "
                          "star swelled it swallowed every world closer than this one, and "
                          "left its surface scorched and irradiated."))
        .action1 = [] {
            // Each encounter is offered until its flag in gameState is set: scannedHydraI turns
            // "scanHydraI" into "landHydraI", and landedHydraI then leaves the planet without an
            // action. The rule only reads the flags and never sets them, so offering an action
            // doesn't use it up.
            if (!gameState.scannedHydraI) return offer("scanHydraI", "Scan");
            if (!gameState.landedHydraI) return offer("landHydraI", "Land");
            return std::optional<PlanetAction>();
        };
    return system;
}

namespace {

// Lepus III and Lepus IV share this text. It is a function with a static string, not a constexpr
// view like the other shared descriptions, because paragraphs joins the parts at run time. The
// string is built on the first call and lives on, so views of it remain valid.
const std::string& childOfLepusDescription() {
    static const std::string text = paragraphs({
        "This planet is a daughter of Lepus, made by her from her own crust long ago. Unlike its "
        "sister Lilepus it never awoke: it has no mind of its own.",
        "Its crust is rich in minerals of every kind, which makes it a prize for anyone able "
        "to carry it away.",
    });
    return text;
}

}  // namespace

// What the player knows decides the names and texts here, and the quest decides whether Lepus IV
// exists. Those choices are made while the system is being built, but the actions are decided
// later, whenever a rule runs. A system built before metLepus is set therefore keeps the name
// "Lepus I" and the unknown text even when its action has already changed to "Hail"; calling this
// function again brings them into line.
StarMapLocation lepus() {
    StarMapLocation system = location("lepus", "Lepus", "blueStar.png", 80, 1900, -1000);
    const bool metLepus = gameState.metLepus;
    // Picks the real text or the unknown one for each planet of the system, with the kind fixed to
    // "Terrestrial". The caller's description is put together in either case and simply dropped
    // when metLepus is false. The result is a string of its own, so the shared unknown text is
    // never handed out for change.
    auto known = [metLepus](std::string_view diameter, std::string_view mass,
                            std::string_view description) {
        return metLepus ? information("Terrestrial", diameter, mass, description)
                        : unknownPlanetInformation();
    };
    // Only the name and the text depend on metLepus. The id "lepusI" and the texture are the same
    // before and after, so the planet is found under the same key in both states.
    addPlanet(system, "lepusI", metLepus ? "Lepus" : "Lepus I", "lepus.png", 200, -200, 0,
              known("215,372 km", "8.52e27 kg",
                    paragraphs({
                        "Lepus is a living planet: a single vast mind that has grown through "
                        "her whole crust over millions of years.",
                        "She thinks slowly and on a scale of ages, but she can speak with "
                        "those who visit her, and she is curious about them.",
                        "Lepus is the mother of the other planets of her system: she made "
                        "each of her daughters from her own crust. Only Lilepus ever awoke.",
                        "She is gentle, and very old, and she does not easily forget a "
                        "kindness or a wrong.",
                    })))
        .action1 = [] {
            // Reads gameState directly and not the local metLepus, which holds the value from the
            // time of building. With a captured copy the planet would go on offering the scan
            // after the meeting.
            return gameState.metLepus ? offer("hailLepusI", "Hail") : offer("scanLepusI", "Scan");
        };
    addPlanet(system, "lepusII", metLepus ? "Lilepus" : "Lepus II", "lilepus.png", 70, 0, 0,
              known("122,938 km", "5.25e26 kg",
                    paragraphs({
                        "Lilepus is the daughter of Lepus, and like her parent she is an "
                        "intelligent planet.",
                        "She is young by the measure of planets, quick to speak and eager to "
                        "learn about the peoples who pass by.",
                    })))
        .action1 = [] {
            // The same flag opens the hail for both planets, so meeting Lepus also ends the scan
            // of Lepus II, whether or not that scan was ever made.
            return gameState.metLepus ? offer("hailLepusII", "Hail")
                                      : offer("scanLepusII", "Scan");
        };
    // One rule serves both remaining planets. It captures nothing, so each planet can hold its own
    // copy and still read the current flags. Both offer the same encounter id, "scanLepusOther",
    // so the id alone doesn't tell which of the two was chosen. Once ungiriAgreedToMovePlanet is
    // set, neither offers anything.
    auto otherAction = [] {
        if (!questFlags().malvarPlanet.ungiriAgreedToMovePlanet)
            return offer("scanLepusOther", "Scan");
        return std::optional<PlanetAction>();
    };
    addPlanet(system, "lepusIII", "Lepus III", "debris1.png", 50, 200, 0,
              known("14,501 km", "6.83e24 kg", childOfLepusDescription()))
        .action1 = otherAction;
    if (!questFlags().malvarPlanet.movedPlanet) {
        addPlanet(system, "lepusIV", "Lepus IV", "debris2.png", 40, 300, 0,
                  known("13,024 km", "6.10e24 kg", childOfLepusDescription()))
            .action1 = otherAction;
    }
    return system;
}

namespace {

// The closing paragraph for Syrma I, II, IV and V. Syrma III goes without it, as its own text
// already tells of the head office. Being a view, it can stand in the list given to paragraphs
// next to plain literals.
constexpr std::string_view resortOffice =
    "Tours can be booked at the office of the resort company on Syrma III.";

}  // namespace

// The planets that point to the resort office have no action of their own; the only encounter of
// the system is the hail at Syrma III, where the texts send the visitor.
StarMapLocation syrma() {
    StarMapLocation system = location("syrma", "Syrma", "yellowStar.png", 80, 1430, 850);
    addPlanet(system, "syrmaI", "Syrma I", "syrma1.png", 30, -250, 0,
              information("Radioactive", "5,739 km", "5.73e23 kg",
                          paragraphs({
                              "Syrma I is a young, volcanic world close to the sun. Shielded "
                              "cruisers glide over its glowing lava fields and radioactive "
                              "plains, safely, or so the brochures promise.",
                              resortOffice,
                          })));
    addPlanet(system, "syrmaII", "Syrma II", "syrma2.png", 50, -150, 0,
              information("Ocean", "11,374 km", "4.93e24 kg",
                          paragraphs({
                              "Syrma II is a world of warm blue oceans and scattered islands. "
                              "Cruise ships sail its seas all year round, from one beach to "
                              "the next.",
                              resortOffice,
                          })));
    addPlanet(system, "syrmaIII", "Syrma III", "syrma3.png", 70, -50, 0,
              information("Terrestrial", "12,118 km", "5.87e24 kg",
                          paragraphs({
                              "Syrma III is the main world of the resort company that runs the "
                              "whole Syrma system as a holiday destination.",
                              "Its hotels, casinos and gardens welcome visitors from every "
                              "corner of known space, and the company's head office stands at "
                              "the heart of its capital.",
                          })))
        .action1 = always("hailSyrmaIII", "Hail");
    addPlanet(system, "syrmaIV", "Syrma IV", "syrma4.png", 140, 150, 0,
              information("Gas Giant", "118,362 km", "4.38e26 kg",
                          paragraphs({
                              "Syrma IV is a gas giant wrapped in glittering rings. Tour ships "
                              "skim the rim of its atmosphere, offering a view of its storms "
                              "that visitors never forget.",
                              resortOffice,
                          })));
    addPlanet(system, "syrmaV", "Syrma V", "syrma5.png", 25, 300, 0,
              information("Desert", "4,583 km", "2.85e23 kg",
                          paragraphs({
                              "Syrma V is a small desert world whose low gravity makes every "
                              "hiker feel light on their feet. Its canyons are a favourite of "
                              "walkers and climbers.",
                              resortOffice,
                          })));
    return system;
}

// One planet, shown in one of two states. Its id, size, text and hail are the same in both.
StarMapLocation castor() {
    StarMapLocation system = location("castor", "Castor", "redStar.png", 50, 1200, 200);
    // Read once, so picture and position can't disagree within one system. A system built earlier
    // keeps its old state until this function is called again.
    const bool moved = questFlags().malvarPlanet.movedPlanet;
    // Before the move the planet uses "castor1Before.png" at x 400; afterwards it uses
    // "castor1After.png" at x -300, on the other side of 0 and 100 closer to it. Both choices have
    // to hang on the same flag, or the new picture would appear in the old place.
    addPlanet(system, "castorI", "Castor I", moved ? "castor1After.png" : "castor1Before.png", 70,
              moved ? -300 : 400, 0,
              information("Terrestrial", "13,473 km", "4.72e24 kg",
                          paragraphs({
                              "Castor I is the home world of the Malvar, a people who once "
                              "waged wars of conquest and now live in quiet reflection.",
                              "A century ago their sun collapsed, and the planet has been "
                              "freezing ever since. Today most of its surface lies under a thick "
                              "sheet of ice.",
                              "The Malvar cling on in heated cities beneath the ice, searching "
                              "for a way to save their world before the cold takes it "
                              "entirely.",
                          })))
        .action1 = always("hailCastorI", "Hail");
    return system;
}

namespace {

constexpr std::string_view fuelForTheGrove =
    "A small radioactive world. The colonists of the Grove harvest its ores to fuel their "
    "reactors and their ships.";

}  // namespace

// Five planets are there in every state of the game, and the hive is added as a sixth entry only
// while the Grove is under threat. As in lepus, the entries are settled during building, while the
// action of the Grove is worked out each time its rule runs.
StarMapLocation heron() {
    StarMapLocation system = location("heron", "Heron", "yellowStar.png", 80, 450, -580);
    addPlanet(system, "heronI", "Heron I", "heron1.png", 30, -230, 0,
              information("Radioactive", "4,792 km", "3.01e23 kg", fuelForTheGrove));
    addPlanet(system, "heronII", "Heron II", "heron2.png", 40, -140, 0,
              information("Radioactive", "10,909 km", "1.93e24 kg", fuelForTheGrove));
    addPlanet(system, "theGrove", "The Grove", "theGrove.png", 60, -30, 0,
              information("Terrestrial", "11,480 km", "5.36e24 kg",
                          paragraphs({
                              "The Grove is a retreat colony, where people who have served "
                              "their time retire, far from the wars and troubles of the rest of "
                              "humanity.",
                              "Its orchards and forests cover most of the planet, and its "
                              "people live simply, in small villages among the trees, as nature "
                              "made them: without clothes.",
                          })))
        .action1 = [] {
            // Until crew.frank is set the hail comes first and hides the landing, even if the
            // Grove has been saved. After that, landing is offered only between two events: with
            // savedTheGrove true and shipHasBeenRepaired false the rule gives "landAtTheGrove".
            // Before the rescue and after the repair it gives nothing.
            const auto& yepp = questFlags().yepp;
            if (!gameState.crew.frank) return offer("hailTheGrove", "Hail");
            if (yepp.savedTheGrove && !yepp.shipHasBeenRepaired)
                return offer("landAtTheGrove", "Land");
            return std::optional<PlanetAction>();
        };
    addPlanet(system, "peach", "The Peach", "peach.png", 130, 230, 0,
              information("Gas Giant", "53,682 km", "9.09e25 kg",
                          "A gas giant of a soft orange-pink. The first colonists of the Grove "
                          "thought it looked like a ripe peach hanging in their sky, and the "
                          "name has stuck ever since."));
    addPlanet(system, "heronV", "Heron V", "heron5.png", 25, 380, 0,
              information("Barren", "3,004 km", "1.52e22 kg",
                          "A barren world at the edge of the system. An automated mine, built "
                          "by the Grove, works its rocks without a single person on the "
                          "surface."));
    // A second reference, apart from the one in the rule above: that one is bound afresh whenever
    // the rule runs, this one serves only the check made while the system is built.
    const auto& yepp = questFlags().yepp;
    // The hive exists from the discovery of the attack until the rescue. With
    // foundOutAntsAttackingTheGrove true and savedTheGrove false it is added; once the Grove is
    // saved, the next system built leaves it out. An object built earlier is not updated and still
    // holds it.
    if (yepp.foundOutAntsAttackingTheGrove && !yepp.savedTheGrove) {
        // The text comes straight from paragraphs, without information, because a hive has no
        // kind, diameter or mass to list. It therefore starts with the first sentence and not with
        // a dash.
        addPlanet(system, "hive", "Ant Hive", "hive.png", 23, 0, -100,
                  paragraphs({
                      "An Ant Hive has entered orbit above the Grove: a huge, spinning mass "
                      "of hardened resin, bristling with turrets.",
                      "The Ants have come for the colony. Their hive spits venom at anything "
                      "that approaches, and the Grove has nothing that can stand against it.",
                      "Unless the hive is destroyed, the Grove will fall as Artemis once fell.",
                  }))
            .action1 = always("hailTheGroveHive", "Hail");
    }
    return system;
}

namespace {

// Used for Antares I, II and IV. Antares III has a text of its own, so it is not affected by a
// change here.
constexpr std::string_view barrenAntares =
    "A barren planet of the Antares system, without air, water or life.";

}  // namespace

// Nothing here reads gameState, so the system is the same at every stage of the game. Antares III
// is the one planet with an action, a hail that is always on offer.
StarMapLocation antares() {
    StarMapLocation system = location("antares", "Antares", "redStar.png", 40, 350, 820);
    addPlanet(system, "antaresI", "Antares I", "antares1.png", 30, -320, 0,
              information("Barren", "11,989 km", "4.77e24 kg", barrenAntares));
    addPlanet(system, "antaresII", "Antares II", "antares2.png", 35, -220, 0,
              information("Barren", "12,849 km", "5.08e24 kg", barrenAntares));
    addPlanet(system, "antaresIII", "Antares III", "antares3.png", 45, -100, 0,
              information("Barren", "14,492 km", "6.27e24 kg",
                          paragraphs({
                              "Antares III is home to a human military research colony, "
                              "hidden under domes on its barren surface. What is studied "
                              "there is kept secret.",
                              "The colony is governed by a magistrate who answers to the "
                              "military alone, and who does not welcome visitors.",
                          })))
        .action1 = always("hailAntaresIII", "Hail");
    addPlanet(system, "antaresIV", "Antares IV", "antares4.png", 27, 120, 0,
              information("Barren", "10,881 km", "4.52e24 kg", barrenAntares));
    return system;
}

}  // namespace model::starMapLocations
