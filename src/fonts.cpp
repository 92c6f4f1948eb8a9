/*
 * Keeps one shared font for the whole game; load() must run before style(), which passes on a null
 * font until then.
 */
#include "fonts.h"

#include "engine/Files.h"
#include "engine/Font.h"

namespace fonts {

std::shared_ptr<engine::Font> grStylusFont;

engine::TextStyle style(double size, engine::Color color) {
    return {.font = grStylusFont, .size = size, .color = color};
}

void load() {
    grStylusFont = engine::Font::load(engine::assetPath("fonts/GR_Stylus.ttf"), charcodes, 7.5, 163);
}

}  // namespace fonts
