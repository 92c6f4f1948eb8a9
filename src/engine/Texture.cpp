#include "engine/Texture.h"

#include "engine/AssetError.h"
#include "engine/Files.h"
#include "engine/RendererAccess.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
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
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) throw AssetError(path, IMG_GetError());
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer, surface);
    const int width = surface->w;
    const int height = surface->h;
    SDL_FreeSurface(surface);
    if (handle == nullptr) throw AssetError(path, SDL_GetError());
    return std::shared_ptr<Texture>(new Texture(handle, width, height, path));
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

void Texture::release() {
    if (handle_ == nullptr) return;
    SDL_DestroyTexture(handle_);
    handle_ = nullptr;
}

void Texture::releaseAll() {
    for (Texture* texture : liveTextures()) texture->release();
}

}  // namespace engine
