#pragma once
// The game's one font.
#include <memory>
#include <string_view>

#include "engine/TextBox.h"

namespace fonts {

// The glyphs prepared when the font loads; others are prepared when first drawn.
inline constexpr std::string_view charcodes =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?()&/-";

// Loaded from "fonts/GR_Stylus.ttf" by load(), at 7.5 points and 163 dots per inch.
extern std::shared_ptr<engine::Font> grStylusFont;

// Text of the game's font at `size` world units per line, in `color` (white unless given).
engine::TextStyle style(double size, engine::Color color = {});

// The module load. Throws engine::AssetError when the font file is missing.
void load();

}  // namespace fonts
