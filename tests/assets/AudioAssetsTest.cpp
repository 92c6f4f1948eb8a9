// The generated music and sound effects: every file the game plays decodes, has the length the
// game wants (a battle loop of about a minute, two to three minutes of everything else, so that
// the star map and long dialogs do not fall silent), an even loudness, some air, no clicks and no
// silent holes, and the battle track loops without a jump at its seam.
#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/Loudness.h"

namespace {

const std::filesystem::path kAssets = VARNHOLT_ASSET_DIR;

const char* const kMusicNames[] = {
    "background", "charlie",         "clarence",   "oleg",   "pirate", "llaxon",       "takataka",
    "frank",      "proctor",         "lepus",      "syrmaConsultant",  "magistrate", "jarvis", "yepp",
    "malvarBefore", "malvarAfter",   "ants",       "ungiri", "intro",  "encounter",    "battle",
};

const char* const kSoundNames[] = {"click", "shieldHit", "explode", "missle",  "beam",
                                   "cannon", "plasma",   "llaxonFighter", "defeat", "victory"};

struct DecodedMusic {
    int channels = 0;
    long rate = 0;
    std::vector<std::vector<float>> samples;  // per channel
};

// Decodes a whole Ogg Vorbis file; fails the calling test when it cannot.
DecodedMusic decodeOgg(const std::filesystem::path& path) {
    DecodedMusic music;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        ADD_FAILURE() << "not an Ogg Vorbis file: " << path;
        return music;
    }
    const vorbis_info* info = ov_info(&file, -1);
    music.channels = info->channels;
    music.rate = info->rate;
    music.samples.resize(music.channels);
    const ogg_int64_t expectedFrames = ov_pcm_total(&file, -1);
    for (auto& channel : music.samples) channel.reserve(static_cast<size_t>(expectedFrames));
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) {
            ADD_FAILURE() << "decoding error " << frames << " in " << path;
            break;
        }
        for (int c = 0; c < music.channels; ++c) music.samples[c].insert(music.samples[c].end(), pcm[c], pcm[c] + frames);
    }
    ov_clear(&file);
    EXPECT_EQ(static_cast<ogg_int64_t>(music.samples.empty() ? 0 : music.samples[0].size()), expectedFrames) << path;
    return music;
}

struct Level {
    float peak = 0.0f;
    double rms = 0.0;
};

Level levelOf(const std::vector<float>& samples, size_t from = 0, size_t count = SIZE_MAX) {
    Level level;
    const size_t end = std::min(samples.size(), count == SIZE_MAX ? samples.size() : from + count);
    double sum = 0.0;
    for (size_t i = from; i < end; ++i) {
        level.peak = std::max(level.peak, std::fabs(samples[i]));
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    level.rms = end > from ? std::sqrt(sum / static_cast<double>(end - from)) : 0.0;
    return level;
}

DecodedMusic decodeTrack(const std::string& name) { return decodeOgg(kAssets / "audio" / "music" / (name + ".ogg")); }

assetgen::audio::StereoBuffer stereoOf(const DecodedMusic& music) {
    assetgen::audio::StereoBuffer buffer;
    buffer.left = music.samples.at(0);
    buffer.right = music.samples.at(1);
    return buffer;
}

class MusicFile : public testing::TestWithParam<const char*> {};

TEST_P(MusicFile, DecodesAsStereoMusicOfTheLengthTheGameWants) {
    const DecodedMusic music = decodeTrack(GetParam());
    ASSERT_EQ(music.channels, 2);
    ASSERT_GT(music.rate, 0);
    const double seconds = static_cast<double>(music.samples[0].size()) / music.rate;
    const bool loops = std::string(GetParam()) == "battle";
    EXPECT_GE(seconds, loops ? 30.0 : 120.0);
    EXPECT_LE(seconds, loops ? 90.0 : 180.0);
    for (const auto& channel : music.samples) {
        const Level level = levelOf(channel);
        EXPECT_LT(level.peak, 1.0f) << "clipped";
        EXPECT_GT(level.rms, 0.03) << "nearly silent";
    }
}

// A click is a sample step that stands out from the music around it: the second difference at
// one sample against its level over the 10 ms either side (the few samples next to it left out,
// so that a lone step cannot hide itself). Music's own attacks stay well below the limit.
TEST_P(MusicFile, HasAirAndNoClickOrSilentHole) {
    const DecodedMusic music = decodeTrack(GetParam());
    ASSERT_EQ(music.channels, 2);
    constexpr double kMostStandOut = 16.0;
    constexpr double kLeastAudibleStep = 0.01;
    const auto window = static_cast<size_t>(music.rate / 100);
    for (const auto& channel : music.samples) {
        const size_t n = channel.size();
        ASSERT_GT(n, 4 * window);
        std::vector<double> sumOfSquares(n + 1, 0.0);  // running sum of squared second differences
        for (size_t i = 0; i < n; ++i) {
            const double d2 = i < 2 ? 0.0 : channel[i] - 2.0 * channel[i - 1] + channel[i - 2];
            sumOfSquares[i + 1] = sumOfSquares[i] + d2 * d2;
        }
        for (size_t i = window + 2; i + window < n; ++i) {
            const double d2 = channel[i] - 2.0 * channel[i - 1] + channel[i - 2];
            if (std::fabs(d2) < kLeastAudibleStep) continue;
            const double around = (sumOfSquares[i + window] - sumOfSquares[i + 5] + sumOfSquares[i - 4] -
                                   sumOfSquares[i - window]) / static_cast<double>(2 * window - 9);
            ASSERT_LE(std::fabs(d2), kMostStandOut * std::sqrt(around) + 1e-9)
                << "click at " << static_cast<double>(i) / music.rate << " s";
        }
        // Some air: energy above 2 kHz (a fourth-order high pass) against the whole.
        assetgen::audio::Biquad first = assetgen::audio::Biquad::highPass(2000.0, 0.54);
        assetgen::audio::Biquad second = assetgen::audio::Biquad::highPass(2000.0, 1.31);
        double all = 0.0;
        double high = 0.0;
        for (float s : channel) {
            const float h = second.process(first.process(s));
            all += static_cast<double>(s) * s;
            high += static_cast<double>(h) * h;
        }
        EXPECT_GT(high / all, 0.004) << "dull: " << 100.0 * high / all << "% above 2 kHz";
        // Until the ending's tail, no 50 ms stretch after another falls below -60 dBFS for a second.
        const auto stretch = static_cast<size_t>(music.rate / 20);
        const size_t tail = static_cast<size_t>(music.rate) * 4;
        size_t quiet = 0;
        for (size_t at = 0; at + stretch + tail <= n; at += stretch) {
            quiet = levelOf(channel, at, stretch).rms < 0.001 ? quiet + 1 : 0;
            ASSERT_LT(quiet * stretch, static_cast<size_t>(music.rate)) << "silent hole at " << at / music.rate << " s";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, MusicFile, testing::ValuesIn(kMusicNames),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(BattleMusic, LoopsWithoutAJumpAtTheSeam) {
    const DecodedMusic music = decodeOgg(kAssets / "audio" / "music" / "battle.ogg");
    ASSERT_EQ(music.channels, 2);
    const size_t window = static_cast<size_t>(music.rate / 50);  // 20 ms either side of the seam
    for (const auto& channel : music.samples) {
        ASSERT_GT(channel.size(), 4 * window);
        const size_t last = channel.size() - 1;
        // A click is a step across the seam larger than nearly every step just before and after it.
        std::vector<float> localSteps;
        for (size_t i = last - window; i < last; ++i) localSteps.push_back(std::fabs(channel[i + 1] - channel[i]));
        for (size_t i = 0; i < window; ++i) localSteps.push_back(std::fabs(channel[i + 1] - channel[i]));
        std::sort(localSteps.begin(), localSteps.end());
        const float largeStep = localSteps[localSteps.size() * 99 / 100];
        EXPECT_LE(std::fabs(channel[0] - channel[last]), largeStep);
        // Loudness may change at the seam no more abruptly than it does within the music, where
        // every downbeat is such a change.
        auto rmsRatioAt = [&](size_t p) {
            const double before = levelOf(channel, p - window, window).rms;
            const double after = levelOf(channel, p, window).rms;
            return std::max(before, after) / std::max(1e-4, std::min(before, after));
        };
        double steepestWithin = 1.0;
        for (size_t p = window; p + window < channel.size(); p += window / 4) {
            steepestWithin = std::max(steepestWithin, rmsRatioAt(p));
        }
        const double endRms = levelOf(channel, channel.size() - window, window).rms;
        const double startRms = levelOf(channel, 0, window).rms;
        ASSERT_GT(endRms, 0.01);
        const double seamRatio = std::max(startRms, endRms) / std::min(startRms, endRms);
        EXPECT_LE(seamRatio, steepestWithin);
        EXPECT_LT(seamRatio, 4.0);
    }
}

// Measured on the decoded files with the broadcast-style meter the generator levels them with.
TEST(AllMusic, IsEvenlyLoud) {
    double quietest = 100.0;
    double loudest = -100.0;
    for (const char* name : kMusicNames) {
        const DecodedMusic music = decodeTrack(name);
        ASSERT_EQ(music.channels, 2) << name;
        const double loudness = assetgen::audio::integratedLoudness(stereoOf(music));
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
    }
    EXPECT_LE(loudest - quietest, 3.0) << "from " << quietest << " to " << loudest << " LUFS";
}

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
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
    // Effects start and end near silence, so that they never click.
    EXPECT_LT(std::abs(samples.front()), 500);
    EXPECT_LT(std::abs(samples.back()), 500);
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

}  // namespace
