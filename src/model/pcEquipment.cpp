/*
 * Builds the equipment items and holds the numbers the ship's systems get at each level. One table
 * of constructors drives the lookups: allItems() walks it to build the full list, byId() searches
 * it by item id, and fittedLevel() searches it to turn a fitted item into a row of systemLevels().
 * Nothing here reads or changes gameState; items carry only the names of the record and key where
 * ownership is kept.
 */
#include "model/pcEquipment.h"

#include <array>

#include "engine/Log.h"

namespace model::pcEquipment {

// The values follow the field order of EquipmentItem: id, display name, energy, gameState record,
// key. A weapon's key is the same text as its id.
EquipmentItem nuclearTorpedoes() {
    return {"nuclearTorpedoes", "Nuclear Torpedoes", 1, "pcWeapons", "nuclearTorpedoes"};
}
EquipmentItem laserBeam() { return {"laserBeam", "Laser Beam", 1, "pcWeapons", "laserBeam"}; }
EquipmentItem miniGun() { return {"miniGun", "Mini Gun", 1, "pcWeapons", "miniGun"}; }
EquipmentItem fissionTorpedoes() {
    return {"fissionTorpedoes", "Fission Torpedoes", 2, "pcWeapons", "fissionTorpedoes"};
}
EquipmentItem ionBeam() { return {"ionBeam", "Ion Beam", 2, "pcWeapons", "ionBeam"}; }
EquipmentItem massDriver() { return {"massDriver", "Mass Driver", 2, "pcWeapons", "massDriver"}; }
EquipmentItem antiMatterTorpedoes() {
    return {"antiMatterTorpedoes", "Anti-Matter Torpedoes", 3, "pcWeapons",
            "antiMatterTorpedoes"};
}
EquipmentItem plasmaCannon() {
    return {"plasmaCannon", "Plasma Cannon", 3, "pcWeapons", "plasmaCannon"};
}
EquipmentItem coilGun() { return {"coilGun", "Coil Gun", 3, "pcWeapons", "coilGun"}; }
// System items share the keys level1 to level3 across three families, so a key identifies an item
// only together with its gsNamespace.
EquipmentItem enginesLevel1() { return {"enginesLevel1", "Engines Level 1", 1, "pcEngines", "level1"}; }
EquipmentItem enginesLevel2() { return {"enginesLevel2", "Engines Level 2", 2, "pcEngines", "level2"}; }
EquipmentItem enginesLevel3() { return {"enginesLevel3", "Engines Level 3", 3, "pcEngines", "level3"}; }
EquipmentItem computerLevel1() {
    return {"computerLevel1", "Computer Level 1", 1, "pcComputer", "level1"};
}
EquipmentItem computerLevel2() {
    return {"computerLevel2", "Computer Level 2", 2, "pcComputer", "level2"};
}
EquipmentItem computerLevel3() {
    return {"computerLevel3", "Computer Level 3", 3, "pcComputer", "level3"};
}
EquipmentItem shieldsLevel1() { return {"shieldsLevel1", "Shields Level 1", 1, "pcShields", "level1"}; }
EquipmentItem shieldsLevel2() { return {"shieldsLevel2", "Shields Level 2", 2, "pcShields", "level2"}; }
EquipmentItem shieldsLevel3() { return {"shieldsLevel3", "Shields Level 3", 3, "pcShields", "level3"}; }

namespace {

// The order here is the order of allItems(). The size must match the entries: a larger size would
// leave null pointers at the end, which the loops below would call.
constexpr std::array<EquipmentItem (*)(), 18> catalogue{
    nuclearTorpedoes, laserBeam,      miniGun,        fissionTorpedoes, ionBeam,
    massDriver,       antiMatterTorpedoes, plasmaCannon, coilGun,        enginesLevel1,
    enginesLevel2,    enginesLevel3,  computerLevel1, computerLevel2,   computerLevel3,
    shieldsLevel1,    shieldsLevel2,  shieldsLevel3,
};

}  // namespace

std::vector<EquipmentItem> allItems() {
    std::vector<EquipmentItem> items;
    items.reserve(catalogue.size());
    for (auto construct : catalogue) items.push_back(construct());
    return items;
}

const std::array<SystemLevel, 3>& systemLevels() {
    // Row index is level minus one. The table is static, so references to its rows stay valid for
    // the whole run.
    static constexpr std::array<SystemLevel, 3> levels = {{
        {.shields = {400, 200, 400}, .computer = {0, 50}, .engines = {400, 200, 1}},
        {.shields = {800, 400, 800}, .computer = {30, 70}, .engines = {600, 400, 1.5}},
        {.shields = {1600, 800, 1600}, .computer = {60, 90}, .engines = {800, 600, 2}},
    }};
    return levels;
}

const SystemLevel& fittedLevel(const std::optional<std::string>& equipped,
                               std::string_view gsNamespace) {
    if (equipped) {
        for (auto construct : catalogue) {
            const EquipmentItem item = construct();
            // Both id and family must match: shieldsLevel2 asked for pcShields gives row index 1
            // (shields 800, 400, 800), while asked for pcEngines it matches nothing and ends at
            // the level 3 row.
            if (item.functionName != *equipped || item.gsNamespace != gsNamespace) continue;
            if (item.gsName == "level1") return systemLevels()[0];
            if (item.gsName == "level2") return systemLevels()[1];
        }
    }
    return systemLevels()[2];
}

std::optional<EquipmentItem> byId(std::string_view id) {
    for (auto construct : catalogue) {
        EquipmentItem item = construct();
        if (item.functionName == id) return item;
    }
    engine::logError("unknown equipment item: " + std::string(id));
    return std::nullopt;
}

}  // namespace model::pcEquipment
