#pragma once
// The enemy ship types and turrets of the battles: their type constructors, the turret kinds'
// builders, and the module loads that register them under their ids.
//
// Fighters (llaxonFighter, pirateFighter, pirateMissleFighter, takatakaFighter,
// takatakaLargeFighter) fly, aim and fire on their own. Destroyers (llaxonDestroyer,
// pirateDestroyer, humanDestroyer) and the antHive are parents: never targetable, without
// weapons, they carry turrets that the player has to destroy.
#include "battle/ship.h"
#include "collections.h"

namespace ships {

// Type constructors (the fighters that differ only in numbers are rows of fightersModule).
void llaxonFighter(Ship& ship);
void llaxonDestroyer(Ship& ship);
void pirateDestroyer(Ship& ship);
void humanDestroyer(Ship& ship);
void antHive(Ship& ship);

// Turret builders: each completes a turret whose constructor has set its functionName and
// offset.
void llaxonDestroyerTurret(Ship& turret);
void pirateDestroyerTurret(Ship& turret);
void humanDestroyerFrontTurretFunction(Ship& turret);
void humanDestroyerRearTurret(Ship& turret);
void humanDestroyerGunTurret(Ship& turret);
void antHiveTurret(Ship& turret);

// The ant hive's 5 x 5 grid of turret places, columns outer: cell (i, j) lies at
// x = -1600 + 800 (i - 1), y = -1600 + 800 (j - 1) on the hive. The constructor of the hive's
// first turret makes it anew in the attempt's Battle (battle::Battle::antTurretMatrix); each
// turret then takes a free cell at random.
struct AntTurretCell {
    bool used = false;
    double x = 0;
    double y = 0;
};
using AntTurretMatrix = util::ArrayList<util::ArrayList<AntTurretCell>>;

// Module loads, each registering its type constructor (or its turret ids).
namespace llaxonFighterModule { void load(); }
namespace llaxonDestroyerModule { void load(); }
namespace llaxonDestroyerTurretModule { void load(); }
// The pirate fighter, the pirate missile fighter and both Takataka fighters, one table row each.
namespace fightersModule { void load(); }
namespace pirateDestroyerModule { void load(); }
namespace pirateDestroyerTurretModule { void load(); }
namespace antHiveModule { void load(); }
namespace antHiveTurretModule { void load(); }
namespace humanDestroyerModule { void load(); }
namespace humanDestroyerFrontTurretModule { void load(); }
namespace humanDestroyerRearTurretModule { void load(); }
namespace humanDestroyerGunTurretModule { void load(); }

// Every enemy module's load, in the fixed order above.
void loadEnemyShips();

}  // namespace ships
