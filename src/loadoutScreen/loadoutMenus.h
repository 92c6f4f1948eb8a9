#pragma once
// The loadout's rules, apart from its props: the four kinds of equipment with their rows, the
// energy budget and what each row shows.
//
// Available energy is shipTotalEnergy less the energy of the four equipped items. An owned item
// can be chosen when its energy is at most shipTotalEnergy less the energy of the items equipped
// for the other three kinds: it must fit in place of the item equipped for its own kind.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameState.h"
#include "model/pcEquipment.h"
#include "textLookup/textLookup.h"

namespace loadout {

struct Kind {
    std::string_view mainRow;       // the main row's button name: "weapon"
    std::string_view selectedMenu;  // the open sub-menu's value: "weapons"
    std::string_view gsNamespace;   // the owned-flag map: "pcWeapons"
    std::optional<std::string> GameState::*equipped;
    std::string textLookup::LoadoutScreenTexts::*label;  // "Weapon:"
    double mainRowY;
    std::vector<std::string_view> items;  // equipment ids, top to bottom

    std::string buttonListName() const { return std::string(gsNamespace) + "ButtonList"; }
};

// weapon, engines, computer, shields.
const std::array<Kind, 4>& kinds();
const Kind* kindOfMainRow(std::string_view mainRow);
const Kind* kindOfMenu(std::string_view selectedMenu);

// The item equipped for `kind`, or nothing (logged) when the field is unset or unknown.
std::optional<model::pcEquipment::EquipmentItem> equippedItem(const GameState& state,
                                                              const Kind& kind);
bool isOwned(const GameState& state, const model::pcEquipment::EquipmentItem& item);

// Counted in 64 bits: no budget a record can hold overflows it.
std::int64_t availableEnergy(const GameState& state);
// The greatest energy an item of `kind` may need to be chosen.
std::int64_t energyLimit(const GameState& state, const Kind& kind);

enum class RowLook {
    absent,      // not owned: no row, the rows below keep their places
    unavailable, // needs more than the kind's limit: grey, no button
    selectable,
};

struct SubMenuRow {
    std::string id;
    std::string text;  // name, " (", energy, ")"
    double y;
    RowLook look;
};
// The rows of the kind's sub-menu, one per item, at x 350 and y 190 - 50 n, where n counts
// every item of the kind above it.
std::vector<SubMenuRow> subMenuRows(const GameState& state, const Kind& kind);

// "Weapon: Nuclear Torpedoes" and so on.
std::string mainRowText(const GameState& state, const Kind& kind);
// "Armor Plating", a line break, the armour.
std::string armorText(const GameState& state);
// "Available Energy", a line break, available "/" total.
std::string energyText(const GameState& state);

// Plain decimal form, without a fractional part when whole: 900, 812.5, -1.
std::string formatNumber(double value);

}  // namespace loadout
