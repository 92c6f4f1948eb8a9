/*
 * Checks the game record: how it starts, what a new game writes into it, how flags behave while
 * unset, and how flags and ids are found by name. The new-game test works on the global gameState:
 * dirty() fills it, newGameState() overwrites it, and the checks read that same object. Both the
 * filling and the checking of nested flags go through forEveryNestedFlag(), so they rely on the
 * same map names. The other tests use local values and leave the global alone.
 */
#include "gameState.h"

#include <gtest/gtest.h>

namespace {

// Every flag of every nested map of the record, with its map's name.
template <class Visit>
void forEveryNestedFlag(GameState& s, Visit&& visit) {
    GameState::forEachFlagMap(s, [&](std::string_view mapName, auto& map) {
        for (const auto& [key, member] : map.keys()) visit(std::string(mapName), key, map.*member);
    });
    // The "quests." prefix keeps a quest apart from other names, such as the quest yepp from the
    // crew flag yepp. It also means that no quest can match the test for names starting with "pc"
    // used below.
    QuestFlags::forEach(s.quests, [&](std::string_view questId, auto& quest) {
        for (const auto& [key, member] : quest.keys())
            visit("quests." + std::string(questId), key, quest.*member);
    });
}

// A record with something in every field, as a long game leaves it.
void dirty(GameState& s) {
    s.traveling = true;
    s.travelingX = 12.5;
    s.travelingY = -3;
    s.travelingRot = 45;
    s.destination = "cursa";
    s.currentLocation = "artemis";
    s.currentPlanet = "artemis1_1";
    s.visibleStarMapLocations = util::getArrayList<std::string>();
    s.visibleStarMapLocations->add("artemis");
    s.crewDetailsViewing = "oleg";
    s.shipTotalEnergy = 12;
    s.shipTotalArmor = 900;
    s.pcShipEquippedWeapon = "laserBeam";
    s.pcShipEquippedEngines = "enginesLevel2";
    s.pcShipEquippedComputer = "computerLevel2";
    s.pcShipEquippedShields = "shieldsLevel2";
    s.dialog = "proctorTheBeginning";
    s.saveDate = "Mar 05, 2026 at 14:07:09";
    s.gender = "female";
    s.profession = "pilot";
    // rfind with position 0 matches only at the start of the name. Flags in the "pc" maps become
    // false and all others true, so a default that newGameState() failed to write would show up.
    forEveryNestedFlag(s, [](const std::string& map, const char*, Flag& flag) {
        flag = map.rfind("pc", 0) != 0;  // the opposite of each default
    });
    for (const auto& [key, member] : GameState::flagKeys()) s.*member = true;
}

TEST(GameState, TheRecordStartsEmpty) {
    const GameState empty;
    for (const auto& [key, member] : GameState::flagKeys()) EXPECT_FALSE((empty.*member).isSet()) << key;
    for (const auto& [key, member] : GameState::stringKeys()) EXPECT_FALSE(empty.*member) << key;
    for (const auto& [key, member] : GameState::numberKeys()) EXPECT_FALSE(empty.*member) << key;
    EXPECT_FALSE(empty.crew.oleg.isSet());
    EXPECT_FALSE(empty.visibleStarMapLocations);
}

TEST(GameState, NewGameStateWritesTheDefaultsOverADirtyRecord) {
    dirty(gameState);
    newGameState();
    const GameState& s = gameState;

    // An unset flag also reads false, so both checks are needed to prove that false was really
    // written.
    EXPECT_TRUE(s.traveling.isSet());
    EXPECT_FALSE(s.traveling);
    for (auto field : {&GameState::travelingX, &GameState::travelingY, &GameState::travelingRot})
        EXPECT_FALSE(s.*field);
    for (auto field : {&GameState::destination, &GameState::currentLocation,
                       &GameState::currentPlanet, &GameState::crewDetailsViewing,
                       &GameState::pcShipEquippedWeapon, &GameState::pcShipEquippedEngines,
                       &GameState::pcShipEquippedComputer, &GameState::pcShipEquippedShields,
                       &GameState::dialog})
        EXPECT_FALSE(s.*field);
    EXPECT_FALSE(s.visibleStarMapLocations);
    EXPECT_FALSE(s.shipTotalEnergy);
    EXPECT_EQ(s.shipTotalArmor, 1000);

    for (const auto& [key, member] : GameState::flagKeys()) {
        EXPECT_TRUE((s.*member).isSet()) << key;
        EXPECT_FALSE(s.*member) << key;
    }
    forEveryNestedFlag(gameState, [](const std::string& map, const char* key, Flag& flag) {
        const bool owned = map.rfind("pc", 0) == 0;
        // This one flag must end up unset. dirty() has set it to true, so a new game has to clear
        // it actively, not merely skip it.
        const bool unsetByDefault = map == "quests.theBeginning" && std::string(key) == "complete";
        EXPECT_EQ(flag.isSet(), !unsetByDefault) << map << "." << key;
        // Holds for the unset flag too, since unset reads as false and its map does not start with
        // "pc".
        EXPECT_EQ(bool(flag), owned) << map << "." << key;
    });

    // Untouched by a new game.
    EXPECT_EQ(s.saveDate, "Mar 05, 2026 at 14:07:09");
    EXPECT_EQ(s.gender, "female");
    EXPECT_EQ(s.profession, "pilot");
}

TEST(GameState, FlagsReadFalseWhileUnset) {
    Flag flag;
    EXPECT_FALSE(flag);
    EXPECT_TRUE(flag == false);
    EXPECT_NE(flag, Flag(false));  // but unset is not the same as false
    flag = true;
    EXPECT_TRUE(flag.isSet() && flag);
    flag.unset();
    EXPECT_FALSE(flag.isSet());
}

TEST(GameState, FlagsCanBeFoundByTheirNames) {
    GameState s;
    struct Case {
        Flag* found;
        Flag* expected;
    } cases[] = {
        {s.ownedFlag("pcWeapons", "coilGun"), &s.pcWeapons.coilGun},
        {s.ownedFlag("pcShields", "level3"), &s.pcShields.level3},
        {s.ownedFlag("pcComputer", "level1"), &s.pcComputer.level1},
        {s.ownedFlag("pcEngines", "laserBeam"), nullptr},
        {s.ownedFlag("crew", "oleg"), nullptr},
        {s.crewFlag("yepp"), &s.crew.yepp},
        {s.crewFlag("francis"), nullptr},
        {s.questFlag("jarvisCoordinates", "comlete"), &s.quests.jarvisCoordinates.comlete},
        {s.questFlag("jarvisCoordinates", "complete"), nullptr},
        {s.questFlag("theBeginning", "complete"), &s.quests.theBeginning.complete},
        {s.questFlag("yepp", "savedTheGrove"), &s.quests.yepp.savedTheGrove},
        {s.questFlag("nothing", "started"), nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(c.found, c.expected);
}

// Ids are case sensitive, and the two lists are separate: "artemis1_1" is a planet, but "artemis"
// is not.
TEST(GameState, IdListsKnowEveryStarSystemAndPlanet) {
    EXPECT_TRUE(isLocationId("antares"));
    EXPECT_TRUE(isLocationId("chara"));
    EXPECT_FALSE(isLocationId("Artemis"));
    EXPECT_FALSE(isLocationId(""));
    EXPECT_TRUE(isPlanetId("artemis1_1"));
    EXPECT_TRUE(isPlanetId("hive"));
    EXPECT_FALSE(isPlanetId("artemis"));
}

}  // namespace
