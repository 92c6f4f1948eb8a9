#pragma once
// Lays a string out in a text box: word wrap at the box width, "\n" breaks, lines of exactly the
// text size in height (so two size-50 lines fill a 100-unit box), only the lines that fit the box,
// aligned horizontally and vertically in it. World units, y up, relative to the box's own rectangle.
#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextLine {
    std::u32string text;
    std::vector<double> glyphX;  // each character's pen position from the line's left
    double left;                 // the line's left edge
    double top;                  // the line's top edge; the line spans top - size to top
    double width;
};

std::vector<TextLine> layoutText(std::string_view utf8, const Font& font, double size,
                                 const Rect& box, HAlign alignH, VAlign alignV);

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace engine
