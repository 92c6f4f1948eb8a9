/*
 * Synthesises the game's sound effects from scratch as mono sample buffers. Most are built one
 * sample at a time: oscillators and filtered noise are shaped by exponential decays and summed,
 * while the two fanfares mix rendered instrument notes and drum hits into an empty buffer. Each
 * one starts with a buffer longer than the sound and passes it through finish, which cuts it to
 * length, softens its ends and sets its peak. soundEffects pairs the names with the functions, so
 * a sound is rendered only when a caller invokes its entry.
 */
#include "audio/Sounds.h"

#include <algorithm>
#include <cmath>

#include "audio/Dsp.h"
#include "audio/Drums.h"
#include "audio/Instruments.h"
#include "audio/Master.h"

namespace assetgen::audio {

namespace {

long framesOf(double seconds) { return static_cast<long>(seconds * kSampleRate); }

// exp(-t / timeConstant): the decays every effect is shaped with.
double fall(double t, double timeConstant) { return std::exp(-t / timeConstant); }

// A glide from one frequency to another, exponential in time.
double glide(double t, double fromHz, double toHz, double timeConstant) {
    // Starts at fromHz and nears toHz without quite reaching it; about 37% of the distance is left
    // after one time constant. In the cannon, 150 to 42 Hz over 0.03 s stands near 82 Hz at 0.03
    // s.
    return toHz + (fromHz - toHz) * fall(t, timeConstant);
}

// Adds a part at a time; what rings past the end of the buffer is cut.
void mixInto(std::vector<float>& out, const std::vector<float>& part, double atSeconds, float gain) {
    const auto offset = static_cast<size_t>(framesOf(atSeconds));
    // Adds to what is already there, so parts may overlap and be mixed in any order.
    for (size_t i = 0; i < part.size() && offset + i < out.size(); ++i) out[offset + i] += part[i] * gain;
}

// A short ramp in and a fade out so that no effect starts or stops with a click.
void softenEdges(std::vector<float>& out, double fadeOutSeconds) {
    // At most a quarter of the buffer here and half of it below, so the two ramps never overlap,
    // even in a tiny buffer. An empty one gives ramps of zero length and the loops don't run.
    const size_t rampIn = std::min<size_t>(out.size() / 4, 64);
    for (size_t i = 0; i < rampIn; ++i) out[i] *= static_cast<float>(i) / rampIn;
    const size_t rampOut = std::min(out.size() / 2, std::max<size_t>(64, framesOf(fadeOutSeconds)));
    // Counts back from the end, so the very last sample is multiplied by zero.
    for (size_t i = 0; i < rampOut; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / rampOut;
}

// Ends an effect once it has died away: 20 ms after its last sample above -66 dB of its peak.
void trimTail(std::vector<float>& out) {
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    size_t last = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // The threshold is relative to the peak, so trimming works before the level has been set.
        // In a silent buffer nothing exceeds it, last stays 0 and only the first 20 ms or so
        // remain.
        if (std::fabs(out[i]) > 5e-4f * peak) last = i;
    }
    out.resize(std::min(out.size(), last + 1 + static_cast<size_t>(framesOf(0.02))));
}

// Every effect is rendered into a buffer long enough for it to die away, then trimmed to its end.
std::vector<float> finish(std::vector<float> out, float peak, double fadeOutSeconds = 0.0) {
    // The order matters: trimming first puts the fade on the audible end rather than on silence
    // that would be cut, and the peak is set last because the ramps may have lowered it.
    trimTail(out);
    softenEdges(out, fadeOutSeconds);
    normalisePeak(out, peak);
    return out;
}

std::vector<float> click() {
    std::vector<float> out(framesOf(0.1));
    Noise noise(11);
    StateVariableFilter filter;
    filter.set(4000, 1.0);
    double phase = 0.0;
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        // Phase is summed in cycles, a step of frequency over sample rate each time, because the
        // pitch moves; multiplying the current frequency by t would give the wrong pitch during a
        // glide.
        phase += glide(t, 2600, 1700, 0.01) / kSampleRate;
        filter.process(noise.white());
        out[n] = static_cast<float>(0.8 * sineCycles(phase) * fall(t, 0.008) + 0.5 * filter.high() * fall(t, 0.002));
    }
    return finish(std::move(out), 0.55f);
}

std::vector<float> shieldHit() {
    std::vector<float> out(framesOf(1.3));
    Noise noise(12);
    StateVariableFilter filter;
    filter.set(3200, 2.0);
    double carrier = 0.0, modulator = 0.0;
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        const double hz = glide(t, 1100, 280, 0.12);
        modulator += hz * 1.41 / kSampleRate;
        carrier += hz / kSampleRate;
        const double index = 3.0 * fall(t, 0.15);
        const double shimmer = 0.75 + 0.25 * sineCycles(t * 32.0);
        filter.process(noise.white());
        // Frequency modulation: the index is in radians and is divided by 2 pi to match a phase in
        // cycles, so 3.0 swings the carrier by about 0.48 of a cycle. As the index decays, the
        // harsh zap thins to a plain sine.
        const double zap = sineCycles(carrier + index * sineCycles(modulator) / (2 * kPi)) * fall(t, 0.16) * shimmer;
        out[n] = static_cast<float>(0.8 * zap + 0.5 * filter.band() * fall(t, 0.05));
    }
    return finish(std::move(out), 0.85f);
}

std::vector<float> explode() {
    std::vector<float> out(framesOf(3.0));
    Noise noise(13);
    StateVariableFilter rumble;
    double sub = 0.0;
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        // The cutoff is updated every 32 samples, which is fine enough for a slow sweep and saves
        // work. Sample 0 counts, so the filter is set before its first use.
        if (n % 32 == 0) rumble.set(glide(t, 3500, 120, 0.35), 0.9);
        rumble.process(noise.white());
        sub += glide(t, 70, 28, 0.3) / kSampleRate;
        const double attack = std::min(1.0, t / 0.004);
        // Sparse crackle: now and then a loud sample that dies away with the blast.
        const double crackle = (noise.next() % 900 == 0) ? noise.white() * 2.0 * fall(t, 0.4) : 0.0;
        // The 4 ms attack covers the rumble and the sub tone but not the crackle, which keeps its
        // sharp edges.
        out[n] = static_cast<float>(attack * (1.4 * rumble.low() * fall(t, 0.55) + 0.8 * sineCycles(sub) * fall(t, 0.4)) +
                                    crackle);
    }
    return finish(std::move(out), 0.95f);
}

std::vector<float> missle() {
    std::vector<float> out(framesOf(2.8));
    Noise noise(14);
    StateVariableFilter whoosh;
    OnePoleLowPass roar;
    roar.set(300);
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        if (n % 32 == 0) whoosh.set(500 + 2600 * (1.0 - fall(t, 0.25)), 2.5);
        const float white = noise.white();
        whoosh.process(white);
        const double swell = std::min(1.0, t / 0.06) * fall(t, 0.35);
        out[n] = static_cast<float>(swell * (0.9 * whoosh.band() + 1.2 * roar.process(white)));
    }
    // Mixed in before finish, so the drum counts towards the trimmed length and the peak.
    mixInto(out, renderDrum(Drum::LowTom, 0.5f, 140), 0.0, 1.0f);
    return finish(std::move(out), 0.8f);
}

std::vector<float> beam() {
    std::vector<float> out(framesOf(1.3));
    Oscillator a, b;
    StateVariableFilter filter;
    filter.set(5000, 1.0);
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        const double hz = glide(t, 2000, 520, 0.09) * (1.0 + 0.02 * sineCycles(t * 45.0));
        a.setFrequency(hz);
        // Slightly sharp of the first saw, so the two beat against each other: at 520 Hz the
        // second runs at about 523.6, some 3.6 beats a second.
        b.setFrequency(hz * 1.007);
        filter.process(0.5f * (a.next(Wave::Saw) + b.next(Wave::Saw)));
        out[n] = static_cast<float>(filter.low() * std::min(1.0, t / 0.003) * fall(t, 0.16));
    }
    return finish(std::move(out), 0.7f);
}

std::vector<float> cannon() {
    std::vector<float> out(framesOf(1.2));
    Noise noise(15);
    OnePoleLowPass body;
    body.set(900);
    StateVariableFilter bark;  // the shot's body, where small speakers still carry it
    bark.set(420, 0.9);
    double phase = 0.0;
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        phase += glide(t, 150, 42, 0.03) / kSampleRate;
        const float white = noise.white();
        bark.process(white);
        // Four layers with their own decays: a falling thump, a 6 ms crack of raw noise, and two
        // filtered bands of that same noise for the body.
        out[n] = static_cast<float>(1.0 * sineCycles(phase) * fall(t, 0.09) + 0.9 * white * fall(t, 0.006) +
                                    1.2 * body.process(white) * fall(t, 0.08) + 3.8 * bark.band() * fall(t, 0.07));
    }
    return finish(std::move(out), 0.9f);
}

std::vector<float> plasma() {
    std::vector<float> out(framesOf(2.0));
    Oscillator osc;
    StateVariableFilter filter;
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        osc.setFrequency(180 + 420 * (1.0 - fall(t, 0.12)));
        // The cutoff wobbles 18 times a second between 600 Hz and a ceiling that sinks from 3000
        // towards 600, so the wobble flattens out as the sound dies.
        if (n % 32 == 0) filter.set(600 + 2400 * (0.5 + 0.5 * sineCycles(t * 18.0)) * fall(t, 0.3), 4.0);
        filter.process(osc.next(Wave::Square));
        out[n] = static_cast<float>(filter.low() * std::min(1.0, t / 0.005) * fall(t, 0.2));
    }
    return finish(std::move(out), 0.8f);
}

std::vector<float> llaxonFighter() {
    constexpr int kChirps = 3;
    constexpr double kChirpSeconds = 0.11;
    std::vector<float> out(framesOf(0.6));
    double phase = 0.0;
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        // Three quick chirps, each sweeping up, ring-modulated into an alien warble.
        const double chirp = std::min(std::floor(t / kChirpSeconds), kChirps - 1.0);
        // The chirp number stops at 2, so after the third chirp local keeps growing and the sound
        // rings out instead of starting a fourth. At 0.4 s, local is 0.18.
        const double local = t - chirp * kChirpSeconds;
        phase += (1200 + 1400 * std::min(local, kChirpSeconds) / kChirpSeconds) / kSampleRate;
        const double ring = sineCycles(t * 310.0);
        // Each chirp opens from zero over 4 ms, and the one before has decayed to about 4% by
        // then, so the restarts don't click.
        const double gate = std::min(1.0, local / 0.004) * fall(local, 0.035);
        out[n] = static_cast<float>(sineCycles(phase) * ring * gate * fall(t, 0.25));
    }
    return finish(std::move(out), 0.75f);
}

// A short phrase of notes on one instrument: (MIDI note, start, held seconds).
struct PhraseNote {
    double midi;
    double start;
    double held;
};

void playPhrase(std::vector<float>& out, Instrument instrument, const std::vector<PhraseNote>& notes, float gain,
                uint32_t seed) {
    for (const PhraseNote& note : notes) {
        // Each note takes the next seed, so a four-note phrase from 21 uses 21 to 24. Notes with
        // equal starts sound together as a chord.
        mixInto(out, renderNote(instrument, note.midi, note.held, 0.9f, seed++), note.start, gain);
    }
}

std::vector<float> defeat() {
    std::vector<float> out(framesOf(4.0));
    // A falling D minor line on brass over a low string chord that sinks with it.
    playPhrase(out, Instrument::Brass, {{62, 0.0, 0.45}, {60, 0.5, 0.45}, {58, 1.0, 0.45}, {57, 1.5, 1.3}}, 0.8f, 21);
    // D and F, then A and C sharp from 1.5 s, where the brass reaches its last note and the taiko
    // strikes.
    playPhrase(out, Instrument::StringPad, {{50, 0.0, 1.4}, {53, 0.0, 1.4}, {45, 1.5, 1.3}, {49, 1.5, 1.3}}, 0.7f, 31);
    mixInto(out, renderDrum(Drum::Taiko, 0.8f, 41), 1.5, 0.9f);
    return finish(std::move(out), 0.85f, 1.0);
}

std::vector<float> victory() {
    std::vector<float> out(framesOf(3.2));
    // A rising C major call that lands on a held chord and a cymbal.
    playPhrase(out, Instrument::Brass,
               {{60, 0.0, 0.14}, {64, 0.16, 0.14}, {67, 0.32, 0.14}, {72, 0.5, 1.4}, {76, 0.5, 1.4}}, 0.7f, 22);
    // The strings, cymbal and kick all enter at 0.5 s with the brass's held notes; move that time
    // in all of them together.
    playPhrase(out, Instrument::StringPad, {{48, 0.5, 1.5}, {55, 0.5, 1.5}, {64, 0.5, 1.5}}, 0.6f, 32);
    mixInto(out, renderDrum(Drum::Crash, 0.7f, 42), 0.5, 0.8f);
    mixInto(out, renderDrum(Drum::Kick, 0.9f, 43), 0.5, 0.8f);
    return finish(std::move(out), 0.85f, 1.0);
}

}  // namespace

const std::vector<SoundEffect>& soundEffects() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. It holds function pointers, not audio, so each call to render synthesises the
    // sound again.
    static const std::vector<SoundEffect> effects = {
        {"click", click},   {"shieldHit", shieldHit}, {"explode", explode},
        {"missle", missle}, {"beam", beam},           {"cannon", cannon},
        {"plasma", plasma}, {"llaxonFighter", llaxonFighter}, {"defeat", defeat},
        {"victory", victory},
    };
    return effects;
}

}  // namespace assetgen::audio
