/*
 * Measures a finished mix without altering it. Each channel is weighted by two filters in series,
 * cut into overlapping blocks, and averaged in two passes, the first setting the gate for the
 * second.
 */
#include "audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::audio {

namespace {

constexpr double kAbsoluteGate = -70.0;  // LUFS
constexpr double kRelativeGate = -10.0;  // LU below the ungated mean

// The K-weighting: a head-like shelf of +4 dB above about 1.7 kHz and a high pass at 38 Hz.
Biquad kWeightingShelf() { return Biquad::highShelf(1681.974, 3.99984, 0.7071752); }
Biquad kWeightingHighPass() { return Biquad::highPass(38.13547, 0.5003270); }

// The filters are created afresh for each call, so no history leaks from one channel into the
// other.
std::vector<float> kWeighted(const std::vector<float>& samples) {
    Biquad shelf = kWeightingShelf();
    Biquad highPass = kWeightingHighPass();
    std::vector<float> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = highPass.process(shelf.process(samples[i]));
    return out;
}

// The floor keeps the logarithm finite: silence reads as about -120.7.
double loudnessOf(double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-12)); }

}  // namespace

double integratedLoudness(const StereoBuffer& buffer) {
    const std::vector<float> left = kWeighted(buffer.left);
    const std::vector<float> right = kWeighted(buffer.right);
    // Blocks are 17640 frames and start every 4410, so neighbours share three quarters. A shorter
    // buffer yields no block and reads as silence.
    const long block = kSampleRate * 4 / 10;
    const long hop = block / 4;
    std::vector<double> blocks;  // mean square of both channels summed, per block
    for (long start = 0; start + block <= buffer.frames(); start += hop) {
        double sum = 0.0;
        for (long i = start; i < start + block; ++i) sum += left[i] * left[i] + right[i] * right[i];
        blocks.push_back(sum / block);
    }
    auto gatedMean = [&](double gate) {
        double sum = 0.0;
        long count = 0;
        for (double b : blocks) {
            if (loudnessOf(b) > gate) {
                sum += b;
                ++count;
            }
        }
        return count > 0 ? sum / count : 0.0;
    };
    const double ungated = gatedMean(kAbsoluteGate);
    // If the first pass averages -20, only blocks above -30 count here, so quiet passages do not
    // drag the result down.
    return loudnessOf(gatedMean(loudnessOf(ungated) + kRelativeGate));
}

// Gains of filters in series multiply.
double kWeightingGainAt(double hz) { return kWeightingShelf().gainAt(hz) * kWeightingHighPass().gainAt(hz); }

float peakOf(const StereoBuffer& buffer) {
    float peak = 0.0f;
    for (long i = 0; i < buffer.frames(); ++i) {
        peak = std::max({peak, std::fabs(buffer.left[i]), std::fabs(buffer.right[i])});
    }
    return peak;
}

}  // namespace assetgen::audio
