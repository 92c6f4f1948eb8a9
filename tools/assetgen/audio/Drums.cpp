/*
 * Synthesises a drum hit as mono samples from two layers: a sine whose pitch falls and a burst of
 * filtered noise. shapeOf gives the numbers for each drum, and renderDrum runs both layers sample
 * by sample with exponential envelopes, then applies velocity and a fade at each end. The seed
 * alone decides the noise, so equal arguments give equal samples.
 */
#include "audio/Drums.h"

#include <cmath>

#include "audio/Dsp.h"

namespace assetgen::audio {

namespace {

enum class NoiseBand { Low, Band, High };

// The decay and sweep times are time constants in seconds: after one of them the value has fallen
// to about 37%. shapeOf fills the fields by position, so their order matters.
struct DrumShape {
    double seconds;
    double startHz, endHz, sweepTime;  // pitched body: sine falling from start to end
    double bodyDecay;
    float bodyLevel;
    double noiseDecay;                 // noise part, band-passed around noiseHz
    double noiseHz, noiseQ;
    float noiseLevel;
    NoiseBand noiseBand;
    // Eight samples unless a drum sets its own; only the Taiko does, with 4 ms.
    double onsetSeconds = 8.0 / kSampleRate;  // a mallet's softer onset keeps the hit from ticking
};

DrumShape shapeOf(Drum drum) {
    switch (drum) {
    case Drum::Kick: return {0.5, 160, 45, 0.04, 0.22, 1.0f, 0.01, 3000, 1.0, 0.15f, NoiseBand::Band};
    case Drum::Snare: return {0.35, 230, 180, 0.02, 0.06, 0.45f, 0.13, 2500, 0.8, 0.7f, NoiseBand::Band};
    // Drums without a body have a bodyLevel of 0. Their sweep and body times are 1 and not 0
    // because renderDrum divides by them.
    case Drum::ClosedHat: return {0.12, 0, 0, 1, 1, 0.0f, 0.025, 8000, 0.7, 0.35f, NoiseBand::High};
    case Drum::OpenHat: return {0.5, 0, 0, 1, 1, 0.0f, 0.18, 7500, 0.7, 0.3f, NoiseBand::High};
    case Drum::Shaker: return {0.12, 0, 0, 1, 1, 0.0f, 0.03, 6000, 1.5, 0.3f, NoiseBand::Band};
    case Drum::Rim: return {0.08, 800, 780, 0.01, 0.012, 0.5f, 0.008, 3000, 3.0, 0.3f, NoiseBand::Band};
    case Drum::Clap: return {0.3, 0, 0, 1, 1, 0.0f, 0.09, 1500, 1.2, 0.8f, NoiseBand::Band};
    case Drum::Tom: return {0.5, 220, 140, 0.08, 0.18, 0.9f, 0.03, 1200, 1.0, 0.15f, NoiseBand::Band};
    case Drum::LowTom: return {0.7, 140, 85, 0.1, 0.25, 0.9f, 0.03, 900, 1.0, 0.15f, NoiseBand::Band};
    case Drum::Taiko: return {1.0, 110, 62, 0.12, 0.35, 1.0f, 0.05, 500, 0.7, 0.35f, NoiseBand::Low, 0.004};
    case Drum::Crash: return {2.5, 0, 0, 1, 1, 0.0f, 0.7, 6000, 0.5, 0.28f, NoiseBand::High};
    case Drum::Click: return {0.03, 2500, 1800, 0.005, 0.006, 0.4f, 0.004, 5000, 2.0, 0.2f, NoiseBand::Band};
    }
    return {};
}

}  // namespace

std::vector<float> renderDrum(Drum drum, float velocity, uint32_t seed) {
    const DrumShape shape = shapeOf(drum);
    const long length = static_cast<long>(shape.seconds * kSampleRate);
    std::vector<float> out(length);
    Noise noise(seed);
    StateVariableFilter noiseFilter;
    noiseFilter.set(shape.noiseHz, shape.noiseQ);
    // Factors applied once per sample, which spares an exp() call for every sample in the loop.
    const double bodyFall = std::exp(-1.0 / (shape.bodyDecay * kSampleRate));
    const double noiseFall = std::exp(-1.0 / (shape.noiseDecay * kSampleRate));
    const double sweepFall = std::exp(-1.0 / (shape.sweepTime * kSampleRate));
    double body = 1.0;
    double noiseEnvelope = 1.0;
    double sweep = 1.0;
    double phase = 0.0;
    // The clap is three quick bursts before its tail.
    const long clapGap = static_cast<long>(0.011 * kSampleRate);
    for (long n = 0; n < length; ++n) {
        double sample = 0.0;
        if (shape.bodyLevel > 0.0f) {
            // The kick starts at 160 Hz and, after its sweep time of 0.04 s, is down to about 45 +
            // 115 * 0.37 = 87 Hz.
            const double hz = shape.endHz + (shape.startHz - shape.endHz) * sweep;
            // Adding up the phase keeps the wave continuous while the pitch changes.
            phase += hz / kSampleRate;
            sample += shape.bodyLevel * body * sineCycles(phase);
        }
        noiseFilter.process(noise.white());
        double burst = noiseEnvelope;
        // Each burst falls from 1 towards 0 in 11 ms. The envelope keeps decaying meanwhile, so
        // the tail sets in at 33 ms with about 0.69 of full level.
        if (drum == Drum::Clap && n < 3 * clapGap) burst = 1.0 - static_cast<double>(n % clapGap) / clapGap;
        const float filtered = shape.noiseBand == NoiseBand::High  ? noiseFilter.high()
                               : shape.noiseBand == NoiseBand::Low ? noiseFilter.low()
                                                                   : noiseFilter.band();
        sample += shape.noiseLevel * burst * filtered;
        body *= bodyFall;
        noiseEnvelope *= noiseFall;
        sweep *= sweepFall;
        // A fade at both ends keeps every hit free of clicks.
        const double edge = std::min(1.0, std::min(n / (shape.onsetSeconds * kSampleRate), (length - n) / 256.0));
        out[n] = static_cast<float>(sample * velocity * edge);
    }
    return out;
}

}  // namespace assetgen::audio
