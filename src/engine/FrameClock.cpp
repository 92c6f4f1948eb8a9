/*
 * Adds up the game's time frame by frame: advance() takes the fixed step when one is set,
 * otherwise the time SDL's performance counter measured since the last call.
 */
#include "engine/FrameClock.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

void FrameClock::useFixedStep(double step) { fixedStep_ = step; }

void FrameClock::useRealTime() {
    fixedStep_ = 0;
    lastCounter_ = 0;
}

double FrameClock::advance() {
    if (fixedStep_ > 0) {
        dt_ = fixedStep_;
    } else {
        const std::uint64_t counter = SDL_GetPerformanceCounter();
        // No earlier reading (0) gives a step of 0; a 2 s stall counts as 0.25 s.
        dt_ = lastCounter_ == 0
                  ? 0.0
                  : double(counter - lastCounter_) / double(SDL_GetPerformanceFrequency());
        dt_ = std::min(dt_, kLongestRealStep);
        lastCounter_ = counter;
    }
    now_ += dt_;
    ++frame_;
    return dt_;
}

void FrameClock::reset() {
    now_ = 0;
    dt_ = 0;
    frame_ = 0;
    lastCounter_ = 0;
}

FrameClock& frameClock() {
    static FrameClock clock;
    return clock;
}

}  // namespace engine
