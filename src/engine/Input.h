#pragma once
// Pointer or touch input, chosen at start. Both modes reach the game through the same two
// callbacks: the pointer callback hears a position, the button callback a press (true) or a
// release (false). Positions are window pixels, y down.
//
// A press or release acts where it happens: the pointer callback always hears its position just
// before the button callback hears it, whether or not the pointer moved since the last event, so
// a listener that keeps the last position never acts on a stale one.
// - Pointer mode: pointer moves, and the left button with its held state. The position of a
//   press is told with the button already held, that of a release while it is still held, so a
//   press and a release count as part of a drag. A newly installed pointer callback hears where
//   the pointer is at the next frame's input step (once the platform has reported a position),
//   so a listener starts from the pointer's real position.
// - Touch mode: every touch event tells that finger's position; a touch-down then presses and a
//   touch-up releases, while moves and cancels end there. The list of active touches tells the
//   fingers apart.
// Callbacks may be replaced or cleared from inside a running callback: the running call
// completes and the next event goes to the new one.
//
// A press filter, when installed, hears each press's position first (a mouse press, a
// touch-down) and may drop it whole: then neither its position nor the button reaches the
// callbacks, the mouse button counts as up until it is pressed again, and the dropped finger's
// moves and lifting are ignored.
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
    // True to let the press at window pixel (x, y) through.
    using PressFilter = std::function<bool(double x, double y)>;

    void setMode(InputMode mode) { mode_ = mode; }
    InputMode mode() const { return mode_; }
    bool hasPointer() const { return mode_ == InputMode::Pointer; }

    void setPointerCallback(PointerCallback callback);
    void setButtonCallback(ButtonCallback callback);
    void setPressFilter(PressFilter filter);
    // Clears both callbacks and the press filter.
    void clearCallbacks();

    bool isButtonDown() const { return buttonDown_; }
    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }
    // In the platform's order: the order in which the touches went down.
    const std::vector<Touch>& activeTouches() const { return touches_; }

    // Tests: queued until the next frame's input step. A button change comes where the pointer
    // is when it is delivered, as a mouse button pressed without a move.
    void injectPointerMove(double x, double y);
    void injectButton(bool down);
    void injectTouch(TouchPhase phase, std::int64_t id, double x, double y);

    // The frame loop's input step, in this order: beginFrame, the platform's events, then
    // deliverInjected. Events of the other mode are ignored.
    void beginFrame();
    void pointerMoved(double x, double y);
    void buttonChanged(bool down, double x, double y);
    void touched(const TouchEvent& event);
    void deliverInjected();

    // Back to pointer mode with no callbacks, touches or queued events (tests).
    void reset();

private:
    void tellPosition(double x, double y);
    void tellButton(bool down);
    bool letsPress(double x, double y);

    struct Injected {
        enum class Kind { Move, Button, Touch } kind;
        double x, y;
        bool down;
        TouchEvent touch;
    };

    InputMode mode_ = InputMode::Pointer;
    std::shared_ptr<PointerCallback> pointerCallback_;
    std::shared_ptr<ButtonCallback> buttonCallback_;
    std::shared_ptr<PressFilter> pressFilter_;
    bool buttonDown_ = false;
    double pointerX_ = 0;
    double pointerY_ = 0;
    bool positionKnown_ = false;      // the platform has reported where the pointer is
    bool callbackHeardPosition_ = true;  // the installed pointer callback heard the position
    std::vector<Touch> touches_;
    std::vector<Injected> injected_;
};

// The game's one input.
Input& input();

}  // namespace engine
