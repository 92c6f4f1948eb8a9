#pragma once
// The steering moves the enemy types' ai share. An ai only sets intentions (moveAngle,
// rotateAngle, for parents their speeds); the movement and turning steps carry them out. Every
// move reads distanceToPcShip and angleToPcShip, refreshed just before the ai runs.
namespace ships {

struct Ship;

// rotateAngle := the bearing to the player.
void facePlayer(Ship& ship);
// The same, unless a turn is under way to within 3 degrees of the bearing (plain numbers, not
// wrapped at 360), so small changes of the bearing do not restart it.
void facePlayerLoosely(Ship& ship);

// Beyond the catch-up distance: head for the player, facing him loosely. Inside it: keep the
// last course past him while the nose follows him.
void chasePattern(Ship& ship, double catchUpDistance);

// Beyond the catch-up distance: head for the player. Inside the back-off distance: straight
// away from him. Between the two (both included): a sideways run, its side drawn on entering the
// band and held while the ship stays in it. The nose follows the player inside the catch-up
// distance.
void standOffStrafePattern(Ship& ship, double catchUpDistance, double backOffDistance);

// The destroyers: with no targetable enemy left, fly straight ahead at 3000; beyond 8000 charge
// the player at 3000; inside 2000 slow to 200; between, keep course and speed.
void destroyerPattern(Ship& ship);

}  // namespace ships
