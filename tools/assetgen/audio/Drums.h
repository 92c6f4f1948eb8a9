#pragma once
// Synthesised percussion: each hit is rendered alone into a mono buffer.
#include <cstdint>
#include <vector>

namespace assetgen::audio {

enum class Drum { Kick, Snare, ClosedHat, OpenHat, Shaker, Rim, Clap, Tom, LowTom, Taiko, Crash, Click };

std::vector<float> renderDrum(Drum drum, float velocity, uint32_t seed);

}  // namespace assetgen::audio
