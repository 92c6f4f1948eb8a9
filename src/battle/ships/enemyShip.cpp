/*
 * Fills a ship from its catalogue row and builds the attack that fires that row's weapon.
 * buildEnemy stores the functionName by which attackPlayerWith finds the row again, so it has to
 * run first. makeParent then turns a built ship into a carrier whose own attack does nothing.
 */
#include "battle/ships/enemyShip.h"

#include <string>

#include "battle/battle.h"
#include "battle/ship.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace ships {

void buildEnemy(Ship& ship, std::string_view id) {
    const ShipTypeRow* row = shipTypeRow(id);
    // Without a row or its stats the ship stays as it was; the error is only logged, so the caller
    // carries on.
    if (!row || !row->stats) {
        engine::logError("no enemy numbers for " + std::string(id));
        return;
    }
    const EnemyStats& stats = *row->stats;
    ship.width = row->family.width;
    ship.height = row->family.height;
    ship.functionName = std::string(id);
    setUpEnemyProps(ship);
    ship.startingRadiusMin = stats.startingRadiusMin;
    ship.startingRadiusMax = stats.startingRadiusMax;
    auto& random = engine::random();
    // The spread includes both ends: 500 with a spread of 50 gives 450 to 550.
    ship.forwardSpeed = stats.forwardSpeed + double(random.intInRange(-stats.forwardSpeedSpread,
                                                                      stats.forwardSpeedSpread));
    ship.strafeSpeed = stats.strafeSpeed + double(random.intInRange(-stats.strafeSpeedSpread,
                                                                    stats.strafeSpeedSpread));
    ship.rotateSpeed = stats.rotateSpeed;
    ship.totalHitPoints = stats.hitPoints;
    ship.currentHitPoints = stats.hitPoints;
    ship.totalShieldPoints = stats.shieldPoints;
    ship.shieldDamageReduction = stats.shieldDamageReduction;
    ship.shieldRegen = stats.shieldRegen;
    ship.currentShieldPoints = stats.shieldPoints;
    ship.defense = stats.defense;
    ship.attackModifier = stats.attackModifier;
}

void makeParent(Ship& ship) {
    ship.isTargettable = false;
    ship.hasChildren = true;
    ship.hasExhaust = false;
    // Parents carry no weapon: their turrets fire.
    ship.attack = [](double) {};
}

Ship& battlePcShip() { return *battle::currentBattle->pcShip; }

std::function<void(double)> attackPlayerWith(Ship& ship) {
    const ShipTypeRow* row = shipTypeRow(ship.functionName);
    if (!row || !row->weapon) return [](double) {};
    // The attack keeps a reference, so the ship must outlive it; the player's ship is looked up at
    // every call.
    return [&ship, &weapon = *row->weapon](double currentTime) {  // rows are static
        ship.standardAttack(currentTime, weapon, battlePcShip());
    };
}

}  // namespace ships
