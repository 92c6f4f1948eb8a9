/*
 * Turns bare track and effect names into asset paths and passes them to the engine with this
 * module's volumes applied.
 */
#include "audioUtil.h"

#include "engine/Audio.h"
#include "engine/Files.h"

namespace audioUtil {

std::string musicFile(std::string_view music) {
    return engine::assetPath("audio/music/" + std::string(music) + "." + std::string(musicFormat));
}

std::string soundFile(std::string_view sound) {
    return engine::assetPath("audio/sound/" + std::string(sound) + "." + std::string(soundFormat));
}

// A given volume scales musicVolume instead of replacing it: 0.5 plays at 1 x 0.5.
void playMusic(std::string_view music, std::optional<bool> loop, std::optional<double> volume) {
    engine::playMusic(musicFile(music), loop.value_or(false),
                      volume ? musicVolume * *volume : musicVolume);
}

void playSound(std::string_view sound) { engine::playSound(soundFile(sound), soundVolume); }

void stopMusic() { engine::stopMusic(); }

}  // namespace audioUtil
