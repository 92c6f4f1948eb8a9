/*
 * Gives the engine tests real files to work on: folders that go away with their object, PNGs
 * written from packed pixels, and PNGs read back in the same packing. The quadrant images go
 * through the plain writer. Both directions use one SDL pixel format, so a value written as
 * 0xFF0000FF can be compared directly with the value read. A failed save or load surfaces as
 * std::runtime_error carrying the library's message.
 */
#include "SceneFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace enginetest {

TempFolder::TempFolder() {
    // The process id separates test programs running side by side, the counter separates folders
    // within one of them.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("varnholt-engine-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void writePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgba) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    if (surface == nullptr) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < height; ++y) {
        // Rows are pitch bytes apart, which may be more than width * 4.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) row[x] = rgba[std::size_t(y) * width + x];
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    // Freed before the check, so a failed save does not leak the surface.
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error(IMG_GetError());
}

void writeQuadrantPng(const std::string& path, int size, std::uint32_t ul, std::uint32_t ur,
                      std::uint32_t lr, std::uint32_t ll) {
    std::vector<std::uint32_t> pixels(std::size_t(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Odd sizes give the extra column to the right: size 5 splits into 2 and 3.
            const bool left = x < size / 2;
            const bool top = y < size / 2;
            pixels[std::size_t(y) * size + x] = top ? (left ? ul : ur) : (left ? ll : lr);
        }
    }
    writePng(path, size, size, pixels);
}

Image readPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) throw std::runtime_error(IMG_GetError());
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    Image image{surface->w, surface->h, {}};
    image.pixels.resize(std::size_t(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        std::copy(row, row + surface->w, image.pixels.begin() + std::ptrdiff_t(y) * surface->w);
    }
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace enginetest
