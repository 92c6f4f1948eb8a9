#pragma once
// The record of the game in progress: everything a saved game holds. Fields that can hold no
// value are std::optional; every flag is a Flag, which can be unset and then reads as false.
// Reach the record through the global `gameState` at the moment of use: loading a game
// replaces it whole and newGameState replaces its nested maps.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "collections.h"

// A boolean that may be unset. Unset reads as false, but is kept apart from false so that a
// saved game holds exactly the flags that were set.
class Flag {
public:
    Flag() = default;
    Flag(bool value) : value_(value) {}  // NOLINT: flags are assigned from plain booleans
    Flag& operator=(bool value) {
        value_ = value;
        return *this;
    }
    operator bool() const { return value_.value_or(false); }  // NOLINT
    bool isSet() const { return value_.has_value(); }
    void unset() { value_.reset(); }
    bool operator==(const Flag&) const = default;
    bool operator==(bool value) const { return bool(*this) == value; }

private:
    std::optional<bool> value_;
};

// The key of each flag of a map of flags, as saved games store it.
template <class Map>
using FlagKeys = std::span<const std::pair<const char*, Flag Map::*>>;

// The flag of `map` stored under `key`, or nullptr when the map has no such key.
template <class Map>
Flag* findFlag(Map& map, std::string_view key) {
    for (const auto& [name, member] : Map::keys())
        if (key == name) return &(map.*member);
    return nullptr;
}

// Crew members aboard, by crew id.
struct CrewFlags {
    Flag oleg, charlie, clarence, jarvis, frank, yepp;
    static FlagKeys<CrewFlags> keys();
    bool operator==(const CrewFlags&) const = default;
};

// Weapons owned, by weapon id.
struct WeaponFlags {
    Flag nuclearTorpedoes, laserBeam, miniGun, fissionTorpedoes, ionBeam, massDriver,
        antiMatterTorpedoes, plasmaCannon, coilGun;
    static FlagKeys<WeaponFlags> keys();
    bool operator==(const WeaponFlags&) const = default;
};

// Engine, computer or shield levels owned.
struct LevelFlags {
    Flag level1, level2, level3;
    static FlagKeys<LevelFlags> keys();
    bool operator==(const LevelFlags&) const = default;
};

struct TheBeginningQuest {
    Flag started;
    Flag complete;  // not among the defaults: unset until the quest is done
    static FlagKeys<TheBeginningQuest> keys();
    bool operator==(const TheBeginningQuest&) const = default;
};

struct RepairsQuest {
    Flag started, spokeWithLlaxon, cursaIScanned, cursaIProbeLaunched, cursaIHailed, gotLocations,
        complete;
    static FlagKeys<RepairsQuest> keys();
    bool operator==(const RepairsQuest&) const = default;
};

struct JarvisCoordinatesQuest {
    // `comlete` is the key saved games have always used for this quest.
    Flag gaveResortCoordinates, gaveActualCoordinates, comlete;
    static FlagKeys<JarvisCoordinatesQuest> keys();
    bool operator==(const JarvisCoordinatesQuest&) const = default;
};

struct MalvarPlanetQuest {
    Flag learnedAboutUngiriPlanetMover, learnedAboutLepus, lepusAgreedToHelp,
        ungiriAgreedToMovePlanet, movedPlanet;
    static FlagKeys<MalvarPlanetQuest> keys();
    bool operator==(const MalvarPlanetQuest&) const = default;
};

struct YeppQuest {
    Flag foundOutAntsAttackingTheGrove, savedTheGrove, shipHasBeenRepaired, backToArtemis,
        backAtArtemis, humanDestroyerKilled;
    static FlagKeys<YeppQuest> keys();
    bool operator==(const YeppQuest&) const = default;
};

struct QuestFlags {
    TheBeginningQuest theBeginning;
    RepairsQuest repairs;
    JarvisCoordinatesQuest jarvisCoordinates;
    MalvarPlanetQuest malvarPlanet;
    YeppQuest yepp;

    // Calls visit(questId, questMap) for each of the five quest maps, in this order.
    template <class Self, class Visit>
    static void forEach(Self& self, Visit&& visit) {
        visit("theBeginning", self.theBeginning);
        visit("repairs", self.repairs);
        visit("jarvisCoordinates", self.jarvisCoordinates);
        visit("malvarPlanet", self.malvarPlanet);
        visit("yepp", self.yepp);
    }
    bool operator==(const QuestFlags&) const = default;
};

struct GameState {
    // Travel and place.
    Flag traveling;
    std::optional<double> travelingX, travelingY;  // star-map units
    std::optional<double> travelingRot;            // degrees
    std::optional<std::string> destination;        // location id
    std::optional<std::string> currentLocation;    // location id
    std::optional<std::string> currentPlanet;      // planet id
    std::optional<util::ArrayList<std::string>> visibleStarMapLocations;  // location ids

    // Crew.
    CrewFlags crew;
    std::optional<std::string> crewDetailsViewing;  // crew id

    // Ship and equipment.
    std::optional<int> shipTotalEnergy;
    std::optional<double> shipTotalArmor;
    WeaponFlags pcWeapons;
    LevelFlags pcEngines, pcComputer, pcShields;
    std::optional<std::string> pcShipEquippedWeapon, pcShipEquippedEngines,
        pcShipEquippedComputer, pcShipEquippedShields;  // equipment ids

    QuestFlags quests;

    // Story flags.
    Flag metLlaxon, metTakataka, metUngiri, encounteredPirates, metMalvar, metLepus, francisDead,
        hailedAntaresIII, scannedHydraI, landedHydraI, scannedAlyaI, AlyaILlaxonProvoked,
        AlyaILlaxonDefeated, probedAlyaI, alyaIMetMary, llaxonDestroyerAttacked,
        llaxonDestroyerKilled, pirateDestroyerKilled;

    std::optional<std::string> dialog;     // dialog id
    std::optional<std::string> saveDate;   // stamped when saving
    std::optional<std::string> gender;     // "male" or "female"
    std::optional<std::string> profession; // "diplomat", "doctor", "engineer", "pilot", "soldier"

    // The top-level fields by kind, under the keys saved games use.
    static FlagKeys<GameState> flagKeys();  // traveling and the story flags
    static std::span<const std::pair<const char*, std::optional<std::string> GameState::*>>
    stringKeys();
    static std::span<const std::pair<const char*, std::optional<double> GameState::*>>
    numberKeys();  // every number but the whole-number shipTotalEnergy

    // Calls visit(key, flagMap) for each nested map of flags but the quests, in this order:
    // crew, pcWeapons, pcEngines, pcComputer, pcShields.
    template <class Self, class Visit>
    static void forEachFlagMap(Self& self, Visit&& visit) {
        visit("crew", self.crew);
        visit("pcWeapons", self.pcWeapons);
        visit("pcEngines", self.pcEngines);
        visit("pcComputer", self.pcComputer);
        visit("pcShields", self.pcShields);
    }

    // The owned flag of an equipment item, named by the map ("pcWeapons", "pcEngines",
    // "pcComputer", "pcShields") and the key within it; nullptr for an unknown pair.
    Flag* ownedFlag(std::string_view gsNamespace, std::string_view gsName);
    // The flag of a crew member by crew id; nullptr for an unknown id.
    Flag* crewFlag(std::string_view crewId);
    // A quest flag by quest id and key; nullptr for an unknown pair.
    Flag* questFlag(std::string_view questId, std::string_view key);

    bool operator==(const GameState&) const = default;
};

// The one record of the running game. Empty (every field unset) until newGameState runs.
extern GameState gameState;

// Writes the defaults of a fresh game into gameState, in place. saveDate, gender and
// profession keep their values; every nested map is replaced whole.
void newGameState();

// The ids of the star systems and their planets.
inline constexpr std::array<std::string_view, 12> LOCATION_IDS = {
    "artemis", "cursa", "vulpecula", "pollux", "chara", "alya",
    "hydra",   "lepus", "syrma",     "castor", "heron", "antares"};
inline constexpr std::array<std::string_view, 42> PLANET_IDS = {
    "artemis1",   "artemis1_1", "cursaI",      "cursaII",    "vulpeculaI", "vulpeculaII",
    "vulpeculaIII", "vulpeculaIV", "vulpeculaV", "polluxI",  "polluxII",   "polluxIII",
    "polluxIV",   "polluxV",    "polluxVI",    "charaI",     "charaII",    "charaII_I",
    "charaIII",   "alyaI",      "alyaII",      "hydraI",     "lepusI",     "lepusII",
    "lepusIII",   "lepusIV",    "syrmaI",      "syrmaII",    "syrmaIII",   "syrmaIV",
    "syrmaV",     "castorI",    "heronI",      "heronII",    "theGrove",   "peach",
    "heronV",     "hive",       "antaresI",    "antaresII",  "antaresIII", "antaresIV"};

bool isLocationId(std::string_view id);
bool isPlanetId(std::string_view id);
