// The long random-play run: many seeds of the seeded random player (tests/support/randomPlay.h)
// against the real game, booted as built, every other seed beginning in a test battle. Prints a
// line per seed and the totals: seeds, game minutes, screens reached, faults. Build it with the
// asan preset to play under the sanitizers:
//   build/asan/random_play [seeds = 20] [actions per seed = 1000] [first seed = 1]
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "globals.h"
#include "model/registries.h"
#include "support/GameHarness.h"
#include "support/randomPlay.h"

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 20;
    const int actions = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int firstSeed = argc > 3 ? std::atoi(argv[3]) : 1;
    const char* battles[] = {"llaxonTest", "pirateTest", "takatakaTest", "llaxonDestroyerTest",
                             "pirateDestroyerTest", "antHiveTest", "humanDestroyerTest"};
    double gameSeconds = 0;
    int faults = 0;
    std::map<std::string, int> screens;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        harness::Game game({.width = harness::SMALL_WINDOW_WIDTH,
                            .height = harness::SMALL_WINDOW_HEIGHT,
                            .showSplash = true});
        engine::random().seed(std::uint64_t(seed));
        const char* battle = seed % 2 == 0 ? battles[seed / 2 % std::size(battles)] : nullptr;
        if (battle) {
            game.stepUntil([&] {
                return game.log().contains("screen startScreen") && splashScreenIntroComplete;
            }, 1200);
            game.step(5);
            model::encounter::getTriggeredEncounter(battle);
        }
        randomPlay::Player player(game, std::uint64_t(seed));
        const randomPlay::Report report = player.play(actions);
        gameSeconds += report.gameSeconds;
        faults += int(report.faults.size());
        for (const auto& [screen, count] : report.screens) screens[screen] += count;
        std::printf("seed %3d%s%s: %5.1f game minutes, %2zu screens%s%s\n", seed,
                    battle ? " from " : "", battle ? battle : "", report.gameSeconds / 60,
                    report.screens.size(), report.faults.empty() ? "" : ", FAULT: ",
                    report.faults.empty() ? "" : report.faults.front().c_str());
        std::fflush(stdout);
    }
    std::printf("\n%d seeds, %d actions each, %.0f game minutes, %zu screens reached, %d faults\n",
                seeds, actions, gameSeconds / 60, screens.size(), faults);
    for (const auto& [screen, count] : screens) std::printf("  %-22s %6d\n", screen.c_str(), count);
    return faults == 0 ? 0 : 1;
}
