// The battle report: the test pilot fights every battle the story starts, each with the energy
// the story has given by then, over many seeds, headless, and prints per battle and loadout the
// wins, the losses, the stalemates (still going after ten minutes), the win share with its 95 %
// Wilson interval, the median battle time and the median hull left at the end; on stderr, the
// seeds won (the battle tests take theirs from there). Not a timed test. Each battle is fought with the loadout a
// new game fits (the story never changes it) and with the pilot's refit within the energy.
//
//   build/release/battle_report [seeds per battle, default 20] [part of a battle's name]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "support/storyBattles.h"

namespace {

struct Result {
    int wins = 0, losses = 0, stalemates = 0;
    std::vector<double> seconds, hullLeft;
    std::vector<int> wonAt;  // the seeds won
};

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The 95 % Wilson score interval of a share of `wins` in `n`, in percent.
std::pair<double, double> wilson(int wins, int n) {
    if (n == 0) return {0, 100};
    const double z = 1.959964, p = double(wins) / n, z2 = z * z / n;
    const double centre = (p + z2 / 2) / (1 + z2);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n)) / (1 + z2);
    return {100 * std::max(0.0, centre - half), 100 * std::min(1.0, centre + half)};
}

std::string seedList(const std::vector<int>& seeds) {
    std::string list;
    for (int seed : seeds) {
        if (!list.empty()) list += ' ';
        list += std::to_string(seed);
    }
    return list.empty() ? "none" : list;
}

// A battle still going after this long is a stalemate (an enemy the pilot cannot catch).
constexpr double kLongestFight = 600;

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string filter = argc > 2 ? argv[2] : "";

    // The game's own log goes to /dev/null, the table to the real stdout.
    FILE* table = fdopen(dup(fileno(stdout)), "w");
    if (!table || !std::freopen("/dev/null", "w", stdout)) return 1;
    std::fprintf(table, "| battle | energy | loadout | wins | losses | stalemates | win share | "
                        "95 %% interval | median s | median hull left |\n");
    std::fprintf(table, "|---|---|---|---|---|---|---|---|---|---|\n");
    const auto started = std::chrono::steady_clock::now();
    for (const storyBattles::Battle& battle : storyBattles::all()) {
        if (!filter.empty() && battle.name.find(filter) == std::string::npos) continue;
        for (const pilot::Loadout& loadout : storyBattles::loadouts(battle)) {
            Result result;
            for (int seed = 1; seed <= seeds; ++seed) {
                // Each attempt in a game of its own, as the battle tests fight it, so that a
                // seed's outcome does not hang on the attempts before it.
                const std::unique_ptr<harness::Game> game = storyBattles::boot();
                if (!game) {
                    std::fprintf(stderr, "the start screen never showed\n");
                    return 1;
                }
                storyBattles::prepare(std::uint64_t(seed));
                const pilot::Outcome outcome =
                    storyBattles::fightOnce(*game, battle, loadout, kLongestFight);
                if (!outcome.ended) {
                    ++result.stalemates;
                    continue;
                }
                (outcome.won ? result.wins : result.losses)++;
                if (outcome.won) result.wonAt.push_back(seed);
                result.seconds.push_back(outcome.seconds);
                result.hullLeft.push_back(outcome.hullLeft);
            }
            const auto [low, high] = wilson(result.wins, seeds);
            std::fprintf(table, "| %s | %d | %s | %d | %d | %d | %.0f %% | %.0f-%.0f %% | %.0f | %.0f |\n",
                         battle.name.c_str(), battle.energy, loadout.name.c_str(), result.wins,
                         result.losses, result.stalemates, 100.0 * result.wins / seeds, low, high,
                         median(result.seconds), median(result.hullLeft));
            std::fflush(table);
            std::fprintf(stderr, "%s, %s: won at seeds %s\n", battle.name.c_str(),
                         loadout.name.c_str(), seedList(result.wonAt).c_str());
        }
    }
    std::fclose(table);
    std::fprintf(stderr, "%.0f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    return 0;
}
