/*
 * Works out what the loadout shows from a GameState that it reads and leaves unchanged. A fixed
 * table ties each kind of equipment to its state field, label and item ids, and the other
 * functions loop over that table or take one entry of it. Ids become items through byId, ownership
 * comes from the flag maps, and the energy left over sets the limit that subMenuRows holds each
 * owned item against. No result is cached, so a new pick counts from the next call on.
 */
#include "loadoutScreen/loadoutMenus.h"

#include <iomanip>
#include <sstream>

#include "engine/Log.h"

namespace loadout {

namespace {

using model::pcEquipment::EquipmentItem;

// Walks the map's own table of names and member pointers; a name that is not in it counts as not
// owned.
template <class Map>
bool flagOf(const Map& map, std::string_view key) {
    for (const auto& [name, member] : Map::keys()) {
        if (key == name) return map.*member;
    }
    return false;
}

std::int64_t energyOf(const std::optional<EquipmentItem>& item) { return item ? item->energy : 0; }

}  // namespace

// Built once, on first use. The lookups below return pointers into this array and openSubMenu
// compares addresses, so it has to stay one static object returned by reference.
const std::array<Kind, 4>& kinds() {
    using T = textLookup::LoadoutScreenTexts;
    static const std::array<Kind, 4> all = {{
        {"weapon", "weapons", "pcWeapons", &GameState::pcShipEquippedWeapon, &T::weaponMenu, 190,
         {"nuclearTorpedoes", "laserBeam", "miniGun", "fissionTorpedoes", "ionBeam", "massDriver",
          "antiMatterTorpedoes", "plasmaCannon", "coilGun"}},
        {"engines", "engines", "pcEngines", &GameState::pcShipEquippedEngines, &T::enginesMenu, 120,
         {"enginesLevel1", "enginesLevel2", "enginesLevel3"}},
        {"computer", "computers", "pcComputer", &GameState::pcShipEquippedComputer,
         &T::computerMenu, 50, {"computerLevel1", "computerLevel2", "computerLevel3"}},
        {"shields", "shields", "pcShields", &GameState::pcShipEquippedShields, &T::shieldsMenu, -20,
         {"shieldsLevel1", "shieldsLevel2", "shieldsLevel3"}},
    }};
    return all;
}

const Kind* kindOfMainRow(std::string_view mainRow) {
    for (const Kind& kind : kinds()) {
        if (kind.mainRow == mainRow) return &kind;
    }
    return nullptr;
}

const Kind* kindOfMenu(std::string_view selectedMenu) {
    for (const Kind& kind : kinds()) {
        if (kind.selectedMenu == selectedMenu) return &kind;
    }
    return nullptr;
}

std::optional<EquipmentItem> equippedItem(const GameState& state, const Kind& kind) {
    const std::optional<std::string>& id = state.*kind.equipped;
    if (!id) {
        engine::logError("no " + std::string(kind.mainRow) + " is equipped");
        return std::nullopt;
    }
    return model::pcEquipment::byId(*id);
}

bool isOwned(const GameState& state, const EquipmentItem& item) {
    if (item.gsNamespace == "pcWeapons") return flagOf(state.pcWeapons, item.gsName);
    if (item.gsNamespace == "pcEngines") return flagOf(state.pcEngines, item.gsName);
    if (item.gsNamespace == "pcComputer") return flagOf(state.pcComputer, item.gsName);
    if (item.gsNamespace == "pcShields") return flagOf(state.pcShields, item.gsName);
    return false;
}

// With a total of 900 and equipped items of 300, 200, 50 and 100 this gives 250. An unset total or
// a missing item counts as 0, and the result goes negative when the items need more than the
// total.
std::int64_t availableEnergy(const GameState& state) {
    std::int64_t available = state.shipTotalEnergy.value_or(0);
    for (const Kind& kind : kinds()) available -= energyOf(equippedItem(state, kind));
    return available;
}

// Puts back the energy of the item that would be replaced: with 250 available and a weapon of 300
// equipped, another weapon may need up to 550.
std::int64_t energyLimit(const GameState& state, const Kind& kind) {
    return availableEnergy(state) + energyOf(equippedItem(state, kind));
}

std::vector<SubMenuRow> subMenuRows(const GameState& state, const Kind& kind) {
    const std::int64_t limit = energyLimit(state, kind);
    std::vector<SubMenuRow> rows;
    double y = 190;
    for (const std::string_view id : kind.items) {
        const auto item = model::pcEquipment::byId(id);
        SubMenuRow row{std::string(id), "", y, RowLook::absent};
        if (item && isOwned(state, *item)) {
            row.text = item->name + " (" + formatNumber(item->energy) + ")";
            row.look = item->energy <= limit ? RowLook::selectable : RowLook::unavailable;
        }
        rows.push_back(std::move(row));
        // Steps down for absent items too: the third item sits at 190 - 2 * 50 = 90 whether or not
        // the first two are owned.
        y -= 50;
    }
    return rows;
}

std::string mainRowText(const GameState& state, const Kind& kind) {
    const auto item = equippedItem(state, kind);
    return textLookup::loadoutScreen.*kind.label + " " + (item ? item->name : std::string());
}

std::string armorText(const GameState& state) {
    return textLookup::loadoutScreen.armorPlating + "\n" +
           formatNumber(state.shipTotalArmor.value_or(0));
}

std::string energyText(const GameState& state) {
    return textLookup::loadoutScreen.availableEnergy + "\n" + formatNumber(availableEnergy(state)) +
           "/" + formatNumber(state.shipTotalEnergy.value_or(0));
}

std::string formatNumber(double value) {
    std::ostringstream text;
    // The stream's default of 6 digits would turn 1234567 into 1.23457e+06.
    text << std::setprecision(15) << value;  // shortest form: no ".0", no trailing zeros
    return text.str();
}

}  // namespace loadout
