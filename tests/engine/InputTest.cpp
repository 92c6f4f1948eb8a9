// Pointer and touch input through the frame loop's input step.
#include "engine/App.h"
#include "engine/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The first move runs the old callback, which installs the new one and then records "xxx5". The
// second move gives "new", and so does the button press, because a press reports its position
// before the button callback would run.
TEST(InputTest, CallbackMayReplaceAndClearCallbacksWhileItRuns) {
    Input in;
    std::vector<std::string> calls;
    // The old callback's captures must stay alive until it returns, even though it replaces
    // itself first thing.
    const std::string label(100, 'x');
    // The string is captured by copy, so it lives inside the callback object. If replacing the
    // callback destroyed that object at once, the later read of the label would touch freed
    // memory.
    in.setPointerCallback([&, label](double x, double) {
        in.setPointerCallback([&](double, double) { calls.push_back("new"); });
        in.setButtonCallback(nullptr);
        calls.push_back(label.substr(0, 3) + std::to_string(int(x)));
    });
    in.setButtonCallback([&](bool) { calls.push_back("button"); });

    in.pointerMoved(5, 5);
    in.pointerMoved(6, 6);
    in.buttonChanged(true, 6, 6);  // its position reaches the new callback; no button callback
    EXPECT_EQ(calls, (std::vector<std::string>{"xxx5", "new", "new"}));
    // The button state is kept by the input itself and changes even when no button callback is
    // installed.
    EXPECT_TRUE(in.isButtonDown());
}

TEST(InputTest, PointerModeIgnoresTouchesAndTouchModeIgnoresThePointer) {
    Input in;
    int pointerCalls = 0, buttonCalls = 0;
    in.setPointerCallback([&](double, double) { ++pointerCalls; });
    in.setButtonCallback([&](bool) { ++buttonCalls; });
    // A new Input starts in pointer mode, so this touch counts for nothing and the move after it
    // makes the first pointer call. After the switch, the same touch makes the second pointer call
    // and the one button call, and the two mouse events are dropped.
    in.touched({TouchPhase::Down, 1, 10, 10});
    in.pointerMoved(1, 1);
    in.setMode(InputMode::Touch);
    in.touched({TouchPhase::Down, 1, 10, 10});
    in.pointerMoved(1, 1);
    in.buttonChanged(true, 1, 1);
    EXPECT_EQ(pointerCalls, 2);
    EXPECT_EQ(buttonCalls, 1);
}

// What the two callbacks hear, in order: "at x,y (held)" and "down" / "up".
struct Heard {
    // Both callbacks hold the address of this object, and the first also refers to the input. A
    // copy or a moved object would not receive the calls, and the object must live for as long as
    // input can still arrive.
    explicit Heard(Input& in) {
        in.setPointerCallback([this, &in](double x, double y) {
            calls.push_back("at " + std::to_string(int(x)) + "," + std::to_string(int(y)) +
                            (in.isButtonDown() ? " held" : ""));
        });
        in.setButtonCallback([this](bool down) { calls.push_back(down ? "down" : "up"); });
    }
    std::vector<std::string> calls;
};

TEST(InputTest, EveryPressAndReleaseIsToldItsPositionFirst) {
    Input in;
    Heard heard(in);
    in.pointerMoved(10, 20);
    // The button counts as held before the position is told, so a press reads "held" and then
    // "down". A release tells its position while still held, and only then comes "up".
    in.buttonChanged(true, 10, 20);   // no move before it
    in.buttonChanged(true, 10, 20);   // no change: nothing
    in.buttonChanged(false, 30, 40);  // the platform's release lies elsewhere
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"at 10,20", "at 10,20 held", "down",
                                                     "at 30,40 held", "up"}));
    EXPECT_FALSE(in.isButtonDown());
    EXPECT_DOUBLE_EQ(in.pointerX(), 30);

    // An injected button comes where the pointer is, as a mouse pressed without a move.
    heard.calls.clear();
    // Injected events wait in a queue until deliverInjected. They carry no position of their own,
    // so both take 30,40, left by the last release.
    in.injectButton(true);
    in.injectButton(false);
    in.deliverInjected();
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"at 30,40 held", "down", "at 30,40 held", "up"}));
}

TEST(InputTest, APressTheFilterDropsIsDroppedWholeWithItsReleaseOrItsFinger) {
    for (const InputMode mode : {InputMode::Pointer, InputMode::Touch}) {
        Input in;
        in.setMode(mode);
        Heard heard(in);
        // The filter returns true for a press that may pass, so 10 is dropped and 60 goes through.
        in.setPressFilter([](double x, double) { return x > 50; });
        // Press and release use the same finger id, so in touch mode the release belongs to the
        // finger that went down.
        const auto press = [&](double x, double y) {
            mode == InputMode::Pointer ? in.buttonChanged(true, x, y)
                                       : in.touched({TouchPhase::Down, 1, x, y});
        };
        const auto release = [&](double x, double y) {
            mode == InputMode::Pointer ? in.buttonChanged(false, x, y)
                                       : in.touched({TouchPhase::Up, 1, x, y});
        };
        press(10, 10);
        if (mode == InputMode::Touch) in.touched({TouchPhase::Move, 1, 12, 12});
        release(12, 12);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(heard.calls.empty()) << heard.calls.front();
        EXPECT_FALSE(in.isButtonDown());
        // In pointer mode the dropped press still leaves its position behind, and the next input
        // step tells it. The swallowed release at 12,12 does not replace it, hence 10,10 below.
        in.beginFrame();
        EXPECT_TRUE(in.activeTouches().empty());
        if (mode == InputMode::Pointer) {
            EXPECT_EQ(heard.calls, std::vector<std::string>{"at 10,10"})
                << "where the pointer rests, not held";
        }
        heard.calls.clear();

        press(60, 10);
        release(60, 10);
        // A touch does not set the button state, so the same press reads without "held" in touch
        // mode.
        const std::vector<std::string> held =
            mode == InputMode::Pointer
                ? std::vector<std::string>{"at 60,10 held", "down", "at 60,10 held", "up"}
                : std::vector<std::string>{"at 60,10", "down", "at 60,10", "up"};
        EXPECT_EQ(heard.calls, held);
        in.clearCallbacks();
        heard.calls.clear();
        Heard again(in);
        // This point was refused above. Now it yields a position and a "down" in both modes, which
        // makes two calls.
        press(10, 10);
        EXPECT_EQ(again.calls.size(), 2u) << "clearCallbacks clears the filter";
    }
}

TEST(InputTest, ANewPointerCallbackHearsWhereThePointerRestsAtTheNextInputStep) {
    Input in;
    {
        Heard before(in);
        in.beginFrame();
        EXPECT_TRUE(before.calls.empty()) << "no position reported yet";
        // The move must come while the first listener is alive. After the scope ends its callbacks
        // point to a dead object, so nothing may be delivered until the next listener replaces
        // them.
        in.pointerMoved(70, 80);
    }
    Heard fresh(in);
    EXPECT_TRUE(fresh.calls.empty()) << "not while it is being installed";
    in.beginFrame();
    // The second step checks that the resting position is told once per new callback and not in
    // each frame.
    in.beginFrame();
    EXPECT_EQ(fresh.calls, (std::vector<std::string>{"at 70,80"}));

    // Touch mode: no finger rests anywhere, so nothing is told.
    Input touch;
    touch.setMode(InputMode::Touch);
    touch.touched({TouchPhase::Down, 1, 5, 5});
    Heard finger(touch);
    touch.beginFrame();
    EXPECT_TRUE(finger.calls.empty());
}

TEST(InputTest, EveryTouchEventIsToldItsPositionAndOnlyDownAndUpPressAndRelease) {
    Input in;
    in.setMode(InputMode::Touch);
    Heard heard(in);
    in.touched({TouchPhase::Down, 1, 10, 20});
    in.touched({TouchPhase::Move, 1, 30, 40});
    in.touched({TouchPhase::Up, 1, 30, 40});
    in.touched({TouchPhase::Down, 2, 50, 60});
    // A cancelled touch reports its last position but no "up", so code waiting for a release does
    // not take it for a tap.
    in.touched({TouchPhase::Cancel, 2, 70, 80});
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"at 10,20", "down", "at 30,40", "at 30,40",
                                                     "up", "at 50,60", "down", "at 70,80"}));
}

TEST(InputTest, ActiveTouchesKeepOrderAndJustFlagsForOneFrame) {
    Input in;
    in.setMode(InputMode::Touch);
    // The list is copied inside the callback, because the state during the lift event is what the
    // checks below need.
    std::vector<Touch> seenAtUp;
    in.setButtonCallback([&](bool down) {
        if (!down) seenAtUp = in.activeTouches();
    });

    in.beginFrame();
    in.touched({TouchPhase::Down, 7, 100, 200});
    in.touched({TouchPhase::Down, 3, 300, 400});
    ASSERT_EQ(in.activeTouches().size(), 2u);
    EXPECT_EQ(in.activeTouches()[0].id, 7);
    EXPECT_TRUE(in.activeTouches()[1].justDown);

    // Starting a frame clears justDown but keeps both touches in the order they went down, so
    // index 0 is still id 7.
    in.beginFrame();
    in.touched({TouchPhase::Move, 7, 110, 210});
    EXPECT_FALSE(in.activeTouches()[0].justDown);
    EXPECT_TRUE(in.activeTouches()[0].held);
    EXPECT_DOUBLE_EQ(in.activeTouches()[0].x, 110);

    // The lifted touch is still listed during its own event, not held and just up.
    in.touched({TouchPhase::Up, 7, 120, 220});
    ASSERT_EQ(seenAtUp.size(), 2u);
    EXPECT_FALSE(seenAtUp[0].held);
    EXPECT_TRUE(seenAtUp[0].justUp);

    in.touched({TouchPhase::Cancel, 3, 300, 400});
    // Touch 7 was lifted and touch 3 cancelled within the same frame. Starting the next one
    // removes both.
    in.beginFrame();
    EXPECT_TRUE(in.activeTouches().empty());

    // Moves and lifts of touches never seen going down are dropped.
    int calls = 0;
    in.setPointerCallback([&](double, double) { ++calls; });
    in.touched({TouchPhase::Up, 99, 0, 0});
    EXPECT_EQ(calls, 0);
}

TEST(InputTest, InjectedEventsArriveInTheNextFrameAndSyntheticOnesAreFiltered) {
    App app(headlessConfig());
    std::vector<std::string> calls;
    input().setPointerCallback([&](double x, double y) {
        calls.push_back("move " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    });
    input().setButtonCallback([&](bool down) { calls.push_back(down ? "down" : "up"); });

    input().injectPointerMove(10, 20);
    input().injectButton(true);
    EXPECT_TRUE(calls.empty());

    // The same events from SDL: a real mouse move is taken, one made from a touch is not.
    SDL_Event real{};
    real.type = SDL_MOUSEMOTION;
    real.motion.which = 0;
    real.motion.x = 30;
    real.motion.y = 40;
    SDL_PushEvent(&real);
    // The copy differs from the real event only in its source id and x, so a 99 among the calls
    // would mean that the filter let it through.
    SDL_Event synthetic = real;
    synthetic.motion.which = SDL_TOUCH_MOUSEID;
    synthetic.motion.x = 99;
    SDL_PushEvent(&synthetic);

    app.step();
    // Events from SDL come first, although the injected ones were queued earlier. The second "move
    // 10,20" is the position that the injected press tells before its "down".
    EXPECT_EQ(calls, (std::vector<std::string>{"move 30,40", "move 10,20", "move 10,20", "down"}));
    EXPECT_TRUE(input().isButtonDown());
}

}  // namespace
