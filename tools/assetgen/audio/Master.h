#pragma once
// The last steps of every track and effect: tone, loop folding, fades and level.
#include <vector>

#include "audio/Dsp.h"

namespace assetgen::audio {

// Adds everything past loopFrames onto the start and cuts the buffer there, so that the tails
// of the last notes sound under the first ones, as they do when the track plays in a loop.
void foldIntoLoop(StereoBuffer& buffer, long loopFrames);

void fadeEdges(StereoBuffer& buffer, double fadeInSeconds, double fadeOutSeconds);

// Shapes a mix so that it sounds alike on any speaker: a low shelf sets the bass so that a small
// speaker, which passes little below 150 Hz, loses about 1 LU of its loudness (and the 63 Hz
// band stays within 3 dB of the 1 kHz one, under 30% of the power below 100 Hz); a high shelf
// brings about 6% of the power above 2 kHz, for air without hiss; the side is high-passed at
// 200 Hz, so that the bass sits in the middle, and scaled to about 9 dB below the mid.
void balanceTone(StereoBuffer& buffer);

// Brings the mix to a common integrated loudness (LUFS), keeping peaks below full scale with a
// soft knee.
void master(StereoBuffer& buffer, double targetLoudness);

// Scales a short effect so that its loudest sample reaches the given peak.
void normalisePeak(std::vector<float>& mono, float peak);

}  // namespace assetgen::audio
