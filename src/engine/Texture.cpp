#include "engine/Texture.h"

#include "engine/AssetError.h"
#include "engine/Files.h"
#include "engine/RendererAccess.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

// Never destroyed: textures held by the game's globals are destroyed at exit, after every
// function-local static would be.
std::vector<Texture*>& liveTextures() {
    static auto* textures = new std::vector<Texture*>;
    return *textures;
}

SDL_Renderer* requireRenderer() {
    SDL_Renderer* renderer = detail::currentRenderer();
    if (renderer == nullptr) throw std::logic_error("textures need a running App");
    return renderer;
}

// Smaller copies stop at this side or after this many halvings.
constexpr int kSmallestLevelSide = 16;
constexpr int kMostLevels = 5;

// An RGBA32 image at half the size of `source`: each pixel the mean of a 2 x 2 block, colours
// weighted by their alpha so that transparent texels leave no dark fringe.
SDL_Surface* halved(SDL_Surface* source) {
    const int width = std::max(1, source->w / 2);
    const int height = std::max(1, source->h / 2);
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (half == nullptr) return nullptr;
    const auto texel = [source](int x, int y) {
        x = std::min(x, source->w - 1);
        y = std::min(y, source->h - 1);
        return static_cast<const std::uint8_t*>(source->pixels) + y * source->pitch + x * 4;
    };
    for (int y = 0; y < height; ++y) {
        auto* out = static_cast<std::uint8_t*>(half->pixels) + y * half->pitch;
        for (int x = 0; x < width; ++x, out += 4) {
            unsigned sum[3] = {0, 0, 0};
            unsigned alpha = 0;
            for (const std::uint8_t* in : {texel(2 * x, 2 * y), texel(2 * x + 1, 2 * y),
                                           texel(2 * x, 2 * y + 1), texel(2 * x + 1, 2 * y + 1)}) {
                for (int c = 0; c < 3; ++c) sum[c] += unsigned(in[c]) * in[3];
                alpha += in[3];
            }
            for (int c = 0; c < 3; ++c) out[c] = std::uint8_t(alpha > 0 ? (sum[c] + alpha / 2) / alpha : 0);
            out[3] = std::uint8_t((alpha + 2) / 4);
        }
    }
    return half;
}

}  // namespace

Texture::Texture(SDL_Texture* handle, int width, int height, std::string path)
    : handle_(handle), width_(width), height_(height), path_(std::move(path)) {
    SDL_SetTextureBlendMode(handle_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
    liveTextures().push_back(this);
}

Texture::~Texture() {
    release();
    std::erase(liveTextures(), this);
}

std::shared_ptr<Texture> Texture::load(const std::string& path) {
    SDL_Renderer* renderer = requireRenderer();
    if (!fileExists(path)) throw AssetError(path, "file not found");
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) throw AssetError(path, IMG_GetError());
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (surface == nullptr) throw AssetError(path, SDL_GetError());
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer, surface);
    if (handle == nullptr) {
        SDL_FreeSurface(surface);
        throw AssetError(path, SDL_GetError());
    }
    auto texture = std::shared_ptr<Texture>(new Texture(handle, surface->w, surface->h, path));
    while (texture->levels_.size() < std::size_t(kMostLevels) &&
           std::min(surface->w, surface->h) >= 2 * kSmallestLevelSide) {
        SDL_Surface* half = halved(surface);
        SDL_FreeSurface(surface);
        surface = half;
        if (surface == nullptr) break;
        SDL_Texture* level = SDL_CreateTextureFromSurface(renderer, surface);
        if (level == nullptr) break;
        texture->levels_.push_back(
            std::unique_ptr<Texture>(new Texture(level, surface->w, surface->h, path)));
    }
    if (surface != nullptr) SDL_FreeSurface(surface);
    return texture;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, const std::uint32_t* rgba) {
    SDL_Renderer* renderer = requireRenderer();
    SDL_Texture* handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888,
                                            SDL_TEXTUREACCESS_STATIC, width, height);
    if (handle == nullptr) throw std::runtime_error(std::string("texture: ") + SDL_GetError());
    auto texture = std::shared_ptr<Texture>(new Texture(handle, width, height, {}));
    if (rgba != nullptr) texture->update(0, 0, width, height, rgba);
    return texture;
}

void Texture::update(int x, int y, int width, int height, const std::uint32_t* rgba) {
    if (handle_ == nullptr) return;
    const SDL_Rect area{x, y, width, height};
    SDL_UpdateTexture(handle_, &area, rgba, width * 4);
}

const Texture* Texture::levelFor(double texelsPerPixel) const {
    if (levels_.empty() || !(texelsPerPixel >= 2)) return this;
    const auto level = std::min(std::size_t(std::log2(texelsPerPixel)), levels_.size());
    return levels_[level - 1].get();
}

void Texture::release() {
    for (const auto& level : levels_) level->release();
    if (handle_ == nullptr) return;
    SDL_DestroyTexture(handle_);
    handle_ = nullptr;
}

void Texture::releaseAll() {
    for (Texture* texture : liveTextures()) texture->release();
}

}  // namespace engine
