/*
 * Puts the enemy ships and turrets into the type registry by running their modules' loads one
 * after another, each parent's load ahead of its turrets' loads.
 */
#include "battle/ships/enemyShips.h"

namespace ships {

void loadEnemyShips() {
    llaxonFighterModule::load();
    llaxonDestroyerModule::load();
    llaxonDestroyerTurretModule::load();
    fightersModule::load();
    pirateDestroyerModule::load();
    pirateDestroyerTurretModule::load();
    antHiveModule::load();
    antHiveTurretModule::load();
    humanDestroyerModule::load();
    humanDestroyerFrontTurretModule::load();
    humanDestroyerRearTurretModule::load();
    humanDestroyerGunTurretModule::load();
}

}  // namespace ships
