/*
 * Checks the star systems and planets built by model::starMapLocations against tables of expected
 * figures, texts and actions. The constructors read the global gameState while they build, so the
 * fixture gives each test a new game and a test sets its flags before it calls a constructor or
 * byId. Single planets are fetched through planetOf, while general rules such as no overlap are
 * tried under sixteen combinations of the flags that shape a system. Actions are checked apart
 * from contents, because they read gameState when they are asked and not when the planet was
 * built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "gameState.h"
#include "model/starMapLocations.h"
#include "textChecks.h"

namespace {

namespace sml = model::starMapLocations;
using sml::Planet;
using sml::PlanetAction;
using sml::StarMapLocation;

using Setup = std::function<void()>;

class StarSystems : public ::testing::Test {
protected:
    void SetUp() override { newGameState(); }
};

// The flags that change what a system is built with, and every state they can be in.
struct FlagSwitch {
    // Goes into the state description, so a failure names the flags that were on.
    const char* name;
    // A function rather than a stored address, so the flag is looked up in gameState each time it
    // is set.
    Flag* (*flag)();
};

// A further flag that a constructor reads has to be added here, or the tests over all build states
// will not cover it. Each entry doubles the number of states: four give 16.
const FlagSwitch buildFlags[] = {
    {"metLepus", [] { return &gameState.metLepus; }},
    {"movedPlanet", [] { return &gameState.quests.malvarPlanet.movedPlanet; }},
    {"foundOutAntsAttackingTheGrove",
     [] { return &gameState.quests.yepp.foundOutAntsAttackingTheGrove; }},
    {"savedTheGrove", [] { return &gameState.quests.yepp.savedTheGrove; }},
};

// Calls check(description) once for each combination of the build flags.
void forEveryBuildState(const std::function<void(const std::string&)>& check) {
    const int count = static_cast<int>(std::size(buildFlags));
    // Bit i of the mask switches flag i. Mask 5, binary 0101, turns on metLepus and
    // foundOutAntsAttackingTheGrove and leaves the other two off.
    for (int mask = 0; mask < (1 << count); ++mask) {
        // Each combination starts from a new game, so nothing set by the previous one or by the
        // caller carries over.
        newGameState();
        std::string state;
        for (int i = 0; i < count; ++i) {
            const bool on = mask & (1 << i);
            *buildFlags[i].flag() = on;
            // Ends in a space, so a caller can append an id directly.
            state += std::string(buildFlags[i].name) + (on ? "=1 " : "=0 ");
        }
        // Runs while the flags are in force, so check must build its systems itself. After the
        // loop gameState keeps the last combination, with all four flags on.
        check(state);
    }
}

// Returns the ids in the order of the planets container. The tests compare this with a sorted
// list, so they rely on that container going through its keys in ascending order.
std::vector<std::string> keysOf(const StarMapLocation& system) {
    std::vector<std::string> keys;
    for (const auto& [id, planet] : system.planets) keys.push_back(id);
    return keys;
}

// Takes a copy, so the tables can list planets in their order in the system: heronI, heronII,
// theGrove, peach, heronV becomes heronI, heronII, heronV, peach, theGrove.
std::vector<std::string> sorted(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

struct SystemRow {
    // The constructor itself, so a test can build the system anew under whatever flags it has set.
    StarMapLocation (*construct)();
    const char* id;
    const char* name;
    const char* frame;
    // One figure for both width and height, since the stars are square.
    double size;
    double x, y;
    std::vector<std::string> planets;  // under a new game's flags
};

// The rows stand in the order of LOCATION_IDS, because the test compares the two by position; a
// new system needs its row in the same place.
const SystemRow systemRows[] = {
    {sml::artemis, "artemis", "Artemis", "yellowStar.png", 70, -1600, -300,
     {"artemis1", "artemis1_1"}},
    {sml::cursa, "cursa", "Cursa", "redStar.png", 100, -2000, -200, {"cursaI", "cursaII"}},
    {sml::vulpecula, "vulpecula", "Vulpecula", "yellowStar.png", 70, -800, 1200,
     {"vulpeculaI", "vulpeculaII", "vulpeculaIII", "vulpeculaIV", "vulpeculaV"}},
    {sml::pollux, "pollux", "Pollux", "yellowStar.png", 80, -2000, 900,
     {"polluxI", "polluxII", "polluxIII", "polluxIV", "polluxV", "polluxVI"}},
    {sml::chara, "chara", "Chara", "blueStar.png", 60, -1000, -1200,
     {"charaI", "charaII", "charaII_I", "charaIII"}},
    {sml::alya, "alya", "Alya", "redStar.png", 90, -1600, 1400, {"alyaI", "alyaII"}},
    {sml::hydra, "hydra", "Hydra", "redStar.png", 200, -1800, -1050, {"hydraI"}},
    {sml::lepus, "lepus", "Lepus", "blueStar.png", 80, 1900, -1000,
     {"lepusI", "lepusII", "lepusIII", "lepusIV"}},
    {sml::syrma, "syrma", "Syrma", "yellowStar.png", 80, 1430, 850,
     {"syrmaI", "syrmaII", "syrmaIII", "syrmaIV", "syrmaV"}},
    {sml::castor, "castor", "Castor", "redStar.png", 50, 1200, 200, {"castorI"}},
    {sml::heron, "heron", "Heron", "yellowStar.png", 80, 450, -580,
     {"heronI", "heronII", "theGrove", "peach", "heronV"}},
    {sml::antares, "antares", "Antares", "redStar.png", 40, 350, 820,
     {"antaresI", "antaresII", "antaresIII", "antaresIV"}},
};

TEST_F(StarSystems, EachSystemIsBuiltWithItsStarAndPlanets) {
    // Fatal, because the loop uses the row's index on LOCATION_IDS as well.
    ASSERT_EQ(std::size(systemRows), LOCATION_IDS.size());
    for (std::size_t i = 0; i < std::size(systemRows); ++i) {
        const SystemRow& row = systemRows[i];
        SCOPED_TRACE(row.id);
        EXPECT_EQ(LOCATION_IDS[i], row.id);
        StarMapLocation system = row.construct();
        EXPECT_EQ(system.functionName, row.id);
        EXPECT_EQ(system.name, row.name);
        EXPECT_EQ(system.textureName, row.frame);
        EXPECT_EQ(system.width, row.size);
        EXPECT_EQ(system.height, row.size);
        EXPECT_EQ(system.starMapLocX, row.x);
        EXPECT_EQ(system.starMapLocY, row.y);
        // Compares the complete list of ids, so an extra planet fails just as an absent one does.
        EXPECT_EQ(keysOf(system), sorted(row.planets));

        // The lookup by id must lead to the same system as the constructor called directly, which
        // would show an id tied to the wrong constructor.
        auto looked = sml::byId(row.id);
        ASSERT_TRUE(looked.has_value());
        EXPECT_EQ(looked->functionName, row.id);
        EXPECT_EQ(keysOf(*looked), keysOf(system));
    }
}

TEST_F(StarSystems, UnknownLocationIdIsLoggedAndGivesNothing) {
    // Must be in place before byId is called, since the message is written during that call.
    engine::LogCapture log;
    EXPECT_FALSE(sml::byId("sol").has_value());
    EXPECT_TRUE(log.contains("sol"));
}

// Under every combination of the build flags: ids match their keys, planets are square, and
// no two planets of a system overlap, so a touch always hits the same planet.
TEST_F(StarSystems, PlanetsAreSquareAndNeverOverlapUnderAnyFlags) {
    forEveryBuildState([](const std::string& state) {
        for (const SystemRow& row : systemRows) {
            SCOPED_TRACE(state + row.id);
            StarMapLocation system = row.construct();
            // Holds pointers into system.planets. They stay valid because system lives to the end
            // of this pass and its planets are not changed.
            std::vector<const Planet*> planets;
            for (const auto& [id, planet] : system.planets) {
                EXPECT_EQ(planet.functionName, id);
                EXPECT_EQ(planet.width, planet.height);
                // Without this, planets of size 0 would pass the overlap check below on almost any
                // layout.
                EXPECT_GT(planet.width, 0);
                planets.push_back(&planet);
            }
            for (std::size_t a = 0; a < planets.size(); ++a) {
                // Starting at a + 1 compares each pair once and never a planet with itself.
                for (std::size_t b = a + 1; b < planets.size(); ++b) {
                    const Planet& p = *planets[a];
                    const Planet& q = *planets[b];
                    // Two squares are apart when their centres differ by at least half the sum of
                    // their sizes along one axis; touching edges count as apart. The hive and The
                    // Grove have a reach of (23 + 60) / 2 = 41.5: they are 30 apart across, which
                    // is too little, but 100 apart in height, which is enough.
                    const double reach = (p.width + q.width) / 2;
                    const bool apart = std::abs(p.locX - q.locX) >= reach ||
                                       std::abs(p.locY - q.locY) >= reach;
                    EXPECT_TRUE(apart) << p.functionName << " overlaps " << q.functionName;
                }
            }
        }
    });
}

TEST_F(StarSystems, AllFortyTwoPlanetIdsAreUniqueAcrossSystems) {
    // A new game builds 41 planets; this flag adds the hive as the forty-second. The moved-planet
    // flag stays off, or lepusIV would drop out of the count.
    gameState.quests.yepp.foundOutAntsAttackingTheGrove = true;  // the hive is present
    // A multiset keeps duplicates, so its size counts planets while the set below counts different
    // ids. The two sizes agree only if no id occurs twice.
    std::multiset<std::string> ids;
    for (const SystemRow& row : systemRows)
        for (const auto& [id, planet] : row.construct().planets) ids.insert(id);
    EXPECT_EQ(ids.size(), 42u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 42u);
    // The published list of ids has to match what is built: each id in it must belong to exactly
    // one planet.
    for (std::string_view id : PLANET_IDS) EXPECT_EQ(ids.count(std::string(id)), 1u) << id;
}

// ---- information texts ----

struct InformationRow {
    // System and planet together are the key for the lookup; the name shown to the player is a
    // separate column.
    const char* system;
    const char* planet;
    const char* name;
    const char* frame;
    double size;
    double x, y;
    // Kind, diameter and mass are compared as text, so the commas, units and exponent must be
    // written exactly as in the planet's header.
    const char* kind;
    const char* diameter;
    const char* mass;
    // Counts the paragraphs of the description alone, without the header lines above it.
    int paragraphs;
};

// Every planet as a new game builds it, except the hive (description only) and the known
// texts of Lepus, which follow.
const InformationRow informationRows[] = {
    {"artemis", "artemis1", "Artemis I", "artemis1.png", 70, 0, 0, "Desert", "130,000 km", "5.72e26 kg", 2},
    {"artemis", "artemis1_1", "Artemis Colony", "artemis1-1.png", 30, 0, -90, "Terrestrial (moon)", "4,100 km", "9.10e22 kg", 6},
    {"cursa", "cursaI", "Cursa I", "cursa1.png", 50, 0, 0, "Radioactive", "4,350 km", "3.21e23 kg", 3},
    {"cursa", "cursaII", "Cursa II", "cursa2.png", 80, 300, 0, "Ocean", "14,100 km", "6.21e24 kg", 4},
    {"vulpecula", "vulpeculaI", "Vulpecula I", "vulpecula1.png", 40, -250, 0, "Terrestrial", "4,100 km", "3.12e23 kg", 2},
    {"vulpecula", "vulpeculaII", "Vulpecula II", "vulpecula2.png", 50, -100, 0, "Toxic", "11,396 km", "4.76e24 kg", 2},
    {"vulpecula", "vulpeculaIII", "Vulpecula III", "vulpecula3.png", 80, 50, 0, "Terrestrial", "13,528 km", "6.13e24 kg", 5},
    {"vulpecula", "vulpeculaIV", "Vulpecula IV", "vulpecula4.png", 150, 200, 0, "Gas Giant", "134,752 km", "1.45e27 kg", 1},
    {"vulpecula", "vulpeculaV", "Vulpecula V", "vulpecula5.png", 30, 350, 0, "Desert", "3,187 km", "1.31e21 kg", 1},
    {"pollux", "polluxI", "Pollux I", "pollux1.png", 30, -250, 0, "Desert", "1,132 km", "8.72e21 kg", 1},
    {"pollux", "polluxII", "Pollux II", "pollux2.png", 25, -130, 0, "Desert", "970 km", "1.16e21 kg", 1},
    {"pollux", "polluxIII", "Pollux III", "pollux3.png", 30, -20, 0, "Desert", "432 km", "5.23e18 kg", 2},
    {"pollux", "polluxIV", "Pollux IV", "pollux4.png", 80, 90, 0, "Terrestrial", "47,183 km", "4.27e25 kg", 5},
    {"pollux", "polluxV", "Pollux V", "pollux5.png", 150, 230, 0, "Gas Giant", "60,846 km", "2.52e26 kg", 1},
    {"pollux", "polluxVI", "Pollux VI", "pollux6.png", 30, 360, 0, "Desert", "1,542 km", "1.28e21 kg", 1},
    {"chara", "charaI", "Chara I", "chara1.png", 40, -250, 0, "Radioactive", "4,285 km", "3.18e23 kg", 1},
    {"chara", "charaII", "Ground Fight Fight", "chara2.png", 70, -100, 0, "Irradiated Mineral", "23,946 km", "8.26e24 kg", 1},
    {"chara", "charaII_I", "Space Fight Fight", "chara2_1.png", 20, -100, -90, "Desert", "3,935 km", "8.48e22 kg", 1},
    {"chara", "charaIII", "Chara III", "chara3.png", 30, 400, 0, "Desert", "2,172 km", "1.93e22 kg", 1},
    {"alya", "alyaI", "Alya I", "alya1.png", 50, -100, 0, "Ocean", "8,212 km", "1.12e24 kg", 1},
    {"alya", "alyaII", "Alya II", "alya2.png", 200, 250, 0, "Gas Giant", "184,639 km", "2.27e27 kg", 1},
    {"hydra", "hydraI", "Hydra I", "hydra1.png", 70, 280, 0, "Irradiated", "2,943 km", "2.05e22 kg", 1},
    {"syrma", "syrmaI", "Syrma I", "syrma1.png", 30, -250, 0, "Radioactive", "5,739 km", "5.73e23 kg", 2},
    {"syrma", "syrmaII", "Syrma II", "syrma2.png", 50, -150, 0, "Ocean", "11,374 km", "4.93e24 kg", 2},
    {"syrma", "syrmaIII", "Syrma III", "syrma3.png", 70, -50, 0, "Terrestrial", "12,118 km", "5.87e24 kg", 2},
    {"syrma", "syrmaIV", "Syrma IV", "syrma4.png", 140, 150, 0, "Gas Giant", "118,362 km", "4.38e26 kg", 2},
    {"syrma", "syrmaV", "Syrma V", "syrma5.png", 25, 300, 0, "Desert", "4,583 km", "2.85e23 kg", 2},
    {"castor", "castorI", "Castor I", "castor1Before.png", 70, 400, 0, "Terrestrial", "13,473 km", "4.72e24 kg", 3},
    {"heron", "heronI", "Heron I", "heron1.png", 30, -230, 0, "Radioactive", "4,792 km", "3.01e23 kg", 1},
    {"heron", "heronII", "Heron II", "heron2.png", 40, -140, 0, "Radioactive", "10,909 km", "1.93e24 kg", 1},
    {"heron", "theGrove", "The Grove", "theGrove.png", 60, -30, 0, "Terrestrial", "11,480 km", "5.36e24 kg", 2},
    {"heron", "peach", "The Peach", "peach.png", 130, 230, 0, "Gas Giant", "53,682 km", "9.09e25 kg", 1},
    {"heron", "heronV", "Heron V", "heron5.png", 25, 380, 0, "Barren", "3,004 km", "1.52e22 kg", 1},
    {"antares", "antaresI", "Antares I", "antares1.png", 30, -320, 0, "Barren", "11,989 km", "4.77e24 kg", 1},
    {"antares", "antaresII", "Antares II", "antares2.png", 35, -220, 0, "Barren", "12,849 km", "5.08e24 kg", 1},
    {"antares", "antaresIII", "Antares III", "antares3.png", 45, -100, 0, "Barren", "14,492 km", "6.27e24 kg", 2},
    {"antares", "antaresIV", "Antares IV", "antares4.png", 27, 120, 0, "Barren", "10,881 km", "4.52e24 kg", 1},
};

// Lepus as it is known once the player has met it.
const InformationRow knownLepusRows[] = {
    {"lepus", "lepusI", "Lepus", "lepus.png", 200, -200, 0, "Terrestrial", "215,372 km", "8.52e27 kg", 4},
    {"lepus", "lepusII", "Lilepus", "lilepus.png", 70, 0, 0, "Terrestrial", "122,938 km", "5.25e26 kg", 2},
    {"lepus", "lepusIII", "Lepus III", "debris1.png", 50, 200, 0, "Terrestrial", "14,501 km", "6.83e24 kg", 2},
    {"lepus", "lepusIV", "Lepus IV", "debris2.png", 40, 300, 0, "Terrestrial", "13,024 km", "6.10e24 kg", 2},
};

// Builds the system under the flags in force at the call and returns a copy, since the built
// system ends with this function. An id that the system does not have fails the test and gives an
// empty Planet, so the caller can carry on to its next row.
Planet planetOf(std::string_view system, std::string_view planet) {
    auto location = sml::byId(system);
    EXPECT_TRUE(location.has_value()) << system;
    auto found = location->planets.find(std::string(planet));
    EXPECT_NE(found, location->planets.end()) << planet;
    return found == location->planets.end() ? Planet{} : found->second;
}

// The description after the kind, diameter and mass lines and the empty line.
std::string description(const Planet& planet, const InformationRow& row) {
    // For artemis1 the header is the three lines -Desert, -Diameter: 130,000 km and -Mass: 5.72e26
    // kg, followed by an empty line.
    std::string header = "-";
    header.append(row.kind).append("\n-Diameter: ").append(row.diameter);
    header.append("\n-Mass: ").append(row.mass).append("\n\n");
    EXPECT_TRUE(planet.information.starts_with(header)) << planet.information;
    // substr throws when its start lies beyond the end, so the start is limited to the text's
    // length; a text shorter than its header gives an empty description.
    return planet.information.substr(std::min(header.size(), planet.information.size()));
}

// Compares one planet with its row under the flags the caller has set. The checks do not stop at a
// mismatch, so one run reports all the differences of a planet.
void expectPlanet(const InformationRow& row) {
    SCOPED_TRACE(row.planet);
    Planet planet = planetOf(row.system, row.planet);
    EXPECT_EQ(planet.name, row.name);
    EXPECT_EQ(planet.textureName, row.frame);
    EXPECT_EQ(planet.width, row.size);
    // Size stands for both sides, so this also checks that the planet is square.
    EXPECT_EQ(planet.height, row.size);
    EXPECT_EQ(planet.locX, row.x);
    EXPECT_EQ(planet.locY, row.y);
    std::string text = description(planet, row);
    EXPECT_TRUE(textChecks::isParagraphText(text)) << text;
    EXPECT_EQ(textChecks::paragraphCount(text), row.paragraphs) << text;
}

TEST_F(StarSystems, EveryPlanetCarriesItsFiguresAndDescription) {
    // These rows hold for a new game, for instance castorI with its earlier frame at x 400, so
    // they are checked before any flag is set.
    for (const InformationRow& row : informationRows) expectPlanet(row);
    // Lepus shows its real names and texts once it has been met. The planet has not been moved
    // here, so lepusIV is still there for its row.
    gameState.metLepus = true;
    for (const InformationRow& row : knownLepusRows) expectPlanet(row);
}

TEST_F(StarSystems, AntHiveTextIsItsDescriptionAlone) {
    // Without this flag heron is built without a hive, and planetOf would fail to find it.
    gameState.quests.yepp.foundOutAntsAttackingTheGrove = true;
    Planet hive = planetOf("heron", "hive");
    EXPECT_EQ(hive.name, "Ant Hive");
    EXPECT_EQ(hive.textureName, "hive.png");
    EXPECT_EQ(hive.width, 23);
    EXPECT_EQ(hive.locX, 0);
    EXPECT_EQ(hive.locY, -100);
    // The other texts open with a dash for the kind line; the hive has no kind, diameter or mass
    // lines, which is why it is not in the table above.
    EXPECT_FALSE(hive.information.starts_with("-"));
    EXPECT_TRUE(textChecks::isParagraphText(hive.information));
    EXPECT_EQ(textChecks::paragraphCount(hive.information), 3);
}

TEST_F(StarSystems, CharasWarGamesWorldIsOneParagraphOfTwoLines) {
    // Row 16, counted from 0, is charaII. A row inserted above it shifts the index, and the header
    // built from the wrong row would no longer match.
    std::string text = description(planetOf("chara", "charaII"), informationRows[16]);
    // The table gives this text one paragraph, so its single line break separates two lines inside
    // that paragraph.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

TEST_F(StarSystems, UnmetLepusPlanetsCarryTheUnknownPlanetText) {
    const std::string unknown =
        "-Unknown\n-Diameter: Unknown\n-Mass: Unknown\n\n"
        "There is no information associated with this planet in the star map.";
    // Built in a new game, where metLepus is off, so all four planets share the same unknown text
    // and carry plain numbered names.
    StarMapLocation system = sml::lepus();
    ASSERT_EQ(system.planets.size(), 4u);
    for (const auto& [id, planet] : system.planets) EXPECT_EQ(planet.information, unknown) << id;
    EXPECT_EQ(system.planets.at("lepusI").name, "Lepus I");
    EXPECT_EQ(system.planets.at("lepusII").name, "Lepus II");
    EXPECT_EQ(system.planets.at("lepusIII").name, "Lepus III");
    EXPECT_EQ(system.planets.at("lepusIV").name, "Lepus IV");

    gameState.metLepus = true;
    // A second system is built here because texts are fixed at building time; the one above would
    // still hold the unknown text. The temporary system lives until the loop ends, as the loop
    // runs over a member of it.
    for (const auto& [id, planet] : sml::lepus().planets) EXPECT_NE(planet.information, unknown) << id;
}

// Cuts at the first empty line, so it needs no table row. It suits planets with header lines: the
// hive has none and would lose its first paragraph. A text without an empty line comes back whole.
std::string descriptionOf(std::string_view system, std::string_view planet) {
    std::string text = planetOf(system, planet).information;
    auto body = text.find("\n\n");
    // The added 2 skips the two line breaks that make up the empty line.
    return body == std::string::npos ? text : text.substr(body + 2);
}

TEST_F(StarSystems, SharedDescriptionsAreShared) {
    // Before Lepus is met its planets all carry the unknown text. The Lepus group would then match
    // for the wrong reason, and the last check, that lepusII and lepusIII differ, would fail.
    gameState.metLepus = true;
    const std::vector<std::vector<std::pair<const char*, const char*>>> groups = {
        {{"pollux", "polluxI"}, {"pollux", "polluxII"}, {"pollux", "polluxVI"}},
        {{"lepus", "lepusIII"}, {"lepus", "lepusIV"}},
        {{"heron", "heronI"}, {"heron", "heronII"}},
        {{"antares", "antaresI"}, {"antares", "antaresII"}, {"antares", "antaresIV"}},
    };
    for (const auto& group : groups) {
        // The first planet of each group is the reference; a failure names the planet that departs
        // from it.
        const std::string first = descriptionOf(group[0].first, group[0].second);
        for (const auto& [system, planet] : group)
            EXPECT_EQ(descriptionOf(system, planet), first) << planet;
    }
    // Different subjects get different texts.
    EXPECT_NE(descriptionOf("pollux", "polluxIII"), descriptionOf("pollux", "polluxI"));
    // Keeps the shared text from spreading too far: Lilepus has a description of its own, unlike
    // the two debris planets.
    EXPECT_NE(descriptionOf("lepus", "lepusII"), descriptionOf("lepus", "lepusIII"));
}

TEST_F(StarSystems, SyrmaToursPointToTheResortOfficeOnSyrmaIII) {
    // Splits a planet's description after its header. The Syrma planets have two paragraphs each,
    // as the table above requires, so index 1 is there to read.
    auto paragraphsOf = [](const char* planet) {
        return textChecks::splitParagraphs(descriptionOf("syrma", planet));
    };
    // The paragraph from syrmaI serves as the reference for the other planets.
    const std::string office = paragraphsOf("syrmaI")[1];
    EXPECT_NE(office.find("Syrma III"), std::string::npos);
    std::set<std::string> firstParagraphs;
    // syrmaIII is left out because the paragraph points to it; its own second paragraph must be
    // different, as the last check shows.
    for (const char* planet : {"syrmaI", "syrmaII", "syrmaIV", "syrmaV"}) {
        EXPECT_EQ(paragraphsOf(planet)[1], office) << planet;
        firstParagraphs.insert(paragraphsOf(planet)[0]);
    }
    // A set drops duplicates, so four entries mean that four different texts come before the
    // shared paragraph.
    EXPECT_EQ(firstParagraphs.size(), 4u);
    EXPECT_NE(paragraphsOf("syrmaIII")[1], office);
}

// ---- flag-dependent contents ----

TEST_F(StarSystems, LepusNamesAndFourthPlanetFollowTheStory) {
    struct Row {
        // The two flags work independently: metLepus changes the names of the first two planets,
        // and movedPlanet takes lepusIV away. The rows cover all four combinations.
        bool metLepus, movedPlanet;
        const char* nameI;
        const char* nameII;
        std::vector<std::string> planets;
    };
    const Row rows[] = {
        {false, false, "Lepus I", "Lepus II", {"lepusI", "lepusII", "lepusIII", "lepusIV"}},
        {true, false, "Lepus", "Lilepus", {"lepusI", "lepusII", "lepusIII", "lepusIV"}},
        {false, true, "Lepus I", "Lepus II", {"lepusI", "lepusII", "lepusIII"}},
        {true, true, "Lepus", "Lilepus", {"lepusI", "lepusII", "lepusIII"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.metLepus) + std::to_string(row.movedPlanet));
        // Each row starts from a new game, so the flags of the row before do not remain.
        newGameState();
        gameState.metLepus = row.metLepus;
        gameState.quests.malvarPlanet.movedPlanet = row.movedPlanet;
        StarMapLocation system = sml::lepus();
        // Compares the whole list, so with movedPlanet on it shows that lepusIV goes and the other
        // three stay.
        EXPECT_EQ(keysOf(system), sorted(row.planets));
        EXPECT_EQ(system.planets.at("lepusI").name, row.nameI);
        EXPECT_EQ(system.planets.at("lepusII").name, row.nameII);
        // The third planet keeps its numbered name in all four rows, even after Lepus has been
        // met.
        EXPECT_EQ(system.planets.at("lepusIII").name, "Lepus III");
    }
}

TEST_F(StarSystems, CastorIMovesOnceThePlanetIsMoved) {
    struct Row {
        bool movedPlanet;
        const char* frame;
        double x;
    };
    // The flag changes the picture and the side of the star together: x goes from 400 to -300
    // while y stays 0.
    for (const Row& row : {Row{false, "castor1Before.png", 400}, Row{true, "castor1After.png", -300}}) {
        newGameState();
        gameState.quests.malvarPlanet.movedPlanet = row.movedPlanet;
        // The planet is built after the flag is set, because its picture and place are chosen
        // during building.
        Planet castorI = planetOf("castor", "castorI");
        EXPECT_EQ(castorI.textureName, row.frame);
        EXPECT_EQ(castorI.locX, row.x);
        EXPECT_EQ(castorI.locY, 0);
    }
}

TEST_F(StarSystems, HiveIsThereOnlyBetweenLearningOfTheAttackAndSavingTheGrove) {
    struct Row {
        // The hive is expected when the attack is known and the grove is not yet saved. The last
        // row, saved without having learned of the attack, shows that the second flag alone does
        // not bring it.
        bool foundOut, saved, hive;
    };
    for (const Row& row : {Row{false, false, false}, Row{true, false, true}, Row{true, true, false},
                           Row{false, true, false}}) {
        newGameState();
        gameState.quests.yepp.foundOutAntsAttackingTheGrove = row.foundOut;
        gameState.quests.yepp.savedTheGrove = row.saved;
        StarMapLocation system = sml::heron();
        EXPECT_EQ(system.planets.count("hive"), row.hive ? 1u : 0u)
            << row.foundOut << row.saved;
        // The total of 5 or 6 shows that these flags add or remove the hive and nothing else.
        EXPECT_EQ(system.planets.size(), row.hive ? 6u : 5u);
    }
}

// ---- actions ----

std::optional<PlanetAction> none() { return std::nullopt; }
// Builds an expected action from the encounter's id and the label on the button; none above stands
// for a planet that offers nothing.
std::optional<PlanetAction> act(const char* id, const char* label) {
    return PlanetAction{id, label};
}

struct ActionRow {
    const char* system;
    const char* planet;
    // Runs on a new game before the planet is built, so it can change what the system contains as
    // well as what the planet offers.
    Setup setup;
    std::optional<PlanetAction> expected;
};

// The table is made on the first call and then kept. The setups capture nothing and change the
// global gameState when they are run, so making the table has no effect on the game.
const std::vector<ActionRow>& actionRows() {
    static const std::vector<ActionRow> rows = {
        {"artemis", "artemis1_1", [] {}, act("hailArtemis1_1", "Hail")},
        {"artemis", "artemis1", [] {}, none()},

        {"cursa", "cursaI", [] {}, act("scanCursaI", "Scan")},
        {"cursa", "cursaI", [] { gameState.quests.repairs.cursaIScanned = true; },
         act("launchCursaI", "Launch")},
        {"cursa", "cursaI",
         [] {
             gameState.quests.repairs.cursaIScanned = true;
             gameState.quests.repairs.cursaIProbeLaunched = true;
         },
         act("hailCursaI", "Hail")},
        {"cursa", "cursaI",
         [] {
             gameState.quests.repairs.cursaIScanned = true;
             gameState.quests.repairs.cursaIProbeLaunched = true;
             gameState.crew.clarence = true;
         },
         none()},
        // The probe is never offered before the scan, whatever else is set.
        {"cursa", "cursaI",
         [] {
             // Both later flags are on but cursaIScanned is off, so the scan is still what is
             // offered: the flags are looked at in stage order.
             gameState.quests.repairs.cursaIProbeLaunched = true;
             gameState.crew.clarence = true;
         },
         act("scanCursaI", "Scan")},
        {"cursa", "cursaII", [] {}, act("hailCursaII", "Hail")},

        {"vulpecula", "vulpeculaI", [] {}, act("hailVulpeculaI", "Hail")},
        {"vulpecula", "vulpeculaIII", [] {}, act("hailVulpeculaIII", "Hail")},
        {"pollux", "polluxIV", [] {}, act("hailPolluxIV", "Hail")},

        {"alya", "alyaI", [] {}, act("scanAlyaI", "Scan")},
        {"alya", "alyaI", [] { gameState.scannedAlyaI = true; }, act("probeAlyaI", "Launch")},
        {"alya", "alyaI",
         [] {
             gameState.scannedAlyaI = true;
             gameState.probedAlyaI = true;
         },
         act("hailAlyaI", "Hail")},
        {"alya", "alyaI",
         [] {
             gameState.scannedAlyaI = true;
             gameState.probedAlyaI = true;
             gameState.alyaIMetMary = true;
             gameState.AlyaILlaxonDefeated = true;
         },
         act("hailAlyaI", "Hail")},

        {"hydra", "hydraI", [] {}, act("scanHydraI", "Scan")},
        {"hydra", "hydraI", [] { gameState.scannedHydraI = true; }, act("landHydraI", "Land")},
        {"hydra", "hydraI",
         [] {
             gameState.scannedHydraI = true;
             gameState.landedHydraI = true;
         },
         none()},

        {"lepus", "lepusI", [] {}, act("scanLepusI", "Scan")},
        {"lepus", "lepusI", [] { gameState.metLepus = true; }, act("hailLepusI", "Hail")},
        {"lepus", "lepusII", [] {}, act("scanLepusII", "Scan")},
        {"lepus", "lepusII", [] { gameState.metLepus = true; }, act("hailLepusII", "Hail")},
        {"lepus", "lepusIII", [] {}, act("scanLepusOther", "Scan")},
        {"lepus", "lepusIII", [] { gameState.quests.malvarPlanet.ungiriAgreedToMovePlanet = true; },
         none()},
        {"lepus", "lepusIV", [] { gameState.metLepus = true; }, act("scanLepusOther", "Scan")},
        {"lepus", "lepusIV", [] { gameState.quests.malvarPlanet.ungiriAgreedToMovePlanet = true; },
         none()},

        {"syrma", "syrmaIII", [] {}, act("hailSyrmaIII", "Hail")},
        {"castor", "castorI", [] {}, act("hailCastorI", "Hail")},
        {"castor", "castorI", [] { gameState.quests.malvarPlanet.movedPlanet = true; },
         act("hailCastorI", "Hail")},

        {"heron", "theGrove", [] {}, act("hailTheGrove", "Hail")},
        {"heron", "theGrove", [] { gameState.quests.yepp.savedTheGrove = true; },
         act("hailTheGrove", "Hail")},
        {"heron", "theGrove", [] { gameState.crew.frank = true; }, none()},
        {"heron", "theGrove",
         [] {
             // With frank in the crew, the grove offers nothing until it is saved, whether or not
             // the attack is known.
             gameState.crew.frank = true;
             gameState.quests.yepp.foundOutAntsAttackingTheGrove = true;
         },
         none()},
        {"heron", "theGrove",
         [] {
             // Saving the grove with frank aboard turns the offer from hailing into landing;
             // without him, as the row further up shows, it can still only be hailed.
             gameState.crew.frank = true;
             gameState.quests.yepp.savedTheGrove = true;
         },
         act("landAtTheGrove", "Land")},
        {"heron", "theGrove",
         [] {
             gameState.crew.frank = true;
             gameState.quests.yepp.savedTheGrove = true;
             // The last stage: once the ship has been repaired, the landing is no longer offered.
             gameState.quests.yepp.shipHasBeenRepaired = true;
         },
         none()},
        {"heron", "hive", [] { gameState.quests.yepp.foundOutAntsAttackingTheGrove = true; },
         act("hailTheGroveHive", "Hail")},

        {"antares", "antaresIII", [] {}, act("hailAntaresIII", "Hail")},
    };
    return rows;
}

// Turns an action into text such as hailLepusI, Hail, or nothing. Comparing these texts checks the
// id and the label together and makes a failure readable.
std::string describe(const std::optional<PlanetAction>& action) {
    return action ? action->encounterId + ", " + action->label : "nothing";
}

TEST_F(StarSystems, ActionsFollowTheirTable) {
    for (const ActionRow& row : actionRows()) {
        newGameState();
        // Has to run before planetOf: the hive is not built at all until its row has set the flag.
        row.setup();
        Planet planet = planetOf(row.system, row.planet);
        // The flags stay as the setup left them, since the action looks at them now and not when
        // the planet was built.
        std::optional<PlanetAction> action = planet.action1();
        EXPECT_EQ(describe(action), describe(row.expected))
            << row.planet << " (row expecting " << describe(row.expected) << ")";
    }
}

// Planets without an entry in the action table offer nothing, and no planet ever has a
// second action, under every combination of the flags that the actions and contents read.
TEST_F(StarSystems, OnlyTabledPlanetsActAndNoneHasASecondAction) {
    // These ids must agree with the rows above: a planet that gains an action needs an entry here
    // too, or the check below fails for it.
    const std::set<std::string> acting = {
        "artemis1_1", "cursaI", "cursaII", "vulpeculaI", "vulpeculaIII", "polluxIV",
        "alyaI",      "hydraI", "lepusI",  "lepusII",    "lepusIII",     "lepusIV",
        "syrmaIII",   "castorI", "theGrove", "hive",     "antaresIII"};
    forEveryBuildState([&](const std::string& state) {
        for (const SystemRow& row : systemRows) {
            // The loop runs over a member of the temporary system, which keeps that system alive
            // until the loop ends.
            for (const auto& [id, planet] : row.construct().planets) {
                // Asked of each planet in each state, including those that do have a first action.
                EXPECT_FALSE(planet.action2().has_value()) << state << id;
                // The listed planets are skipped because their first action depends on flags that
                // this loop does not vary, such as those for scans and probes; their rows in the
                // table cover it.
                if (!acting.count(id)) {
                    EXPECT_FALSE(planet.action1().has_value()) << state << id;
                }
            }
        }
    });
    // Built under the last combination, with all four build flags on. None of Chara's planets is
    // in the list above, so the count confirms that they were present to be checked.
    StarMapLocation chara = sml::chara();
    EXPECT_EQ(chara.planets.size(), 4u);
}

// The base planet's actions can be called and give nothing, so a planet that sets no action of its
// own can be asked like any other.
TEST_F(StarSystems, BaseDoesNothing) {
    Planet base = sml::getPlanet();
    EXPECT_FALSE(base.action1().has_value());
    EXPECT_FALSE(base.action2().has_value());
}

TEST_F(StarSystems, ContentsAreFixedWhenBuiltButActionsReadTheFlagsWhenAsked) {
    // Built while both flags are still off, and then kept while they change.
    StarMapLocation early = sml::lepus();
    gameState.metLepus = true;
    gameState.quests.malvarPlanet.movedPlanet = true;
    EXPECT_EQ(early.planets.at("lepusI").name, "Lepus I");
    EXPECT_EQ(early.planets.at("lepusII").name, "Lepus II");
    // A newly built system would leave lepusIV out now that the planet is moved; the one already
    // held keeps it.
    EXPECT_EQ(early.planets.count("lepusIV"), 1u);
    // The same held planet shows its old name but offers the hail, because its action reads
    // metLepus at the moment it is asked.
    EXPECT_EQ(describe(early.planets.at("lepusI").action1()), "hailLepusI, Hail");
    EXPECT_EQ(describe(early.planets.at("lepusII").action1()), "hailLepusII, Hail");

    StarMapLocation cursa = sml::cursa();
    // Refers into cursa, so that system must stay alive while the planet is being asked.
    const Planet& cursaI = cursa.planets.at("cursaI");
    EXPECT_EQ(describe(cursaI.action1()), "scanCursaI, Scan");
    gameState.quests.repairs.cursaIScanned = true;
    EXPECT_EQ(describe(cursaI.action1()), "launchCursaI, Launch");

    // A loaded game replaces the record whole; a held record reads the new one.
    gameState = GameState{};
    // The new record has cursaIScanned off, so the scan is offered again. This works because the
    // action reads the global gameState at each call and keeps no copy of a flag.
    EXPECT_EQ(describe(cursaI.action1()), "scanCursaI, Scan");
}

}  // namespace
