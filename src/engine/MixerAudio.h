#pragma once
// Audio on the device through SDL_mixer: one streamed music track and 32 channels of decoded
// one-shot sounds, each file decoded once and kept until the backend closes. Everything is
// loaded and freed on the main thread; the mixer's own thread only plays.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/AudioBackend.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class MixerAudio : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Nothing when no device opens; why goes to the log, or to `failure` when given (an
    // opening on another thread hands it back). `acceptDummyDevice` lets tests drive the mixer
    // on SDL's silent dummy driver; the game treats that driver as no device.
    static std::unique_ptr<MixerAudio> open(bool acceptDummyDevice = false,
                                            std::string* failure = nullptr);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void playMusic(const std::string& path, bool loop, double volume) override;
    void stopMusic() override;
    void playSound(const std::string& path, double volume) override;

    // Sound files decoded so far (a file that failed to load counts too: it is not retried).
    std::size_t cachedSoundCount() const { return sounds_.size(); }

private:
    MixerAudio() = default;
    Mix_Chunk* sound(const std::string& path);

    _Mix_Music* music_ = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> sounds_;  // nullptr: the file cannot be played
};

}  // namespace engine
