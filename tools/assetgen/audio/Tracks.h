#pragma once
// The game's 21 music tracks, each named as the game plays it.
#include <vector>

#include "audio/Score.h"

namespace assetgen::audio {

const std::vector<TrackDesc>& musicTracks();

}  // namespace assetgen::audio
