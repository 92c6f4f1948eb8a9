#pragma once
// The silent audio backend: plays nothing and records every call. A file that does not exist
// is still reported once, as the mixer would, so a headless run finds missing audio too.
#include <vector>

#include "engine/Audio.h"
#include "engine/AudioBackend.h"

namespace engine {

class SilentAudio : public AudioBackend {
public:
    void playMusic(const std::string& path, bool loop, double volume) override;
    void stopMusic() override;
    void playSound(const std::string& path, double volume) override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    std::vector<AudioCall> calls_;
};

}  // namespace engine
