#pragma once
// An image on the GPU (or in the software renderer), loaded from PNG. Released explicitly: a
// released texture keeps existing as an empty object, so decks and props that still hold it draw
// nothing and never touch freed memory. Needs a running App.
//
// Loading is split so that the main thread never waits for a decoder it could have started
// earlier: `prefetch` decodes a file on a worker thread for a later `load`, and
// `loadInBackground` gives a texture at once whose pixels the frame loop uploads, a few rows a
// frame, once a worker has decoded them. A texture that is not loaded yet draws nothing. A
// headless App that draws only for screenshots decodes no image until a screenshot needs it.
//
// Textures are sampled smoothly. An image loaded from a file also keeps copies of itself at
// half, a quarter, ... of its size, and a quad drawn much smaller than its texels is drawn from
// the copy nearest its size, so small sprites keep smooth edges instead of a scatter of texels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

namespace detail {
class ImageDecode;
}

// The part of an image's height that its frames use, as fractions of it from the top: only
// those rows are kept (an atlas whose frames end above its foot, or one frame of an atlas),
// while texture coordinates still span the whole image. A height alone is a part from the top.
struct UsedRows {
    double top = 0;
    double bottom = 1;

    UsedRows() = default;
    UsedRows(double usedHeight) : bottom(usedHeight) {}
    UsedRows(double top, double bottom) : top(top), bottom(bottom) {}
};

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Loaded when it returns (from a prefetched decode when there is one). Throws AssetError
    // naming the file when it is missing or not an image. Only the `used` rows are kept (and
    // one more on either side, so that filtering at the frames' edges reads the image's own
    // rows): less memory. With `smallerCopies`, halved copies are kept too, for drawing it far
    // below its size.
    static std::shared_ptr<Texture> load(const std::string& path, UsedRows used = {},
                                         bool smallerCopies = true);
    // Loaded by the frame loop, or by finishLoading (from a prefetch of `path` when there is
    // one). Throws AssetError at once for a missing or damaged file.
    static std::shared_ptr<Texture> loadInBackground(const std::string& path, UsedRows used = {},
                                                     bool smallerCopies = true);
    // Starts loading `path` in the background for a later load of the same path, which takes
    // the texture so made; a file already being prefetched is not loaded twice. Needs no App:
    // a prefetch made before the App starts decodes while SDL starts its window and renderer,
    // and the App uploads it (an App that decodes only for screenshots drops it).
    static void prefetch(const std::string& path, UsedRows used = {}, bool smallerCopies = true);
    // True unless a prefetch of `path` is still loading.
    static bool prefetchDone(const std::string& path);
    // Waits for every texture loading in the background and uploads it now (not in Apps that
    // decode only for screenshots).
    static void finishLoading();
    // From `width` x `height` pixels, each 0xRRGGBBAA, rows from the top.
    static std::shared_ptr<Texture> fromPixels(int width, int height, const std::uint32_t* rgba);
    // Transparent, `width` x `height`, of which only the first `keptRows` rows are kept until
    // keepRows keeps more (all of them on a renderer that cannot draw into textures).
    static std::shared_ptr<Texture> blank(int width, int height, int keptRows);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Frees the image now; later calls do nothing.
    void release();
    bool isReleased() const { return released_; }
    // Its pixels are on the renderer (never again once released).
    bool isLoaded() const { return handle_ != nullptr && uploadedRows_ == storedRows_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Engine use: what a texture coordinate's u and v (over the whole image) become on the
    // pixels kept: (v - vOffset) * vScale on the rows kept of the image, or on a smaller copy's
    // rounded-up size.
    double uScale() const { return uScale_; }
    double vScale() const { return vScale_; }
    double vOffset() const { return vOffset_; }
    const std::string& path() const { return path_; }

    // Engine use: the renderer's handle, null while not loaded.
    SDL_Texture* handle() const { return isLoaded() ? handle_ : nullptr; }
    // Engine use: which texture and which state of its pixels; two frames that drew the same
    // textures in the same states drew the same pixels.
    std::uint64_t serial() const { return serial_; }
    std::uint64_t version() const { return version_; }
    // Engine use: the texture or smaller copy to draw from when `texelsPerPixel` of this texture
    // fall on each window pixel (the copy with at most two texels per pixel, or the smallest).
    const Texture* levelFor(double texelsPerPixel) const;
    // The smaller copies, halving in size, once the texture is loaded.
    std::size_t levelCount() const { return levels_.size(); }
    // Engine use: replaces a rectangle of pixels (0xRRGGBBAA) of a live texture, within the rows
    // it keeps.
    void update(int x, int y, int width, int height, const std::uint32_t* rgba);
    // Rows kept of a blank texture, from the top, and keeping more of them (at most its height):
    // a taller copy of its pixels, transparent below them, takes the old one's place. Quads
    // queued with it before draw right, as texture coordinates are mapped when drawn.
    int keptRows() const { return storedRows_; }
    void keepRows(int rows);
    // Engine use: the frame loop uploads decoded pixels for about `seconds`.
    static void uploadDecoded(double seconds);
    // Engine use: decode images only for screenshots (headless Apps that draw only for them),
    // and loads every texture not loaded yet, before a screenshot.
    static void decodeOnlyWhenNeeded(bool onDemand);
    // Images are decoded as they load (false while they are decoded only for screenshots).
    static bool decodesImages();
    static void loadAllForScreenshot();
    // Engine use: the App releases every texture before its renderer goes.
    static void releaseAll();

private:
    Texture(int width, int height, std::string path, UsedRows used = {});
    // A texture whose pixels a worker decodes now for a later upload (none when decoding only
    // for screenshots).
    static std::shared_ptr<Texture> startLoading(const std::string& path, UsedRows used,
                                                 bool smallerCopies);
    // The texture a prefetch of `path` made, now the load's, or null.
    static std::shared_ptr<Texture> takePrefetch(const std::string& path);
    void attach(SDL_Texture* handle);
    // Uploads the pixels decoded so far until done or past `deadline` (performance-counter
    // ticks).
    void upload(std::uint64_t deadline);
    // A smaller copy's pixels, uploaded at once.
    void uploadWhole(const SDL_Surface& pixels);
    // Decodes (or waits for the decode) and uploads the rest now.
    void complete();

    SDL_Texture* handle_ = nullptr;
    int width_;
    int height_;
    int firstRow_;  // of the image, the first of the rows kept
    int storedRows_;
    int uploadedRows_ = 0;
    double uScale_ = 1;
    double vScale_;
    double vOffset_;
    bool released_ = false;
    bool prefetched_ = false;
    bool smallerCopies_ = true;  // made ahead of a load that has not taken it yet
    std::shared_ptr<detail::ImageDecode> decode_;  // pixels on their way, until uploaded
    std::vector<std::shared_ptr<Texture>> levels_;  // made when the last rows are uploaded
    std::string path_;
    std::uint64_t serial_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
