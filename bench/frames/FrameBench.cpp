// The game's frame times and memory through every texture-set change of a play-through, in a real
// window or headless: start-up to the first frame and to the splash's first visible frame (in a
// window, to their presents, as the floor's is measured), the splash, the start screen (non-combat
// set), a battle (combat set and its enemy pack; the human destroyer unless a ship type is named),
// the victory and the non-combat set after it, a tutorial cut scene (its set and the non-combat set
// after it), the star map and the start screen again. Prints, per screen shown, the frame that
// entered it, its longest and mean frame and its peak resident, proportional and private memory
// (the splash's include start-up); the CPU of the start screen standing still; and the overall
// peaks.
//
//   frame_bench [mode] [enemy ship type ...]
//   window     (the default) a window (DISPLAY must name an X server), real time
//   headless   the tests' App (no window, images decoded only for screenshots), real time
//   start      a window, only up to the splash's first visible frame (for many samples of it)
//   scenario   the tests' App with their fixed step: how much faster than real time, and the
//              battle's first 60 s (its mean frame: logic and geometry)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "atlases.h"
#include "battle/battle.h"
#include "battle/ship.h"
#include "battle/ships.h"
#include "cutSceneScreen/cutSceneScreen.h"
#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Process.h"
#include "engine/RenderList.h"
#include "engine/Tasks.h"
#include "engine/Texture.h"
#include "frontController.h"
#include "gameState.h"
#include "model/cutScenes.h"
#include "model/encounter.h"
#include "support/ProcessMemory.h"
#include "varnholt.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double mb(long kilobytes) { return double(kilobytes) / 1024; }

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::vector<std::string_view> fleet{ships::HUMAN_DESTROYER};
bool leaveStarMap = false;

// The tour the driver plays once the start screen shows.
engine::Task<> tour() {
    const bool won = co_await battle::startABattle(battle::GENERIC_BATTLE_FIELD, fleet);
    if (!won) co_return;
    // As the story's screens do, the victory screen is faded before the cut scene.
    co_await model::cutScenes::playCutScene(engine::renderList().layers().back(), "howToNavigate");
    frontController::dispatch(frontController::STAR_MAP_SCREEN);
    co_await engine::waitUntil([] { return leaveStarMap; });
    frontController::dispatch(frontController::START_SCREEN);
}

struct Segment {
    std::string screen;
    int frames = 0;
    double entryMs = 0;
    double longestMs = 0;
    double totalMs = 0;
    long residentPeakKb = 0;
    bench::Memory peak;  // sampled after every frame
};

// The splash card's image is on the renderer and was drawn.
bool splashShown(const engine::App& app) {
    return frontController::currentScreen == frontController::SPLASH_SCREEN && splashTex &&
           splashTex->isLoaded() && app.lastFrameDrawn();
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = Clock::now();
    const std::string mode = argc > 1 ? argv[1] : "window";
    if (argc > 2) fleet.assign(argv + 2, argv + argc);
    engine::AppConfig config;
    const bool window = mode == "window" || mode == "start";
    if (!window) {
        config = engine::headlessConfig();
        config.fixedStep = mode == "scenario";
    }
    const std::string documents = "/tmp/varnholt-frame-bench";
    std::filesystem::create_directories(documents);
    engine::setDocumentsDirectory(documents);
    engine::useSilentAudio();

    if (window) varnholt::startDecodingSplash();
    engine::App app(config);
    varnholt::startUp({}, [] { model::encounter::registerScript("benchTour", tour); });
    // Times to a frame's present: when it is on the screen, as the floor's is.
    const auto msToPresent = [&] {
        return std::chrono::duration<double, std::milli>(app.lastPresented() - started).count();
    };
    app.step();
    const double firstFrameMs = window ? msToPresent() : msSince(started);
    // In a window, the frames until the splash's image shows, paced as the game paces them.
    double splashMs = 0;
    int framesBeforeSplash = 1;
    for (bool shown = window && splashShown(app); window && !shown; ++framesBeforeSplash) {
        const auto frameStart = Clock::now();
        app.step();
        shown = splashShown(app);
        const double spent = msSince(frameStart);
        if (!shown && spent < 1000.0 / 60) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60 - spent));
    }
    if (window) splashMs = msToPresent();
    const auto printStart = [&] {
        std::printf("first frame after start: %.1f ms\n", firstFrameMs);
        if (window) std::printf("splash shown after start: %.1f ms (frame %d)\n", splashMs, framesBeforeSplash);
    };
    if (mode == "start") {
        printStart();
        std::fflush(stdout);
        engine::endProcess(0);
    }

    std::vector<Segment> segments{{frontController::currentScreen, framesBeforeSplash, firstFrameMs, firstFrameMs, 0, 0, {}}};
    segments.back().peak = bench::memoryNow();
    // Seconds on the frame clock, so that the fixed step plays the same tour.
    int frames = framesBeforeSplash;
    auto seconds = [&] { return frames / 60.0; };
    double screenSince = 0;
    double sceneSince = 0;  // the cut scene's, each shown a second as if read
    std::size_t tourSegments = 0;  // the segments before the tour began
    bool idleMeasured = false;
    double idleCpuSeconds = 0, idleWallSeconds = 0;
    const auto tourStarted = Clock::now();
    double samplingMs = 0;  // reading the memory figures, left out of the tour's time
    while (frames < 60 * 150) {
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
            idleCpuSeconds = cpuSeconds() - cpuBefore;
            idleWallSeconds = msSince(wallBefore) / 1000;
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
        if (screen == "cutSceneScreen" && onScreen > 1 && seconds() - sceneSince > 1) {
            cutSceneScreen::entry()->sceneComplete.set();
            sceneSince = seconds();
        }
        if (screen == "starMapScreen" && onScreen > 1) leaveStarMap = true;

        const auto frameStart = Clock::now();
        app.step();
        const double frameMs = msSince(frameStart);
        ++frames;
        if (frontController::currentScreen != segments.back().screen) {
            segments.back().residentPeakKb = bench::residentPeakKb();
            bench::resetResidentPeak();
            segments.push_back({frontController::currentScreen, 0, frameMs, 0, 0, 0, {}});
            screenSince = seconds();
        }
        Segment& segment = segments.back();
        ++segment.frames;
        segment.longestMs = std::max(segment.longestMs, frameMs);
        segment.totalMs += frameMs;
        const auto samplingStart = Clock::now();
        segment.peak.takeMax(bench::memoryNow());
        samplingMs += msSince(samplingStart);
        if (!config.fixedStep) {
            const double spent = msSince(frameStart);
            if (spent < 1000.0 / 60) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60 - spent));
        }
    }
    const double tourWallSeconds = (msSince(tourStarted) - samplingMs) / 1000;
    segments.back().residentPeakKb = bench::residentPeakKb();

    std::printf("frame_bench %s, battle against", mode.c_str());
    for (const std::string_view ship : fleet) std::printf(" %.*s", int(ship.size()), ship.data());
    std::printf("\n");
    printStart();
    std::printf("%-22s %6s %9s %10s %8s %12s %11s %11s\n", "screen", "frames", "entry ms",
                "longest ms", "mean ms", "resident MB", "proport. MB", "private MB");
    bench::Memory peak;
    for (Segment& s : segments) {
        s.peak.residentKb = std::max(s.peak.residentKb, s.residentPeakKb);
        peak.takeMax(s.peak);
        std::printf("%-22s %6d %9.1f %10.1f %8.3f %12.0f %11.0f %11.0f\n", s.screen.c_str(), s.frames,
                    s.entryMs, s.longestMs, s.totalMs / s.frames, mb(s.peak.residentKb),
                    mb(s.peak.proportionalKb), mb(s.peak.privateKb));
    }
    if (config.fixedStep) {
        // Unpaced frames: what one costs, not a share of the clock.
        std::printf("start screen standing still: %.3f ms of CPU a frame\n", idleCpuSeconds * 1000 / 180);
    } else {
        std::printf("start screen standing still: %.1f%% of one core\n",
                    100 * idleCpuSeconds / idleWallSeconds);
    }
    std::printf("peak memory: resident %.0f MB, proportional %.0f MB, private %.0f MB\n",
                mb(peak.residentKb), mb(peak.proportionalKb), mb(peak.privateKb));
    if (config.fixedStep) {
        std::printf("played %.1f s of game time in %.1f s: %.1fx real time\n", seconds(),
                    tourWallSeconds, seconds() / tourWallSeconds);
    }
    std::fflush(stdout);
    engine::endProcess(0);
}
