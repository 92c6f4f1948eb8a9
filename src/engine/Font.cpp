#include "engine/Font.h"

#include "engine/App.h"
#include "engine/AssetError.h"
#include "engine/Files.h"
#include "engine/RendererAccess.h"
#include "engine/TextLayout.h"
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Layout metrics come from the font at this many pixels per em.
constexpr int kReferenceSize = 100;
constexpr int kPageSize = 1024;
constexpr int kPadding = 1;
// A page keeps the rows its shelves reach, rounded up to this many: it grows as it fills. Once
// a frame is shown, the newest page is given at least this much room below its shelves.
constexpr int kPageRowStep = 64;
constexpr int kRoomAhead = 128;
// Pages keep no fewer rows (1 MB): the App has the C library map blocks of that size apart from
// its heap, so that the pixels of a page that grew go back to the system.
constexpr int kLeastPageRows = 256;

int pageRowsFor(int bottom) {
    return std::max(kLeastPageRows, (bottom + kPageRowStep - 1) / kPageRowStep * kPageRowStep);
}

// One atlas texture, filled shelf by shelf.
struct Page {
    std::shared_ptr<Texture> texture;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace

// Never destroyed: fonts held by the game's globals go at exit, after every function-local
// static would.
std::vector<Font::Impl*>& Font::liveFonts() {
    static auto* fonts = new std::vector<Impl*>;
    return *fonts;
}

struct Font::Impl {
    std::string path;
    TTF_Font* reference = nullptr;
    // Text of size 1 is set in an em of this size, so that the font's ascent and descent
    // together fill exactly one line; the baseline lies this far below the line's top.
    double emPerLine = 1;
    double baseline = 0.8;
    std::unordered_map<int, TTF_Font*> sized;
    std::unordered_map<std::uint64_t, Glyph> glyphs;  // key: pixels per em and code point
    std::unordered_map<std::uint64_t, bool> blank;    // glyphs with nothing to draw
    std::vector<Page> pages;
    std::size_t rasterised = 0;
    std::uint64_t generation = 1;
    // The preload set, for the frame loop, and how much of it is rasterised.
    std::u32string preload;
    std::size_t preloaded = 0;
    int preloadPixels = 0;

    Impl() { liveFonts().push_back(this); }

    ~Impl() {
        std::erase(liveFonts(), this);
        for (auto& [size, font] : sized) TTF_CloseFont(font);
        if (reference != nullptr) TTF_CloseFont(reference);
        TTF_Quit();
    }

    TTF_Font* atSize(int pixels) {
        auto it = sized.find(pixels);
        if (it != sized.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
        if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        return sized[pixels] = font;
    }

    // Textures go away with the App; glyphs that lived on them go too.
    void dropReleasedPages() {
        const bool released = std::any_of(pages.begin(), pages.end(),
                                          [](const Page& p) { return p.texture->isReleased(); });
        if (!released) return;
        pages.clear();
        glyphs.clear();
        blank.clear();
        ++generation;
    }

    // The newest page grows ahead of its glyphs, outside the frames that draw them.
    void makeRoomAhead() {
        if (pages.empty()) return;
        Page& page = pages.back();
        const int bottom = page.shelfY + page.shelfHeight + kPadding;
        if (page.texture->keptRows() - bottom < kRoomAhead) {
            page.texture->keepRows(pageRowsFor(bottom + kRoomAhead));
        }
    }

    // Finds room for a w x h glyph; null when no renderer exists.
    Page* place(int w, int h, int& x, int& y) {
        for (Page& page : pages) {
            if (page.shelfX + w > kPageSize) {
                page.shelfY += page.shelfHeight + kPadding;
                page.shelfX = 0;
                page.shelfHeight = 0;
            }
            if (page.shelfY + h <= kPageSize && page.shelfX + w <= kPageSize) {
                x = page.shelfX;
                y = page.shelfY;
                page.shelfX += w + kPadding;
                page.shelfHeight = std::max(page.shelfHeight, h);
                // One padding row below the glyph stays clear for filtering, as between shelves.
                if (y + h + kPadding > page.texture->keptRows()) {
                    page.texture->keepRows(pageRowsFor(y + h + kPadding));
                }
                return &page;
            }
        }
        if (w > kPageSize || h > kPageSize) return nullptr;
        pages.push_back({Texture::blank(kPageSize, kPageSize, pageRowsFor(h + kPadding))});
        return place(w, h, x, y);
    }

    const Glyph* glyphForLine(char32_t c, int pixelSize) {
        dropReleasedPages();
        const double linePixels = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
        return rasterise(c, std::max(1, int(std::lround(linePixels * emPerLine))));
    }

    // Rasterised at `pixels` per em: true to size on lines pixels / emPerLine high.
    const Glyph* rasterise(char32_t c, int pixels) {
        const std::uint64_t key = (std::uint64_t(pixels) << 32) | c;
        if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
        // Without a renderer nothing can be rasterised yet; try again once one exists.
        if (blank.contains(key) || detail::currentRenderer() == nullptr) return nullptr;
        TTF_Font* font = atSize(pixels);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (font == nullptr || !TTF_GlyphIsProvided32(font, Uint32(c)) ||
            TTF_GlyphMetrics32(font, Uint32(c), &minX, &maxX, &minY, &maxY, &advance) != 0 ||
            maxX <= minX || maxY <= minY) {
            blank[key] = true;
            return nullptr;
        }
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, Uint32(c), SDL_Color{255, 255, 255, 255});
        SDL_Surface* surface =
            rendered != nullptr ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA8888, 0) : nullptr;
        if (rendered != nullptr) SDL_FreeSurface(rendered);
        int x = 0, y = 0;
        Page* page = surface != nullptr ? place(surface->w, surface->h, x, y) : nullptr;
        if (page == nullptr) {
            if (surface != nullptr) SDL_FreeSurface(surface);
            blank[key] = true;
            return nullptr;
        }
        std::vector<std::uint32_t> pixelsRgba(std::size_t(surface->w) * surface->h);
        for (int row = 0; row < surface->h; ++row) {
            const auto* source = reinterpret_cast<const std::uint32_t*>(
                static_cast<const char*>(surface->pixels) + row * surface->pitch);
            std::copy(source, source + surface->w, pixelsRgba.begin() + std::ptrdiff_t(row) * surface->w);
        }
        page->texture->update(x, y, surface->w, surface->h, pixelsRgba.data());
        ++rasterised;

        // The surface starts at the pen (or at the ink when it reaches left of the pen) and spans
        // the font's height from its ascent line, which lies the font's ascent above the baseline.
        const double p = pixels / emPerLine;
        Glyph glyph;
        glyph.texture = page->texture.get();
        glyph.uv = uvQuadOf(double(x) / kPageSize, double(y) / kPageSize,
                            double(x + surface->w) / kPageSize, double(y + surface->h) / kPageSize);
        const double left = std::min(0, minX) / p;
        const double top = -baseline + TTF_FontAscent(font) / p;
        glyph.box = {left, top - surface->h / p, left + surface->w / p, top};
        SDL_FreeSurface(surface);
        return &(glyphs[key] = glyph);
    }
};

std::shared_ptr<Font> Font::load(const std::string& path, std::string_view preload,
                                 double pointSize, double dpi) {
    if (!fileExists(path)) throw AssetError(path, "file not found");
    if (TTF_Init() != 0) throw AssetError(path, TTF_GetError());
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->reference = TTF_OpenFont(path.c_str(), kReferenceSize);
    if (impl->reference == nullptr) throw AssetError(path, TTF_GetError());
    const double ascent = TTF_FontAscent(impl->reference);
    const double descent = TTF_FontDescent(impl->reference);  // negative
    if (ascent - descent > 0) {
        impl->emPerLine = kReferenceSize / (ascent - descent);
        impl->baseline = ascent / (ascent - descent);
    }
    std::shared_ptr<Font> font(new Font(std::move(impl)));
    if (detail::currentRenderer() != nullptr) {
        Impl& loaded = *font->impl_;
        loaded.preload = decodeUtf8(preload);
        loaded.preloadPixels = std::clamp(int(std::lround(pointSize * dpi / 72.0)), kMinPixelSize, kMaxPixelSize);
        // An App that draws every frame shows its first frame first; the others have it now.
        const App* app = App::current();
        if (app == nullptr || app->config().drawOnlyForScreenshots) {
            for (const char32_t c : loaded.preload) loaded.glyphForLine(c, loaded.preloadPixels);
            loaded.preloaded = loaded.preload.size();
        }
    }
    return font;
}

void Font::afterFrame(double seconds) {
    const std::uint64_t deadline =
        SDL_GetPerformanceCounter() + std::uint64_t(seconds * double(SDL_GetPerformanceFrequency()));
    for (Impl* font : liveFonts()) font->makeRoomAhead();
    for (Impl* font : liveFonts()) {
        while (font->preloaded < font->preload.size()) {
            font->glyphForLine(font->preload[font->preloaded++], font->preloadPixels);
            if (SDL_GetPerformanceCounter() >= deadline) return;
        }
    }
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

double Font::advance(char32_t c) const {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(impl_->reference, Uint32(c), &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return 0;
    }
    return double(advance) / kReferenceSize * impl_->emPerLine;
}

double Font::kerning(char32_t left, char32_t right) const {
    return double(TTF_GetFontKerningSizeGlyphs32(impl_->reference, Uint32(left), Uint32(right))) /
           kReferenceSize * impl_->emPerLine;
}

const Font::Glyph* Font::glyph(char32_t c, int pixelSize) { return impl_->glyphForLine(c, pixelSize); }

std::size_t Font::rasterisedGlyphs() const { return impl_->rasterised; }

std::uint64_t Font::generation() const {
    impl_->dropReleasedPages();
    return impl_->generation;
}

}  // namespace engine
