#pragma once
// How loud a mix sounds: integrated loudness in the manner of broadcast loudness meters
// (K-weighting, 400 ms blocks, absolute and relative gates), in LUFS, and its sample peak.
#include "audio/Dsp.h"

namespace assetgen::audio {

double integratedLoudness(const StereoBuffer& buffer);

// The gain of the meter's K-weighting at a frequency.
double kWeightingGainAt(double hz);

float peakOf(const StereoBuffer& buffer);

}  // namespace assetgen::audio
