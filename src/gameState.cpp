/*
 * Ties the record's fields to the string keys of saved games through constant tables that pair
 * each name with a member pointer. The keys functions hand these tables out as spans, and both the
 * lookups by name and the flag defaults of a new game loop over them. A flag declared in a struct
 * but absent from its table can therefore not be found by name, and flagsAll leaves it unset. The
 * lookups return pointers into the record itself, so writing through one changes the game state
 * directly.
 */
#include "gameState.h"

#include <algorithm>

GameState gameState;

namespace {

// N must equal the number of entries listed. Too small does not compile, but too large compiles
// and leaves trailing pairs with a null name and a null member pointer, which the loops over the
// table would then use.
template <class Map, std::size_t N>
using KeyTable = std::array<std::pair<const char*, Flag Map::*>, N>;

constexpr KeyTable<CrewFlags, 6> crewKeys = {{
    {"oleg", &CrewFlags::oleg},
    {"charlie", &CrewFlags::charlie},
    {"clarence", &CrewFlags::clarence},
    {"jarvis", &CrewFlags::jarvis},
    {"frank", &CrewFlags::frank},
    {"yepp", &CrewFlags::yepp},
}};

constexpr KeyTable<WeaponFlags, 9> weaponKeys = {{
    {"nuclearTorpedoes", &WeaponFlags::nuclearTorpedoes},
    {"laserBeam", &WeaponFlags::laserBeam},
    {"miniGun", &WeaponFlags::miniGun},
    {"fissionTorpedoes", &WeaponFlags::fissionTorpedoes},
    {"ionBeam", &WeaponFlags::ionBeam},
    {"massDriver", &WeaponFlags::massDriver},
    {"antiMatterTorpedoes", &WeaponFlags::antiMatterTorpedoes},
    {"plasmaCannon", &WeaponFlags::plasmaCannon},
    {"coilGun", &WeaponFlags::coilGun},
}};

// Shared by pcEngines, pcComputer and pcShields, so a key such as "level2" names a flag only
// together with its map.
constexpr KeyTable<LevelFlags, 3> levelKeys = {{
    {"level1", &LevelFlags::level1},
    {"level2", &LevelFlags::level2},
    {"level3", &LevelFlags::level3},
}};

constexpr KeyTable<TheBeginningQuest, 2> theBeginningKeys = {{
    {"started", &TheBeginningQuest::started},
    {"complete", &TheBeginningQuest::complete},
}};

constexpr KeyTable<RepairsQuest, 7> repairsKeys = {{
    {"started", &RepairsQuest::started},
    {"spokeWithLlaxon", &RepairsQuest::spokeWithLlaxon},
    {"cursaIScanned", &RepairsQuest::cursaIScanned},
    {"cursaIProbeLaunched", &RepairsQuest::cursaIProbeLaunched},
    {"cursaIHailed", &RepairsQuest::cursaIHailed},
    {"gotLocations", &RepairsQuest::gotLocations},
    {"complete", &RepairsQuest::complete},
}};

constexpr KeyTable<JarvisCoordinatesQuest, 3> jarvisCoordinatesKeys = {{
    {"gaveResortCoordinates", &JarvisCoordinatesQuest::gaveResortCoordinates},
    {"gaveActualCoordinates", &JarvisCoordinatesQuest::gaveActualCoordinates},
    {"comlete", &JarvisCoordinatesQuest::comlete},
}};

constexpr KeyTable<MalvarPlanetQuest, 5> malvarPlanetKeys = {{
    {"learnedAboutUngiriPlanetMover", &MalvarPlanetQuest::learnedAboutUngiriPlanetMover},
    {"learnedAboutLepus", &MalvarPlanetQuest::learnedAboutLepus},
    {"lepusAgreedToHelp", &MalvarPlanetQuest::lepusAgreedToHelp},
    {"ungiriAgreedToMovePlanet", &MalvarPlanetQuest::ungiriAgreedToMovePlanet},
    {"movedPlanet", &MalvarPlanetQuest::movedPlanet},
}};

constexpr KeyTable<YeppQuest, 6> yeppKeys = {{
    {"foundOutAntsAttackingTheGrove", &YeppQuest::foundOutAntsAttackingTheGrove},
    {"savedTheGrove", &YeppQuest::savedTheGrove},
    {"shipHasBeenRepaired", &YeppQuest::shipHasBeenRepaired},
    {"backToArtemis", &YeppQuest::backToArtemis},
    {"backAtArtemis", &YeppQuest::backAtArtemis},
    {"humanDestroyerKilled", &YeppQuest::humanDestroyerKilled},
}};

// Keys are compared exactly, capitals included: "AlyaILlaxonProvoked" starts with a capital while
// "alyaIMetMary" does not.
constexpr KeyTable<GameState, 19> topLevelFlagKeys = {{
    {"traveling", &GameState::traveling},
    {"metLlaxon", &GameState::metLlaxon},
    {"metTakataka", &GameState::metTakataka},
    {"metUngiri", &GameState::metUngiri},
    {"encounteredPirates", &GameState::encounteredPirates},
    {"metMalvar", &GameState::metMalvar},
    {"metLepus", &GameState::metLepus},
    {"francisDead", &GameState::francisDead},
    {"hailedAntaresIII", &GameState::hailedAntaresIII},
    {"scannedHydraI", &GameState::scannedHydraI},
    {"landedHydraI", &GameState::landedHydraI},
    {"scannedAlyaI", &GameState::scannedAlyaI},
    {"AlyaILlaxonProvoked", &GameState::AlyaILlaxonProvoked},
    {"AlyaILlaxonDefeated", &GameState::AlyaILlaxonDefeated},
    {"probedAlyaI", &GameState::probedAlyaI},
    {"alyaIMetMary", &GameState::alyaIMetMary},
    {"llaxonDestroyerAttacked", &GameState::llaxonDestroyerAttacked},
    {"llaxonDestroyerKilled", &GameState::llaxonDestroyerKilled},
    {"pirateDestroyerKilled", &GameState::pirateDestroyerKilled},
}};

// Covers every optional string of GameState. The list visibleStarMapLocations fits none of the
// tables, so code that walks them has to treat it separately.
constexpr std::array<std::pair<const char*, std::optional<std::string> GameState::*>, 12>
    topLevelStringKeys = {{
        {"destination", &GameState::destination},
        {"currentLocation", &GameState::currentLocation},
        {"currentPlanet", &GameState::currentPlanet},
        {"crewDetailsViewing", &GameState::crewDetailsViewing},
        {"pcShipEquippedWeapon", &GameState::pcShipEquippedWeapon},
        {"pcShipEquippedEngines", &GameState::pcShipEquippedEngines},
        {"pcShipEquippedComputer", &GameState::pcShipEquippedComputer},
        {"pcShipEquippedShields", &GameState::pcShipEquippedShields},
        {"dialog", &GameState::dialog},
        {"saveDate", &GameState::saveDate},
        {"gender", &GameState::gender},
        {"profession", &GameState::profession},
    }};

constexpr std::array<std::pair<const char*, std::optional<double> GameState::*>, 4>
    topLevelNumberKeys = {{
        {"travelingX", &GameState::travelingX},
        {"travelingY", &GameState::travelingY},
        {"travelingRot", &GameState::travelingRot},
        {"shipTotalArmor", &GameState::shipTotalArmor},
    }};

// A map of flags with every listed key set to `value`.
template <class Map>
Map flagsAll(bool value) {
    // Starts with every flag unset; the loop then gives a value to those in the key table.
    Map map;
    for (const auto& [name, member] : Map::keys()) map.*member = value;
    return map;
}

}  // namespace

// The spans point at constants with static storage, so callers may keep them for as long as the
// program runs.
FlagKeys<CrewFlags> CrewFlags::keys() { return crewKeys; }
FlagKeys<WeaponFlags> WeaponFlags::keys() { return weaponKeys; }
FlagKeys<LevelFlags> LevelFlags::keys() { return levelKeys; }
FlagKeys<TheBeginningQuest> TheBeginningQuest::keys() { return theBeginningKeys; }
FlagKeys<RepairsQuest> RepairsQuest::keys() { return repairsKeys; }
FlagKeys<JarvisCoordinatesQuest> JarvisCoordinatesQuest::keys() { return jarvisCoordinatesKeys; }
FlagKeys<MalvarPlanetQuest> MalvarPlanetQuest::keys() { return malvarPlanetKeys; }
FlagKeys<YeppQuest> YeppQuest::keys() { return yeppKeys; }
FlagKeys<GameState> GameState::flagKeys() { return topLevelFlagKeys; }

std::span<const std::pair<const char*, std::optional<std::string> GameState::*>>
GameState::stringKeys() {
    return topLevelStringKeys;
}

std::span<const std::pair<const char*, std::optional<double> GameState::*>>
GameState::numberKeys() {
    return topLevelNumberKeys;
}

// For ("pcEngines", "level2") the visits to crew and pcWeapons do not match, the one to pcEngines
// stores the address of pcEngines.level2, and the remaining two leave it alone.
Flag* GameState::ownedFlag(std::string_view gsNamespace, std::string_view gsName) {
    Flag* found = nullptr;
    // The maps have different types, so the generic lambda is compiled once for each type and
    // findFlag picks that type's own keys.
    forEachFlagMap(*this, [&](std::string_view key, auto& map) {
        // Crew members are not equipment: the namespace "crew" gives nullptr here even with a
        // valid crew id, and crewFlag serves those instead.
        if (key == gsNamespace && key != "crew") found = findFlag(map, gsName);
    });
    return found;
}

Flag* GameState::crewFlag(std::string_view crewId) { return findFlag(crew, crewId); }

// Both parts are needed, since quests share keys: "started" exists in theBeginning and in repairs.
// Quest ids are distinct, so at most one visit sets the result.
Flag* GameState::questFlag(std::string_view questId, std::string_view key) {
    Flag* found = nullptr;
    QuestFlags::forEach(quests, [&](std::string_view id, auto& quest) {
        if (id == questId) found = findFlag(quest, key);
    });
    return found;
}

// Resets field by field instead of assigning a fresh GameState, which would also clear the fields
// that must survive. A field added to the record needs its own reset here, unless it is a flag
// listed in one of the key tables.
void newGameState() {
    GameState& s = gameState;
    s.traveling = false;
    s.travelingX.reset();
    s.travelingY.reset();
    s.travelingRot.reset();
    s.destination.reset();
    s.currentLocation.reset();
    s.currentPlanet.reset();
    s.visibleStarMapLocations.reset();

    s.crew = flagsAll<CrewFlags>(false);
    s.crewDetailsViewing.reset();

    s.shipTotalEnergy.reset();
    // The one number that a new game starts with; the energy and the travel figures stay unset.
    s.shipTotalArmor = 1000;

    // Every weapon and every level is owned from the start, yet nothing is equipped, as the
    // equipped ids are cleared below.
    s.pcWeapons = flagsAll<WeaponFlags>(true);
    s.pcEngines = flagsAll<LevelFlags>(true);
    s.pcComputer = flagsAll<LevelFlags>(true);
    s.pcShields = flagsAll<LevelFlags>(true);

    s.pcShipEquippedWeapon.reset();
    s.pcShipEquippedEngines.reset();
    s.pcShipEquippedComputer.reset();
    s.pcShipEquippedShields.reset();

    s.quests = QuestFlags{};
    // Gives each quest flag a stored false, which counts as set. The unset after the loop has to
    // stay behind it, or theBeginning.complete would end up as false instead of unset.
    QuestFlags::forEach(s.quests, [](std::string_view, auto& quest) {
        using Quest = std::remove_reference_t<decltype(quest)>;
        quest = flagsAll<Quest>(false);
    });
    s.quests.theBeginning.complete.unset();  // set only when the first quest is done

    // Includes traveling, which is already false by now; the second write changes nothing.
    for (const auto& [name, member] : GameState::flagKeys()) s.*member = false;
    s.dialog.reset();
}

// An exact match against the star systems only: "cursa" passes, while its planet "cursaI" does
// not.
bool isLocationId(std::string_view id) {
    return std::find(LOCATION_IDS.begin(), LOCATION_IDS.end(), id) != LOCATION_IDS.end();
}

// The counterpart for planets: "artemis1" passes, "artemis" does not.
bool isPlanetId(std::string_view id) {
    return std::find(PLANET_IDS.begin(), PLANET_IDS.end(), id) != PLANET_IDS.end();
}
