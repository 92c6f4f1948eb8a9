#pragma once
// The last steps of every track and effect: tone, loop folding, fades and level.
#include <vector>

#include "audio/Dsp.h"

namespace assetgen::audio {

// Adds everything past loopFrames onto the start and cuts the buffer there, so that the tails
// of the last notes sound under the first ones, as they do when the track plays in a loop.
void foldIntoLoop(StereoBuffer& buffer, long loopFrames);

void fadeEdges(StereoBuffer& buffer, double fadeInSeconds, double fadeOutSeconds);

// Shapes a mix so that it sounds alike on any speaker: a high shelf brings about 6% of its power
// above 2 kHz, for air without hiss; a low shelf sets the bass so that a small speaker, which
// passes little below 150 Hz, loses about 1 LU of its loudness; and the side above 200 Hz is
// widened until it sits about 9 dB below the mid, the bass left in the middle.
void balanceTone(StereoBuffer& buffer);

// Brings the mix to a common integrated loudness (LUFS), keeping peaks below full scale with a
// soft knee.
void master(StereoBuffer& buffer, double targetLoudness);

// Scales a short effect so that its loudest sample reaches the given peak.
void normalisePeak(std::vector<float>& mono, float peak);

}  // namespace assetgen::audio
