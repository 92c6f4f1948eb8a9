#pragma once
// The frames of the permanent atlases (shared, stars, ships) that the screens show: buttons,
// backgrounds, the battle's controls, the player's ship. A descriptor that lacked one would leave
// a screen with nothing to see or press, so the game stops at start-up instead, as for any other
// damaged asset.
#include <string_view>

namespace screenFrames {

// Throws engine::AssetError naming the loaded permanent atlas's descriptor when it lacks a frame
// that the screens show.
void check(std::string_view atlas);

}  // namespace screenFrames
