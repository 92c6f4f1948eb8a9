#include "audio/Master.h"

#include <algorithm>
#include <cmath>

#include "audio/Analysis.h"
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

constexpr double kAirCornerHz = 2200.0;
constexpr double kAirShare = 0.06;           // of the power above 2 kHz
constexpr double kBassCornerHz = 150.0;
constexpr double kSmallSpeakerLoss = 1.0;    // LU
constexpr double kMost63Over1kDb = 3.0;
constexpr double kMostShareBelow100Hz = 0.3;
constexpr double kWidthCornerHz = 200.0;
constexpr double kSideOverMid = 0.125;       // power, about -9 dB
constexpr double kMostWidening = 3.0;
constexpr float kMostPeakDrive = 1.3f;  // the loudest a peak may be driven into the limiter
constexpr int kLevelPasses = 3;         // the limiter takes a little loudness: measure again

void apply(std::vector<float>& samples, float gain) {
    for (float& s : samples) s = softLimit(s * gain);
}

// The gain in [low, high] at which a measure that grows with it reaches its target, by bisection.
template <typename Measure>
double gainFor(double target, double low, double high, Measure measure) {
    for (int step = 0; step < 12; ++step) {
        const double middle = 0.5 * (low + high);
        (measure(middle) < target ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

// The spectrum of a mix as it will be after the shelves, per bin.
struct Shaped {
    std::vector<double> mid, side;
};

Shaped shaped(const MixFigures& figures, const Biquad& air, const Biquad& bass) {
    Shaped out{figures.midPower, figures.sidePower};
    for (size_t k = 0; k < out.mid.size(); ++k) {
        const double hz = k * kSpectrumBinHz;
        const double gain = air.gainAt(hz) * bass.gainAt(hz);
        out.mid[k] *= gain * gain;
        out.side[k] *= gain * gain;
    }
    return out;
}

// Sums a spectrum's power, each bin weighted by the square of a gain at its frequency.
template <typename Gain>
double weighted(const Shaped& spectrum, Gain gain) {
    double sum = 0.0;
    for (size_t k = 1; k < spectrum.mid.size(); ++k) {
        const double g = gain(k * kSpectrumBinHz);
        sum += (spectrum.mid[k] + spectrum.side[k]) * g * g;
    }
    return sum;
}

Biquad airShelf(double gainDb) { return Biquad::highShelf(kAirCornerHz, gainDb, 0.6); }
Biquad bassShelf(double gainDb) { return Biquad::lowShelf(kBassCornerHz, gainDb, 0.7071); }

// Replaces the side by its part above kWidthCornerHz times a gain: wider, with the bass in the middle.
void widen(StereoBuffer& buffer, double gain) {
    Biquad highPass = Biquad::highPass(kWidthCornerHz, 0.7071);
    for (size_t i = 0; i < buffer.left.size(); ++i) {
        const float mid = 0.5f * (buffer.left[i] + buffer.right[i]);
        const float side = static_cast<float>(gain) * highPass.process(0.5f * (buffer.left[i] - buffer.right[i]));
        buffer.left[i] = mid + side;
        buffer.right[i] = mid - side;
    }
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

void balanceTone(StereoBuffer& buffer) {
    MixFigures figures = analyseMix(buffer);
    // The width first, as the side above the corner, scaled, will be all the side there is.
    double mid = 0.0, side = 0.0;
    const Biquad corner = Biquad::highPass(kWidthCornerHz, 0.7071);
    std::vector<double> cornerPower(figures.sidePower.size());
    for (size_t k = 1; k < figures.midPower.size(); ++k) {
        const double g = corner.gainAt(k * kSpectrumBinHz);
        cornerPower[k] = g * g;
        mid += figures.midPower[k];
        side += figures.sidePower[k] * cornerPower[k];
    }
    const double width = std::clamp(std::sqrt(side > 0.0 ? kSideOverMid * mid / side : 1.0), 0.5, kMostWidening);
    for (size_t k = 0; k < figures.sidePower.size(); ++k) figures.sidePower[k] *= width * width * cornerPower[k];
    // The bass is set twice: once to find the air with, then again with the air found.
    auto bassFor = [&](const Biquad& air) {
        auto afterBass = [&](double gainDb) {
            MixFigures after = figures;
            const Shaped spectrum = shaped(figures, air, bassShelf(gainDb));
            after.midPower = spectrum.mid;
            after.sidePower = spectrum.side;
            measureSpectrum(after);
            return after;
        };
        const double lossDb = gainFor(kSmallSpeakerLoss, -18.0, 3.0, [&](double gainDb) {
            const Shaped spectrum = shaped(figures, air, bassShelf(gainDb));
            const double full = weighted(spectrum, kWeightingGainAt);
            const double small =
                weighted(spectrum, [](double hz) { return kWeightingGainAt(hz) * smallSpeakerGainAt(hz); });
            return 10.0 * std::log10(full / small);
        });
        const double boomDb = gainFor(kMost63Over1kDb, -18.0, 3.0, [&](double g) { return afterBass(g).band63Over1kDb; });
        const double lowDb =
            gainFor(kMostShareBelow100Hz, -18.0, 3.0, [&](double g) { return afterBass(g).shareBelow100Hz; });
        return std::min({lossDb, boomDb, lowDb});
    };
    const Biquad roughBass = bassShelf(bassFor(airShelf(0.0)));
    const double airDb = gainFor(kAirShare, -24.0, 12.0, [&](double gainDb) {
        const Shaped spectrum = shaped(figures, airShelf(gainDb), roughBass);
        return weighted(spectrum, [](double hz) { return hz >= 2000.0 ? 1.0 : 0.0; }) /
               weighted(spectrum, [](double) { return 1.0; });
    });
    const Biquad air = airShelf(airDb);
    const double bassDb = bassFor(air);
    widen(buffer, width);
    for (std::vector<float>* channel : {&buffer.left, &buffer.right}) {
        Biquad first = air;
        Biquad second = bassShelf(bassDb);
        for (float& s : *channel) s = second.process(first.process(s));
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
