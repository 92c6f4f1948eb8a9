#pragma once
// The catalogue of the player's ship equipment. Ownership and the fitted items live in
// gameState; an item names the gameState record (gsNamespace) and key (gsName) of its owned flag.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model::pcEquipment {

struct EquipmentItem {
    std::string functionName;  // equipment id, as held by the pcShipEquipped* fields
    std::string name;
    int energy = 0;            // 1 to 3
    std::string gsNamespace;   // "pcWeapons", "pcEngines", "pcComputer" or "pcShields"
    std::string gsName;
};

EquipmentItem nuclearTorpedoes();
EquipmentItem laserBeam();
EquipmentItem miniGun();
EquipmentItem fissionTorpedoes();
EquipmentItem ionBeam();
EquipmentItem massDriver();
EquipmentItem antiMatterTorpedoes();
EquipmentItem plasmaCannon();
EquipmentItem coilGun();
EquipmentItem enginesLevel1();
EquipmentItem enginesLevel2();
EquipmentItem enginesLevel3();
EquipmentItem computerLevel1();
EquipmentItem computerLevel2();
EquipmentItem computerLevel3();
EquipmentItem shieldsLevel1();
EquipmentItem shieldsLevel2();
EquipmentItem shieldsLevel3();

// What the ship's engines, computer and shields give it at each level.
struct ShieldNumbers {
    double total, damageReduction, regen;
};
struct ComputerNumbers {
    double attackModifier, defense;
};
struct EngineNumbers {
    double forwardSpeed, strafeSpeed, rotateSpeed;
};
struct SystemLevel {
    ShieldNumbers shields;
    ComputerNumbers computer;
    EngineNumbers engines;
};

// Levels 1, 2 and 3, one row each.
const std::array<SystemLevel, 3>& systemLevels();

// The row of the fitted item: the level of a level 1 or 2 item of the family `gsNamespace`
// ("pcEngines", "pcComputer" or "pcShields"); anything else, nothing fitted included, gives
// level 3.
const SystemLevel& fittedLevel(const std::optional<std::string>& equipped,
                               std::string_view gsNamespace);

// Every item, newly built, in catalogue order (weapons, engines, computers, shields).
std::vector<EquipmentItem> allItems();

// The item with this id; logs the id and gives nothing when unknown.
std::optional<EquipmentItem> byId(std::string_view id);

}  // namespace model::pcEquipment
