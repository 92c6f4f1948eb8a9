#pragma once
// What a mix sounds like, in figures: its harmony over time (chroma) and how much of it repeats,
// how its energy spreads over the spectrum, how wide it is, and how loud it sounds through a
// small speaker. The generator reports them for every track; the tests check the decoded files
// with the same measures.
#include <array>
#include <vector>

#include "audio/Dsp.h"

namespace assetgen::audio {

using Chroma = std::array<float, 12>;  // magnitude per pitch class, C first

constexpr double kChromaHopSeconds = 0.1;
constexpr size_t kSpectrumSize = 8192;  // fine enough to tell the 63 Hz third octave apart
constexpr double kSpectrumBinHz = static_cast<double>(kSampleRate) / kSpectrumSize;

struct MixFigures {
    std::vector<Chroma> chroma;   // one every kChromaHopSeconds
    double band63Over1kDb = 0.0;  // the 63 Hz third-octave band against the 1 kHz one
    double shareBelow100Hz = 0.0; // of the power
    double shareAbove2kHz = 0.0;
    double sideOverMidDb = 0.0;   // negative: narrower than wide
    double bassSideOverMidDb = 0.0;  // the same below 150 Hz
    std::vector<double> midPower, sidePower;  // average power per spectrum bin, up to half the rate
};

// The figures of a spectrum's power per bin (mid and side).
void measureSpectrum(MixFigures& figures);

MixFigures analyseMix(const StereoBuffer& mix);

// The share of 2-second stretches (one starting every second) that have a near copy elsewhere in
// the music, not overlapping them: a stretch whose mean chroma correlates with theirs at least 0.95.
double repetitionShare(const std::vector<Chroma>& chroma);

// How alike two pieces sound in harmony: the correlation of their mean chroma.
double chromaCorrelation(const std::vector<Chroma>& a, const std::vector<Chroma>& b);

// Integrated loudness (LUFS) after a fourth-order 150 Hz high pass, roughly what a laptop's
// speakers leave of the mix.
double smallSpeakerLoudness(const StereoBuffer& mix);

// The gain of that high pass at a frequency.
double smallSpeakerGainAt(double hz);

}  // namespace assetgen::audio
