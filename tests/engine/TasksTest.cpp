/*
 * Checks the coroutine scheduler by running small tasks that write words into a shared trace and
 * comparing that text with the passes in which the work should happen. Spawned tasks queue in
 * start order, a stepFrame runs one pass over them, and an awaited child runs inside its parent's
 * turn. The parameterised cases cover frame timing; the fixtures after them cover failures,
 * dropping and cancellation. The trace, the flag and the hand-over signal outlive a test, so tests
 * that rely on them reset them before spawning.
 */
#include "engine/Tasks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "FrameSteps.h"
#include "engine/AssetError.h"
#include "engine/Cancellation.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/Viewport.h"

namespace {

using engine::nextFrame;
using engine::spawn;
using engine::Task;
using enginetest::stepFrame;

// What the tasks of one case did, with " |" marking the start of each task pass.
std::string trace;
// The space goes in front of the event, so the expected texts begin with one.
void note(const std::string& event) { trace += " " + event; }

// The name is taken by value because the body first runs in a later pass, when a caller's
// temporary would be gone.
Task<> steps(std::string name, int count) {
    for (int i = 1; i <= count; ++i) {
        note(name + std::to_string(i));
        // There is no wait after the last step, so the task ends in the pass of its final note and
        // takes exactly count passes.
        if (i < count) co_await nextFrame();
    }
}

// Finishes without suspending, so the parent goes on within the same pass.
Task<int> immediateChild() {
    note("child");
    co_return 7;
}

Task<> parentOfImmediateChild() {
    note("p1");
    const int result = co_await immediateChild();
    note("p2=" + std::to_string(result));
}

Task<> parentOfYieldingChild() {
    note("p1");
    co_await steps("c", 2);
    note("p2");
}

Task<> waitForFlag(std::string name, const bool* flag) {
    note(name + "-waits");
    // The lambda copies the pointer, not the value, so a later poll sees a change of the flag.
    co_await engine::waitUntil([flag] { return *flag; });
    note(name + "-done");
}

bool flag = false;

// The first pass does nothing but wait, so the flag rises in pass two.
Task<> raiseFlagOnSecondStep() {
    co_await nextFrame();
    note("raise");
    flag = true;
}

engine::Signal handOver;

Task<> waitForHandOver(std::string name) {
    note(name + "-waits");
    co_await handOver.wait();
    note(name + "-done");
}

// Steps count from 1: with 1 the loop is skipped and the signal is set in the task's first pass.
Task<> handOverOnStep(int step) {
    for (int i = 1; i < step; ++i) co_await nextFrame();
    note("set");
    handOver.set();
}

Task<> spawnerOf(std::string child) {
    note("spawner1");
    spawn(steps(child, 2), child);
    // Written before any note of the child, which shows that spawn does not run it inside the
    // call.
    note("spawner-returns");
    co_await nextFrame();
    note("spawner2");
}

Task<bool> battleWonAfterOneFrame() {
    co_await nextFrame();
    co_return true;
}

Task<> encounterAwaitingBattle() {
    const bool won = co_await battleWonAfterOneFrame();
    note(won ? "won" : "lost");
}

// The expected text is the whole trace. A bar with nothing after it is a pass in which no task
// wrote.
struct TaskCase {
    const char* name;
    std::function<void()> start;  // spawns the case's tasks, outside any pass
    int passes;
    const char* expected;
};

class TaskSemantics : public enginetest::RuntimeTest,
                      public ::testing::WithParamInterface<TaskCase> {};

TEST_P(TaskSemantics, RunsStepsInTheExpectedFrames) {
    trace.clear();
    flag = false;
    handOver.reset();
    // Runs before the note, so a task that started inside spawn would show up ahead of "spawned".
    GetParam().start();
    note("spawned");
    for (int i = 0; i < GetParam().passes; ++i) {
        trace += " |";
        stepFrame();
    }
    EXPECT_EQ(trace, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, TaskSemantics,
    ::testing::Values(
        TaskCase{"FirstStepOnTheNextPassNotInsideTheCaller", [] { spawn(steps("a", 2), "a"); },
                 3, " spawned | a1 | a2 |"},
        TaskCase{"ChildThatFinishesAtOnceCostsNoFrame",
                 [] { spawn(parentOfImmediateChild(), "parent"); }, 2,
                 " spawned | p1 child p2=7 |"},
        TaskCase{"ChildsEndResumesParentInTheSameFrame",
                 [] { spawn(parentOfYieldingChild(), "parent"); }, 3,
                 " spawned | p1 c1 | c2 p2 |"},
        TaskCase{"WaitUntilDoesNotYieldWhenTheConditionHolds",
                 [] {
                     // The condition holds before the first poll, so both notes fall in one pass.
                     flag = true;
                     spawn(waitForFlag("w", &flag), "w");
                 },
                 1, " spawned | w-waits w-done"},
        TaskCase{"WaitUntilPollsOncePerFrame",
                 [] {
                     // In pass two the waiter polls before the raiser runs, so it sees the flag in
                     // pass three.
                     spawn(waitForFlag("w", &flag), "w");
                     spawn(raiseFlagOnSecondStep(), "raise");
                 },
                 4, " spawned | w-waits | raise | w-done |"},
        TaskCase{"ASignalSetEarlierInThePassResumesItsWaiterAtTheNextPass",
                 [] {
                     // The waiter meets a signal set in its own pass and still waits for the next
                     // one. Together with the following case this makes the resume fall one pass
                     // after the set, whichever task runs first.
                     spawn(handOverOnStep(1), "set");
                     spawn(waitForHandOver("w"), "w");
                 },
                 3, " spawned | set w-waits | w-done |"},
        TaskCase{"ASignalSetLaterInThePassResumesItsWaiterAtTheNextPass",
                 [] {
                     spawn(waitForHandOver("w"), "w");
                     spawn(handOverOnStep(2), "set");
                 },
                 4, " spawned | w-waits | set | w-done |"},
        TaskCase{"AWaitOnASignalSetBeforeThePassGoesOnAtOnce",
                 [] {
                     // Set outside any pass, so the wait does not suspend, unlike after a set
                     // earlier in the same pass.
                     handOver.set();
                     spawn(waitForHandOver("w"), "w");
                 },
                 1, " spawned | w-waits w-done"},
        TaskCase{"ResumedOncePerFrameInStartOrder",
                 [] {
                     // The unequal lengths check that a and c ending in pass two do not disturb b.
                     spawn(steps("a", 2), "a");
                     spawn(steps("b", 3), "b");
                     spawn(steps("c", 2), "c");
                 },
                 3, " spawned | a1 b1 c1 | a2 b2 c2 | b3"},
        TaskCase{"SpawnDuringAPassStartsAtTheNextPassAfterEarlierTasks",
                 [] {
                     // x is spawned before b takes its first step, yet it runs after b in pass
                     // two, because it joins the end of the queue.
                     spawn(spawnerOf("x"), "spawner");
                     spawn(steps("b", 3), "b");
                 },
                 3, " spawned | spawner1 spawner-returns b1 | spawner2 b2 x1 | b3 x2"},
        TaskCase{"BoolResultReachesTheAwaitingTask",
                 [] { spawn(encounterAwaitingBattle(), "encounter"); }, 2, " spawned | | won"}),
    [](const auto& info) { return std::string(info.param.name); });

Task<> failsOnSecondStep() {
    co_await nextFrame();
    throw std::runtime_error("no such dialog");
}

Task<> throwingChild() {
    throw std::runtime_error("child failed");
    // Unreachable, but the keyword makes this function a coroutine, so the exception leaves
    // through the task and not through a plain call.
    co_return;
}

Task<> catchesChildFailure(std::string* caught) {
    try {
        // The child's exception comes out of the await, so the await itself has to stand inside
        // the try block.
        co_await throwingChild();
    } catch (const std::runtime_error& error) {
        *caught = error.what();
    }
}

class TaskFailures : public enginetest::RuntimeTest {};

TEST_F(TaskFailures, EscapingExceptionIsLoggedWithTheNameAndEndsOnlyThatTask) {
    engine::LogCapture log;
    trace.clear();
    // Has steps before, during and after the pass in which the first task fails.
    spawn(failsOnSecondStep(), "hailArtemis");
    spawn(steps("other", 3), "other");
    enginetest::stepFrames(3);
    EXPECT_TRUE(log.contains("task hailArtemis failed: no such dialog")) << log.lines().size();
    EXPECT_EQ(trace, " other1 other2 other3");
    EXPECT_EQ(engine::taskCount(), 0u);
}

Task<> loadsAMissingAsset() {
    // Puts the error into pass two, where the task spawned after this one still has a step to run.
    co_await nextFrame();
    throw engine::AssetError("assets/crewPack.png", "the file cannot be read");
}

TEST_F(TaskFailures, AnAssetThatCannotBeLoadedEndsThePassWithItsErrorAfterTheOtherTasksRan) {
    trace.clear();
    spawn(loadsAMissingAsset(), "startGame");
    spawn(steps("other", 3), "other");
    stepFrame();
    try {
        stepFrame();
        ADD_FAILURE() << "no error";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.file(), "assets/crewPack.png");
    }
    EXPECT_EQ(trace, " other1 other2");  // the pass ran to its end
    // The failed task is gone; the other one still has its third step to come and is dropped
    // below.
    EXPECT_EQ(engine::taskCount(), 1u);
    engine::dropAllTasks();
}

TEST_F(TaskFailures, ChildExceptionReachesTheParent) {
    std::string caught;
    spawn(catchesChildFailure(&caught), "parent");
    stepFrame();
    EXPECT_EQ(caught, "child failed");
    EXPECT_EQ(engine::taskCount(), 0u);
}

Task<int> fortyTwo() { co_return 42; }

// Awaits a task after it was moved away: the awaiting task gets a clear error, not a crash.
Task<> awaitsAMovedFromTask(std::string* caught) {
    Task<int> first = fortyTwo();
    // The move leaves first empty while second owns the coroutine, which still yields 42 after the
    // failed await.
    Task<int> second = std::move(first);
    try {
        co_await std::move(first);
    } catch (const std::logic_error& error) {
        *caught = error.what();
    }
    *caught += " / " + std::to_string(co_await std::move(second));
}

TEST_F(TaskFailures, AwaitingAnEmptyTaskIsAnErrorInTheAwaitingTask) {
    std::string caught;
    spawn(awaitsAMovedFromTask(&caught), "parent");
    stepFrame();
    EXPECT_EQ(caught, "co_await of an empty task / 42");
    EXPECT_EQ(engine::taskCount(), 0u);
}

// Counts the frames of tasks that are still alive.
struct AliveMark {
    // The mark is a local of the coroutine, so the count also falls when a suspended frame is
    // destroyed.
    int* count;
    explicit AliveMark(int* c) : count(c) { ++*count; }
    ~AliveMark() { --*count; }
};

Task<> nestedWaiter(int* alive) {
    AliveMark mark(alive);
    // The loop has no exit of its own; the task ends when its frame is destroyed from outside.
    for (;;) co_await nextFrame();
}

Task<> outerWaiter(int* alive) {
    AliveMark mark(alive);
    co_await nestedWaiter(alive);
}

TEST_F(TaskFailures, DropAllTasksDestroysWaitingAndUnstartedTasksWithTheirChildren) {
    int alive = 0;
    spawn(outerWaiter(&alive), "running");
    stepFrame();
    EXPECT_EQ(alive, 2);
    // This task has not reached its mark yet, so alive stays 2, and dropping it must not take the
    // count below zero.
    spawn(outerWaiter(&alive), "not started");
    engine::dropAllTasks();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(engine::taskCount(), 0u);
    stepFrame();  // nothing left to resume
}

// Ends work a screen started: the tokens taken since its begin are cancelled together.
TEST(Cancellation, TokensLiveFromBeginToCancelAndNoLonger) {
    EXPECT_TRUE(engine::CancelToken().cancelled()) << "a token of no work";
    engine::CancelSource source;
    EXPECT_TRUE(source.token().cancelled()) << "taken before any begin";

    source.begin();
    const engine::CancelToken first = source.token();
    // A copy follows the same work as its original, so both report the cancel.
    const engine::CancelToken copy = first;
    EXPECT_FALSE(first.cancelled());
    source.begin();  // a new display
    const engine::CancelToken second = source.token();
    EXPECT_TRUE(first.cancelled()) << "begin ends the earlier work";
    EXPECT_TRUE(copy.cancelled());
    EXPECT_FALSE(second.cancelled());

    source.cancel();
    EXPECT_TRUE(second.cancelled());
    source.cancel();  // twice is harmless
    EXPECT_TRUE(source.token().cancelled());
}

TEST(Cancellation, ASourceGoneCancelsItsTokens) {
    // Declared outside the block so that it outlives its source.
    engine::CancelToken token;
    {
        engine::CancelSource source;
        source.begin();
        token = source.token();
        EXPECT_FALSE(token.cancelled());
    }
    EXPECT_TRUE(token.cancelled());
}

// There are two places to be cancelled, the frame wait and the signal wait. A cancelled token ends
// the coroutine at the wait: destructors run, but none of the lines that follow.
Task<> waitsWith(std::string name, engine::CancelToken token, int* alive) {
    AliveMark mark(alive);
    note(name + "-waits");
    co_await nextFrame(token);
    note(name + "-frame");
    co_await handOver.wait(token);
    note(name + "-done");
}

Task<> parentOfCancellable(engine::CancelToken token, int* alive) {
    AliveMark mark(alive);
    co_await waitsWith("c", std::move(token), alive);
    note("parent-after");  // never reached once the child's token is cancelled
}

class TaskCancellation : public enginetest::RuntimeTest {
protected:
    // Tokens taken without a begin are already cancelled, so the source is begun here for the
    // tests that need a live one.
    void SetUp() override {
        RuntimeTest::SetUp();
        trace.clear();
        handOver.reset();
        source.begin();
    }
    engine::CancelSource source;
    int alive = 0;
};

TEST_F(TaskCancellation, ATokenCancelledBeforeTheAwaitEndsTheTaskThere) {
    source.cancel();
    // The body still runs up to its first await, hence the note and the mark.
    spawn(waitsWith("w", source.token(), &alive), "w");
    stepFrame();
    EXPECT_EQ(trace, " w-waits");
    EXPECT_EQ(alive, 1) << "it waits to be ended at the next pass";
    stepFrame();
    EXPECT_EQ(trace, " w-waits") << "not a line more";
    EXPECT_EQ(alive, 0) << "its frame is gone";
    EXPECT_EQ(engine::taskCount(), 0u);
}

TEST_F(TaskCancellation, ACancelWhileParkedOnASignalEndsTheTaskAndItsParents) {
    spawn(parentOfCancellable(source.token(), &alive), "parent");
    // The first pass reaches the frame wait, the second leaves the child parked on the signal.
    enginetest::stepFrames(2);
    EXPECT_EQ(trace, " c-waits c-frame");
    EXPECT_EQ(alive, 2);
    source.cancel();
    handOver.set();  // the cancel wins over a set in the same frame
    stepFrame();
    EXPECT_EQ(trace, " c-waits c-frame");
    EXPECT_EQ(alive, 0) << "the parent's frame ends with the child's";
    EXPECT_EQ(engine::taskCount(), 0u);
}

TEST_F(TaskCancellation, ALiveTokenWaitsAsWithoutOne) {
    spawn(waitsWith("w", source.token(), &alive), "w");
    enginetest::stepFrames(5);
    EXPECT_EQ(trace, " w-waits w-frame") << "parked: the signal is not set";
    handOver.set();
    stepFrame();
    EXPECT_EQ(trace, " w-waits w-frame w-done");
    EXPECT_EQ(engine::taskCount(), 0u);
}

TEST_F(TaskCancellation, ASetAfterTheWaiterIsGoneWakesNothing) {
    spawn(waitForHandOver("w"), "w");
    stepFrame();
    // w is destroyed while parked on the signal, so the later set must not resume it and reaches v
    // alone.
    engine::dropAllTasks();
    spawn(waitForHandOver("v"), "v");
    stepFrame();
    handOver.set();
    stepFrame();
    EXPECT_EQ(trace, " w-waits v-waits v-done");
}

// Both signals belong to the caller and must stay alive until the task has ended.
Task<> waitsTwiceOn(engine::Signal* first, engine::Signal* second) {
    co_await first->wait();
    note("first");
    co_await second->wait();
    note("second");
}

TEST_F(TaskCancellation, AWaiterWokenOnceWaitsAfreshOnTheNextSignal) {
    engine::Signal first, second;
    spawn(waitsTwiceOn(&first, &second), "w");
    stepFrame();
    first.set();
    second.reset();
    enginetest::stepFrames(3);
    EXPECT_EQ(trace, " first");
    first.set();  // a second set of a set signal changes nothing
    // Reset and set again make a real second firing, which would wake the task if its finished
    // wait were still registered with the first signal.
    first.reset();
    first.set();
    enginetest::stepFrames(2);
    EXPECT_EQ(trace, " first") << "only its own signal wakes it";
    second.set();
    stepFrame();
    EXPECT_EQ(trace, " first second");
}

// A fade over a layer, as a screen transition runs it: the task owns its rectangle and only
// observes the layer.
Task<> fadeOver(std::weak_ptr<engine::Layer> layer, std::shared_ptr<engine::Prop> rectangle,
                int* steps) {
    double alpha = 0;
    while (alpha < 1) {
        co_await nextFrame();
        // Alpha goes 0.25, 0.5, 0.75, 1, so a full fade takes four steps; min keeps it from
        // passing 1.
        alpha = std::min(1.0, alpha + 0.25);
        rectangle->setColor(0, 0, 0, alpha);
        ++*steps;
    }
    // The layer may be gone by now; lock then yields null and there is nothing to remove from.
    if (auto stillThere = layer.lock()) stillThere->remove(rectangle);
}

TEST_F(TaskFailures, TaskOutlivingTheLayerItFadesEndsHarmlessly) {
    auto viewport =
        std::make_shared<engine::Viewport>(engine::PixelRect{0, 0, 1024, 768}, 1024, 768);
    auto layer = std::make_shared<engine::Layer>(viewport);
    auto rectangle = std::make_shared<engine::Prop>();
    layer->insert(rectangle);
    std::weak_ptr<engine::Prop> watch = rectangle;
    int steps = 0;
    // The pointer is moved in, so from here on the layer and the task are the sole owners of the
    // rectangle.
    spawn(fadeOver(layer, std::move(rectangle), &steps), "fadeScreen");
    // The first pass stops at the await and the second makes step one, which leaves three steps to
    // run without the layer.
    enginetest::stepFrames(2);

    // The screen is destroyed mid-fade: its layer is cleared and dropped.
    layer->clear();
    layer.reset();
    EXPECT_FALSE(watch.expired());  // the task still holds its rectangle
    enginetest::stepFrames(5);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(engine::taskCount(), 0u);
    EXPECT_TRUE(watch.expired());  // freed with the task
}

}  // namespace
