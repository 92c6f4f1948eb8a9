#pragma once
// A TrueType font. Text of size 1 has lines 1 unit high, and the font is scaled so that its full
// line extent (ascent plus descent) fills one line: glyphs of neighbouring lines never overlap.
// Layout uses the font's metrics scaled to the text size, so text wraps the same at any zoom;
// drawing uses glyphs rasterised at the size they take on screen, packed into shared atlas
// textures, each glyph rasterised once per pixel size. The preload set is rasterised when the
// font loads, or, in an App that draws every frame, by the frame loop from its first frame on;
// other glyphs and sizes when first drawn. An atlas keeps only the rows its glyphs reach, and a
// few more that the frame loop adds once a frame is shown, so that new glyphs seldom make it
// grow while a frame is built.
#include "engine/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

class Font {
public:
    // Throws AssetError naming the file when it is missing or not a font. The preload set is
    // rasterised at pointSize x dpi / 72 pixels per line, when a renderer exists.
    static std::shared_ptr<Font> load(const std::string& path, std::string_view preload,
                                      double pointSize, double dpi);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Metrics for text of size 1 (one unit per line): how far the pen moves after `c`, and the
    // kerning between `left` and `right`.
    double advance(char32_t c) const;
    double kerning(char32_t left, char32_t right) const;

    // One glyph rasterised for lines `pixelSize` pixels high: where it lies in its atlas and its
    // box relative to the pen at the top of the line, for text of size 1 (y up, so the box is at
    // or below 0; the ink of glyphs within the font's ascent and descent lies within -1 to 0).
    struct Glyph {
        const Texture* texture = nullptr;
        UVQuad uv{};
        Rect box;
    };
    // Null for a glyph the font cannot draw (or a blank one, such as a space).
    const Glyph* glyph(char32_t c, int pixelSize);

    // Raster sizes are kept within this range; beyond it glyphs are scaled.
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;

    // Engine use: once a frame is on screen, the frame loop makes room ahead on atlases and
    // rasterises preload sets for about `seconds`.
    static void afterFrame(double seconds);

    // Glyph rasterisations so far (tests and benchmarks).
    std::size_t rasterisedGlyphs() const;
    // Changes whenever glyphs held by callers become invalid (the renderer went away).
    std::uint64_t generation() const;

private:
    struct Impl;
    static std::vector<Impl*>& liveFonts();
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
