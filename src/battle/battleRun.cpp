#include "battle/battleRun.h"

#include <string>

#include "engine/Log.h"

namespace battle {

// STAND-IN: see battleRun.h.
engine::Task<bool> startABattle(std::string_view battleField,
                                std::vector<std::string_view> shipTypes) {
    std::string line = "battle skipped: " + std::string(battleField);
    for (const std::string_view type : shipTypes) line += " " + std::string(type);
    engine::log(line);
    co_return true;
}

}  // namespace battle
