/*
 * Sends play and stop calls to the mixer when a device has opened, and to the silent recorder
 * otherwise. startAudio leaves the opening in a future; settle moves its result into the one
 * shared state. Playing, stopping and shutting down settle first, so they wait for an opening
 * still under way.
 */
#include "engine/Audio.h"

#include <chrono>
#include <future>
#include <memory>
#include <set>

#include "engine/Log.h"
#include "engine/MixerAudio.h"
#include "engine/SilentAudio.h"

namespace engine {
namespace {

struct Opened {
    std::unique_ptr<MixerAudio> mixer;
    std::string failure;
};

struct AudioState {
    std::unique_ptr<MixerAudio> mixer;
    std::future<Opened> opening;  // the device opening on its own thread
    SilentAudio silent;
    std::set<std::string> reported;

    // Takes the opened device (waiting for it, when asked to while it opens), and logs why
    // none opened, in the game's own thread.
    void settle() {
        // get() empties the future, so each opening is taken, and its failure logged, once; later
        // calls return here.
        if (!opening.valid()) return;
        Opened opened = opening.get();
        mixer = std::move(opened.mixer);
        if (!opened.failure.empty()) log(opened.failure);
    }

    AudioBackend& backend() {
        settle();
        return mixer ? static_cast<AudioBackend&>(*mixer) : silent;
    }
};

AudioState& state() {
    static AudioState instance;
    return instance;
}

}  // namespace

void reportUnplayableAudio(const std::string& path, const std::string& reason) {
    // Only the path is remembered: a second reason for the same file is not logged.
    if (state().reported.insert(path).second)
        logError("cannot play audio file " + path + ": " + reason);
}

void startAudio() {
    state().settle();
    // An open mixer is kept; after a failed opening or a shutdown the device is tried again.
    if (state().mixer) return;
    state().opening = std::async(std::launch::async, [] {
        Opened opened;
        opened.mixer = MixerAudio::open(false, &opened.failure);
        return opened;
    });
}

void settleAudioWhenOpened() {
    auto& opening = state().opening;
    // A wait of zero seconds only polls, so a frame is not held up by a slow device.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        state().settle();
    }
}

void useSilentAudio() {
    // Without settling first, a device still opening would be installed by a later call and end
    // the silence.
    state().settle();
    state().mixer.reset();
    state().silent.clear();
}

void shutdownAudio() {
    state().settle();
    state().mixer.reset();
}

bool isAudioSilent() {
    state().settle();
    return !state().mixer;
}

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
