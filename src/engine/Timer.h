#pragma once
// Timers measured with the frame clock: a timer's time moves on once per frame, when the
// clock advances, and reads the same everywhere within one frame.
#include "engine/Tasks.h"

namespace engine {

enum class TimerMode {
    continuous,  // the time grows without end
    looping,     // the time wraps to 0 each time it reaches the span
};

class Timer {
public:
    // `span`: the length of one loop in looping mode (no wrapping while it is 0).
    explicit Timer(TimerMode mode = TimerMode::continuous, double span = 0);

    // Starts from time 0, also when running already.
    void start();
    // Holds the time reached; reading it goes on giving that time.
    void stop();
    bool isRunning() const { return running_; }

    // How fast the time runs against the clock (1: seconds).
    void setSpeed(double speed);
    double speed() const { return speed_; }

    // Seconds (times the speed) since the start. Readings are rounded to the nanosecond, so
    // that a fixed step of 1/30, 1/60 or 1/120 s reaches whole seconds exactly.
    double time() const;

private:
    double unwrappedTime() const;

    TimerMode mode_;
    double span_;
    double speed_ = 1;
    double heldTime_ = 0;   // the time reached when last stopped or re-timed
    double startedAt_ = 0;  // the clock's time when it last ran on from heldTime_
    bool running_ = false;
};

// Seconds on the frame clock since its time was `clockTime`, rounded like a timer's reading.
double secondsSince(double clockTime);

// Yields once per frame until `seconds` have passed on a continuous timer of its own;
// returns at once, without yielding, for 0 or less.
Task<void> waitSeconds(double seconds);

}  // namespace engine
