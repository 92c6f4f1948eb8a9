#pragma once
// A box of text in a layer: a style (font, size in world units, colour), a string, a rectangle,
// horizontal and vertical alignment. The box's location is an offset added to its rectangle (the
// scroll offset of dragged texts), for drawing and for hit tests. Only lines inside both the box
// and the layer's view are drawn, so a very tall box costs no more than the lines on screen.
#include "engine/Drawable.h"
#include "engine/TextLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font;

struct TextStyle {
    std::shared_ptr<Font> font;
    double size = 30;     // line height in world units
    Color color;          // the box's colour when it is made
};

class TextBox : public Drawable {
public:
    TextBox(TextStyle style, std::string text = {});

    void setString(std::string text);
    const std::string& string() const { return text_; }
    const TextStyle& style() const { return style_; }
    void setRect(const Rect& rect);
    void setRect(double xMin, double yMin, double xMax, double yMax) {
        setRect(Rect{xMin, yMin, xMax, yMax});
    }
    const Rect& rect() const { return rect_; }
    void setAlignment(HAlign alignH, VAlign alignV);
    HAlign alignH() const { return alignH_; }
    VAlign alignV() const { return alignV_; }

    // The rectangle moved by the location.
    Rect worldRect() const;
    bool contains(double x, double y) const override;

    // The laid-out lines that fit the box (relative to the rectangle, before the offset).
    const std::vector<TextLine>& lines() const;
    // Lines submitted by the last draw (tests).
    std::size_t linesDrawn() const { return linesDrawn_; }

    void draw(DrawContext& context) override;

private:
    struct GlyphQuad {
        const Texture* texture;
        UVQuad uv;
        Rect box;  // world units relative to the rectangle
    };
    void invalidateGlyphs() const;
    const std::vector<GlyphQuad>& glyphsOfLine(std::size_t line, int pixelSize);

    TextStyle style_;
    std::string text_;
    Rect rect_;
    HAlign alignH_ = HAlign::Left;
    VAlign alignV_ = VAlign::Top;

    mutable bool layoutValid_ = false;
    mutable std::vector<TextLine> lines_;
    // Glyph quads per line at one pixel size, filled as lines come into view.
    int glyphPixelSize_ = 0;
    std::uint64_t glyphGeneration_ = 0;
    mutable std::vector<std::vector<GlyphQuad>> lineGlyphs_;
    mutable std::vector<bool> lineGlyphsReady_;
    std::size_t linesDrawn_ = 0;
};

}  // namespace engine
