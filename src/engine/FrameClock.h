#pragma once
// The frame clock: real time for play, a fixed step for tests. Advanced once per frame by the
// frame loop; everything else reads it.
#include <cstdint>

namespace engine {

class FrameClock {
public:
    static constexpr double kTestStep = 1.0 / 60.0;
    // A real frame longer than this (a stall, a debugger) counts as this long.
    static constexpr double kLongestRealStep = 0.25;

    void useFixedStep(double step);
    void useRealTime();

    // Begins the next frame; returns its length in seconds.
    double advance();

    double now() const { return now_; }          // seconds since the clock started
    double dt() const { return dt_; }            // length of the current frame
    std::uint64_t frame() const { return frame_; }

    // Back to time 0, frame 0 (tests).
    void reset();

private:
    double fixedStep_ = 0;
    double now_ = 0;
    double dt_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t lastCounter_ = 0;
};

// The game's one clock.
FrameClock& frameClock();

}  // namespace engine
