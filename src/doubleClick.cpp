#include "doubleClick.h"

#include <cmath>

#include "engine/FrameClock.h"

namespace doubleClick {

namespace {

struct State {
    bool pressed = false;      // a press has acted since the last reset
    double pressTime = 0;      // the frame clock at that press
    double pressX = 0, pressY = 0;
    bool changedSince = false;  // the screen or its lists changed since that press
    bool movedAway = false;     // the pointer or finger went farther than the radius since
};

State& state() {
    static State s;
    return s;
}

bool near(const State& s, double x, double y) {
    return std::hypot(x - s.pressX, y - s.pressY) <= DOUBLE_CLICK_RADIUS;
}

bool holdsBack(const State& s, double x, double y) {
    return s.pressed && s.changedSince && !s.movedAway && near(s, x, y) &&
           engine::frameClock().now() - s.pressTime < DOUBLE_CLICK_INTERVAL;
}

}  // namespace

void changed() { state().changedSince = true; }

void pointerAt(double x, double y) {
    State& s = state();
    if (s.pressed && !near(s, x, y)) s.movedAway = true;
}

bool passesPress(double x, double y, bool everyPressCounts) {
    State& s = state();
    if (!everyPressCounts && holdsBack(s, x, y)) return false;
    s = State{.pressed = true, .pressTime = engine::frameClock().now(), .pressX = x, .pressY = y};
    return true;
}

bool wouldHoldBack(double x, double y) {
    const State& s = state();
    return holdsBack(s, x, y);
}

void reset() { state() = State{}; }

}  // namespace doubleClick
