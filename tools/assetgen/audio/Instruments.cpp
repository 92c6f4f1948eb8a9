/*
 * Turns one note into a finished mono buffer by one of two routes. Plucked instruments run a noise
 * burst round a delay line; the others look up a constant patch and pass its oscillators through
 * optional FM, ring modulation, breath noise and a low-pass, then scale by the amplitude envelope.
 * All working state is local to the call, and randomness comes only from the seed, so equal
 * arguments give equal notes. Velocity scales the level on both routes and also opens the filter
 * of patches that have one.
 */
#include "audio/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/Dsp.h"

namespace assetgen::audio {

namespace {

struct OscillatorSpec {
    Wave wave;
    double ratio;        // frequency multiple of the note
    double detuneCents;
    float level;
};

// The tables in patchOf fill these fields by position, so a field inserted or moved here shifts
// the values after it in each table. New fields belong at the end with a default that switches
// them off; tables that stop early then keep their sound.
struct Patch {
    std::array<OscillatorSpec, 3> oscillators;
    int oscillatorCount;
    float gain;
    Adsr amp;
    double cutoffRatio;      // filter cutoff as a multiple of the note frequency (0: no filter)
    double cutoffEnvRatio;   // extra multiple added at the filter envelope's peak
    double resonance;
    Adsr filterEnv;
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    double vibratoDelay = 0.0;
    float breath = 0.0f;     // band-passed noise around the note
    double fmRatio = 0.0;    // modulator ratio of a sine FM pair (0: no FM)
    double fmIndex = 0.0;    // modulation index at onset
    double fmIndexSustain = 0.0;
    double fmDecay = 1.0;    // time constant of the index's fall
    double ringRatio = 0.0;  // ring modulator ratio (0: none)
};

// The tables are built once, on the first call, and the returned reference stays valid until the
// program ends.
const Patch& patchOf(Instrument instrument) {
    using W = Wave;
    // The first two saws lie 14 cents apart, so they beat slowly, at about 3.6 Hz for a 440 Hz
    // note; the third sounds an octave lower. The cutoff rests on 3.5 times the note and can rise
    // to 5.5 times with the filter envelope.
    static const Patch warmPad{{{{W::Saw, 1, -7, 0.5f}, {W::Saw, 1, 7, 0.5f}, {W::Saw, 0.5, 0, 0.3f}}}, 3, 0.35f,
                               {0.8, 1.0, 0.85, 1.2}, 3.5, 2.0, 0.8, {1.2, 2.0, 0.4, 1.0}};
    static const Patch stringPad{{{{W::Saw, 1, -5, 0.5f}, {W::Saw, 1, 6, 0.5f}, {W::Saw, 2, 3, 0.15f}}}, 3, 0.32f,
                                 {0.45, 1.0, 0.9, 0.8}, 5.0, 2.0, 0.7, {0.6, 1.0, 0.6, 0.8}, 5.2, 12, 0.3};
    static const Patch choirPad{{{{W::Square, 1, -4, 0.5f}, {W::Saw, 1, 5, 0.4f}, {W::Sine, 2, 0, 0.2f}}}, 3, 0.3f,
                                {0.6, 1.0, 0.9, 1.0}, 4.0, 1.0, 2.2, {0.8, 1.5, 0.5, 1.0}, 4.6, 10, 0.4, 0.05f};
    static const Patch glassPad{{{{W::Sine, 1, -3, 0.6f}, {W::Sine, 2, 4, 0.3f}, {W::Triangle, 1, 0, 0.3f}}}, 3, 0.4f,
                                {1.0, 1.5, 0.8, 1.5}, 0, 0, 0.7, {}, 0.3, 8, 0.0, 0.0f, 3.0, 1.2, 0.4, 2.0};
    static const Patch organ{{{{W::Sine, 1, 0, 0.6f}, {W::Sine, 2, 1, 0.35f}, {W::Sine, 3, -1, 0.2f}}}, 3, 0.4f,
                             {0.03, 0.5, 0.9, 0.15}, 0, 0, 0.7, {}, 6.0, 6, 0.0};
    static const Patch flute{{{{W::Sine, 1, 0, 0.8f}, {W::Triangle, 1, 0, 0.25f}, {W::Sine, 2, 0, 0.08f}}}, 3, 0.5f,
                             {0.06, 0.4, 0.85, 0.18}, 0, 0, 0.7, {}, 5.0, 18, 0.25, 0.03f};
    static const Patch brass{{{{W::Saw, 1, -4, 0.5f}, {W::Saw, 1, 4, 0.5f}, {W::Square, 0.5, 0, 0.2f}}}, 3, 0.32f,
                             {0.05, 0.3, 0.8, 0.2}, 2.5, 6.0, 1.0, {0.07, 0.35, 0.3, 0.2}, 5.0, 8, 0.35};
    static const Patch squareLead{{{{W::Square, 1, 0, 0.6f}, {W::Square, 1, 8, 0.3f}, {W::Sine, 0.5, 0, 0.2f}}}, 3, 0.26f,
                                  {0.01, 0.25, 0.7, 0.12}, 4.0, 4.0, 1.2, {0.005, 0.2, 0.2, 0.1}, 5.5, 10, 0.3};
    // The zeros and the 1.0 before the last value leave breath and FM at their defaults; they are
    // there only to reach ringRatio, 2.01.
    static const Patch alienLead{{{{W::Triangle, 1, 0, 0.7f}, {W::Sine, 1.5, 0, 0.3f}, {W::Saw, 1, 12, 0.15f}}}, 3, 0.4f,
                                 {0.04, 0.4, 0.75, 0.3}, 6.0, 3.0, 3.0, {0.05, 0.5, 0.3, 0.3}, 7.0, 35, 0.1, 0.0f,
                                 0.0, 0.0, 0.0, 1.0, 2.01};
    // A sustain of 0 lets the note die away even while it is held. The modulator runs at 3.5 times
    // the note, which gives inharmonic partials, and its index falls from 4 towards 0.3, so the
    // strike is bright and the tail nearly pure.
    static const Patch bell{{{{W::Sine, 1, 0, 0.8f}}}, 1, 0.4f, {0.002, 1.2, 0.0, 1.0}, 0, 0, 0.7, {},
                            0, 0, 0, 0.0f, 3.5, 4.0, 0.3, 0.6};
    static const Patch musicBox{{{{W::Sine, 1, 0, 0.8f}, {W::Sine, 4, 0, 0.1f}}}, 2, 0.4f, {0.001, 0.5, 0.0, 0.4}, 0, 0,
                                0.7, {}, 0, 0, 0, 0.0f, 5.0, 2.5, 0.1, 0.2};
    static const Patch marimba{{{{W::Sine, 1, 0, 0.9f}}}, 1, 0.5f, {0.001, 0.35, 0.0, 0.25}, 0, 0, 0.7, {},
                               0, 0, 0, 0.0f, 4.0, 3.0, 0.0, 0.05};
    static const Patch electricPiano{{{{W::Sine, 1, 0, 0.8f}, {W::Sine, 1, 3, 0.2f}}}, 2, 0.4f, {0.003, 1.5, 0.35, 0.4},
                                     0, 0, 0.7, {}, 4.0, 5, 0.5, 0.0f, 1.0, 2.2, 0.4, 0.4};
    static const Patch sawBass{{{{W::Saw, 1, 0, 0.7f}, {W::Square, 0.5, 0, 0.4f}, {W::Sine, 0.5, 0, 0.3f}}}, 3, 0.42f,
                               {0.005, 0.25, 0.75, 0.08}, 2.0, 6.0, 1.4, {0.003, 0.15, 0.15, 0.1}};
    static const Patch softBass{{{{W::Sine, 1, 0, 0.8f}, {W::Triangle, 1, 0, 0.35f}, {W::Sine, 2, 0, 0.12f}}}, 3, 0.55f,
                                {0.01, 0.5, 0.8, 0.12}, 0, 0, 0.7, {}};
    static const Patch subDrone{{{{W::Saw, 1, -3, 0.5f}, {W::Saw, 1, 3, 0.5f}, {W::Sine, 0.5, 0, 0.6f}}}, 3, 0.4f,
                                {1.5, 2.0, 0.9, 1.5}, 2.0, 1.0, 1.5, {2.0, 3.0, 0.5, 1.5}, 0.15, 15, 0.0};
    switch (instrument) {
    case Instrument::WarmPad: return warmPad;
    case Instrument::StringPad: return stringPad;
    case Instrument::ChoirPad: return choirPad;
    case Instrument::GlassPad: return glassPad;
    case Instrument::Organ: return organ;
    case Instrument::Flute: return flute;
    case Instrument::Brass: return brass;
    case Instrument::SquareLead: return squareLead;
    case Instrument::AlienLead: return alienLead;
    case Instrument::Bell: return bell;
    case Instrument::MusicBox: return musicBox;
    case Instrument::Marimba: return marimba;
    case Instrument::ElectricPiano: return electricPiano;
    case Instrument::SawBass: return sawBass;
    case Instrument::SoftBass: return softBass;
    case Instrument::SubDrone: return subDrone;
    case Instrument::Pluck:
    case Instrument::Harp:
    case Instrument::PluckBass: break;
    }
    return warmPad;
}

// The buffer is sized for the hold plus a full release, then cut short once the envelope is
// inaudible. A hold of zero or less becomes one sample.
std::vector<float> renderPatch(const Patch& patch, double midi, double heldSeconds, float velocity,
                               uint32_t seed) {
    const long held = std::max(1L, static_cast<long>(heldSeconds * kSampleRate));
    const long length = held + Envelope::releaseSamples(patch.amp);
    std::vector<float> out(length);
    const double hz = midiToHz(midi);
    // One generator serves both the start phases and the breath, in that order, so changing a
    // patch's oscillator count also changes its breath noise for the same seed.
    Noise noise(seed);

    std::array<Oscillator, 3> oscillators;
    std::array<double, 3> baseHz{};
    for (int i = 0; i < patch.oscillatorCount; ++i) {
        const OscillatorSpec& osc = patch.oscillators[i];
        baseHz[i] = hz * osc.ratio * std::exp2(osc.detuneCents / 1200.0);
        oscillators[i].setPhase(noise.uniform());  // free-running phases avoid a clicky unison
        oscillators[i].setFrequency(baseHz[i]);
    }
    Oscillator modulator;
    modulator.setFrequency(hz * patch.fmRatio);
    Oscillator ring;
    ring.setFrequency(hz * patch.ringRatio);
    Envelope amp(patch.amp, held);
    Envelope filterEnv(patch.filterEnv, held);
    StateVariableFilter filter;
    StateVariableFilter breathFilter;
    breathFilter.set(hz * 2.0, 2.0);
    const double fmFall = std::exp(-1.0 / std::max(1.0, patch.fmDecay * kSampleRate));
    double fmIndex = patch.fmIndex;
    const double vibratoIncrement = patch.vibratoHz / kSampleRate;
    double vibratoPhase = 0.0;
    constexpr int kControlInterval = 32;  // filter and pitch update rate, in samples

    for (long n = 0; n < length; ++n) {
        // Both envelopes count their position in samples, so they must be stepped on every pass,
        // even though the filter level is read only on every 32nd.
        const float envelope = amp.next();
        const float filterLevel = filterEnv.next();
        if (n % kControlInterval == 0) {
            const double t = static_cast<double>(n) / kSampleRate;
            if (patch.vibratoHz > 0.0) {
                // Vibrato grows over 0.4 s once the delay is over. For the flute, with 18 cents
                // after 0.25 s, the depth at 0.45 s is half, or 9 cents.
                const double fadeIn = std::clamp((t - patch.vibratoDelay) / 0.4, 0.0, 1.0);
                const double cents = patch.vibratoCents * fadeIn * sineCycles(vibratoPhase);
                const double factor = std::exp2(cents / 1200.0);
                // Each update starts from the unbent base frequency, so the factors do not pile
                // up. The FM and ring modulators keep their fixed pitch.
                for (int i = 0; i < patch.oscillatorCount; ++i) oscillators[i].setFrequency(baseHz[i] * factor);
            }
            if (patch.cutoffRatio > 0.0) {
                // For brass at 440 Hz with the filter envelope at 1, full velocity gives 8.5 times
                // the note, 3740 Hz; velocity 0.5 scales that by 0.8, to 2992 Hz.
                const double cutoff = hz * (patch.cutoffRatio + patch.cutoffEnvRatio * filterLevel) *
                                      (0.6 + 0.4 * velocity);
                filter.set(cutoff, patch.resonance);
            }
        }
        vibratoPhase += vibratoIncrement;
        double phaseOffset = 0.0;
        if (patch.fmRatio > 0.0) {
            // The index is in radians and phases are in cycles, hence the division: the bell's
            // opening index of 4 swings the phase by up to 0.64 of a cycle.
            phaseOffset = fmIndex * modulator.next(Wave::Sine) / (2.0 * kPi);
            fmIndex = patch.fmIndexSustain + (fmIndex - patch.fmIndexSustain) * fmFall;
        }
        float sample = 0.0f;
        for (int i = 0; i < patch.oscillatorCount; ++i) {
            const OscillatorSpec& osc = patch.oscillators[i];
            if (patch.fmRatio > 0.0 && osc.wave == Wave::Sine) {
                sample += osc.level * sineCycles(oscillators[i].phase() + phaseOffset);
                // The sample was already read at the shifted phase, so this call only advances the
                // oscillator and its result is dropped. The offset never enters the stored phase.
                oscillators[i].next(Wave::Sine);
            } else {
                sample += osc.level * oscillators[i].next(osc.wave);
            }
        }
        // The factor moves between 0.2 and 1, so the plain tone stays audible beside the
        // sidebands.
        if (patch.ringRatio > 0.0) sample *= 0.6f + 0.4f * ring.next(Wave::Sine);
        if (patch.breath > 0.0f) {
            breathFilter.process(noise.white());
            sample += patch.breath * 4.0f * breathFilter.band();
        }
        if (patch.cutoffRatio > 0.0) {
            filter.process(sample);
            sample = filter.low();
        }
        out[n] = sample * envelope * velocity * patch.gain;
        // The test waits for the end of the hold, so a patch with zero sustain still fills the
        // held time, with near silence if need be.
        if (n > held && envelope < 1e-3f) {  // -60 dB: the rest is lost under the mix
            out.resize(n + 1);
            break;
        }
    }
    return out;
}

// A Karplus-Strong string: a noise burst circulating in a delay line with a damping average.
std::vector<float> renderString(double midi, double heldSeconds, float velocity, uint32_t seed,
                                double brightness, double sustainSeconds, float gain) {
    const double hz = midiToHz(midi);
    const long held = std::max(1L, static_cast<long>(heldSeconds * kSampleRate));
    // Ringing past the hold is limited by the string's own decay. With a sustain of 1.6 s, a 1 s
    // hold gives 1.3 s, but a 10 s hold is capped at 4 s, so the next line takes the hold instead.
    // The extra 0.12 s is four time constants of the release fade.
    const long ringSamples = static_cast<long>(std::min(heldSeconds + 0.3, sustainSeconds * 2.5) * kSampleRate);
    const long length = std::max(held, ringSamples) + static_cast<long>(0.12 * kSampleRate);
    std::vector<float> out(length);
    const double period = kSampleRate / hz;
    const auto delay = static_cast<size_t>(std::max(2.0, std::floor(period)));
    const double fraction = period - static_cast<double>(delay);
    std::vector<float> line(delay);
    Noise noise(seed);
    OnePoleLowPass exciteFilter;
    // Brighter strings start from a wider band of noise: brightness 0.6 at 440 Hz passes up to
    // about 3520 Hz.
    exciteFilter.set(std::min(12000.0, hz * (2.0 + 10.0 * brightness)));
    for (float& s : line) s = exciteFilter.process(noise.white());
    // Loop gain per period that decays the string by 60 dB in sustainSeconds.
    const double loopGain = std::pow(0.001, period / (sustainSeconds * kSampleRate));
    // The weight of the previous sample in the loop's average runs from 0.15 at full brightness to
    // 0.5 at none; 0.6 gives 0.29. A larger weight dulls the string faster.
    const auto damp = static_cast<float>(0.15 + 0.35 * (1.0 - brightness));
    size_t index = 0;
    float previous = 0.0f;
    const long releaseStart = held;
    const double releaseFall = std::exp(-1.0 / (0.03 * kSampleRate));
    double releaseLevel = 1.0;
    for (long n = 0; n < length; ++n) {
        const float current = line[index];
        const size_t nextIndex = index + 1 == delay ? 0 : index + 1;
        // Linear interpolation tunes the fractional part of the period.
        const float tapped = static_cast<float>(current * (1.0 - fraction) + line[nextIndex] * fraction);
        const float averaged = (1.0f - damp) * tapped + damp * previous;
        previous = tapped;
        // The cell is overwritten only after it has been read for output, and comes round again
        // one trip later, a little duller and quieter.
        line[index] = static_cast<float>(averaged * loopGain);
        index = nextIndex;
        if (n >= releaseStart) releaseLevel *= releaseFall;
        // The line begins at a random noise value, so the first 40 samples, about 0.9 ms, ramp up
        // from zero to avoid a click.
        const double fadeIn = std::min(1.0, n / 40.0);
        out[n] = static_cast<float>(current * gain * velocity * releaseLevel * fadeIn);
    }
    return out;
}

}  // namespace

// The last three arguments to renderString are brightness, the seconds for a 60 dB decay, and
// gain. The plucked instruments must be caught here, because patchOf has no table for them and
// would answer with the warm pad.
std::vector<float> renderNote(Instrument instrument, double midi, double heldSeconds, float velocity,
                              uint32_t seed) {
    switch (instrument) {
    case Instrument::Pluck: return renderString(midi, heldSeconds, velocity, seed, 0.6, 1.6, 0.7f);
    case Instrument::Harp: return renderString(midi, heldSeconds, velocity, seed, 0.35, 2.5, 0.6f);
    case Instrument::PluckBass: return renderString(midi, heldSeconds, velocity, seed, 0.4, 1.2, 0.9f);
    default: return renderPatch(patchOf(instrument), midi, heldSeconds, velocity, seed);
    }
}

}  // namespace assetgen::audio
