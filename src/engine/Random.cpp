#include "engine/Random.h"

namespace engine {

std::int64_t Random::intInRange(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    const std::uint64_t span = std::uint64_t(high) - std::uint64_t(low) + 1;
    if (span == 0) return std::int64_t(engine_());  // the whole 64-bit range
    // Rejection sampling: draws above the largest multiple of span are redrawn, so every
    // value is equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span + 1) % span;
    std::uint64_t draw;
    do draw = engine_();
    while (draw > limit);
    return std::int64_t(std::uint64_t(low) + draw % span);
}

double Random::real() { return double(engine_() >> 11) * 0x1.0p-53; }

Random& random() {
    static Random generator;
    return generator;
}

}  // namespace engine
