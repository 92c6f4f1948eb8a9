/*
 * Steps one attempt frame by frame and sets up the enemies and dust around it. Within a frame the
 * player's ship goes first, then the living enemies, then the reticle and direction indicator, and
 * last the test for the end. The Battle record carries the shared state: turnDuration is set at
 * the top of the frame, before the shield code that reads it. Both normal ends set the complete
 * signal.
 */
#include "battle/combatLoop.h"

#include <cstddef>

#include "audioUtil.h"
#include "battle/battle.h"
#include "battle/battleView.h"
#include "battle/movement.h"
#include "battle/targeting.h"
#include "engine/CameraFitter.h"
#include "engine/Prop.h"
#include "engine/Random.h"
#include "util.h"

namespace battle {
namespace {

constexpr double battleMusicVolume = 0.5;

// Moves a coordinate by whole periods until it lies within [low, high].
double wrapInto(double value, double low, double high, double period) {
    while (value < low) value += period;
    while (value > high) value -= period;
    return value;
}

// One frame of a living enemy. Its information is refreshed before the AI decides, and it moves
// and turns before it fires. The ai and attack callbacks are optional.
void updateEnemy(ships::Ship& enemy, double currentTime) {
    enemy.setAiInformation();
    if (enemy.ai) enemy.ai();
    moveShip(enemy);
    rotateShip(enemy);
    if (enemy.attack) enemy.attack(currentTime);
    enemy.resolveAttacks();
    enemy.regenShields();
    enemy.fadeShieldHit();
}

}  // namespace

// The task gets its own shared pointer, so the record outlives a change of currentBattle.
void doBattle() { engine::spawn(runCombatLoop(currentBattle), "combatLoop"); }

engine::Task<> runCombatLoop(std::shared_ptr<Battle> battle) {
    audioUtil::playMusic("battle", true, battleMusicVolume);
    bool battleIsComplete = false;
    double battleCompletePause = 0;
    // The clock has been running since the record was made, so without this the first time step
    // would include all the time before the fight.
    battle->lastLoopTime = battle->time();
    ships::Ship& pcShip = *battle->pcShip;

    while (!battleIsComplete || battleCompletePause < battleCompletePauseDuration) {
        // Every mechanic works on the current attempt: a loop whose Battle has been replaced by
        // a new attempt ends here.
        co_await engine::nextFrame(battle->run);
        // Runs before turnDuration is renewed, so it adds the previous frame's step to the pause.
        if (battleIsComplete) battleCompletePause += battle->turnDuration;
        const double currentTime = battle->time();
        battle->turnDuration = currentTime - battle->lastLoopTime;

        moveShip(pcShip);
        rotateShip(pcShip);
        const engine::Vec2 at = pcShip.getLoc();
        // Follows moveShip, so the cameras and then the dust use this frame's position.
        for (const auto& fitter : view::cameraFitters()) fitter->setFitLoc(at.x, at.y);
        moveDust();
        if (pcShip.attack) pcShip.attack(currentTime);
        pcShip.resolveAttacks();
        pcShip.regenShields();
        pcShip.fadeShieldHit();

        for (const auto& enemy : battle->enemies) {
            if (!enemy->dead) updateEnemy(*enemy, currentTime);
        }

        moveReticle();
        pointDirectionIndicator();
        battle->lastLoopTime = battle->time();

        // Once true it stays true, and the loop plays on through the pause with shots still
        // resolving.
        if (!battle->hasLiveTargetableEnemy()) battleIsComplete = true;
        // Tested in the pause too: a player destroyed after the last enemy still ends the loop, at
        // once and without the rest of the pause.
        if (pcShip.currentHitPoints <= 0) {
            battle->complete.set();
            co_return;
        }
    }
    battle->complete.set();
}

// Needs the battle screen's layer and emitters to exist already; without them the ships are still
// positioned, but nothing is inserted and no exhaust starts.
void placeEnemies() {
    if (!currentBattle) return;
    const auto emitters = view::exhaustEmitters();
    const auto& enemies = currentBattle->enemies;
    for (std::size_t i = 1; i <= enemies.length(); ++i) {
        ships::Ship& ship = *enemies[i];
        // Only the first 20 entries can have an emitter; a ship beyond them trails no exhaust.
        if (ship.hasExhaust && i <= emitters.size()) {
            ship.exhaustEmitter = emitters[i - 1];
            ship.exhaustEmitter->start();
        }
        // A parent stands before its turrets in the list, so it already has its position and
        // heading when they place themselves.
        if (ship.isChild) {
            if (ship.setStartingPosition) ship.setStartingPosition();
        } else {
            auto& random = engine::random();
            const double angle = double(random.intInRange(0, 359));
            // The casts drop fractions, so the radius is a whole number between the truncated
            // bounds.
            const double radius = double(random.intInRange(std::int64_t(ship.startingRadiusMin),
                                                           std::int64_t(ship.startingRadiusMax)));
            const util::Point at = util::polarToCartesian(radius, angle);
            ship.setLoc(at.x, at.y);
            ship.setRot(double(random.intInRange(0, 359)));
        }
        view::insertIntoBattleLayer(ship.prop);
        if (ship.isTargettable) {
            view::insertIntoBattleLayer(ship.healthBarProp);
            view::insertIntoBattleLayer(ship.shieldHitProp);
        }
        view::insertIntoBattleLayer(ship.shockwaveProp);
        view::insertIntoBattleLayer(ship.explodeProp);
    }
}

void moveDust() {
    if (!currentBattle || !currentBattle->pcShip) return;
    const engine::Vec2 player = currentBattle->pcShip->getLoc();
    const double pitch = view::dustTileSize() * view::dustZoom();
    const double columns = view::numDustColumns();
    const double rows = view::numDustRows();
    // The window is one tile size wider on each side than the grid, so a tile moved by one period
    // cannot overshoot the far edge. With 4 columns, tile size 100, zoom 1 and the player at 0,
    // the window is -300 to 300 and the period 400: a tile at -310 goes to 90.
    const double halfWidth = columns / 2 * pitch + view::dustTileSize();
    const double halfHeight = rows / 2 * pitch + view::dustTileSize();
    for (const auto& tile : view::dustTiles()) {
        const engine::Vec2 at = tile->loc();
        const double x =
            wrapInto(at.x, player.x - halfWidth, player.x + halfWidth, columns * pitch);
        const double y =
            wrapInto(at.y, player.y - halfHeight, player.y + halfHeight, rows * pitch);
        tile->setLoc(x, y);
    }
}

}  // namespace battle
