/*
 * Completes the player's ship from the loadout in gameState and holds the table of player weapons.
 * The constructor copies hull, shields, computer and engines once, so a later change of those
 * items does not reach a ship already built. The weapon is handled differently: its id is looked
 * up again for each attack, which then goes through standardAttack at the battle's current target.
 */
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
    {.id = NUCLEAR_TORPEDOES, .rateOfFire = 5, .damagePerSecondMin = 100.0 / 3,
     .damagePerSecondMax = 200.0 / 3, .range = 3000, .arcStart = 350, .arcEnd = 10,
     .shotSpeed = 500, .attackSound = "missle"},
    {.id = LASER_BEAM, .rateOfFire = 2, .damagePerSecondMin = 50, .damagePerSecondMax = 100,
     .range = 2000, .arcStart = 330, .arcEnd = 30, .shotSpeed = 1000, .attackSound = "beam"},
    {.id = MINI_GUN, .rateOfFire = 0.2, .damagePerSecondMin = 100, .damagePerSecondMax = 200,
     .range = 1000, .arcStart = 260, .arcEnd = 100, .shotSpeed = 1000, .attackSound = "cannon"},
    {.id = FISSION_TORPEDOES, .rateOfFire = 5, .damagePerSecondMin = 200.0 / 3,
     .damagePerSecondMax = 100, .range = 3000, .arcStart = 350, .arcEnd = 10, .shotSpeed = 700,
     .attackSound = "missle"},
    {.id = ION_BEAM, .rateOfFire = 2, .damagePerSecondMin = 100, .damagePerSecondMax = 150,
     .range = 2000, .arcStart = 330, .arcEnd = 30, .shotSpeed = 1000, .attackSound = "beam"},
    {.id = MASS_DRIVER, .rateOfFire = 0.2, .damagePerSecondMin = 200, .damagePerSecondMax = 300,
     .range = 1000, .arcStart = 300, .arcEnd = 60, .shotSpeed = 1000, .attackSound = "cannon"},
    {.id = ANTI_MATTER_TORPEDOES, .rateOfFire = 5, .damagePerSecondMin = 100,
     .damagePerSecondMax = 400.0 / 3, .range = 3000, .arcStart = 350, .arcEnd = 10,
     .shotSpeed = 900, .attackSound = "missle"},
    {.id = PLASMA_CANNON, .rateOfFire = 2, .damagePerSecondMin = 150, .damagePerSecondMax = 200,
     .range = 2000, .arcStart = 330, .arcEnd = 30, .shotSpeed = 1000, .attackSound = "plasma"},
    {.id = COIL_GUN, .rateOfFire = 0.2, .damagePerSecondMin = 300, .damagePerSecondMax = 400,
     .range = 1000, .arcStart = 300, .arcEnd = 60, .shotSpeed = 1000, .attackSound = "cannon"},
};

}  // namespace

// Compares ids by their text and returns a pointer into the static table, so it stays valid and
// must not be freed. Null means the id is not in the table; check for it before use.
const Weapon* playerWeapon(std::string_view weaponId) {
    for (const Weapon& weapon : playerWeapons)
        if (weapon.id == weaponId) return &weapon;
    return nullptr;
}

// The attack set below keeps a reference to this ship, so the ship must stay at its address for as
// long as the attack can be called.
void pcShip(Ship& ship) {
    namespace equipment = model::pcEquipment;
    ship.functionName = std::string(PC_SHIP);
    ship.width = PC_SHIP_WIDTH;
    ship.height = PC_SHIP_HEIGHT;
    // An armour total that is not set counts as 0, and the ship then starts with 0 hit points.
    ship.totalHitPoints = gameState.shipTotalArmor.value_or(0);
    ship.currentHitPoints = ship.totalHitPoints;

    const auto& shields =
        equipment::fittedLevel(gameState.pcShipEquippedShields, "pcShields").shields;
    ship.totalShieldPoints = shields.total;
    // Current shields are set to the total, so a newly built ship starts with full shields.
    ship.currentShieldPoints = shields.total;
    ship.shieldDamageReduction = shields.damageReduction;
    ship.shieldRegen = shields.regen;

    const auto& computer =
        equipment::fittedLevel(gameState.pcShipEquippedComputer, "pcComputer").computer;
    ship.attackModifier = computer.attackModifier;
    ship.defense = computer.defense;

    const auto& engines =
        equipment::fittedLevel(gameState.pcShipEquippedEngines, "pcEngines").engines;
    // The speeds are taken as they stand, without the random spread that buildEnemy gives enemies.
    ship.forwardSpeed = engines.forwardSpeed;
    ship.strafeSpeed = engines.strafeSpeed;
    ship.rotateSpeed = engines.rotateSpeed;

    // The weapon is read at every attack; an id that is no player weapon fires nothing.
    ship.attack = [&ship](double currentTime) {
        const Weapon* weapon = playerWeapon(gameState.pcShipEquippedWeapon.value_or(""));
        // A reference to currentBattle itself, so the shot uses the battle running now, not the
        // one in which the ship was built.
        const auto& battle = battle::currentBattle;
        // Without a battle the target is null, and the check below then skips the shot.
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
