#include "battle/battle.h"

#include "engine/Log.h"

namespace battle {

// STAND-IN: see battle.h.
engine::Task<bool> startABattle(std::string battleField, std::vector<std::string> shipTypes) {
    std::string enemies;
    for (const std::string& type : shipTypes) enemies += " " + type;
    engine::log("battle skipped: " + battleField + enemies);
    co_return true;
}

}  // namespace battle
