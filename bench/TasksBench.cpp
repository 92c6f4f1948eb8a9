// One task pass over 1000 waiting tasks: the cost of a busy battle's effects and encounters
// each frame. Target: at most 50 us per pass.
#include <benchmark/benchmark.h>

#include "engine/Tasks.h"

namespace {

engine::Task<> waitForever() {
    for (;;) co_await engine::nextFrame();
}

engine::Task<> pollFlag(const bool* flag) { co_await engine::waitUntil([flag] { return *flag; }); }

bool neverSet = false;

void BM_ResumeThousandTasksWaitingForTheNextFrame(benchmark::State& state) {
    for (int i = 0; i < 1000; ++i) engine::spawn(waitForever(), "wait");
    engine::runTaskPass();  // first steps
    for (auto _ : state) engine::runTaskPass();
    engine::dropAllTasks();
}
BENCHMARK(BM_ResumeThousandTasksWaitingForTheNextFrame)->Unit(benchmark::kMicrosecond);

void BM_ResumeThousandTasksPollingACondition(benchmark::State& state) {
    for (int i = 0; i < 1000; ++i) engine::spawn(pollFlag(&neverSet), "poll");
    engine::runTaskPass();
    for (auto _ : state) engine::runTaskPass();
    engine::dropAllTasks();
}
BENCHMARK(BM_ResumeThousandTasksPollingACondition)->Unit(benchmark::kMicrosecond);

}  // namespace
