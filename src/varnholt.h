#pragma once
// The entry module: the game's start-up, run once against the running engine App before its
// frame loop starts.
#include <cstdint>
#include <ctime>
#include <functional>

namespace varnholt {

// The build flags (the game as built uses the defaults).
struct BuildFlags {
    bool useFakeBattles = false;
    bool showSplash = true;
};

// The start-up sequence: sets the build flags, creates the screen entries and registries, loads
// every module in its fixed order, sets the screen metrics from the App's window, seeds the
// random generator, selects English, starts the audio, settles and logs the documents directory,
// loads the permanent and start texture sets, triggers "splashScreen" (or skips the splash) and
// triggers "startGame". Shows nothing itself. Needs a running
// engine::App; throws engine::AssetError for a missing asset file.
// `registerMore` runs right after the game's own module loads: headless tests register their
// own screens and encounters there.
void startUp(const BuildFlags& flags = {}, const std::function<void()>& registerMore = {});

// Starts decoding the splash's image on a worker, before the engine App exists, so that it is
// ready by the time SDL has started its window and renderer. The game calls it first thing.
void startDecodingSplash();

// The random seed for a time: its seconds since 1970 in decimal, reversed, the first six
// characters read as a number (so 1700000000 gives 0 and 1234567890 gives 98765).
std::uint64_t seedFromTime(std::time_t seconds);

}  // namespace varnholt
