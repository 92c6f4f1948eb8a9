#pragma once
// What plays the game's audio: the mixer on a real device, or the silent recorder.
#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Stops the current track and streams `path` from its beginning, once or looped.
    virtual void playMusic(const std::string& path, bool loop, double volume) = 0;
    virtual void stopMusic() = 0;
    // Plays `path` once, over the music and any other sound.
    virtual void playSound(const std::string& path, double volume) = 0;
};

// One stderr line for a file that cannot be played, the first time only: a missing sound in a
// battle would otherwise repeat it with every shot.
void reportUnplayableAudio(const std::string& path, const std::string& reason);

}  // namespace engine
