#include "engine/Tasks.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/AssetError.h"
#include "engine/Log.h"

namespace engine {
namespace {

using RootHandle = std::coroutine_handle<detail::Promise<void>>;

struct SpawnedTask {
    std::string name;
    RootHandle root;
    std::coroutine_handle<> resumePoint;  // the innermost coroutine waiting for the next pass
};

struct Scheduler {
    std::vector<SpawnedTask> running;   // in start order
    std::vector<SpawnedTask> starting;  // spawned since the last pass began
    SpawnedTask* current = nullptr;     // the task being resumed
    bool inPass = false;
    std::uint64_t passesBegun = 0;
};

Scheduler& scheduler() {
    static Scheduler instance;
    return instance;
}

// Logs how a finished task failed. An asset file that cannot be loaded ends the game from a task
// as anywhere else: that error is handed back, for the pass to throw on to the frame loop.
std::exception_ptr reportFailure(const SpawnedTask& task) {
    try {
        task.root.promise().rethrowIfFailed();
    } catch (const AssetError&) {
        return std::current_exception();
    } catch (const std::exception& error) {
        logError("task " + task.name + " failed: " + error.what());
    } catch (...) {
        logError("task " + task.name + " failed with an unknown error");
    }
    return nullptr;
}

}  // namespace

void spawn(Task<void> task, std::string name) {
    const RootHandle root = std::exchange(task.handle_, {});
    if (!root) {
        logError("spawn of an empty task " + name);
        return;
    }
    scheduler().starting.push_back({std::move(name), root, root});
}

void runTaskPass() {
    Scheduler& s = scheduler();
    if (s.inPass) {
        logError("runTaskPass called from inside a task");
        return;
    }
    s.inPass = true;
    ++s.passesBegun;
    for (SpawnedTask& task : s.starting) s.running.push_back(std::move(task));
    s.starting.clear();

    // Tasks spawned from here on land in `starting`, so `running` is not touched while it is
    // walked.
    std::exception_ptr assetError;
    for (SpawnedTask& task : s.running) {
        s.current = &task;
        task.resumePoint.resume();
        s.current = nullptr;
        if (task.root.done()) {
            if (auto error = reportFailure(task); error && !assetError) assetError = error;
            task.root.destroy();
            task.root = {};
        }
    }
    std::erase_if(s.running, [](const SpawnedTask& task) { return !task.root; });
    s.inPass = false;
    if (assetError) std::rethrow_exception(assetError);
}

void dropAllTasks() {
    Scheduler& s = scheduler();
    if (s.inPass) {
        logError("dropAllTasks called from inside a task");
        return;
    }
    // The lists are emptied before any task is destroyed: a destructor that runs meanwhile
    // then finds a consistent scheduler.
    std::vector<SpawnedTask> doomed = std::move(s.running);
    doomed.insert(doomed.end(), std::make_move_iterator(s.starting.begin()),
                  std::make_move_iterator(s.starting.end()));
    s.running.clear();
    s.starting.clear();
    for (SpawnedTask& task : doomed) task.root.destroy();
}

std::size_t taskCount() { return scheduler().running.size() + scheduler().starting.size(); }

std::uint64_t taskPassesBegun() { return scheduler().passesBegun; }

bool detail::suspendRunningTaskAt(std::coroutine_handle<> where) {
    SpawnedTask* task = scheduler().current;
    if (!task) {
        logError("nextFrame awaited outside a spawned task");
        return false;
    }
    task->resumePoint = where;
    return true;
}

Task<void> waitUntil(std::function<bool()> condition) {
    while (!condition()) co_await nextFrame();
}

Task<void> Signal::wait() const {
    while (!setAtPass_ || *setAtPass_ >= taskPassesBegun()) co_await nextFrame();
}

}  // namespace engine
