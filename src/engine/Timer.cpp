/*
 * Time is worked out when asked for: a held amount plus the frame clock's advance since the last
 * start or speed change, times the speed.
 */
#include "engine/Timer.h"

#include <cmath>

#include "engine/FrameClock.h"

namespace engine {
namespace {
double roundedToNanoseconds(double seconds) { return std::round(seconds * 1e9) / 1e9; }
}  // namespace

Timer::Timer(TimerMode mode, double span) : mode_(mode), span_(span) {}

void Timer::start() {
    heldTime_ = 0;
    startedAt_ = frameClock().now();
    running_ = true;
}

void Timer::stop() {
    heldTime_ = unwrappedTime();
    running_ = false;
}

void Timer::setSpeed(double speed) {
    // Time so far is held at the old speed first: 3 s at speed 1, then 2 s at speed 2, reads 3 + 2
    // * 2 = 7.
    heldTime_ = unwrappedTime();
    startedAt_ = frameClock().now();
    speed_ = speed;
}

double Timer::unwrappedTime() const {
    if (!running_) return heldTime_;
    return heldTime_ + (frameClock().now() - startedAt_) * speed_;
}

double secondsSince(double clockTime) { return roundedToNanoseconds(frameClock().now() - clockTime); }

double Timer::time() const {
    // Rounded before wrapping, so a hair under a span of 5 gives 0, not almost 5.
    const double t = roundedToNanoseconds(unwrappedTime());
    if (mode_ == TimerMode::looping && span_ > 0) return roundedToNanoseconds(std::fmod(t, span_));
    return t;
}

Task<void> waitSeconds(double seconds) {
    Timer timer;
    timer.start();
    while (timer.time() < seconds) co_await nextFrame();
}

}  // namespace engine
