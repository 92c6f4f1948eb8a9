#include "audio/Master.h"

#include <algorithm>
#include <cmath>

#include "audio/Loudness.h"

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

constexpr double kAirCornerHz = 3000.0;
constexpr double kAirGainDb = 6.0;
constexpr float kMostPeakDrive = 1.3f;  // the loudest a peak may be driven into the limiter
constexpr int kLevelPasses = 3;         // the limiter takes a little loudness: measure again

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

void addAir(StereoBuffer& buffer) {
    for (std::vector<float>* channel : {&buffer.left, &buffer.right}) {
        Biquad shelf = Biquad::highShelf(kAirCornerHz, kAirGainDb, 0.6);
        for (float& s : *channel) s = shelf.process(s);
    }
}

void master(StereoBuffer& buffer, double targetLoudness) {
    const float peak = peakOf(buffer);
    if (peak <= 0.0f) return;
    const StereoBuffer unlimited = buffer;
    double gainDb = 0.0;
    for (int pass = 0; pass < kLevelPasses; ++pass) {
        gainDb += targetLoudness - integratedLoudness(buffer);
        const auto gain = std::min(static_cast<float>(std::pow(10.0, gainDb / 20.0)), kMostPeakDrive / peak);
        buffer = unlimited;
        apply(buffer.left, gain);
        apply(buffer.right, gain);
    }
}

void normalisePeak(std::vector<float>& mono, float peak) {
    float loudest = 0.0f;
    for (float s : mono) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0.0f) return;
    for (float& s : mono) s *= peak / loudest;
}

}  // namespace assetgen::audio
