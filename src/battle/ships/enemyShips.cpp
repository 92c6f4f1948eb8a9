#include "battle/ships/enemyShips.h"

namespace ships {

void loadEnemyShips() {
    llaxonFighterModule::load();
    llaxonDestroyerModule::load();
    llaxonDestroyerTurretModule::load();
    pirateFighterModule::load();
    pirateMissleFighterModule::load();
    pirateDestroyerModule::load();
    pirateDestroyerTurretModule::load();
    takatakaFighterModule::load();
    takatakaLargeFighterModule::load();
    antHiveModule::load();
    antHiveTurretModule::load();
    humanDestroyerModule::load();
    humanDestroyerFrontTurretModule::load();
    humanDestroyerRearTurretModule::load();
    humanDestroyerGunTurretModule::load();
}

}  // namespace ships
