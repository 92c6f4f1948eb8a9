// The fighters that fly one of the shared steering patterns and fire their catalogue weapon
// through standardAttack, one row each: the pirate fighter (a quick gunship that chases the player and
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

// A fighter's steering: its kind and distances. Its numbers and weapon are its catalogue row's.
struct FighterRow {
    std::string_view id;
    Steering steering;
    double catchUpDistance;
    double backOffDistance;  // standOffStrafe only
};

const std::vector<FighterRow>& fighterRows() {
    static const std::vector<FighterRow> rows = {
        {PIRATE_FIGHTER, Steering::chase, 1000, 0},
        {PIRATE_MISSLE_FIGHTER, Steering::standOffStrafe, 3000, 2000},
        {TAKATAKA_FIGHTER, Steering::standOffStrafe, 1000, 200},
        {TAKATAKA_LARGE_FIGHTER, Steering::chase, 5000, 0},
    };
    return rows;
}

void buildFighter(Ship& ship, const FighterRow& row) {  // rows are static
    buildEnemy(ship, row.id);
    if (row.steering == Steering::chase) {
        ship.ai = [&ship, &row] { chasePattern(ship, row.catchUpDistance); };
    } else {
        ship.ai = [&ship, &row] {
            standOffStrafePattern(ship, row.catchUpDistance, row.backOffDistance);
        };
    }
    ship.attack = attackPlayerWith(ship);
}

}  // namespace

namespace fightersModule {
void load() {
    for (const FighterRow& row : fighterRows())
        registerShipType(row.id, [&row](Ship& ship) { buildFighter(ship, row); });
}
}  // namespace fightersModule

}  // namespace ships
