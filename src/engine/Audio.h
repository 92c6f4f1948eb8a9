#pragma once
// The game's audio: one music stream and one-shot sounds, played by file path.
// Until startAudio finds a device, and whenever it finds none, audio is silent and every
// call is recorded, so that tests can check what was played.
#include <string>
#include <vector>

namespace engine {

struct AudioCall {
    enum class Kind { playMusic, stopMusic, playSound };
    Kind kind;
    std::string path;  // as passed ("" for stopMusic)
    std::string name;  // the file name without folder and extension: "battle"
    bool loop = false;
    double volume = 0;

    bool operator==(const AudioCall&) const = default;
};

// Opens the audio device with the mixer (32 sound channels) on a thread of its own, beside the
// game's start-up (finding a device can take a tenth of a second); the first call that needs
// the device waits for it. With no usable device (none opens, or SDL's dummy or disk driver is
// selected) audio stays silent and recorded.
void startAudio();
// Engine use: the frame loop takes the device once it has opened, and logs why when none did.
void settleAudioWhenOpened();
// Silent, recorded audio from now on (tests, headless runs); the record starts empty.
void useSilentAudio();
// Stops everything and frees the decoded sounds; call on the main thread before SDL_Quit.
// Audio is silent afterwards.
void shutdownAudio();
bool isAudioSilent();

// A new track stops the previous one; `volume` is 0 to 1.
void playMusic(const std::string& path, bool loop, double volume);
void stopMusic();
// Each file is read and decoded once, at its first play, and kept; sounds overlap.
void playSound(const std::string& path, double volume);

// The calls made while audio is silent, in order.
const std::vector<AudioCall>& recordedAudio();
void clearRecordedAudio();

}  // namespace engine
