// The fighters that fly one of the shared steering patterns and fire one weapon through
// standardAttack, one row each: the pirate fighter (a quick gunship that chases the player and
// swings its wide-arc cannon onto him), the pirate missile fighter (keeps its distance, runs
// sideways and lobs slow, heavy missiles), the Takataka fighter (a nimble skirmisher that darts
// sideways close to the player) and the large Takataka fighter (a slow-turning heavy that fires a
// long-range plasma bolt along its nose).
#include <vector>

#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/steering.h"

namespace ships {
namespace {

enum class Steering { chase, standOffStrafe };

struct FighterRow {
    std::string_view id;
    EnemyStats stats;
    Weapon weapon;
    Steering steering;
    double catchUpDistance;
    double backOffDistance;  // standOffStrafe only
};

const std::vector<FighterRow>& fighterRows() {
    static const std::vector<FighterRow> rows = {
        {PIRATE_FIGHTER,
         {.startingRadiusMin = 2000, .startingRadiusMax = 3000,
          .forwardSpeed = 700, .forwardSpeedSpread = 50, .strafeSpeed = 400,
          .strafeSpeedSpread = 50, .rotateSpeed = 2,
          .hitPoints = 300, .shieldPoints = 200, .shieldDamageReduction = 200,
          .shieldRegen = 200, .defense = 40, .attackModifier = 40},
         {PIRATE_FIGHTER, 0.4, 30, 80, 1000, 300, 60, 1000, "cannon"},
         Steering::chase, 1000, 0},
        {PIRATE_MISSLE_FIGHTER,
         {.startingRadiusMin = 3000, .startingRadiusMax = 4000,
          .forwardSpeed = 500, .forwardSpeedSpread = 50, .strafeSpeed = 300,
          .strafeSpeedSpread = 50, .rotateSpeed = 2,
          .hitPoints = 300, .shieldPoints = 200, .shieldDamageReduction = 200,
          .shieldRegen = 200, .defense = 40, .attackModifier = 40},
         {PIRATE_MISSLE_FIGHTER, 3, 50, 100, 3000, 350, 10, 500, "missle"},
         Steering::standOffStrafe, 3000, 2000},
        {TAKATAKA_FIGHTER,
         {.startingRadiusMin = 2000, .startingRadiusMax = 3000,
          .forwardSpeed = 600, .forwardSpeedSpread = 100, .strafeSpeed = 600,
          .strafeSpeedSpread = 100, .rotateSpeed = 2,
          .hitPoints = 100, .shieldPoints = 200, .shieldDamageReduction = 200,
          .shieldRegen = 200, .defense = 50, .attackModifier = 30},
         {TAKATAKA_FIGHTER, 0.5, 50, 100, 1000, 300, 60, 1000, "llaxonFighter"},
         Steering::standOffStrafe, 1000, 200},
        {TAKATAKA_LARGE_FIGHTER,
         {.startingRadiusMin = 2000, .startingRadiusMax = 3000,
          .forwardSpeed = 500, .forwardSpeedSpread = 50, .strafeSpeed = 200,
          .strafeSpeedSpread = 50, .rotateSpeed = 0.4,
          .hitPoints = 1000, .shieldPoints = 500, .shieldDamageReduction = 300,
          .shieldRegen = 500, .defense = 20, .attackModifier = 60},
         {TAKATAKA_LARGE_FIGHTER, 10, 80, 100, 10000, 350, 10, 500, "plasma"},
         Steering::chase, 5000, 0},
    };
    return rows;
}

void buildFighter(Ship& ship, const FighterRow& row) {  // rows are static
    buildEnemy(ship, row.id, row.stats);
    if (row.steering == Steering::chase) {
        ship.ai = [&ship, &row] { chasePattern(ship, row.catchUpDistance); };
    } else {
        ship.ai = [&ship, &row] {
            standOffStrafePattern(ship, row.catchUpDistance, row.backOffDistance);
        };
    }
    ship.attack = attackPlayerWith(ship, row.weapon);
}

}  // namespace

namespace fightersModule {
void load() {
    for (const FighterRow& row : fighterRows())
        registerShipType(row.id, [&row](Ship& ship) { buildFighter(ship, row); });
}
}  // namespace fightersModule

}  // namespace ships
