#include "engine/Tasks.h"

#include <algorithm>
#include <exception>
#include <optional>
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
    std::uint64_t id = 0;
    std::optional<CancelToken> token;  // the token of the await it is suspended at, if any
    bool parked = false;               // waiting on a signal: no pass resumes it
    std::uint64_t wokenAtPass = 0;     // passes begun when it was last woken from a signal
};

struct Scheduler {
    std::vector<SpawnedTask> running;   // in start order
    std::vector<SpawnedTask> starting;  // spawned since the last pass began
    SpawnedTask* current = nullptr;     // the task being resumed
    bool inPass = false;
    std::uint64_t passesBegun = 0;
    std::uint64_t lastId = 0;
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
    Scheduler& s = scheduler();
    s.starting.push_back({.name = std::move(name), .root = root, .resumePoint = root,
                          .id = ++s.lastId, .token = std::nullopt});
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
        if (task.token && task.token->cancelled()) {
            // Its owner ended the work: the task ends where it waits, quietly.
            std::exchange(task.root, {}).destroy();
            continue;
        }
        if (task.parked || task.wokenAtPass == s.passesBegun) continue;
        task.token.reset();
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

bool detail::suspendRunningTaskAt(std::coroutine_handle<> where, const CancelToken* token) {
    SpawnedTask* task = scheduler().current;
    if (!task) {
        logError("nextFrame awaited outside a spawned task");
        return false;
    }
    task->resumePoint = where;
    if (token) task->token = *token;
    return true;
}

std::uint64_t detail::parkRunningTaskAt(std::coroutine_handle<> where, const CancelToken* token) {
    SpawnedTask* task = scheduler().current;
    if (!task) {
        logError("a signal awaited outside a spawned task");
        return 0;
    }
    task->resumePoint = where;
    if (token) task->token = *token;
    task->parked = true;
    return task->id;
}

void detail::wakeTask(std::uint64_t id) {
    Scheduler& s = scheduler();
    for (auto* list : {&s.running, &s.starting}) {
        for (SpawnedTask& task : *list) {
            if (task.id != id || !task.root) continue;
            task.parked = false;
            task.wokenAtPass = s.passesBegun;
            return;
        }
    }
}

Task<void> waitUntil(std::function<bool()> condition) {
    while (!condition()) co_await nextFrame();
}

void Signal::set() {
    if (setAtPass_) return;
    setAtPass_ = taskPassesBegun();
    for (const std::uint64_t id : std::exchange(waiters_, {})) detail::wakeTask(id);
}

bool Signal::Wait::await_ready() const noexcept {
    if (token && token->cancelled()) return false;  // ends at this wait
    return signal.setAtPass_ && *signal.setAtPass_ < taskPassesBegun();
}

bool Signal::Wait::await_suspend(std::coroutine_handle<> where) {
    const std::uint64_t id = detail::parkRunningTaskAt(where, token ? &*token : nullptr);
    if (!id) return false;
    if (signal.isSet()) {
        detail::wakeTask(id);  // set earlier in this pass: on at the next one
    } else {
        signal.waiters_.push_back(id);
    }
    return true;
}

}  // namespace engine
