#pragma once
// The combat loop: the real-time heart of a battle attempt. Once per frame it moves and turns
// every ship, keeps the cameras on the player's ship, wraps the dust around it, lets every ship
// fire and resolve its shots, regenerates shields and updates the reticle and the direction
// indicator. It ends when the player's ship is destroyed, or 3 s after the last targetable enemy
// is destroyed, and then marks the Battle complete for the waiting battle run.
#include <memory>

#include "engine/Tasks.h"

namespace battle {

struct Battle;

// How long the loop runs on after the last targetable enemy is destroyed (seconds).
inline constexpr double battleCompletePauseDuration = 3;

// Starts the combat loop of currentBattle in a task of its own and returns at once. The battle
// screen calls it once per attempt, at the end of its display.
void doBattle();

// The loop itself, over one attempt's Battle (doBattle spawns it).
engine::Task<> runCombatLoop(std::shared_ptr<Battle> battle);

// Places every enemy of currentBattle (turrets on their parents, the rest at random in their
// starting rings around the origin), gives the first 20 that have exhaust their emitters, and
// inserts their props into the battle layer.
void placeEnemies();

// Wraps the dust tiles that have fallen out of the area around the player's ship back into it.
void moveDust();

}  // namespace battle
