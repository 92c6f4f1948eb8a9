#pragma once
// STAND-IN until space combat lands: startABattle logs "battle skipped" and reports a win at
// once, so that encounters run end to end. The combat module replaces this file whole.
#include <string_view>
#include <vector>

#include "engine/Tasks.h"

namespace battle {

// Runs a battle against one ship of each listed type (ship type ids of `ships`); true for a win
// or a skip, false when the player quit to the start screen after a defeat.
engine::Task<bool> startABattle(std::string_view battleField,
                                std::vector<std::string_view> shipTypes);

// Whether a battle has been started in this run, so that restartBattle has one to run again.
bool hasBattleToRestart();

// Runs the most recent battle again, with its battle field and enemy list. Needs an earlier
// battle (hasBattleToRestart) and a cooperative task.
engine::Task<> restartBattle();

}  // namespace battle
