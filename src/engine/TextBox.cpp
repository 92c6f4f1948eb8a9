/*
 * Draws wrapped text from two caches filled on demand. Changing the string, rectangle or alignment
 * only marks the layout stale; lines() rebuilds it at the next use and drops the glyph quads built
 * from the old one. draw then works out which lines meet the view and makes quads for those alone.
 * Both caches leave out the box's location, so scrolling rebuilds neither.
 */
#include "engine/TextBox.h"

#include "engine/Font.h"

#include <algorithm>
#include <cmath>

namespace engine {

TextBox::TextBox(TextStyle style, std::string text) : style_(std::move(style)), text_(std::move(text)) {
    setColor(style_.color);
}

void TextBox::setString(std::string text) {
    // An unchanged string keeps the layout and glyph quads, so setting the same text each frame
    // costs only a comparison.
    if (text == text_) return;
    text_ = std::move(text);
    layoutValid_ = false;
}

void TextBox::setRect(const Rect& rect) {
    rect_ = rect.normalised();
    layoutValid_ = false;
}

void TextBox::setAlignment(HAlign alignH, VAlign alignV) {
    alignH_ = alignH;
    alignV_ = alignV;
    layoutValid_ = false;
}

Rect TextBox::worldRect() const {
    return {rect_.xMin + loc().x, rect_.yMin + loc().y, rect_.xMax + loc().x, rect_.yMax + loc().y};
}

bool TextBox::contains(double x, double y) const { return worldRect().contains(x, y); }

const std::vector<TextLine>& TextBox::lines() const {
    if (!layoutValid_) {
        lines_ = style_.font ? layoutText(text_, *style_.font, style_.size, rect_, alignH_, alignV_)
                             : std::vector<TextLine>{};
        layoutValid_ = true;
        invalidateGlyphs();
    }
    return lines_;
}

void TextBox::invalidateGlyphs() const {
    // Both vectors get one entry per laid-out line, which keeps the indexes draw passes to
    // glyphsOfLine in range.
    lineGlyphs_.assign(lines_.size(), {});
    lineGlyphsReady_.assign(lines_.size(), false);
}

const std::vector<TextBox::GlyphQuad>& TextBox::glyphsOfLine(std::size_t index, int pixelSize) {
    // The cache isn't keyed by pixel size: draw must have called lines() and dropped quads of
    // another size before coming here.
    if (lineGlyphsReady_[index]) return lineGlyphs_[index];
    const TextLine& line = lines_[index];
    const double size = style_.size;
    std::vector<GlyphQuad>& quads = lineGlyphs_[index];
    for (std::size_t k = 0; k < line.text.size(); ++k) {
        const Font::Glyph* glyph = style_.font->glyph(line.text[k], pixelSize);
        // Skipping a glyph leaves no shift in the rest, as each character's position was fixed by
        // the layout.
        if (glyph == nullptr) continue;
        const double x = line.left + line.glyphX[k];
        quads.push_back({glyph->texture, glyph->uv,
                         Rect{x + glyph->box.xMin * size, line.top + glyph->box.yMin * size,
                              x + glyph->box.xMax * size, line.top + glyph->box.yMax * size}});
    }
    // A separate flag is needed because a line without drawable glyphs has an empty list even when
    // it is done.
    lineGlyphsReady_[index] = true;
    return quads;
}

void TextBox::draw(DrawContext& context) {
    linesDrawn_ = 0;
    if (!style_.font || style_.size <= 0) return;
    const std::vector<TextLine>& laidOut = lines();
    if (laidOut.empty()) return;

    // Glyphs at the size the text has on screen; a new size or lost glyphs start the lines over.
    const int pixelSize = std::clamp(int(std::lround(style_.size * context.pixelsPerUnitY())),
                                     Font::kMinPixelSize, Font::kMaxPixelSize);
    const std::uint64_t generation = style_.font->generation();
    // The quads hold texture pointers and UVs from the font, so they can't outlive a change of its
    // generation.
    if (pixelSize != glyphPixelSize_ || generation != glyphGeneration_) {
        glyphPixelSize_ = pixelSize;
        glyphGeneration_ = generation;
        invalidateGlyphs();
    }

    // Lines run downwards from the first one's top, each `size` high: pick those in the view.
    const double size = style_.size;
    const Vec2 offset = loc();
    const Rect& view = context.visibleWorld();
    const double firstTop = laidOut.front().top + offset.y;
    const double firstIndex = std::floor((firstTop - view.yMax) / size);
    const double lastIndex = std::ceil((firstTop - view.yMin) / size);
    // Clamped while still a double, since converting a negative value to size_t is undefined.
    const std::size_t first = std::size_t(std::clamp(firstIndex, 0.0, double(laidOut.size())));
    const std::size_t last = std::size_t(std::clamp(lastIndex, 0.0, double(laidOut.size())));

    const Affine toWindow = context.worldToWindow() * Affine{1, 0, 0, 1, offset.x, offset.y};
    for (std::size_t i = first; i < last; ++i) {
        for (const GlyphQuad& quad : glyphsOfLine(i, pixelSize)) {
            context.quad(quad.texture, toWindow, cornersOf(quad.box), quad.uv, color());
        }
        ++linesDrawn_;
    }
}

}  // namespace engine
