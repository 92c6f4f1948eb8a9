/*
 * Turns the distance and bearing to the player into a course, a heading to turn to and, for
 * destroyers, a forward speed. Both inputs are read from the ship, so they must be up to date
 * before a pattern runs.
 */
#include "battle/ships/steering.h"

#include "battle/battle.h"
#include "battle/ship.h"
#include "engine/Random.h"
#include "util.h"

namespace ships {

namespace {

constexpr double looseFacingMargin = 3;

constexpr double destroyerCatchUpDistance = 8000;
constexpr double destroyerSlowDownDistance = 2000;
constexpr double destroyerChargeSpeed = 3000;
constexpr double destroyerCloseSpeed = 200;

}  // namespace

void facePlayer(Ship& ship) { ship.rotateAngle = ship.angleToPcShip; }

void facePlayerLoosely(Ship& ship) {
    // With a margin of 3, a heading of 90 stays for a bearing of 92 but is replaced for 95.
    if (!ship.rotateAngle ||
        !util::fuzzyCompare(*ship.rotateAngle, ship.angleToPcShip, looseFacingMargin)) {
        ship.rotateAngle = ship.angleToPcShip;
    }
}

void chasePattern(Ship& ship, double catchUpDistance) {
    if (ship.distanceToPcShip > catchUpDistance) {
        ship.moveAngle = ship.angleToPcShip;
        facePlayerLoosely(ship);
    } else {
        // moveAngle is left alone, so the ship holds its last course while its nose follows the
        // player.
        facePlayer(ship);
    }
}

void standOffStrafePattern(Ship& ship, double catchUpDistance, double backOffDistance) {
    if (ship.distanceToPcShip > catchUpDistance) {
        ship.strafe = false;
        ship.moveAngle = ship.angleToPcShip;
        facePlayerLoosely(ship);
    } else if (ship.distanceToPcShip < backOffDistance) {
        ship.strafe = false;
        ship.moveAngle = util::normalizeAngle(ship.angleToPcShip - 180);
        facePlayer(ship);
    } else {
        // The side is drawn once on entering the band; strafe keeps that course until another
        // branch clears it.
        if (!ship.strafe.value_or(false)) {
            const bool toTheRight = engine::random().intInRange(1, 2) == 1;
            ship.moveAngle =
                util::normalizeAngle(ship.angleToPcShip + (toTheRight ? -90 : 90));
            ship.strafe = true;
        }
        facePlayer(ship);
    }
}

void destroyerPattern(Ship& ship) {
    if (!battle::currentBattle->hasLiveTargetableEnemy()) {
        ship.forwardSpeed = destroyerChargeSpeed;
        ship.moveAngle = ship.getRot();
    } else if (ship.distanceToPcShip > destroyerCatchUpDistance) {
        ship.forwardSpeed = destroyerChargeSpeed;
        ship.moveAngle = ship.angleToPcShip;
        facePlayerLoosely(ship);
    } else if (ship.distanceToPcShip < destroyerSlowDownDistance) {
        // Between 2000 and 8000 nothing changes: at 5000 a destroyer still does 3000 coming in
        // from beyond 8000, but 200 coming out from under 2000.
        ship.forwardSpeed = destroyerCloseSpeed;
    }
}

}  // namespace ships
