/*
 * Records audio calls in order instead of playing them, reporting a missing file first but
 * recording its call all the same.
 */
#include "engine/SilentAudio.h"

#include "engine/Files.h"

namespace engine {
namespace {

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // Only the last extension goes: "sfx/deal.soft.ogg" gives "deal.soft". A dot in first place
    // stays, so ".ogg" does not become an empty name.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

void reportIfMissing(const std::string& path) {
    if (!fileExists(path)) reportUnplayableAudio(path, "no such file");
}

}  // namespace

void SilentAudio::playMusic(const std::string& path, bool loop, double volume) {
    reportIfMissing(path);
    calls_.push_back({AudioCall::Kind::playMusic, path, nameOf(path), loop, volume});
}

void SilentAudio::stopMusic() { calls_.push_back({AudioCall::Kind::stopMusic, "", "", false, 0}); }

void SilentAudio::playSound(const std::string& path, double volume) {
    reportIfMissing(path);
    calls_.push_back({AudioCall::Kind::playSound, path, nameOf(path), false, volume});
}

}  // namespace engine
