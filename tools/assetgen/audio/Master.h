#pragma once
// The last steps of every track and effect: loop folding, fades and level.
#include <vector>

#include "audio/Dsp.h"

namespace assetgen::audio {

// Adds everything past loopFrames onto the start and cuts the buffer there, so that the tails
// of the last notes sound under the first ones, as they do when the track plays in a loop.
void foldIntoLoop(StereoBuffer& buffer, long loopFrames);

void fadeEdges(StereoBuffer& buffer, double fadeInSeconds, double fadeOutSeconds);

// Lifts the top of the mix with a gentle high shelf, for air above the pads and strings.
void addAir(StereoBuffer& buffer);

// Brings the mix to a common integrated loudness (LUFS), keeping peaks below full scale with a
// soft knee.
void master(StereoBuffer& buffer, double targetLoudness);

// Scales a short effect so that its loudest sample reaches the given peak.
void normalisePeak(std::vector<float>& mono, float peak);

}  // namespace assetgen::audio
