#pragma once
// An image on the GPU (or in the software renderer), loaded from PNG. Released explicitly: a
// released texture keeps existing as an empty object, so decks and props that still hold it draw
// nothing and never touch freed memory. Needs a running App.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Texture;

namespace engine {

class Texture {
public:
    // Throws AssetError naming the file when it is missing or not an image.
    static std::shared_ptr<Texture> load(const std::string& path);
    // From `width` x `height` pixels, each 0xRRGGBBAA, rows from the top.
    static std::shared_ptr<Texture> fromPixels(int width, int height, const std::uint32_t* rgba);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Frees the image now; later calls do nothing.
    void release();
    bool isReleased() const { return handle_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }

    // Engine use: the renderer's handle, null once released.
    SDL_Texture* handle() const { return handle_; }
    // Engine use: replaces a rectangle of pixels (0xRRGGBBAA) of a live texture.
    void update(int x, int y, int width, int height, const std::uint32_t* rgba);
    // Engine use: the App releases every texture before its renderer goes.
    static void releaseAll();

private:
    Texture(SDL_Texture* handle, int width, int height, std::string path);
    SDL_Texture* handle_;
    int width_;
    int height_;
    std::string path_;
};

}  // namespace engine
