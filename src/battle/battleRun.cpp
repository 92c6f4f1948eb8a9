/*
 * Keeps the last battle request and answers each new one with a log line and an immediate win.
 * restartBattle sends the kept request through startABattle again and does nothing before the
 * first one.
 */
#include "battle/battleRun.h"

#include <optional>
#include <string>

#include "engine/Log.h"

namespace battle {

namespace {

// Owns its strings, since the views passed to startABattle own no text.
struct LastBattle {
    std::string battleField;
    std::vector<std::string> shipTypes;
};
std::optional<LastBattle> lastBattle;

}  // namespace

// STAND-IN: see battleRun.h.
engine::Task<bool> startABattle(std::string_view battleField,
                                std::vector<std::string_view> shipTypes) {
    lastBattle = LastBattle{std::string(battleField), {shipTypes.begin(), shipTypes.end()}};
    std::string line = "battle skipped: " + std::string(battleField);
    for (const std::string_view type : shipTypes) line += " " + std::string(type);
    engine::log(line);
    co_return true;
}

bool hasBattleToRestart() { return lastBattle.has_value(); }

engine::Task<> restartBattle() {
    if (!lastBattle) co_return;
    // The views passed below point into this copy, so they stay valid when startABattle overwrites
    // lastBattle.
    const LastBattle battle = *lastBattle;  // the rerun records it again
    co_await startABattle(battle.battleField, {battle.shipTypes.begin(), battle.shipTypes.end()});
}

}  // namespace battle
