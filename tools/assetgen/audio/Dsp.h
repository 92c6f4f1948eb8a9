#pragma once
// The synthesiser's building blocks: seeded noise, band-limited oscillators, envelopes,
// filters and a stereo buffer. Everything runs in single precision at one sample rate.
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen::audio {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

inline double midiToHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

// Our own noise source (xorshift32): the same numbers on every platform and every run.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float white() { return static_cast<float>(next() * (2.0 / 4294967296.0) - 1.0); }
    double uniform() { return next() / 4294967296.0; }
    // A whole number from lo to hi inclusive.
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }

private:
    uint32_t state_;
};

// Sine of a phase given in cycles, by a polynomial accurate to about 1e-4.
float sineCycles(double phase);

enum class Wave { Sine, Triangle, Saw, Square };

// A phase accumulator with polyBLEP-corrected saw and square.
class Oscillator {
public:
    void setFrequency(double hz) { increment_ = hz / kSampleRate; }
    void setPhase(double cycles) { phase_ = cycles - static_cast<long>(cycles); }
    double phase() const { return phase_; }
    float next(Wave wave);

private:
    double phase_ = 0.0;
    double increment_ = 0.0;
};

struct Adsr {
    double attack = 0.01;   // seconds to full level
    double decay = 0.1;     // time constant of the fall to the sustain level
    double sustain = 1.0;   // level while held
    double release = 0.1;   // time constant of the fall after the note ends
};

// Steps an ADSR per sample; the note is held for a given number of samples.
class Envelope {
public:
    Envelope(const Adsr& shape, long heldSamples);
    float next();
    // Samples after the note end until the release has fallen below -60 dB.
    static long releaseSamples(const Adsr& shape);

private:
    Adsr shape_;
    long held_;
    long position_ = 0;
    double level_ = 0.0;
    double attackStep_;
    double decayCoefficient_;
    double releaseCoefficient_;
};

// Topology-preserving state-variable filter: low, band and high pass from one state.
class StateVariableFilter {
public:
    void set(double cutoffHz, double resonanceQ);
    void process(float input);
    float low() const { return low_; }
    float band() const { return band_; }
    float high() const { return high_; }

private:
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
    double ic1_ = 0, ic2_ = 0;
    float low_ = 0, band_ = 0, high_ = 0;
};

// A second-order section (direct form I) with the shelf and high-pass designs of the usual
// audio cookbook.
class Biquad {
public:
    static Biquad highShelf(double cornerHz, double gainDb, double q);
    static Biquad lowShelf(double cornerHz, double gainDb, double q);
    static Biquad highPass(double cornerHz, double q);
    float process(float input);
    // The magnitude of the response at a frequency.
    double gainAt(double hz) const;

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class OnePoleLowPass {
public:
    void set(double cutoffHz);
    float process(float input) { state_ += coefficient_ * (input - state_); return state_; }

private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

struct StereoBuffer {
    explicit StereoBuffer(long frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    long frames() const { return static_cast<long>(left.size()); }
    // Adds a mono signal at a frame offset with a constant-power pan (-1 left .. 1 right);
    // what falls past the end is dropped.
    void addMono(const std::vector<float>& mono, long offset, float gain, float pan);
    void add(const StereoBuffer& other, float gain);
    std::vector<float> left;
    std::vector<float> right;
};

// A stereo plate-like reverb: parallel damped combs into series all-passes per channel,
// with slightly different lengths left and right for width.
class Reverb {
public:
    Reverb(double roomSize, double damping);
    // Returns only the reverberated (wet) signal of the input.
    StereoBuffer process(const StereoBuffer& input);

private:
    double feedback_;
    double damping_;
};

}  // namespace assetgen::audio
