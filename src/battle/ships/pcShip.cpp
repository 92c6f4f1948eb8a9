#include "battle/ships/pcShip.h"

#include "battle/battle.h"
#include "battle/ship.h"
#include "gameState.h"
#include "model/pcEquipment.h"

namespace ships {
namespace {

// The three levels of an item family; a value other than levels 1 and 2 gives level 3.
template <class Stats>
const Stats& byLevel(const std::optional<std::string>& equipped, const std::string& level1,
                     const std::string& level2, const Stats (&levels)[3]) {
    if (equipped == level1) return levels[0];
    if (equipped == level2) return levels[1];
    return levels[2];
}

struct ShieldStats {
    double total, damageReduction, regen;
};
struct ComputerStats {
    double attackModifier, defense;
};
struct EngineStats {
    double forwardSpeed, strafeSpeed, rotateSpeed;
};

constexpr ShieldStats shieldLevels[3] = {{400, 200, 400}, {800, 400, 800}, {1600, 800, 1600}};
constexpr ComputerStats computerLevels[3] = {{0, 50}, {30, 70}, {60, 90}};
constexpr EngineStats engineLevels[3] = {{400, 200, 1}, {600, 400, 1.5}, {800, 600, 2}};

// The tiers of each family deal 100-200, 200-300 and 300-400 per second before the family's
// share: torpedoes a third, beams and the plasma cannon half, guns all of it.
constexpr Weapon playerWeapons[] = {
    {NUCLEAR_TORPEDOES, 5, 100.0 / 3, 200.0 / 3, 3000, 350, 10, 500, "missle"},
    {LASER_BEAM, 2, 50, 100, 2000, 330, 30, 1000, "beam"},
    {MINI_GUN, 0.2, 100, 200, 1000, 260, 100, 1000, "cannon"},
    {FISSION_TORPEDOES, 5, 200.0 / 3, 100, 3000, 350, 10, 700, "missle"},
    {ION_BEAM, 2, 100, 150, 2000, 330, 30, 1000, "beam"},
    {MASS_DRIVER, 0.2, 200, 300, 1000, 300, 60, 1000, "cannon"},
    {ANTI_MATTER_TORPEDOES, 5, 100, 400.0 / 3, 3000, 350, 10, 900, "missle"},
    {PLASMA_CANNON, 2, 150, 200, 2000, 330, 30, 1000, "plasma"},
    {COIL_GUN, 0.2, 300, 400, 1000, 300, 60, 1000, "cannon"},
};

}  // namespace

const Weapon* playerWeapon(std::string_view weaponId) {
    for (const Weapon& weapon : playerWeapons)
        if (weapon.id == weaponId) return &weapon;
    return nullptr;
}

void pcShip(Ship& ship) {
    namespace equipment = model::pcEquipment;
    ship.functionName = std::string(PC_SHIP);
    ship.width = PC_SHIP_WIDTH;
    ship.height = PC_SHIP_HEIGHT;
    ship.totalHitPoints = gameState.shipTotalArmor.value_or(0);
    ship.currentHitPoints = ship.totalHitPoints;

    const ShieldStats& shields =
        byLevel(gameState.pcShipEquippedShields, equipment::shieldsLevel1().functionName,
                equipment::shieldsLevel2().functionName, shieldLevels);
    ship.totalShieldPoints = shields.total;
    ship.currentShieldPoints = shields.total;
    ship.shieldDamageReduction = shields.damageReduction;
    ship.shieldRegen = shields.regen;

    const ComputerStats& computer =
        byLevel(gameState.pcShipEquippedComputer, equipment::computerLevel1().functionName,
                equipment::computerLevel2().functionName, computerLevels);
    ship.attackModifier = computer.attackModifier;
    ship.defense = computer.defense;

    const EngineStats& engines =
        byLevel(gameState.pcShipEquippedEngines, equipment::enginesLevel1().functionName,
                equipment::enginesLevel2().functionName, engineLevels);
    ship.forwardSpeed = engines.forwardSpeed;
    ship.strafeSpeed = engines.strafeSpeed;
    ship.rotateSpeed = engines.rotateSpeed;

    // The weapon is read at every attack; an id that is no player weapon fires nothing.
    ship.attack = [&ship](double currentTime) {
        const Weapon* weapon = playerWeapon(gameState.pcShipEquippedWeapon.value_or(""));
        const auto& battle = battle::currentBattle;
        ships::Ship* target = battle ? battle->target() : nullptr;
        if (weapon && target) ship.standardAttack(currentTime, *weapon, *target);
    };
    // The player's destruction is shown by the defeat screen.
    ship.die = [] {};
}

namespace pcShipModule {
void load() { registerShipType(PC_SHIP, pcShip); }
}  // namespace pcShipModule

}  // namespace ships
