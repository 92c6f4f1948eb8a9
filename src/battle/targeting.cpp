/*
 * Chooses the player's target and keeps the two pictures that mark it up to date. The choosing
 * functions write attackTarget, a position in the enemy list counted from 1, and stamp the time of
 * the change. moveReticle and pointDirectionIndicator only read that state, and do nothing while
 * the battle, the picture or the target is absent.
 */
#include "battle/targeting.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "battle/battle.h"
#include "battle/ship.h"
#include "battle/ships.h"
#include "battleScreen/battleScreen.h"
#include "engine/Prop.h"
#include "globals.h"
#include "util.h"

namespace battle {

namespace {

// Gives null while there is no battle screen, so callers test the result before using it.
std::shared_ptr<engine::Prop> screenProp(const char* name) {
    BattleScreen* screen = battleScreen::entry();
    return screen ? screen->prop<engine::Prop>(name) : nullptr;
}

bool canBeTargeted(const ships::Ship& ship) { return !ship.dead && ship.isTargettable; }

void hideReticle() {
    if (const auto reticle = screenProp("reticleProp")) reticle->setVisible(false);
}

// The display window factor of a zoom step: the battle layer's fit scale at that step.
double displayWindowFactor(int zoomScale) {
    // These factors equal the battle layer's entries in the screen's zoom table. Changing one
    // without the other would make the indicator misjudge what is in view.
    switch (zoomScale) {
        case 1: return 4;
        case 2: return 7;
        default: return 10;
    }
}

}  // namespace

void targetNextShip(bool forward) {
    if (!currentBattle) return;
    Battle& battle = *currentBattle;
    if (!battle.hasLiveTargetableEnemy()) {
        hideReticle();
        return;
    }
    const std::size_t count = battle.enemies.length();
    // With 5 enemies, forward from 5 gives 1 and backward from 1 gives 5. A position of 0 also
    // lands inside the list in either direction.
    auto advance = [&] {
        if (forward) {
            battle.attackTarget = battle.attackTarget >= count ? 1 : battle.attackTarget + 1;
        } else {
            battle.attackTarget = battle.attackTarget <= 1 ? count : battle.attackTarget - 1;
        }
    };
    // One step is taken before any test, so the present target is left even if it is still valid.
    // The loop then relies on the check above: with nothing to choose it would circle forever. A
    // sole candidate is simply found again.
    advance();
    while (!canBeTargeted(*battle.enemies[battle.attackTarget])) advance();
    battle.targetNextShipTime = battle.time();
}

void targetClosestShip() {
    if (!currentBattle) return;
    Battle& battle = *currentBattle;
    if (!battle.hasLiveTargetableEnemy()) {
        hideReticle();
        return;
    }
    const auto player = battle.pcShip->getLoc();
    std::optional<double> nearest;
    for (std::size_t i = 1; i <= battle.enemies.length(); ++i) {
        const ships::Ship& enemy = *battle.enemies[i];
        if (!canBeTargeted(enemy)) continue;
        const auto at = enemy.getLoc();
        const double distance = util::distanceBetweenPoints(player.x, player.y, at.x, at.y);
        if (!nearest || distance < *nearest) {
            nearest = distance;
            battle.attackTarget = i;
        }
    }
    // The time is stamped even when the same enemy is chosen again, so the indicator shows for its
    // moment either way.
    battle.targetNextShipTime = battle.time();
}

void moveReticle() {
    if (!currentBattle) return;
    const auto reticle = screenProp("reticleProp");
    const ships::Ship* ship = currentBattle->target();
    if (!reticle || !ship) return;
    const auto at = ship->getLoc();
    reticle->setLoc(at.x, at.y);
    // The reticle is reticleSize units across at scale 1, so a ship twice that size gives a scale
    // of 2.02.
    reticle->setScale(ships::getShipMaxSize(ship->functionName) * 1.01 / BattleScreen::reticleSize);
}

void pointDirectionIndicator() {
    if (!currentBattle) return;
    const Battle& battle = *currentBattle;
    const auto indicator = screenProp("directionIndicatorProp");
    const ships::Ship* ship = battle.target();
    if (!indicator || !ship || !battle.pcShip) return;
    const auto from = battle.pcShip->getLoc();
    const auto to = ship->getLoc();
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // The turn comes before the early return below, so the needle already points the right way
    // whenever it is shown.
    indicator->setRot(util::cartesianToPolar(dx, dy).angle);

    if (battle.targetNextShipTime &&
        battle.time() - *battle.targetNextShipTime < directionIndicatorShowTime) {
        indicator->setVisible(true);
        return;
    }
    const BattleScreen* screen = battleScreen::entry();
    const double k = displayWindowFactor(screen ? screen->zoomScale : 1);
    // The target's centre is compared with half the view on each axis. At factor 4 that is twice
    // SCREEN_UNITS_X to either side of the player, and a centre exactly on the edge counts as out
    // of view.
    const bool onView = std::abs(dx) < SCREEN_UNITS_X * k / 2 && std::abs(dy) < SCREEN_UNITS_Y * k / 2;
    indicator->setVisible(!onView);
}

}  // namespace battle
