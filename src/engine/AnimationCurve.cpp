/*
 * Keeps keys sorted by time so that a lookup is a binary search for the first key later than the
 * asked time; the key before it then supplies the value or starts the blend.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>

namespace engine {

void AnimationCurve::addKey(double time, double value, Interpolation interpolation) {
    // A key whose time equals an existing one goes after it, so from that time on the later
    // addition wins.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](double t, const Key& key) { return t < key.time; });
    keys_.insert(after, Key{time, value, interpolation});
}

double AnimationCurve::valueAt(double time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    // The last key at or before `time`.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](double t, const Key& key) { return t < key.time; });
    const Key& key = *(next - 1);
    if (next == keys_.end() || key.interpolation == Interpolation::stepped) return key.value;
    // The next key is strictly later than this one, so the divisor is above zero.
    const double progress = (time - key.time) / (next->time - key.time);
    return key.value + (next->value - key.value) * progress;
}

double AnimationCurve::span() const { return keys_.empty() ? 0 : keys_.back().time; }

double AnimationCurve::loopLength() const {
    if (keys_.size() < 2 || keys_.back().interpolation == Interpolation::linear) return span();
    const Key& last = keys_.back();
    return last.time + (last.time - keys_[keys_.size() - 2].time);
}

}  // namespace engine
