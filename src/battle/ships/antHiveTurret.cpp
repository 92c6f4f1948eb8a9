// The ant hive's turrets: each sits on a cell of a 5 x 5 grid on the hive, drawn at random for
// every attempt, turns with the hive instead of aiming, and spits venom almost all round.
#include <string>

#include "battle/battle.h"
#include "battle/ships/enemyShip.h"
#include "battle/ships/enemyShips.h"
#include "battle/ships/turret.h"
#include "engine/Random.h"

namespace ships {

namespace {

constexpr int gridSize = 5;
constexpr double gridCorner = -1600;
constexpr double gridPitch = 800;

AntTurretMatrix makeAntTurretMatrix() {
    AntTurretMatrix matrix;
    for (int i = 1; i <= gridSize; ++i) {
        util::ArrayList<AntTurretCell> column;
        for (int j = 1; j <= gridSize; ++j) {
            column.add({false, gridCorner + gridPitch * (i - 1), gridCorner + gridPitch * (j - 1)});
        }
        matrix.add(std::move(column));
    }
    return matrix;
}

// A free cell drawn at random, every free cell equally likely; the turret takes it. A turret
// built outside any battle takes a cell of a grid of its own.
void takeFreeCell(Ship& turret) {
    AntTurretMatrix outsideABattle;
    AntTurretMatrix& matrix =
        battle::currentBattle ? battle::currentBattle->antTurretMatrix : outsideABattle;
    if (matrix.length() == 0) matrix = makeAntTurretMatrix();
    auto& random = engine::random();
    while (true) {
        const auto i = std::size_t(random.intInRange(1, gridSize));
        const auto j = std::size_t(random.intInRange(1, gridSize));
        AntTurretCell& cell = matrix[i][j];
        if (!cell.used) {
            turret.xOffset = cell.x;
            turret.yOffset = cell.y;
            cell.used = true;
            return;
        }
    }
}

}  // namespace

void antHiveTurret(Ship& turret) {
    takeFreeCell(turret);
    buildEnemy(turret, turret.functionName);
    // Its shields start empty and, without regeneration, stay so.
    turret.currentShieldPoints = 0;
    makeTurret(turret);
    turret.ai = [&turret] {
        turret.setPositionWithOffset();
        turret.setRot(turret.parent->getRot());
    };
    turret.attack = attackPlayerWith(turret);
}

namespace antHiveTurretModule {
void load() {
    for (const std::string_view id : ANT_HIVE_TURRETS) {
        const bool first = id == ANT_HIVE_TURRET_1;
        registerShipType(id, [id = std::string(id), first](Ship& turret) {
            if (first && battle::currentBattle)
                battle::currentBattle->antTurretMatrix = makeAntTurretMatrix();
            turret.functionName = id;
            antHiveTurret(turret);
        });
    }
}
}  // namespace antHiveTurretModule

}  // namespace ships
