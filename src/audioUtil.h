#pragma once
// Music and sound effects by name. Music goes through the one music stream, one track at a time;
// sound effects are fire-and-forget and overlap. A music name plays "audio/music/<name>.ogg",
// a sound name "audio/sound/<name>.wav", both under the asset root.
#include <optional>
#include <string>
#include <string_view>

namespace audioUtil {

inline constexpr std::string_view musicFormat = "ogg";
inline constexpr double musicVolume = 1;
inline constexpr std::string_view soundFormat = "wav";
inline constexpr double soundVolume = 0.7;

// The file of a music or sound name, under the asset root.
std::string musicFile(std::string_view music);
std::string soundFile(std::string_view sound);

// Stops the current track and streams `music` from its beginning, looped only when `loop` is
// given and true, at musicVolume times `volume` when given.
void playMusic(std::string_view music, std::optional<bool> loop = std::nullopt,
               std::optional<double> volume = std::nullopt);
// Plays the effect once at soundVolume, over the music and any other effect.
void playSound(std::string_view sound);
// Stops the music stream; nothing plays until the next playMusic.
void stopMusic();

}  // namespace audioUtil
