#pragma once
// An animation curve: values at key times, each held flat until the next key (stepped) or
// blended into the next (linear). Animations read it to pick a prop's frame.
#include <vector>

namespace engine {

enum class Interpolation { stepped, linear };

class AnimationCurve {
public:
    struct Key {
        double time;
        double value;
        Interpolation interpolation;  // how the value goes from this key to the next
    };

    // Adds a key; keys may be added in any order of time.
    void addKey(double time, double value, Interpolation interpolation = Interpolation::stepped);
    void clear() { keys_.clear(); }

    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // The value at `time`: the first key's value before it, the last key's after it.
    // An empty curve gives 0.
    double valueAt(double time) const;

    // The time of the last key (0 for an empty curve).
    double span() const;

    // The length of one loop of a looping animation. A stepped last key is held for as long
    // as the spacing of the two keys before it ends, so every frame shows equally long: ten
    // keys 0.1 s apart loop every 1.0 s. A linear last key ends the loop at its own time.
    double loopLength() const;

private:
    std::vector<Key> keys_;  // in order of time
};

}  // namespace engine
