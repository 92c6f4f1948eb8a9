#pragma once
// The game's font, for text drawn into pictures: the same Comfortaa file that is installed as
// fonts/GR_Stylus.ttf, so that words in a picture read like the words the game writes.
#include <cairo.h>

#include <filesystem>

namespace assetgen {

// Where the font is installed from.
const std::filesystem::path& gameFontSource();

// A Cairo face of the game's font, loaded once and shared by every thread; use it with
// cairo_set_font_face. Null (after a line on stderr) when the font cannot be read.
cairo_font_face_t* gameFontFace();

}  // namespace assetgen
