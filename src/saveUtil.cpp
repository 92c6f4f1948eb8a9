/*
 * Turns the game in progress into one JSON file per slot and back. Saving dates the global
 * gameState, serializes it and writes the file atomically. Loading reads the file up to a size
 * limit, parses it into a new GameState, checks the fields one by one and against each other, and
 * replaces gameState only when no fault was found. Writer and reader walk the same key tables of
 * GameState, so both sides follow a change to a table. Unset fields are left out of the file and
 * stay unset when it is read.
 */
#include "saveUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "model/pcEquipment.h"

namespace saveUtil {
namespace {

using Json = nlohmann::ordered_json;  // written in the record's own key order
// Read without keeping the order: the ordered kind copies values recursively while parsing, so a
// file nested deeply enough would overflow the stack.
using Record = nlohmann::json;

// What a game in play can hold. The ship never leaves the star map, 6000 x 4000 units about the
// origin. The hull starts at 1000, or at 5 for a character made on the creation screen, and only
// the landing on Hydra I takes a tenth of it, once; a battle never changes it. The story's energy
// budget peaks at 22. Every system is revealed once, but a dialog taken again reveals its system
// again, so the list may repeat ids; a thousand covers any play and keeps the map quick to build.
// The home colony is visible from the first seeding on, and no star is ever hidden again.
// Strings are ids, the save date and the character's two words.
constexpr double MAP_HALF_WIDTH = 3000;
// The limits are spelled out again as text in parseGameState's range messages, so the two must be
// changed together.
constexpr double MAP_HALF_HEIGHT = 2000;
constexpr double MAX_ARMOR = 1000;
constexpr double MIN_ARMOR = 5 * 0.9;
constexpr std::string_view HOME_COLONY = "artemis";
constexpr int MAX_ENERGY = 100;
constexpr std::size_t MAX_VISIBLE_LOCATIONS = 1000;
// Counted in bytes, so text with non-ASCII letters reaches the limit with fewer characters.
constexpr std::size_t MAX_STRING_BYTES = 256;

// Slots count from 1: 0 is refused and SLOT_COUNT itself is accepted.
bool validSlot(int slot) { return slot >= 1 && slot <= SLOT_COUNT; }

std::string slotName(int slot) { return "save slot " + std::to_string(slot); }

// ---- Writing -------------------------------------------------------------------------------

template <class Map>
void writeFlags(Json& into, const char* key, const Map& map) {
    // A flag set to false is written and a flag never set is left out, so the two are still
    // distinct after a load.
    Json flags = Json::object();
    for (const auto& [name, member] : Map::keys())
        if ((map.*member).isSet()) flags[name] = bool(map.*member);
    // A map without a set flag gets no key at all, which the reader accepts as nothing set.
    if (!flags.empty()) into[key] = std::move(flags);
}

// ---- Reading -------------------------------------------------------------------------------

// Reads one record field by field; the first fault found ends the reading.
class RecordReader {
public:
    // The string belongs to the caller and must outlive the reader. It has to be empty at the
    // start, since ok() judges by it alone.
    explicit RecordReader(std::string& error) : error_(error) {}

    // Keeps the first reason only. Later reads and checks still run, but what they report is
    // dropped, so the order of the calls decides which fault is named. The reason must not be
    // empty, or ok() would stay true.
    bool fail(std::string reason) {
        if (error_.empty()) error_ = std::move(reason);
        return false;
    }
    bool ok() const { return error_.empty(); }

    // A missing key is no fault and leaves the flag as it was. `where` is the path put before the
    // key in a message.
    void readFlag(const Record& object, const std::string& where, const char* key, Flag& flag) {
        const auto it = object.find(key);
        if (it == object.end()) return;
        if (!it->is_boolean()) {
            fail(where + key + " is not a boolean");
            return;
        }
        flag = it->get<bool>();
    }

    template <class Map>
    void readFlags(const Record& record, const std::string& where, const char* key, Map& map) {
        const auto it = record.find(key);
        if (it == record.end()) return;
        if (!it->is_object()) {
            fail(where + key + " is not a map");
            return;
        }
        // Looks up the known names only, so an unknown name in the file is ignored. With where
        // "quests." the path of a bad flag reads "quests.", the quest's id, a dot and the flag's
        // name.
        for (const auto& [name, member] : Map::keys())
            readFlag(*it, where + key + ".", name, map.*member);
    }

    void readString(const Record& record, const char* key, std::optional<std::string>& field) {
        const auto it = record.find(key);
        if (it == record.end()) return;
        if (!it->is_string()) {
            fail(std::string(key) + " is not a string");
            return;
        }
        // Measured through a reference, so an overlong string is refused before it is copied.
        if (it->get_ref<const std::string&>().size() > MAX_STRING_BYTES) {
            fail(std::string(key) + " is far too long");
            return;
        }
        field = it->get<std::string>();
    }

    void readNumber(const Record& record, const char* key, std::optional<double>& field) {
        const auto it = record.find(key);
        if (it == record.end()) return;
        // A whole number such as 12 passes too and is stored as 12.0. The type is tested first
        // because get<double>() throws on a string or a map.
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            fail(std::string(key) + " is not a number");
            return;
        }
        field = it->get<double>();
    }

    void readWholeNumber(const Record& record, const char* key, std::optional<int>& field) {
        const auto it = record.find(key);
        if (it == record.end()) return;
        // Compares the value in the type the parser stored it in. Read as signed,
        // 18446744073709551615 would turn into -1 and pass; the unsigned branch refuses it. A
        // value written as 12.0 is a float and is refused as well.
        const bool fits = it->is_number_integer() &&
                          (it->is_number_unsigned()
                               ? it->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                               : it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                     it->get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (!fits) {
            fail(std::string(key) + " is not a whole number");
            return;
        }
        field = it->get<int>();
    }

    // {"length": n, "items": [n location ids]}
    void readLocationList(const Record& record, const char* key,
                          std::optional<util::ArrayList<std::string>>& field) {
        const auto it = record.find(key);
        if (it == record.end()) return;
        const std::string where = std::string(key) + " ";
        if (!it->is_object()) {
            fail(where + "is not a list");
            return;
        }
        const auto length = it->find("length");
        const auto items = it->find("items");
        if (length == it->end() || items == it->end() || !items->is_array()) {
            fail(where + "lacks its length or items");
            return;
        }
        // A length of 3 over two items is refused. An unsigned value too large for int64 turns
        // negative in the conversion and fails the first test.
        if (!length->is_number_integer() || length->get<std::int64_t>() < 0 ||
            std::uint64_t(length->get<std::int64_t>()) != items->size()) {
            fail(where + "has a length that does not match its items");
            return;
        }
        // Checked before the loop, so an oversized list costs no id lookups.
        if (items->size() > MAX_VISIBLE_LOCATIONS) {
            fail(where + "is far too long");
            return;
        }
        // Filled apart from the field, which therefore stays unset when one of the items is bad.
        auto list = util::getArrayList<std::string>();
        for (const auto& item : *items) {
            // The type test must come first, because get<std::string>() throws on anything but a
            // string.
            if (!item.is_string() || !isLocationId(item.get<std::string>())) {
                fail(where + "holds something that is not a star system");
                return;
            }
            list.add(item.get<std::string>());
        }
        field = std::move(list);
    }

    void requireLocation(const char* key, const std::optional<std::string>& field) {
        // An unset field passes; whether it has to be there is asked separately by requireSet.
        if (field && !isLocationId(*field)) fail(std::string(key) + " names no star system");
    }

    // The field, when set, names an item of the owned-flag map `gsNamespace`.
    void requireEquipment(const char* key, const std::optional<std::string>& field,
                          std::string_view gsNamespace) {
        if (!field) return;
        // Name and namespace must both match, so the name of an engine in the weapon field is
        // refused although the item exists.
        for (const auto& item : model::pcEquipment::allItems())
            if (item.functionName == *field && item.gsNamespace == gsNamespace) return;
        fail(std::string(key) + " names no such equipment");
    }

    // A set field whose value lies outside `range` (said in words) fails the record.
    template <class T, class Within>
    void requireWithin(const char* key, const std::optional<T>& field, Within within,
                       const char* range) {
        // Like the other value checks, this one lets an unset field pass.
        if (field && !within(*field)) fail(std::string(key) + " is out of range (" + range + ")");
    }

    // A star the map must show, or the game could go nowhere from it.
    void requireVisible(const util::ArrayList<std::string>& visible, std::string_view id,
                        const char* what) {
        if (std::find(visible.begin(), visible.end(), id) == visible.end())
            fail(std::string("visibleStarMapLocations lacks ") + what + " (" + std::string(id) + ")");
    }

    // The key is put after "the game has no ", so it may also be a phrase, such as "destination
    // for its trip".
    void requireSet(const char* key, bool set) {
        if (!set) fail(std::string("the game has no ") + key);
    }

private:
    std::string& error_;
};

// Returns the state or nothing; `exists` tells the two kinds of nothing apart. It is false for a
// missing file and for a slot number out of range, and true for a file that is there but cannot be
// used.
std::optional<GameState> readSlotFile(int slot, bool& exists) {
    exists = false;
    if (!validSlot(slot)) {
        engine::logError("there is no " + slotName(slot));
        return std::nullopt;
    }
    const std::string path = slotPath(slot);
    const engine::FileRead file = engine::readRegularFile(path, MAX_SAVE_FILE_BYTES);
    // An empty slot is normal when the list is shown, so it is not logged here.
    if (file.status == engine::FileRead::Status::missing) return std::nullopt;
    // Set before the remaining checks, so each failure from here on counts as an unusable file and
    // not as an empty slot.
    exists = true;
    auto unusable = [&](const std::string& reason) {
        engine::logError(slotName(slot) + " (" + path + ") is unusable: " + reason);
        return std::nullopt;
    };
    if (file.status == engine::FileRead::Status::refused) return unusable(file.reason);
    std::string error;
    auto state = parseGameState(file.contents, error);
    if (!state) return unusable(error);
    return state;
}

}  // namespace

std::string slotPath(int slot) {
    // Slot 2, for example, is the file "save2" in the documents directory. Changing the pattern
    // would make existing saves look empty.
    return engine::documentsDirectory() + "/save" + std::to_string(slot);
}

std::string formatSaveDate(std::time_t when) {
    return engine::formatLocalDate(SAVE_DATE_FORMAT, when);
}

std::string serializeGameState(const GameState& state) {
    Json record = Json::object();
    // The blocks below fix the order of the keys in the file. The reader finds each field by its
    // key, so it does not depend on that order.
    for (const auto& [key, member] : GameState::flagKeys())
        if ((state.*member).isSet()) record[key] = bool(state.*member);
    for (const auto& [key, member] : GameState::numberKeys())
        if (state.*member) record[key] = *(state.*member);
    // Handled by itself because it is an int, while the fields of numberKeys are read as doubles.
    if (state.shipTotalEnergy) record["shipTotalEnergy"] = *state.shipTotalEnergy;
    for (const auto& [key, member] : GameState::stringKeys())
        if (state.*member) record[key] = *(state.*member);
    if (state.visibleStarMapLocations) {
        const auto& list = *state.visibleStarMapLocations;
        Json items = Json::array();
        for (const auto& id : list) items.push_back(id);
        // The count is stored beside the items, and the reader refuses the list when the two
        // disagree.
        record["visibleStarMapLocations"] = {{"length", list.length()}, {"items", std::move(items)}};
    }
    GameState::forEachFlagMap(state, [&](const char* key, const auto& map) {
        writeFlags(record, key, map);
    });
    // Quests lie one level deeper than the other flag maps: "quests", then the quest's id, then
    // its flags. A quest without a set flag is left out.
    Json quests = Json::object();
    QuestFlags::forEach(state.quests, [&](const char* id, const auto& quest) {
        writeFlags(quests, id, quest);
    });
    if (!quests.empty()) record["quests"] = std::move(quests);
    // Ids come from the game itself; should one ever hold a stray byte, it is replaced rather
    // than failing the save.
    return record.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<GameState> parseGameState(std::string_view text, std::string& error) {
    // The reader takes any text in `error` as a fault, so a leftover from an earlier call would
    // refuse a good file.
    error.clear();
    // With exceptions off, malformed text gives a discarded value instead of a throw.
    const Record record = Record::parse(text, nullptr, /*allow_exceptions=*/false);
    if (record.is_discarded()) {
        error = "not a saved game (malformed or cut short)";
        return std::nullopt;
    }
    // Text such as [] or 42 is valid JSON but has no fields to look up.
    if (!record.is_object()) {
        error = "not a saved game (no record)";
        return std::nullopt;
    }

    // Filled apart from the global gameState, so a refused file leaves the game in progress as it
    // was.
    GameState state;
    RecordReader reader(error);
    for (const auto& [key, member] : GameState::flagKeys()) reader.readFlag(record, "", key, state.*member);
    for (const auto& [key, member] : GameState::numberKeys()) reader.readNumber(record, key, state.*member);
    reader.readWholeNumber(record, "shipTotalEnergy", state.shipTotalEnergy);
    for (const auto& [key, member] : GameState::stringKeys()) reader.readString(record, key, state.*member);
    reader.readLocationList(record, "visibleStarMapLocations", state.visibleStarMapLocations);
    GameState::forEachFlagMap(state, [&](const char* key, auto& map) {
        reader.readFlags(record, "", key, map);
    });
    // A missing key is accepted, since the writer leaves it out when no quest flag is set.
    if (const auto quests = record.find("quests"); quests != record.end()) {
        if (!quests->is_object()) reader.fail("quests is not a map");
        else
            QuestFlags::forEach(state.quests, [&](const char* id, auto& quest) {
                reader.readFlags(*quests, "quests.", id, quest);
            });
    }

    // The checks on values start only after each field has been read, since some compare one field
    // with another. A field of the wrong type is still unset here; the complaint that it is
    // missing is then dropped in favour of the first one.
    reader.requireLocation("currentLocation", state.currentLocation);
    reader.requireLocation("destination", state.destination);
    if (state.currentPlanet && !isPlanetId(*state.currentPlanet))
        reader.fail("currentPlanet names no planet");
    if (state.crewDetailsViewing && !state.crewFlag(*state.crewDetailsViewing))
        reader.fail("crewDetailsViewing names no crew member");
    // Each equipped item is looked up under the owned-flag map of its own slot.
    reader.requireEquipment("pcShipEquippedWeapon", state.pcShipEquippedWeapon, "pcWeapons");
    reader.requireEquipment("pcShipEquippedEngines", state.pcShipEquippedEngines, "pcEngines");
    reader.requireEquipment("pcShipEquippedComputer", state.pcShipEquippedComputer, "pcComputer");
    reader.requireEquipment("pcShipEquippedShields", state.pcShipEquippedShields, "pcShields");

    reader.requireWithin("travelingX", state.travelingX,
                         [](double x) { return std::abs(x) <= MAP_HALF_WIDTH; }, "-3000 to 3000");
    reader.requireWithin("travelingY", state.travelingY,
                         [](double y) { return std::abs(y) <= MAP_HALF_HEIGHT; }, "-2000 to 2000");
    reader.requireWithin("shipTotalArmor", state.shipTotalArmor,
                         [](double armor) { return armor >= MIN_ARMOR && armor <= MAX_ARMOR; },
                         "4.5 to 1000");
    reader.requireWithin("shipTotalEnergy", state.shipTotalEnergy,
                         [](int energy) { return energy >= 0 && energy <= MAX_ENERGY; }, "0 to 100");

    // What every game in play holds, from its first seeding on.
    reader.requireSet("currentLocation", state.currentLocation.has_value());
    reader.requireSet("visibleStarMapLocations", state.visibleStarMapLocations.has_value());
    reader.requireSet("shipTotalEnergy", state.shipTotalEnergy.has_value());
    reader.requireSet("shipTotalArmor", state.shipTotalArmor.has_value());
    reader.requireSet("pcShipEquippedWeapon", state.pcShipEquippedWeapon.has_value());
    reader.requireSet("pcShipEquippedEngines", state.pcShipEquippedEngines.has_value());
    reader.requireSet("pcShipEquippedComputer", state.pcShipEquippedComputer.has_value());
    reader.requireSet("pcShipEquippedShields", state.pcShipEquippedShields.has_value());
    // Guarded because the checks go on after a fault: a missing list has been reported above and
    // must not be dereferenced.
    if (state.visibleStarMapLocations) {
        const auto& visible = *state.visibleStarMapLocations;
        reader.requireVisible(visible, HOME_COLONY, "the home colony");
        if (state.currentLocation)
            reader.requireVisible(visible, *state.currentLocation, "the ship's own system");
    }
    // A ship that is not travelling may lack both; a stored destination is still checked above.
    if (state.traveling) {
        reader.requireSet("destination for its trip", state.destination.has_value());
        reader.requireSet("heading for its trip", state.travelingRot.has_value());
    }

    if (!reader.ok()) return std::nullopt;
    return state;
}

bool saveGame(int slot) {
    if (!validSlot(slot)) {
        engine::logError("cannot save: there is no " + slotName(slot));
        return false;
    }
    // Only a save that was written dates the game in progress.
    std::optional<std::string> previousDate =
        std::exchange(gameState.saveDate, formatSaveDate(std::time(nullptr)));
    const std::string path = slotPath(slot);
    // Receives the reason from whichever step fails; when the folder cannot be made, the write is
    // not tried.
    std::string error;
    // The folder may have been deleted while the game runs.
    if (!engine::makeDocumentsDirectory(error) ||
        !engine::writeFileAtomically(path, serializeGameState(gameState), &error)) {
        engine::logError("cannot save the game to " + slotName(slot) + " (" + path + "): " + error);
        // The date had to be in gameState before it was serialized, so a failed save puts the old
        // one back, or unsets it again if there was none.
        gameState.saveDate = std::move(previousDate);
        return false;
    }
    return true;
}

bool loadGame(int slot) {
    bool exists = false;
    auto state = readSlotFile(slot, exists);
    if (!state) {
        // A bad slot number and an unusable file were logged while reading, so only the empty slot
        // is left to report.
        if (validSlot(slot) && !exists) engine::logError("cannot load " + slotName(slot) + ": it is empty");
        return false;
    }
    // Replaces the whole state at once, so nothing of the previous game remains in it.
    gameState = std::move(*state);
    return true;
}

// Reads and checks the entire file just to learn its date, so a slot is listed as saved only if it
// passes the same checks as a load.
SlotSummary readSlot(int slot) {
    bool exists = false;
    const auto state = readSlotFile(slot, exists);
    if (state) return {SlotStatus::saved, state->saveDate};
    // A slot number out of range leaves `exists` false, so it is tested by itself; slot 0 is
    // reported as unusable, not as empty.
    return {exists || !validSlot(slot) ? SlotStatus::unusable : SlotStatus::empty, std::nullopt};
}

}  // namespace saveUtil
