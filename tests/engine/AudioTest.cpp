/*
 * Tests sound output by two routes: the silent one, which records calls for comparison, and the
 * SDL mixer, which decodes real files. The fixture writes a small WAV for the tests and sets the
 * global audio to silent before and after each of them, so none inherits another's output. Log
 * captures count how often a bad file is reported.
 */
#include "engine/Audio.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MixerAudio.h"

namespace {

using engine::AudioCall;
using Kind = engine::AudioCall::Kind;

// A folder with a tiny valid WAV file, removed afterwards.
class AudioFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the folders of different tests apart.
        folder_ = ::testing::TempDir() + "audio-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string command = "mkdir -p '" + folder_ + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        click_ = folder_ + "/click.wav";
        // A fatal failure here keeps the test body from running, so no test plays a file that was
        // not written.
        ASSERT_TRUE(engine::writeFileAtomically(click_, silentWav()));
        engine::useSilentAudio();
    }
    void TearDown() override {
        engine::useSilentAudio();
        std::remove(click_.c_str());
    }

    // Builds the RIFF header field by field, then appends zero samples: 44 bytes of header and 882
    // of data.
    static std::string silentWav() {
        const std::uint32_t samples = 441;  // 10 ms of 16-bit mono at 44.1 kHz
        std::string wav;
        // Lowest byte first, as WAV requires on any host: 918 goes out as 96 03 00 00 in hex.
        auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav += char(v >> (8 * i)); };
        auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) wav += char(v >> (8 * i)); };
        wav += "RIFF";
        // The RIFF size leaves out its own 8 leading bytes: 36 of remaining header + 882 of data =
        // 918.
        u32(36 + samples * 2);
        wav += "WAVEfmt ";
        // The format chunk is 16 bytes long: PCM, one channel, sample rate, bytes per second,
        // bytes per sample frame, bits per sample. The rates and sizes must agree with the data
        // that follows.
        u32(16);
        u16(1);
        u16(1);
        u32(44100);
        u32(44100 * 2);
        u16(2);
        u16(16);
        wav += "data";
        u32(samples * 2);
        wav.append(samples * 2, '\0');
        return wav;
    }

    std::string folder_;
    std::string click_;
};

TEST_F(AudioFiles, SilentAudioRecordsEveryCallInOrder) {
    EXPECT_TRUE(engine::isAudioSilent());
    engine::LogCapture log;
    engine::playMusic(folder_ + "/battle.ogg", true, 0.5);
    engine::playSound(click_, 0.7);
    engine::playSound(click_, 0.7);
    engine::stopMusic();
    // A recorded call holds the path and also the bare name without folder or extension; a stop
    // leaves both empty. The whole record is compared, so an extra call fails the test as surely
    // as a missing one.
    const std::vector<AudioCall> expected{
        {Kind::playMusic, folder_ + "/battle.ogg", "battle", true, 0.5},
        {Kind::playSound, click_, "click", false, 0.7},
        {Kind::playSound, click_, "click", false, 0.7},
        {Kind::stopMusic, "", "", false, 0},
    };
    EXPECT_EQ(engine::recordedAudio(), expected);
    // The music file does not exist: said once, and the call is still recorded.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("battle.ogg"), std::string::npos);
    engine::clearRecordedAudio();
    EXPECT_TRUE(engine::recordedAudio().empty());
}

TEST_F(AudioFiles, MixerDecodesEachSoundOnceAndReportsAMissingFileOnce) {
    // Accepting the dummy device lets the decoding be tested on a machine without sound hardware.
    auto mixer = engine::MixerAudio::open(/*acceptDummyDevice=*/true);
    if (!mixer) GTEST_SKIP() << "no audio driver at all";
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) mixer->playSound(click_, 0.7);  // overlapping plays
    EXPECT_EQ(mixer->cachedSoundCount(), 1u);
    EXPECT_TRUE(log.lines().empty());

    mixer->playSound(folder_ + "/missing.wav", 0.7);
    mixer->playSound(folder_ + "/missing.wav", 0.7);
    mixer->playMusic(folder_ + "/missing.ogg", false, 1);
    mixer->stopMusic();
    // Two plays of the missing sound give one line and the missing music gives the other; stopping
    // music that never started adds none.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("missing.wav"), std::string::npos);
    EXPECT_NE(log.lines()[1].find("missing.ogg"), std::string::npos);
}

TEST_F(AudioFiles, MixerPlaysCutShortGarbageAndEmptyFilesSilentlyAndSaysSoOnce) {
    auto mixer = engine::MixerAudio::open(/*acceptDummyDevice=*/true);
    if (!mixer) GTEST_SKIP() << "no audio driver at all";
    const std::string music = *engine::readFile(std::string(VARNHOLT_ASSET_DIR) + "/audio/music/battle.ogg");
    const std::string sound = *engine::readFile(std::string(VARNHOLT_ASSET_DIR) + "/audio/sound/cannon.wav");
    const std::string garbage(3000, '\x5a');
    // Each kind of damage comes once as music and once as sound: cut to a third, cut to the first
    // few bytes, a repeated byte with no header, and nothing at all.
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"cutMusic.ogg", music.substr(0, music.size() / 3)},
        {"headerOnlyMusic.ogg", music.substr(0, 200)},
        {"garbageMusic.ogg", garbage},
        {"emptyMusic.ogg", ""},
        {"cutSound.wav", sound.substr(0, sound.size() / 3)},
        {"headerOnlySound.wav", sound.substr(0, 30)},
        {"garbageSound.wav", garbage},
        {"emptySound.wav", ""},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const std::string path = folder_ + "/" + file.name;
        ASSERT_TRUE(engine::writeFileAtomically(path, file.bytes));
        const bool isMusic = path.ends_with(".ogg");
        engine::LogCapture log;
        // The second start shows whether a file that failed before is reported again.
        for (int i = 0; i < 2; ++i) {
            if (isMusic) mixer->playMusic(path, true, 1);
            else mixer->playSound(path, 1);
        }
        // Without the wait the music would be stopped before its data had been read, and trouble
        // met while decoding would go unseen.
        SDL_Delay(150);  // the mixer's thread decodes what it was given
        mixer->stopMusic();
        int reports = 0;
        for (const auto& line : log.lines()) reports += line.find(file.name) != std::string::npos;
        // Only an upper bound, because a cut file may still decode as a shorter sound and give no
        // line.
        EXPECT_LE(reports, isMusic ? 2 : 1);  // a sound is tried once; music at every start
        std::remove(path.c_str());
    }
}

TEST_F(AudioFiles, GameTreatsTheDummyDriverAsNoDevice) {
    // The variable may be unset, and a std::string cannot be made from a null pointer, hence the
    // check before the conversion.
    if (std::string(SDL_getenv("SDL_AUDIODRIVER") ? SDL_getenv("SDL_AUDIODRIVER") : "") != "dummy")
        GTEST_SKIP() << "runs with SDL_AUDIODRIVER=dummy";
    // Unlike the mixer tests, which ask for the dummy device, the game's own start must fall back
    // to silent audio on it.
    engine::startAudio();
    EXPECT_TRUE(engine::isAudioSilent());
}

}  // namespace
