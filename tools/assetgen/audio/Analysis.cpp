/*
 * Turns a stereo mix into figures by way of overlapping windowed transforms. analyseMix collects a
 * chroma vector per window and the summed mid and side power per bin, then hands the power to
 * measureSpectrum for the band and width figures. The chroma series feeds repetitionShare and
 * chromaCorrelation, which both rest on the same correlation of twelve values. The small-speaker
 * functions stand apart and share one pair of high-pass filters.
 */
#include "audio/Analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "audio/Loudness.h"

namespace assetgen::audio {

namespace {

constexpr size_t kFftSize = kSpectrumSize;
constexpr double kWindowSeconds = 2.0;
constexpr double kWindowStepSeconds = 1.0;
constexpr double kNearCopy = 0.95;
constexpr double kLowestChromaHz = 100.0;
constexpr double kHighestChromaHz = 4200.0;

using Complex = std::complex<double>;

// In-place radix-2 transform of a power-of-two length.
void fft(std::vector<Complex>& x) {
    const size_t n = x.size();
    // Puts the input in bit-reversed order, with j counting along as the reverse of i. For n = 8,
    // element 1 trades places with 4 and 3 with 6; the test i < j keeps a pair from being swapped
    // back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    // Joins transforms of half the length into longer ones, 2, 4, 8 and so on up to n. This works
    // in place only because of the reordering above.
    for (size_t length = 2; length <= n; length <<= 1) {
        const Complex step = std::polar(1.0, -2.0 * kPi / static_cast<double>(length));
        for (size_t start = 0; start < n; start += length) {
            Complex w = 1.0;
            for (size_t k = 0; k < length / 2; ++k) {
                const Complex even = x[start + k];
                const Complex odd = x[start + k + length / 2] * w;
                x[start + k] = even + odd;
                x[start + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
}

double binHz(size_t bin) { return static_cast<double>(bin) * kSpectrumBinHz; }

// The two Q values are those of a fourth-order Butterworth filter split into second-order stages,
// so both stages are needed for its flat pass band and steep slope.
std::array<Biquad, 2> smallSpeaker() { return {Biquad::highPass(150.0, 0.5412), Biquad::highPass(150.0, 1.3066)}; }

// Pearson correlation, from -1 to 1. Scaling either input by a positive factor changes nothing,
// and a flat input, which has no variance, gives 0.
double correlation(const float* a, const float* b, size_t n) {
    double meanA = 0.0, meanB = 0.0;
    for (size_t i = 0; i < n; ++i) {
        meanA += a[i];
        meanB += b[i];
    }
    meanA /= static_cast<double>(n);
    meanB /= static_cast<double>(n);
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < n; ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

// For ratios of power, hence the factor 10. The floor keeps log10 away from zero and limits the
// result to -120 dB.
double decibels(double ratio) { return 10.0 * std::log10(std::max(ratio, 1e-12)); }

}  // namespace

// A mix shorter than one window of 8192 frames gives no chroma and leaves the spectrum figures at
// zero. Frames at the end that don't fill a window are left out.
MixFigures analyseMix(const StereoBuffer& mix) {
    MixFigures figures;
    const size_t hop = static_cast<size_t>(kChromaHopSeconds * kSampleRate);
    const size_t half = kFftSize / 2;
    std::vector<double> window(kFftSize);
    // A Hann window, which fades each stretch to zero at its edges so that the cut doesn't smear
    // energy over the spectrum.
    for (size_t i = 0; i < kFftSize; ++i) window[i] = 0.5 - 0.5 * std::cos(2.0 * kPi * i / kFftSize);
    std::vector<int> pitchClass(half, -1);
    for (size_t k = 1; k < half; ++k) {
        const double hz = binHz(k);
        if (hz < kLowestChromaHz || hz > kHighestChromaHz) continue;
        const long semitone = std::lround(12.0 * std::log2(hz / 440.0)) + 9;  // A is 9 above C
        // C is 0. The second modulo is for low notes, as % keeps the sign: 110 Hz gives -24 + 9 =
        // -15, then -3, then 9, which is A.
        pitchClass[k] = static_cast<int>(((semitone % 12) + 12) % 12);
    }
    std::vector<double> midPower(half, 0.0), sidePower(half, 0.0);
    std::vector<Complex> x(kFftSize);
    const auto frames = static_cast<size_t>(mix.frames());
    // Mid and side in one transform, as its real and imaginary parts.
    for (size_t start = 0; start + kFftSize <= frames; start += hop) {
        for (size_t i = 0; i < kFftSize; ++i) {
            const double l = mix.left[start + i];
            const double r = mix.right[start + i];
            x[i] = Complex(0.5 * (l + r) * window[i], 0.5 * (l - r) * window[i]);
        }
        fft(x);
        Chroma chroma{};
        for (size_t k = 1; k < half; ++k) {
            // The spectrum of a real signal mirrors itself as its conjugate. Adding the mirrored
            // bin therefore leaves the real part, mid, and subtracting it leaves the imaginary
            // part, side.
            const Complex mirror = std::conj(x[kFftSize - k]);
            const Complex mid = 0.5 * (x[k] + mirror);
            const Complex side = Complex(0.0, -0.5) * (x[k] - mirror);
            // Summed over the windows. measureSpectrum forms ratios of these sums, so the number
            // of windows cancels out.
            midPower[k] += std::norm(mid);
            sidePower[k] += std::norm(side);
            if (pitchClass[k] >= 0) chroma[pitchClass[k]] += static_cast<float>(std::abs(mid));
        }
        figures.chroma.push_back(chroma);
    }
    figures.midPower = std::move(midPower);
    figures.sidePower = std::move(sidePower);
    // Has to follow the two moves, because it reads the power from figures.
    measureSpectrum(figures);
    return figures;
}

void measureSpectrum(MixFigures& figures) {
    double total = 0.0, low = 0.0, high = 0.0, band63 = 0.0, band1k = 0.0;
    double mid = 0.0, side = 0.0, bassMid = 0.0, bassSide = 0.0;
    // Starts at 1 to leave out the constant offset in bin 0.
    for (size_t k = 1; k < figures.midPower.size(); ++k) {
        const double hz = binHz(k);
        const double power = figures.midPower[k] + figures.sidePower[k];
        total += power;
        if (hz < 100.0) low += power;
        if (hz >= 2000.0) high += power;
        if (hz >= 56.2 && hz < 70.8) band63 += power;
        if (hz >= 891.0 && hz < 1122.0) band1k += power;
        mid += figures.midPower[k];
        side += figures.sidePower[k];
        if (hz < 150.0) {
            bassMid += figures.midPower[k];
            bassSide += figures.sidePower[k];
        }
    }
    // Silence keeps the figures as they were and avoids dividing by zero below.
    if (total <= 0.0) return;
    figures.band63Over1kDb = decibels(band63 / std::max(band1k, 1e-12));
    figures.shareBelow100Hz = low / total;
    figures.shareAbove2kHz = high / total;
    figures.sideOverMidDb = decibels(side / std::max(mid, 1e-12));
    figures.bassSideOverMidDb = decibels(bassSide / std::max(bassMid, 1e-12));
}

double repetitionShare(const std::vector<Chroma>& chroma) {
    const auto length = static_cast<size_t>(std::lround(kWindowSeconds / kChromaHopSeconds));
    const auto step = static_cast<size_t>(std::lround(kWindowStepSeconds / kChromaHopSeconds));
    // With a hop of 0.1 s, length is 20 and step is 10. Fewer than 40 chroma vectors can't hold
    // two stretches that don't overlap.
    if (chroma.size() < 2 * length) return 0.0;
    // Each stretch by its mean chroma; stretches start every step.
    std::vector<std::array<float, 12>> stretches;
    for (size_t start = 0; start + length <= chroma.size(); start += step) {
        // The sum serves as the mean, since correlation ignores scale.
        std::array<float, 12> sum{};
        for (size_t f = start; f < start + length; ++f) {
            for (size_t i = 0; i < 12; ++i) sum[i] += chroma[f][i];
        }
        stretches.push_back(sum);
    }
    // Here 20 / 10 = 2, so stretch 5 is compared with 3 and below and with 7 and above.
    const size_t apart = length / step;  // stretches closer than this overlap
    size_t copied = 0;
    for (size_t i = 0; i < stretches.size(); ++i) {
        for (size_t j = 0; j < stretches.size(); ++j) {
            if ((i > j ? i - j : j - i) < apart) continue;
            if (correlation(stretches[i].data(), stretches[j].data(), 12) >= kNearCopy) {
                ++copied;
                // One near copy is enough; stopping here counts each stretch once at most.
                break;
            }
        }
    }
    return static_cast<double>(copied) / static_cast<double>(stretches.size());
}

double chromaCorrelation(const std::vector<Chroma>& a, const std::vector<Chroma>& b) {
    auto mean = [](const std::vector<Chroma>& chroma) {
        std::array<float, 12> sum{};
        for (const Chroma& c : chroma) {
            for (size_t i = 0; i < 12; ++i) sum[i] += c[i];
        }
        return sum;
    };
    const std::array<float, 12> meanA = mean(a);
    const std::array<float, 12> meanB = mean(b);
    return correlation(meanA.data(), meanB.data(), 12);
}

double smallSpeakerLoudness(const StereoBuffer& mix) {
    StereoBuffer filtered = mix;
    for (std::vector<float>* channel : {&filtered.left, &filtered.right}) {
        // Made anew for each channel, so that the left one's filter state doesn't run into the
        // right.
        std::array<Biquad, 2> filter = smallSpeaker();
        for (float& s : *channel) s = filter[1].process(filter[0].process(s));
    }
    return integratedLoudness(filtered);
}

double smallSpeakerGainAt(double hz) {
    const std::array<Biquad, 2> filter = smallSpeaker();
    // The stages run one after the other, so their gains multiply.
    return filter[0].gainAt(hz) * filter[1].gainAt(hz);
}

}  // namespace assetgen::audio
