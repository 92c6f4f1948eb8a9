#pragma once
// Pointer or touch input, chosen at start. In pointer mode the game gets pointer moves, left
// button presses and releases and the button's held state; in touch mode it gets touch down,
// move, up and cancel events with positions and the list of active touches. Positions are window
// pixels, y down. Callbacks may be replaced or cleared from inside a running callback: the running
// call completes and the next event goes to the new one.
//
// Tests feed the same events through the inject functions; they are delivered in the input step
// of the next frame, just after the platform's own events.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class InputMode { Pointer, Touch };
enum class TouchPhase { Down, Move, Up, Cancel };

struct TouchEvent {
    TouchPhase phase;
    std::int64_t id;
    double x;
    double y;
};

// One active touch. A touch that went up or was cancelled stays in the list, not held, until the
// next frame's input step; justDown and justUp hold for the frame in which the touch changed.
struct Touch {
    std::int64_t id;
    double x;
    double y;
    bool held;
    bool justDown;
    bool justUp;
};

class Input {
public:
    using PointerCallback = std::function<void(double x, double y)>;
    using ButtonCallback = std::function<void(bool down)>;
    using TouchCallback = std::function<void(const TouchEvent& event)>;

    void setMode(InputMode mode) { mode_ = mode; }
    InputMode mode() const { return mode_; }
    bool hasPointer() const { return mode_ == InputMode::Pointer; }

    void setPointerCallback(PointerCallback callback);
    void setButtonCallback(ButtonCallback callback);
    void setTouchCallback(TouchCallback callback);
    void clearCallbacks();

    bool isButtonDown() const { return buttonDown_; }
    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }
    // In the platform's order: the order in which the touches went down.
    const std::vector<Touch>& activeTouches() const { return touches_; }

    // Tests: queued until the next frame's input step.
    void injectPointerMove(double x, double y);
    void injectButton(bool down);
    void injectTouch(TouchPhase phase, std::int64_t id, double x, double y);

    // The frame loop's input step, in this order: beginFrame, the platform's events, then
    // deliverInjected. Events of the other mode are ignored.
    void beginFrame();
    void pointerMoved(double x, double y);
    void buttonChanged(bool down);
    void touched(const TouchEvent& event);
    void deliverInjected();

    // Back to pointer mode with no callbacks, touches or queued events (tests).
    void reset();

private:
    struct Injected {
        enum class Kind { Move, Button, Touch } kind;
        double x, y;
        bool down;
        TouchEvent touch;
    };

    InputMode mode_ = InputMode::Pointer;
    std::shared_ptr<PointerCallback> pointerCallback_;
    std::shared_ptr<ButtonCallback> buttonCallback_;
    std::shared_ptr<TouchCallback> touchCallback_;
    bool buttonDown_ = false;
    double pointerX_ = 0;
    double pointerY_ = 0;
    std::vector<Touch> touches_;
    std::vector<Injected> injected_;
};

// The game's one input.
Input& input();

}  // namespace engine
