#include "audio/Master.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

namespace {

constexpr float kKnee = 0.75f;
constexpr float kHeadroom = 0.92f - kKnee;  // Vorbis may overshoot a little on decoding

float softLimit(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= kKnee) return x;
    const float limited = kKnee + kHeadroom * std::tanh((magnitude - kKnee) / kHeadroom);
    return x < 0.0f ? -limited : limited;
}

// The gain that brings the signal to the target loudness without driving its peaks more
// than a little into the limiter's knee.
float levelGain(double sumOfSquares, long count, float peak, double targetRms) {
    if (count == 0 || peak <= 0.0f) return 1.0f;
    const double rms = std::sqrt(sumOfSquares / count);
    return static_cast<float>(std::min(targetRms / rms, 1.15 / peak));
}

void apply(std::vector<float>& samples, float gain) {
    for (float& s : samples) s = softLimit(s * gain);
}

}  // namespace

void foldIntoLoop(StereoBuffer& buffer, long loopFrames) {
    for (long i = loopFrames; i < buffer.frames(); ++i) {
        buffer.left[i % loopFrames] += buffer.left[i];
        buffer.right[i % loopFrames] += buffer.right[i];
    }
    buffer.left.resize(loopFrames);
    buffer.right.resize(loopFrames);
}

void fadeEdges(StereoBuffer& buffer, double fadeInSeconds, double fadeOutSeconds) {
    const long frames = buffer.frames();
    const long fadeIn = std::min(frames, static_cast<long>(fadeInSeconds * kSampleRate));
    const long fadeOut = std::min(frames, static_cast<long>(fadeOutSeconds * kSampleRate));
    for (long i = 0; i < fadeIn; ++i) {
        const auto g = static_cast<float>(i) / fadeIn;
        buffer.left[i] *= g;
        buffer.right[i] *= g;
    }
    for (long i = 0; i < fadeOut; ++i) {
        const double x = static_cast<double>(i + 1) / fadeOut;  // 1 on the last frame
        const auto g = static_cast<float>(0.5 + 0.5 * std::cos(kPi * x));
        buffer.left[frames - fadeOut + i] *= g;
        buffer.right[frames - fadeOut + i] *= g;
    }
}

void master(StereoBuffer& buffer, double targetRms) {
    double sum = 0.0;
    float peak = 0.0f;
    for (long i = 0; i < buffer.frames(); ++i) {
        sum += buffer.left[i] * buffer.left[i] + buffer.right[i] * buffer.right[i];
        peak = std::max({peak, std::fabs(buffer.left[i]), std::fabs(buffer.right[i])});
    }
    const float gain = levelGain(sum / 2.0, buffer.frames(), peak, targetRms);
    apply(buffer.left, gain);
    apply(buffer.right, gain);
}

void normalisePeak(std::vector<float>& mono, float peak) {
    float loudest = 0.0f;
    for (float s : mono) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0.0f) return;
    for (float& s : mono) s *= peak / loudest;
}

}  // namespace assetgen::audio
