/*
 * Makes and shapes sound at one fixed sample rate. Oscillators, envelopes and filters keep running
 * state, so each object serves one signal and is stepped once per sample, in order. Setting a
 * filter changes its coefficients but not its history, which lets a cutoff move in mid-sound. Mono
 * signals are mixed into a StereoBuffer, whose length stays as it was, and Reverb turns a whole
 * buffer into a separate wet one.
 */
#include "audio/Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

namespace assetgen::audio {

float sineCycles(double phase) {
    // Fold to [-0.5, 0.5) cycles, then a Bhaskara-style parabola with one refinement step.
    double x = phase - std::floor(phase + 0.5);
    // The parabola is exact at 0, a quarter and half a cycle, and the next line pulls the points
    // between towards a true sine. At phase 0.125, y is 0.75 and the result 0.7078, against
    // 0.7071.
    const double y = 8.0 * x - 16.0 * x * std::fabs(x);
    return static_cast<float>(0.225 * (y * std::fabs(y) - y) + y);
}

namespace {

// The polyBLEP residual that smooths a unit step at phase 0 of an oscillator.
double polyBlep(double t, double dt) {
    // Just after the step the residual climbs from -1 at t = 0 to 0 at t = dt; the second branch
    // climbs from 0 to 1 just before the wrap. With dt = 0 neither branch is taken, so nothing is
    // divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Oscillator::next(Wave wave) {
    const double t = phase_;
    const double dt = increment_;
    double value = 0.0;
    switch (wave) {
    case Wave::Sine: value = sineCycles(t); break;
    case Wave::Triangle: value = 1.0 - 4.0 * std::fabs(t - 0.5); break;
    case Wave::Saw: value = 2.0 * t - 1.0 - polyBlep(t, dt); break;
    case Wave::Square: {
        value = t < 0.5 ? 1.0 : -1.0;
        value += polyBlep(t, dt);
        // The falling edge sits at phase 0.5, so the phase is moved half a cycle to bring it to 0,
        // and the residual is subtracted because the step goes down.
        double shifted = t + 0.5;
        if (shifted >= 1.0) shifted -= 1.0;
        value -= polyBlep(shifted, dt);
        break;
    }
    }
    phase_ += increment_;
    // A single subtraction keeps the phase in [0, 1), as polyBlep expects, only while the
    // increment is below one cycle per sample.
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(value);
}

// The steps are per sample: an attack of 0.01 s is 441 samples, so each adds 1/441. Times shorter
// than one sample count as one, which avoids dividing by zero.
Envelope::Envelope(const Adsr& shape, long heldSamples)
    : shape_(shape), held_(heldSamples),
      attackStep_(1.0 / std::max(1.0, shape.attack * kSampleRate)),
      decayCoefficient_(std::exp(-1.0 / std::max(1.0, shape.decay * kSampleRate))),
      releaseCoefficient_(std::exp(-1.0 / std::max(1.0, shape.release * kSampleRate))) {}

long Envelope::releaseSamples(const Adsr& shape) {
    // An exponential with time constant r falls by 60 dB in about 6.9 r.
    return static_cast<long>(6.9 * shape.release * kSampleRate) + 1;
}

float Envelope::next() {
    const long attackSamples = static_cast<long>(shape_.attack * kSampleRate);
    if (position_ < held_) {
        if (position_ < attackSamples) {
            level_ = std::min(1.0, level_ + attackStep_);
        } else {
            level_ = shape_.sustain + (level_ - shape_.sustain) * decayCoefficient_;
        }
    } else {
        // Release falls from whatever level was reached, so a note let go during its attack fades
        // without a jump.
        level_ *= releaseCoefficient_;
    }
    ++position_;
    return static_cast<float>(level_);
}

void StateVariableFilter::set(double cutoffHz, double resonanceQ) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops at
    // 19845 Hz.
    const double limited = std::clamp(cutoffHz, 10.0, kSampleRate * 0.45);
    const double g = std::tan(kPi * limited / kSampleRate);
    k_ = 1.0 / std::max(0.5, resonanceQ);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void StateVariableFilter::process(float input) {
    const double v3 = input - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    low_ = static_cast<float>(v2);
    band_ = static_cast<float>(v1);
    high_ = static_cast<float>(input - k_ * v1 - v2);
}

Biquad Biquad::highShelf(double cornerHz, double gainDb, double q) {
    // This is the square root of the shelf's linear gain: 4 dB gives 1.259, and the plateau
    // reaches its square, 1.585.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w = 2.0 * kPi * cornerHz / kSampleRate;
    const double cosW = std::cos(w);
    const double alpha2 = 2.0 * std::sqrt(a) * std::sin(w) / (2.0 * q);
    const double a0 = (a + 1) - (a - 1) * cosW + alpha2;
    Biquad f;
    f.b0_ = a * ((a + 1) + (a - 1) * cosW + alpha2) / a0;
    f.b1_ = -2.0 * a * ((a - 1) + (a + 1) * cosW) / a0;
    f.b2_ = a * ((a + 1) + (a - 1) * cosW - alpha2) / a0;
    f.a1_ = 2.0 * ((a - 1) - (a + 1) * cosW) / a0;
    f.a2_ = ((a + 1) - (a - 1) * cosW - alpha2) / a0;
    return f;
}

Biquad Biquad::lowShelf(double cornerHz, double gainDb, double q) {
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w = 2.0 * kPi * cornerHz / kSampleRate;
    const double cosW = std::cos(w);
    const double alpha2 = 2.0 * std::sqrt(a) * std::sin(w) / (2.0 * q);
    const double a0 = (a + 1) + (a - 1) * cosW + alpha2;
    Biquad f;
    f.b0_ = a * ((a + 1) - (a - 1) * cosW + alpha2) / a0;
    f.b1_ = 2.0 * a * ((a - 1) - (a + 1) * cosW) / a0;
    f.b2_ = a * ((a + 1) - (a - 1) * cosW - alpha2) / a0;
    f.a1_ = -2.0 * ((a - 1) + (a + 1) * cosW) / a0;
    f.a2_ = ((a + 1) + (a - 1) * cosW - alpha2) / a0;
    return f;
}

Biquad Biquad::highPass(double cornerHz, double q) {
    const double w = 2.0 * kPi * cornerHz / kSampleRate;
    const double cosW = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = (1.0 + cosW) / 2.0 / a0;
    f.b1_ = -(1.0 + cosW) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * cosW / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

double Biquad::gainAt(double hz) const {
    const std::complex<double> z = std::polar(1.0, -2.0 * kPi * hz / kSampleRate);  // z^-1
    return std::abs((b0_ + b1_ * z + b2_ * z * z) / (1.0 + a1_ * z + a2_ * z * z));
}

float Biquad::process(float input) {
    const double y = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void OnePoleLowPass::set(double cutoffHz) {
    coefficient_ = static_cast<float>(1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate));
}

void StereoBuffer::addMono(const std::vector<float>& mono, long offset, float gain, float pan) {
    // Pan becomes an angle from 0 to a quarter turn. At the centre both gains are 0.707 times the
    // given gain, which keeps the summed power constant.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
    const float leftGain = gain * static_cast<float>(std::cos(angle));
    const float rightGain = gain * static_cast<float>(std::sin(angle));
    // A negative offset skips the start of the signal: with -10, sample 10 lands in frame 0.
    // Without any overlap, end is not above begin and the loop does not run.
    const long begin = std::max(0L, -offset);
    const long end = std::min(static_cast<long>(mono.size()), frames() - offset);
    for (long i = begin; i < end; ++i) {
        left[offset + i] += mono[i] * leftGain;
        right[offset + i] += mono[i] * rightGain;
    }
}

void StereoBuffer::add(const StereoBuffer& other, float gain) {
    const long end = std::min(frames(), other.frames());
    for (long i = 0; i < end; ++i) {
        left[i] += other.left[i] * gain;
        right[i] += other.right[i] * gain;
    }
}

namespace {

class Comb {
public:
    explicit Comb(int length) : buffer_(length, 0.0f) {}
    float process(float input, float feedback, float damping) {
        const float output = buffer_[index_];
        // A one-pole low-pass inside the loop: more damping makes the high frequencies die sooner
        // on each pass, while the output itself is taken before it.
        store_ = output * (1.0f - damping) + store_ * damping;
        buffer_[index_] = input + store_ * feedback;
        if (++index_ == buffer_.size()) index_ = 0;
        return output;
    }

private:
    std::vector<float> buffer_;
    size_t index_ = 0;
    float store_ = 0.0f;
};

class AllPass {
public:
    explicit AllPass(int length) : buffer_(length, 0.0f) {}
    float process(float input) {
        const float delayed = buffer_[index_];
        buffer_[index_] = input + delayed * 0.5f;
        if (++index_ == buffer_.size()) index_ = 0;
        return delayed - input;
    }

private:
    std::vector<float> buffer_;
    size_t index_ = 0;
};

constexpr std::array<int, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassLengths = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

void reverbChannel(const std::vector<float>& input, std::vector<float>& output, int spread,
                   float feedback, float damping) {
    std::vector<Comb> combs;
    std::vector<AllPass> allPasses;
    for (int length : kCombLengths) combs.emplace_back(length + spread);
    for (int length : kAllPassLengths) allPasses.emplace_back(length + spread);
    for (size_t i = 0; i < input.size(); ++i) {
        // The input is scaled down because eight combs with strong feedback are summed. The output
        // is only as long as the input, so a caller who wants the whole tail must leave silence at
        // the end.
        const float x = input[i] * 0.015f;
        float sum = 0.0f;
        for (Comb& comb : combs) sum += comb.process(x, feedback, damping);
        for (AllPass& allPass : allPasses) sum = allPass.process(sum);
        output[i] = sum;
    }
}

}  // namespace

// Room size 0 to 1 maps to a feedback of 0.7 to 0.98; 0.5 gives 0.84. Staying below 1 is what
// makes the combs decay.
Reverb::Reverb(double roomSize, double damping)
    : feedback_(0.7 + 0.28 * std::clamp(roomSize, 0.0, 1.0)),
      damping_(0.4 * std::clamp(damping, 0.0, 1.0)) {}

StereoBuffer Reverb::process(const StereoBuffer& input) {
    StereoBuffer wet(input.frames());
    const auto feedback = static_cast<float>(feedback_);
    const auto damping = static_cast<float>(damping_);
    reverbChannel(input.left, wet.left, 0, feedback, damping);
    reverbChannel(input.right, wet.right, kStereoSpread, feedback, damping);
    return wet;
}

}  // namespace assetgen::audio
