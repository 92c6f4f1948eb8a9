/*
 * Turns platform and injected events into calls on the installed pointer and button callbacks,
 * keeping the pointer, button and touch state that the game can also read. Each event first passes
 * a mode check and, for a press, the filter; then the state changes, and only after that do the
 * callbacks hear of it. Injected events wait in a queue and then go through the same handlers as
 * the platform's.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

namespace {

// Calls through a copy of the shared pointer, so that the callback may replace or clear itself
// while it runs.
template <typename Callback, typename... Args>
void call(const std::shared_ptr<Callback>& installed, Args&&... args) {
    const std::shared_ptr<Callback> running = installed;
    if (running && *running) (*running)(std::forward<Args>(args)...);
}

template <typename Callback>
std::shared_ptr<Callback> hold(Callback callback) {
    // An empty function is stored as null, so a null pointer means that nothing is installed.
    if (!callback) return nullptr;
    return std::make_shared<Callback>(std::move(callback));
}

}  // namespace

void Input::setPointerCallback(PointerCallback callback) {
    pointerCallback_ = hold(std::move(callback));
    // With no callback there is nobody to tell, so the position counts as heard; a new callback
    // leaves it unheard for beginFrame.
    callbackHeardPosition_ = pointerCallback_ == nullptr;
}

void Input::setButtonCallback(ButtonCallback callback) { buttonCallback_ = hold(std::move(callback)); }

void Input::setPressFilter(PressFilter filter) { pressFilter_ = hold(std::move(filter)); }

void Input::clearCallbacks() {
    pointerCallback_.reset();
    buttonCallback_.reset();
    pressFilter_.reset();
}

bool Input::letsPress(double x, double y) {
    const std::shared_ptr<PressFilter> filter = pressFilter_;
    return !filter || !*filter || (*filter)(x, y);
}

void Input::injectPointerMove(double x, double y) {
    injected_.push_back({Injected::Kind::Move, x, y, false, {}});
}

void Input::injectButton(bool down) {
    injected_.push_back({Injected::Kind::Button, 0, 0, down, {}});
}

void Input::injectTouch(TouchPhase phase, std::int64_t id, double x, double y) {
    injected_.push_back({Injected::Kind::Touch, x, y, false, TouchEvent{phase, id, x, y}});
}

void Input::beginFrame() {
    // Erasing lifted touches also disposes of justUp, which is set only on touches no longer held;
    // the rest need only justDown cleared.
    std::erase_if(touches_, [](const Touch& t) { return !t.held; });
    for (Touch& t : touches_) t.justDown = false;
    if (mode_ == InputMode::Pointer && positionKnown_ && !callbackHeardPosition_) {
        tellPosition(pointerX_, pointerY_);
    }
}

void Input::tellPosition(double x, double y) {
    // Set before the call: a callback that installs its successor clears the flag again, and the
    // successor still hears the position next frame.
    callbackHeardPosition_ = true;
    call(pointerCallback_, x, y);
}

void Input::tellButton(bool down) { call(buttonCallback_, down); }

void Input::pointerMoved(double x, double y) {
    if (mode_ != InputMode::Pointer) return;
    pointerX_ = x;
    pointerY_ = y;
    positionKnown_ = true;
    tellPosition(x, y);
}

void Input::buttonChanged(bool down, double x, double y) {
    if (mode_ != InputMode::Pointer || down == buttonDown_) return;
    pointerX_ = x;
    pointerY_ = y;
    positionKnown_ = true;
    if (down && !letsPress(x, y)) return;  // dropped: the button stays up, so its release too
    // Held while its position is told, on the way down and on the way up.
    if (down) buttonDown_ = true;
    tellPosition(x, y);
    buttonDown_ = down;
    tellButton(down);
}

void Input::touched(const TouchEvent& event) {
    if (mode_ != InputMode::Touch) return;
    // Only held touches match, so an id that goes down, up and down again within one frame gets a
    // second entry beside the lifted one.
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.id == event.id && t.held; });
    if (event.phase == TouchPhase::Down) {
        if (it != touches_.end()) return;  // already down
        if (!letsPress(event.x, event.y)) return;  // dropped: its moves and its lifting too
        touches_.push_back({event.id, event.x, event.y, true, true, false});
    } else {
        if (it == touches_.end()) return;  // a touch we never saw go down
        it->x = event.x;
        it->y = event.y;
        if (event.phase != TouchPhase::Move) {
            it->held = false;
            it->justUp = true;
        }
    }
    // Reads the event and not the iterator, which push_back may have invalidated.
    tellPosition(event.x, event.y);
    if (event.phase == TouchPhase::Down) {
        tellButton(true);
    } else if (event.phase == TouchPhase::Up) {
        tellButton(false);
    }
}

void Input::deliverInjected() {
    // Callbacks may inject more; those wait for the next frame.
    const std::vector<Injected> events = std::move(injected_);
    injected_.clear();
    for (const Injected& e : events) {
        switch (e.kind) {
            case Injected::Kind::Move: pointerMoved(e.x, e.y); break;
            // The position is read at delivery: a queued move to (30, 40) followed by a press
            // gives a press at (30, 40).
            case Injected::Kind::Button: buttonChanged(e.down, pointerX_, pointerY_); break;
            case Injected::Kind::Touch: touched(e.touch); break;
        }
    }
}

void Input::reset() { *this = Input{}; }

Input& input() {
    static Input instance;
    return instance;
}

}  // namespace engine
