#include "engine/Audio.h"

#include <memory>
#include <set>

#include "engine/Log.h"
#include "engine/MixerAudio.h"
#include "engine/SilentAudio.h"

namespace engine {
namespace {

struct AudioState {
    std::unique_ptr<MixerAudio> mixer;
    SilentAudio silent;
    std::set<std::string> reported;

    AudioBackend& backend() { return mixer ? static_cast<AudioBackend&>(*mixer) : silent; }
};

AudioState& state() {
    static AudioState instance;
    return instance;
}

}  // namespace

void reportUnplayableAudio(const std::string& path, const std::string& reason) {
    if (state().reported.insert(path).second)
        logError("cannot play audio file " + path + ": " + reason);
}

void startAudio() {
    if (!state().mixer) state().mixer = MixerAudio::open();
}

void useSilentAudio() {
    state().mixer.reset();
    state().silent.clear();
}

void shutdownAudio() { state().mixer.reset(); }

bool isAudioSilent() { return !state().mixer; }

void playMusic(const std::string& path, bool loop, double volume) {
    state().backend().playMusic(path, loop, volume);
}

void stopMusic() { state().backend().stopMusic(); }

void playSound(const std::string& path, double volume) {
    state().backend().playSound(path, volume);
}

const std::vector<AudioCall>& recordedAudio() { return state().silent.calls(); }

void clearRecordedAudio() { state().silent.clear(); }

}  // namespace engine
