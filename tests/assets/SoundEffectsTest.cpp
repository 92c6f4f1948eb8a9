// The generated sound effects: every file loads as the game loads it, short and mono, starts and
// ends without a click, and dies away to silence rather than being cut off.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/Dsp.h"

namespace {

const std::filesystem::path kAssets = VARNHOLT_ASSET_DIR;

const char* const kSoundNames[] = {"click", "shieldHit", "explode", "missle",  "beam",
                                   "cannon", "plasma",   "llaxonFighter", "defeat", "victory"};

struct Effect {
    SDL_AudioSpec format{};
    std::vector<int16_t> samples;
};

// Loads an effect as the game does; fails the calling test when SDL cannot.
Effect loadEffect(const std::string& name) {
    const std::filesystem::path path = kAssets / "audio" / "sound" / (name + ".wav");
    Effect effect;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path.c_str(), &effect.format, &buffer, &bytes) == nullptr) {
        ADD_FAILURE() << path << ": " << SDL_GetError();
        return effect;
    }
    effect.samples.assign(reinterpret_cast<int16_t*>(buffer), reinterpret_cast<int16_t*>(buffer + bytes));
    SDL_FreeWAV(buffer);
    return effect;
}

double peakOf(const std::vector<int16_t>& samples, size_t from = 0) {
    int peak = 0;
    for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

class SoundFile : public testing::TestWithParam<const char*> {};

TEST_P(SoundFile, LoadsAsAShortMonoEffect) {
    const Effect effect = loadEffect(GetParam());
    const SDL_AudioSpec& format = effect.format;
    const std::vector<int16_t>& samples = effect.samples;
    ASSERT_FALSE(samples.empty());
    ASSERT_EQ(format.format, AUDIO_S16LSB);
    ASSERT_EQ(format.channels, 1);
    const double seconds = static_cast<double>(samples.size()) / format.freq;
    EXPECT_GE(seconds, 0.03);
    EXPECT_LE(seconds, 5.0);
    const double peak = peakOf(samples);
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
    // Effects start and end near silence, so that they never click.
    EXPECT_LT(std::abs(samples.front()), 500);
    EXPECT_LT(std::abs(samples.back()), 500);
}

// Nothing is heard cut off: over its last 10 ms an effect has died away to 60 dB below its peak.
TEST_P(SoundFile, DiesAwayBeforeItEnds) {
    const Effect effect = loadEffect(GetParam());
    const auto window = static_cast<size_t>(effect.format.freq / 100);
    ASSERT_GT(effect.samples.size(), window);
    const double tail = peakOf(effect.samples, effect.samples.size() - window);
    EXPECT_LE(20.0 * std::log10(std::max(tail, 1.0) / peakOf(effect.samples)), -60.0);
}

INSTANTIATE_TEST_SUITE_P(EveryEffect, SoundFile, testing::ValuesIn(kSoundNames),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The defeat sinks softly: once it has begun, its brightness (the level of its second difference
// over 10 ms) never jumps from one 10 ms to the next, as a drum's noisy onset would as a tick.
TEST(DefeatSound, SinksWithoutATick) {
    const Effect effect = loadEffect("defeat");
    ASSERT_GT(effect.format.freq, 0);
    const auto window = static_cast<size_t>(effect.format.freq / 100);
    const std::vector<int16_t>& samples = effect.samples;
    double previous = 0.0;
    for (size_t start = 5 * window; start + window <= samples.size(); start += window) {
        double sum = 0.0;
        for (size_t i = start; i < start + window; ++i) {
            const double d2 = samples[i] - 2.0 * samples[i - 1] + samples[i - 2];
            sum += d2 * d2;
        }
        const double brightness = std::sqrt(sum / static_cast<double>(window));
        if (previous > 0.0) {
            EXPECT_LT(brightness, 4.0 * previous)
                << "tick at " << static_cast<double>(start) / effect.format.freq << " s";
        }
        previous = brightness;
    }
}

// The cannon is heard on small speakers too: at least a third of its energy lies above 150 Hz (a
// fourth-order high pass), and a quarter below, its thump.
TEST(CannonSound, HasBodyAboveItsThump) {
    const Effect effect = loadEffect("cannon");
    ASSERT_FALSE(effect.samples.empty());
    assetgen::audio::Biquad first = assetgen::audio::Biquad::highPass(150.0, 0.5412);
    assetgen::audio::Biquad second = assetgen::audio::Biquad::highPass(150.0, 1.3066);
    double all = 0.0;
    double high = 0.0;
    for (int16_t sample : effect.samples) {
        const float s = sample / 32768.0f;
        const float h = second.process(first.process(s));
        all += static_cast<double>(s) * s;
        high += static_cast<double>(h) * h;
    }
    EXPECT_GE(high / all, 1.0 / 3.0);
    EXPECT_LE(high / all, 0.75);
}

}  // namespace
