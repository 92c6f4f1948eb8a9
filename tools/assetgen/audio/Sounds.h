#pragma once
// The game's ten sound effects, each named as the game plays it.
#include <vector>

namespace assetgen::audio {

struct SoundEffect {
    const char* name;
    std::vector<float> (*render)();  // mono, normalised, at the synthesiser's sample rate
};

const std::vector<SoundEffect>& soundEffects();

}  // namespace assetgen::audio
