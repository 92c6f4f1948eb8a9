// The battle report: the test pilot fights every battle the story starts, each with the energy
// the story has given by then, over many seeds, headless, and prints per battle and loadout the
// wins, the losses, the stalemates (still going after ten minutes), the median battle time and
// the median hull left at the end. Not a timed test. Each battle is fought with the loadout a
// new game fits (the story never changes it) and with the pilot's refit within the energy.
//
//   build/release/battle_report [seeds per battle, default 20] [part of a battle's name]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "battle/battle.h"
#include "battle/ships.h"
#include "engine/Random.h"
#include "engine/Tasks.h"
#include "gameState.h"
#include "model/encounter/travelEncounters/travelEncounters.h"
#include "support/BattlePilot.h"
#include "support/GameHarness.h"
#include "support/newGame.h"

namespace {

using Fleet = std::vector<std::string_view>;

struct Case {
    std::string name;
    Fleet fleet;
    int energy;
};

Fleet many(int count, std::string_view type) { return Fleet(std::size_t(count), type); }

std::vector<Case> storyBattles() {
    using model::encounter::travelEncounters::RandomEnemy;
    using model::encounter::travelEncounters::randomFleet;
    std::vector<Case> cases = {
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
            cases.push_back({std::string("random ") + name + ", energy " + std::to_string(energy),
                             randomFleet(enemy, energy), energy});
        }
    }
    return cases;
}

struct Result {
    int wins = 0, losses = 0, stalemates = 0;
    std::vector<double> seconds, hullLeft;
};

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A battle still going after this long is a stalemate (an enemy the pilot cannot catch).
constexpr double kLongestFight = 600;

// The game booted headless onto its start screen, in the smallest window the HUD still works
// in (the software renderer costs by the pixel); null when the start screen never showed.
std::unique_ptr<harness::Game> boot() {
    auto game = std::make_unique<harness::Game>(harness::Options{.width = 64, .height = 48});
    if (!testing_support::startNewGame(*game)) return nullptr;
    return game;
}

// One attempt of `fleet` with `loadout` fitted, from the battle run's start to its end (or to
// the stalemate, which leaves the battle running).
pilot::Outcome fightOnce(harness::Game& game, const Case& battle, const pilot::Loadout& loadout) {
    gameState.shipTotalEnergy = battle.energy;
    auto done = std::make_shared<bool>(false);
    engine::spawn(
        [](Fleet fleet, std::shared_ptr<bool> finished) -> engine::Task<> {
            co_await battle::startABattle(battle::GENERIC_BATTLE_FIELD, std::move(fleet));
            *finished = true;
        }(battle.fleet, done),
        "battleReport");
    pilot::BattlePilot pilot(game);
    const pilot::Outcome outcome = pilot.attempt(loadout, kLongestFight);
    // A won run ends by itself; a lost one is quit from the defeat screen.
    if (outcome.ended && !outcome.won) {
        game.stepUntil([&] { return game.findButton("no").has_value(); }, 600);
        game.tap("no");
    }
    game.stepUntil([&] { return *done; }, 600);
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string filter = argc > 2 ? argv[2] : "";

    // The game's own log goes to /dev/null, the table to the real stdout.
    FILE* table = fdopen(dup(fileno(stdout)), "w");
    if (!table || !std::freopen("/dev/null", "w", stdout)) return 1;
    std::unique_ptr<harness::Game> game = boot();
    if (!game) {
        std::fprintf(stderr, "the start screen never showed\n");
        return 1;
    }
    std::fprintf(table, "| battle | energy | loadout | wins | losses | stalemates | median s | "
                        "median hull left |\n");
    std::fprintf(table, "|---|---|---|---|---|---|---|---|\n");
    const auto started = std::chrono::steady_clock::now();
    for (const Case& battle : storyBattles()) {
        if (!filter.empty() && battle.name.find(filter) == std::string::npos) continue;
        const bool turrets = pilot::hasTurrets(battle.fleet);
        for (const pilot::Loadout& loadout : pilot::loadoutsWithin(battle.energy, turrets)) {
            Result result;
            for (int seed = 1; seed <= seeds; ++seed) {
                testing_support::seedNewGame();
                engine::random().seed(std::uint64_t(seed));
                const pilot::Outcome outcome = fightOnce(*game, battle, loadout);
                if (!outcome.ended) {
                    // Only a new game ends a battle nobody can win.
                    ++result.stalemates;
                    game.reset();
                    game = boot();
                    if (!game) return 1;
                    continue;
                }
                (outcome.won ? result.wins : result.losses)++;
                result.seconds.push_back(outcome.seconds);
                result.hullLeft.push_back(outcome.hullLeft);
            }
            std::fprintf(table, "| %s | %d | %s | %d | %d | %d | %.0f | %.0f |\n",
                         battle.name.c_str(), battle.energy, loadout.name.c_str(), result.wins,
                         result.losses, result.stalemates, median(result.seconds),
                         median(result.hullLeft));
            std::fflush(table);
        }
    }
    std::fclose(table);
    std::fprintf(stderr, "%.0f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    return 0;
}
