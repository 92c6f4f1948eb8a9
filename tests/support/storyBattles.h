#pragma once
// Every battle the story starts, as the test pilot fights it: the fleet and the energy the story
// has given by then, and one attempt of it from the battle run's start to its end. Shared by the
// battle tests and the battle report.
//
//   auto game = storyBattles::boot();
//   storyBattles::prepare(42);
//   const pilot::Outcome outcome = storyBattles::fightOnce(*game, battle, loadout, 600);
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle.h"
#include "battle/ships.h"
#include "engine/Random.h"
#include "engine/Tasks.h"
#include "gameState.h"
#include "model/encounter/travelEncounters/travelEncounters.h"
#include "support/BattlePilot.h"
#include "support/GameHarness.h"
#include "support/newGame.h"

namespace storyBattles {

using Fleet = std::vector<std::string_view>;

struct Battle {
    std::string name;
    Fleet fleet;
    int energy;
};

inline Fleet many(int count, std::string_view type) { return Fleet(std::size_t(count), type); }

// The story's battles, then every random-encounter fleet for the energies it can meet them at.
inline std::vector<Battle> all() {
    using model::encounter::travelEncounters::RandomEnemy;
    using model::encounter::travelEncounters::randomFleet;
    std::vector<Battle> battles = {
        {"Cursa: 4 Llaxon fighters", many(4, ships::LLAXON_FIGHTER), 4},
        {"first pirate fighter", many(1, ships::PIRATE_FIGHTER), 4},
        {"Vulpecula: 2 Takataka fighters", many(2, ships::TAKATAKA_FIGHTER), 5},
        {"Vulpecula: 7 Takataka fighters", many(7, ships::TAKATAKA_FIGHTER), 5},
        {"Llaxon destroyer at Artemis", many(1, ships::LLAXON_DESTROYER), 5},
        {"pirate destroyer", many(1, ships::PIRATE_DESTROYER), 5},
        {"Alya: 13 Llaxon fighters", many(13, ships::LLAXON_FIGHTER), 5},
        {"Alya: 1 Llaxon fighter", many(1, ships::LLAXON_FIGHTER), 5},
        {"ant hive", many(1, ships::ANT_HIVE), 5},
        {"human destroyer", many(1, ships::HUMAN_DESTROYER), 12},
    };
    // Random encounters run from the first pirates to the trip back from Antares: energy 4
    // before the repairs, 5 after them, 6 and 7 with the side systems' gifts; the Takataka come
    // once they have been met, after the repairs.
    const struct {
        RandomEnemy enemy;
        const char* name;
    } enemies[] = {{RandomEnemy::llaxon, "Llaxon"},
                   {RandomEnemy::pirates, "pirates"},
                   {RandomEnemy::takataka, "Takataka"}};
    for (int energy = 4; energy <= 7; ++energy) {
        for (const auto& [enemy, name] : enemies) {
            if (enemy == RandomEnemy::takataka && energy == 4) continue;
            battles.push_back({std::string("random ") + name + ", energy " + std::to_string(energy),
                               randomFleet(enemy, energy), energy});
        }
    }
    return battles;
}

// The battle called `name` (empty when there is none).
inline Battle named(std::string_view name) {
    for (Battle& battle : all())
        if (battle.name == name) return battle;
    return {};
}

// The loadouts the pilot fights a battle with: as a new game fits it, and its refit.
inline std::vector<pilot::Loadout> loadouts(const Battle& battle) {
    return pilot::loadoutsWithin(battle.energy, pilot::hasTurrets(battle.fleet));
}

// The game booted headless onto its start screen with a new game, in the smallest window the
// HUD still works in (the software renderer costs by the pixel); null when the start screen
// never showed.
inline std::unique_ptr<harness::Game> boot() {
    auto game = std::make_unique<harness::Game>(harness::Options{.width = 64, .height = 48});
    if (!testing_support::startNewGame(*game)) return nullptr;
    return game;
}

// A new game's state and the random numbers of `seed`, before an attempt.
inline void prepare(std::uint64_t seed) {
    testing_support::seedNewGame();
    engine::random().seed(seed);
}

// One attempt of `battle` with `loadout` fitted, from the battle run's start to its end, or to
// `maxSeconds` of battle clock (a stalemate, which leaves the battle running and the outcome not
// ended: only a new game ends it). A lost run is quit from the defeat screen.
inline pilot::Outcome fightOnce(harness::Game& game, const Battle& battle,
                                const pilot::Loadout& loadout, double maxSeconds) {
    gameState.shipTotalEnergy = battle.energy;
    auto done = std::make_shared<bool>(false);
    engine::spawn(
        [](Fleet fleet, std::shared_ptr<bool> finished) -> engine::Task<> {
            co_await battle::startABattle(battle::GENERIC_BATTLE_FIELD, std::move(fleet));
            *finished = true;
        }(battle.fleet, done),
        "storyBattle");
    pilot::BattlePilot pilot(game);
    const pilot::Outcome outcome = pilot.attempt(loadout, maxSeconds);
    if (outcome.ended && !outcome.won) {
        game.stepUntil([&] { return game.findButton("no").has_value(); }, 600);
        game.tap("no");
    }
    game.stepUntil([&] { return *done; }, 600);
    return outcome;
}

}  // namespace storyBattles
