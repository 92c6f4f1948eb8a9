#pragma once
// Cooperative tasks on C++20 coroutines, resumed once per frame by the frame loop.
//
//   engine::Task<> fadeOut(std::shared_ptr<Prop> card) {
//       while (card->alpha() > 0) { ...; co_await engine::nextFrame(); }
//   }
//   engine::spawn(fadeOut(card), "fadeOut");
//
// - A task does nothing until it is spawned or awaited.
// - `co_await child()` runs the child at once, inside the parent's step (symmetric transfer):
//   a child that finishes without yielding costs no frame, and the child's end resumes its
//   parent in the same frame. The child's result (or exception) comes back to the parent.
// - `spawn` starts a detached task. Its first step runs at the next task pass, never inside
//   the caller, so an input callback or a dispatch that spawns is never re-entered. A task
//   spawned during a pass takes its first step at the following pass: each pass resumes
//   exactly the tasks that existed when it began, once each, in start order.
// - An exception that escapes a spawned task is logged with the task's name and ends that
//   task only.
// - Tasks are never cancelled by a screen change. What a task works on (props, layers,
//   fitters) it holds by shared_ptr, so a task that outlives its screen keeps those objects
//   alive but off the render list: it moves and fades things nobody sees, then ends. Objects
//   it only observes it holds by weak_ptr and checks before use.
// - Work that its owner can end takes a CancelToken to its awaits (`nextFrame(token)`,
//   `signal.wait(token)`): once the token is cancelled the task ends at that await, at the next
//   pass, without running another line; its frames (and its children's) are destroyed, which
//   releases what they hold.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Cancellation.h"

namespace engine {

template <typename T = void>
class Task;

// Starts `task` as a detached task called `name` (the name appears in error lines).
void spawn(Task<void> task, std::string name);

// Resumes every waiting task once, in start order. Called by the frame loop, once per frame.
// A task that fails is logged, but one that failed on an asset file throws its AssetError on
// once the pass is done, so that it ends the game.
void runTaskPass();

// Destroys every task, running or not yet started (tests, and the frame loop before it
// shuts the platform down). Not to be called from inside a task.
void dropAllTasks();

// Tasks started and not yet ended.
std::size_t taskCount();

// Task passes begun since the program started.
std::uint64_t taskPassesBegun();

namespace detail {

// Called by nextFrame: the running task goes on from `where` at the next pass, or ends there
// once `token` (when given) is cancelled.
bool suspendRunningTaskAt(std::coroutine_handle<> where, const CancelToken* token = nullptr);

// Called by a Signal's wait: the running task waits at `where`, resumed by no pass until
// wakeTask; it ends there once `token` (when given) is cancelled. Returns the task's id (0 and
// no suspension outside a spawned task).
std::uint64_t parkRunningTaskAt(std::coroutine_handle<> where, const CancelToken* token);

// The parked task `id` goes on at the first pass that begins after this call; an id of a task
// that has ended is ignored.
void wakeTask(std::uint64_t id);

struct PromiseBase {
    std::coroutine_handle<> continuation;  // the parent awaiting this task, if any
    std::exception_ptr exception;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            const std::coroutine_handle<> parent = self.promise().continuation;
            return parent ? parent : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
    void rethrowIfFailed() const {
        if (exception) std::rethrow_exception(exception);
    }
};

template <typename T>
struct Promise : PromiseBase {
    std::optional<T> value;

    Task<T> get_return_object() noexcept;
    template <typename U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
    T result() {
        rethrowIfFailed();
        return std::move(*value);
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void result() { rethrowIfFailed(); }
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { destroy(); }

    // Awaiting an empty task (moved from, or spawned already) throws std::logic_error into the
    // awaiting task instead of resuming nothing.
    auto operator co_await() && {
        if (!handle_) throw std::logic_error("co_await of an empty task");
        struct Awaiter {
            std::coroutine_handle<promise_type> child;
            bool await_ready() const noexcept { return child.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
                child.promise().continuation = parent;
                return child;
            }
            T await_resume() { return child.promise().result(); }
        };
        return Awaiter{handle_};
    }

private:
    friend promise_type;
    friend void spawn(Task<void> task, std::string name);

    explicit Task(std::coroutine_handle<promise_type> handle) noexcept : handle_(handle) {}
    void destroy() noexcept {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    std::coroutine_handle<promise_type> handle_;
};

template <typename T>
Task<T> detail::Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline Task<void> detail::Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

// `co_await nextFrame()`: the task goes on at the next task pass; `co_await nextFrame(token)`
// ends it there instead once the token is cancelled.
struct NextFrame {
    std::optional<CancelToken> token;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> where) noexcept {
        return detail::suspendRunningTaskAt(where, token ? &*token : nullptr);
    }
    void await_resume() const noexcept {}
};
inline NextFrame nextFrame() { return {}; }
inline NextFrame nextFrame(CancelToken token) { return {std::move(token)}; }

// A hand-over between tasks: one side sets it when its part is done, a task
// `co_await signal.wait()`s for it. The waiting task is resumed by no pass until the set; it goes
// on at the first task pass that begins after the set, never inside the pass, the task or the
// callback that set it, so nothing is re-entered. A wait on a signal set before the current pass
// began goes on at once. `wait(token)` ends the waiting task at the wait once the token is
// cancelled. Not copied or moved: the waits it is to wake refer to it, and it must outlive them.
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Sets it and wakes every task waiting on it; setting a set signal changes nothing.
    void set();
    // Clears it; tasks already woken still go on.
    void reset() { setAtPass_.reset(); }
    bool isSet() const { return setAtPass_.has_value(); }
    explicit operator bool() const { return isSet(); }

    struct Wait {
        const Signal& signal;
        std::optional<CancelToken> token;
        bool await_ready() const noexcept;
        bool await_suspend(std::coroutine_handle<> where);
        void await_resume() const noexcept {}
    };
    Wait wait() const { return {*this, std::nullopt}; }
    Wait wait(CancelToken token) const { return {*this, std::move(token)}; }

private:
    std::optional<std::uint64_t> setAtPass_;     // the passes begun when it was set
    mutable std::vector<std::uint64_t> waiters_;  // ids of the tasks parked on it
};

// Yields once per frame until `condition` holds; returns at once, without yielding, when it
// already holds. The condition is tested before each step of the awaiting task.
Task<void> waitUntil(std::function<bool()> condition);

}  // namespace engine
