#pragma once
// Engine use: PNG files to pixels. A small pool of worker threads decodes images into SDL
// surfaces of RGBA bytes (what a PNG with alpha decodes to, and what GL takes without
// converting), so that only the upload to a texture, which needs the renderer, is left to the
// main thread.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

struct SDL_Surface;

namespace engine::detail {

class ImageDecode {
public:
    // Queues the decoding of `path` on a worker thread.
    static std::shared_ptr<ImageDecode> start(std::string path);
    // Decodes `path` on the calling thread.
    static std::shared_ptr<ImageDecode> now(std::string path);

    explicit ImageDecode(std::string path) : path_(std::move(path)) {}
    ~ImageDecode();
    ImageDecode(const ImageDecode&) = delete;
    ImageDecode& operator=(const ImageDecode&) = delete;

    const std::string& path() const { return path_; }
    bool done() const;
    // Waits for the worker and hands over the pixels (freed by the caller with SDL_FreeSurface).
    // Throws AssetError naming the file when it could not be decoded.
    SDL_Surface* take();

private:
    void run();

    std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    SDL_Surface* surface_ = nullptr;
    std::string error_;
};

struct ImageSize {
    int width = 0;
    int height = 0;
};

// A PNG file's size from its header, without decoding it; with `wholeFile`, after checking
// every chunk's length and checksum. Throws AssetError naming the file when it is missing, is
// no PNG or is damaged.
ImageSize checkPng(const std::string& path, bool wholeFile);

}  // namespace engine::detail
