#include "model/encounter/triggeredEncounters/other/testEncounters.h"

#include <string>

#include "battle/ships.h"
#include "frontController.h"
#include "gameState.h"
#include "model/registries.h"
#include "model/encounter/steps.h"

namespace model {

void setupTestShip() {
    gameState.shipTotalEnergy = 20;
    for (const auto& [key, weapon] : WeaponFlags::keys()) gameState.pcWeapons.*weapon = true;
    for (LevelFlags* levels : {&gameState.pcEngines, &gameState.pcComputer, &gameState.pcShields}) {
        for (const auto& [key, level] : LevelFlags::keys()) levels->*level = true;
    }
    gameState.pcShipEquippedWeapon = "nuclearTorpedoes";
    gameState.pcShipEquippedEngines = "enginesLevel1";
    gameState.pcShipEquippedComputer = "computerLevel1";
    gameState.pcShipEquippedShields = "shieldsLevel1";
}

}  // namespace model

namespace model::encounter {
namespace {

std::vector<std::string_view> times(int count, std::string_view shipType) {
    return std::vector<std::string_view>(count, shipType);
}

std::vector<std::string_view> then(std::vector<std::string_view> first,
                                   const std::vector<std::string_view>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Fits the test ship and fights `enemies`; the start screen after a win or a skip. A quit has
// shown the start screen already, so the task just ends.
engine::Task<> testBattle(std::vector<std::string_view> enemies) {
    setupTestShip();
    // The await stays out of the `if`: g++ 12 miscompiles a coroutine that takes a parameter by
    // value and awaits inside an `if` condition (the task starts on a corrupted frame).
    const bool won = co_await runBattle(std::move(enemies));
    if (!won) co_return;
    frontController::dispatch(frontController::START_SCREEN);
}

}  // namespace

const util::ArrayList<TestEncounter>& testEncounters() {
    static const util::ArrayList<TestEncounter> all = [] {
        auto list = util::getArrayList<TestEncounter>();
        list.add({"llaxonTest", times(5, ships::LLAXON_FIGHTER)});
        list.add({"llaxonDestroyerTest", times(1, ships::LLAXON_DESTROYER)});
        list.add({"pirateTest", then(times(3, ships::PIRATE_MISSLE_FIGHTER),
                                     times(3, ships::PIRATE_FIGHTER))});
        list.add({"pirateDestroyerTest", times(1, ships::PIRATE_DESTROYER)});
        list.add({"takatakaTest", then(times(2, ships::TAKATAKA_FIGHTER),
                                       times(1, ships::TAKATAKA_LARGE_FIGHTER))});
        list.add({"antHiveTest", times(1, ships::ANT_HIVE)});
        list.add({"humanDestroyerTest", times(1, ships::HUMAN_DESTROYER)});
        return list;
    }();
    return all;
}

void registerTestEncounters() {
    for (const TestEncounter& encounter : testEncounters()) {
        triggeredEncounters.add(std::string(encounter.id), [encounter] {
            engine::spawn(testBattle(encounter.enemies), std::string(encounter.id));
        });
    }
}

}  // namespace model::encounter
