#include "battle/ships/pcShip.h"

#include "battle/battle.h"
#include "battle/ship.h"
#include "gameState.h"
#include "model/pcEquipment.h"

namespace ships {

namespace {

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

    const auto& shields =
        equipment::fittedLevel(gameState.pcShipEquippedShields, "pcShields").shields;
    ship.totalShieldPoints = shields.total;
    ship.currentShieldPoints = shields.total;
    ship.shieldDamageReduction = shields.damageReduction;
    ship.shieldRegen = shields.regen;

    const auto& computer =
        equipment::fittedLevel(gameState.pcShipEquippedComputer, "pcComputer").computer;
    ship.attackModifier = computer.attackModifier;
    ship.defense = computer.defense;

    const auto& engines =
        equipment::fittedLevel(gameState.pcShipEquippedEngines, "pcEngines").engines;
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
