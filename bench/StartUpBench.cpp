// The game's start-up to its first drawn frame: fonts, text table, the permanent and start
// atlases, headless. Run from the release build, with the assets generated beside it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Animate.h"
#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Tasks.h"
#include "varnholt.h"

namespace {

void BM_StartUpToFirstFrame(benchmark::State& state) {
    const auto documents = std::filesystem::temp_directory_path() / "varnholt-bench-documents";
    std::filesystem::create_directories(documents);
    engine::setDocumentsDirectory(documents.string());
    engine::useSilentAudio();
    for (auto _ : state) {
        engine::App app(engine::headlessConfig());
        varnholt::startUp();
        app.step();
        state.PauseTiming();
        engine::dropAllTasks();
        engine::dropAllAnimations();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(documents);
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
