/*
 * Plays music and sound effects through SDL_mixer. open() brings up SDL audio and then the mixer,
 * and an object exists only if both succeeded, so the other methods and the destructor can rely on
 * an open device. One music track is held at a time, while sounds are loaded on first use and
 * shared by all later plays.
 */
#include "engine/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace {

// Out-of-range volumes are clamped; 0.5 becomes 64 of the mixer's 128 steps.
int mixerVolume(double volume) {
    return int(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

bool isSilentDriver(const char* driver) {
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0);
}

}  // namespace

// Each failure undoes the steps that had succeeded before returning null.
std::unique_ptr<MixerAudio> MixerAudio::open(bool acceptDummyDevice, std::string* failure) {
    const auto report = [failure](std::string line) {
        if (failure != nullptr) {
            *failure = std::move(line);
        } else {
            log(line);
        }
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report(std::string("no audio device (") + SDL_GetError() + "): audio is silent");
        return nullptr;
    }
    // A refused silent driver is no error: null comes back with nothing logged and `failure`
    // untouched.
    if (!acceptDummyDevice && isSilentDriver(SDL_GetCurrentAudioDriver())) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        report(std::string("cannot open the audio device (") + Mix_GetError() + "): audio is silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

// Playback halts before its data is freed, and chunks are freed while the mixer is still open.
MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : sounds_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playMusic(const std::string& path, bool loop, double volume) {
    // The old track is stopped and freed first, so a file that fails to load leaves silence.
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        reportUnplayableAudio(path, Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(volume));
    // -1 repeats without end, 1 plays the track once.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) reportUnplayableAudio(path, Mix_GetError());
}

void MixerAudio::stopMusic() { Mix_HaltMusic(); }

void MixerAudio::playSound(const std::string& path, double volume) {
    Mix_Chunk* chunk = sound(path);
    if (!chunk) return;
    // With every channel busy the sound is dropped: in a crowded battle one shot fewer is
    // heard, and no running sound is cut short.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    // A channel keeps the volume of its last sound, so it is set anew before every play.
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

Mix_Chunk* MixerAudio::sound(const std::string& path) {
    const auto found = sounds_.find(path);
    if (found != sounds_.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) reportUnplayableAudio(path, Mix_GetError());
    // A failed load is stored as null too, so its error is reported once and not at every shot.
    sounds_.emplace(path, chunk);
    return chunk;
}

}  // namespace engine
