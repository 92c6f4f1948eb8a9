#pragma once
// Easing curves: how a change of value is spread over its duration.

namespace engine {

enum class Ease {
    linear,
    easeIn,     // starts slowly, ends at full speed (quadratic)
    easeOut,    // starts at full speed, slows down to the end (quadratic)
    easeInOut,  // slow at both ends (smoothstep)
};

// The eased progress for `progress` in [0, 1]; 0 and 1 map to themselves. Values outside the
// range are clamped.
double eased(Ease ease, double progress);

}  // namespace engine
