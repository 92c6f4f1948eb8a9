#pragma once
// The catalogue of the player's ship equipment. Ownership and the fitted items live in
// gameState; an item names the gameState record (gsNamespace) and key (gsName) of its owned flag.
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

// Every item, newly built, in catalogue order (weapons, engines, computers, shields).
std::vector<EquipmentItem> allItems();

// The item with this id; logs the id and gives nothing when unknown.
std::optional<EquipmentItem> byId(std::string_view id);

}  // namespace model::pcEquipment
