// The game's frame times through every texture-set change of a play-through, in a real window
// or headless: start-up to the first frame, the splash, the start screen (non-combat set), a
// battle against the human destroyer (combat set and its pack), the victory and the non-combat
// set after it, a tutorial cut scene (its set and the non-combat set after it). Prints, per
// screen shown, the longest frame, the frame that entered it, the mean and the peak resident
// memory; the CPU the process spends on the start screen standing still; and the overall peak.
//
//   frame_bench            a window (DISPLAY must name an X server), real time
//   frame_bench headless   no window, real time
//   frame_bench start      a window, only up to the first frame (for many samples of it)
//   frame_bench scenario   headless with the tests' fixed step: how much faster than real time,
//                          and the battle's first 60 s (its mean frame: logic and geometry)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "battle/battle.h"
#include "battle/ship.h"
#include "battle/ships.h"
#include "cutSceneScreen/cutSceneScreen.h"
#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Process.h"
#include "engine/Tasks.h"
#include "frontController.h"
#include "gameState.h"
#include "model/cutScenes.h"
#include "model/encounter.h"
#include "varnholt.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long kilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    }
    return 0;
}

// From now on VmHWM is the peak resident memory since this call.
void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The tour the driver plays once the start screen shows.
engine::Task<> tour() {
    const std::vector<std::string_view> fleet{std::string_view(ships::HUMAN_DESTROYER)};
    const bool won = co_await battle::startABattle(battle::GENERIC_BATTLE_FIELD, fleet);
    if (!won) co_return;
    co_await model::cutScenes::playCutScene(nullptr, "howToNavigate");
    frontController::dispatch(frontController::START_SCREEN);
}

struct Segment {
    std::string screen;
    int frames = 0;
    double entryMs = 0;
    double longestMs = 0;
    double totalMs = 0;
    long peakRssKb = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const auto started = Clock::now();
    const std::string mode = argc > 1 ? argv[1] : "window";
    engine::AppConfig config;
    if (mode != "window" && mode != "start") {
        config = engine::headlessConfig();
        config.fixedStep = mode == "scenario";
    }
    const std::string documents = "/tmp/varnholt-frame-bench";
    std::filesystem::create_directories(documents);
    engine::setDocumentsDirectory(documents);
    engine::useSilentAudio();

    engine::App app(config);
    varnholt::startUp({}, [] { model::encounter::registerScript("benchTour", tour); });
    app.step();
    const double firstFrameMs = msSince(started);
    if (mode == "start") {
        std::printf("first frame after start: %.1f ms\n", firstFrameMs);
        std::fflush(stdout);
        engine::endProcess(0);
    }

    std::vector<Segment> segments{{frontController::currentScreen, 1, firstFrameMs, firstFrameMs}};
    // Seconds on the frame clock, so that the fixed step plays the same tour.
    int frames = 0;
    auto seconds = [&] { return frames / 60.0; };
    double screenSince = 0;
    std::size_t tourSegments = 0;  // the segments before the tour began
    bool idleMeasured = false;
    double idleCpuPercent = 0;
    const auto tourStarted = Clock::now();
    while (frames < 60 * 120) {
        const std::string& screen = frontController::currentScreen;
        const double onScreen = seconds() - screenSince;
        if (screen == "startScreen" && !idleMeasured && onScreen > 0.5) {
            // The start screen standing still for three seconds.
            const double cpuBefore = cpuSeconds();
            const auto wallBefore = Clock::now();
            for (int i = 0; i < 180; ++i) {
                const auto frameStart = Clock::now();
                app.step();
                ++frames;
                if (config.fixedStep) continue;
                const double spent = msSince(frameStart);
                if (spent < 1000.0 / 60) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60 - spent));
            }
            idleCpuPercent = 100 * (cpuSeconds() - cpuBefore) / (msSince(wallBefore) / 1000);
            idleMeasured = true;
        }
        if (screen == "startScreen" && idleMeasured && tourSegments == 0) {
            tourSegments = segments.size();
            newGameState();
            model::encounter::getTriggeredEncounter("benchTour");
        }
        if (screen == "startScreen" && tourSegments > 0 && segments.size() > tourSegments &&
            onScreen > 0.5) {
            break;
        }
        if (screen == "prepareBattleScreen" && onScreen > 1) battle::finishLoadout();
        if (screen == "battleScreen" && battle::currentBattle->pcShip) {
            battle::currentBattle->pcShip->defense = 1000;
            // The first 60 s of the battle with the tests' step, 5 s in real time.
            if (onScreen > (config.fixedStep ? 60 : 5)) battle::completeAttempt();
        }
        if (screen == "cutSceneScreen" && onScreen > 1) cutSceneScreen::entry()->sceneComplete.set();

        const auto frameStart = Clock::now();
        app.step();
        const double frameMs = msSince(frameStart);
        ++frames;
        if (frontController::currentScreen != segments.back().screen) {
            segments.back().peakRssKb = kilobytes("VmHWM:");
            resetPeakRss();
            segments.push_back({frontController::currentScreen, 0, frameMs, 0});
            screenSince = seconds();
        }
        Segment& segment = segments.back();
        ++segment.frames;
        segment.longestMs = std::max(segment.longestMs, frameMs);
        segment.totalMs += frameMs;
        if (!config.fixedStep && frameMs < 1000.0 / 60) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60 - frameMs));
        }
    }
    const double tourWallSeconds = msSince(tourStarted) / 1000;
    segments.back().peakRssKb = kilobytes("VmHWM:");

    std::printf("frame_bench %s\n", mode.c_str());
    std::printf("first frame after start: %.1f ms\n", firstFrameMs);
    std::printf("%-22s %7s %10s %11s %8s %7s\n", "screen", "frames", "entry ms", "longest ms",
                "mean ms", "RSS MB");
    for (const Segment& s : segments) {
        std::printf("%-22s %7d %10.1f %11.1f %8.3f %7.0f\n", s.screen.c_str(), s.frames,
                    s.entryMs, s.longestMs, s.totalMs / s.frames, s.peakRssKb / 1024.0);
    }
    std::printf("start screen standing still: %.1f%% of one core\n", idleCpuPercent);
    long peakKb = 0;
    for (const Segment& s : segments) peakKb = std::max(peakKb, s.peakRssKb);
    std::printf("peak RSS: %.0f MB\n", peakKb / 1024.0);
    std::printf("played %.1f s of game time in %.1f s: %.1fx real time\n", seconds(),
                tourWallSeconds, seconds() / tourWallSeconds);
    std::fflush(stdout);
    engine::endProcess(0);
}
