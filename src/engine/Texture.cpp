#include "engine/Texture.h"

#include "engine/AssetError.h"
#include "engine/ImageDecode.h"
#include "engine/RendererAccess.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

// Rows uploaded at a time: about a millisecond's work for a 2048-wide image.
constexpr int kRowsPerSlice = 64;

// Smaller copies stop at this side or after this many halvings.
constexpr int kSmallestLevelSide = 16;
constexpr int kMostLevels = 5;

// An RGBA32 image at half the size of `source` (RGBA32): each pixel the mean of a 2 x 2 block,
// colours weighted by their alpha so that transparent texels leave no dark fringe.
SDL_Surface* halved(const SDL_Surface* source) {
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

// Never destroyed: textures held by the game's globals are destroyed at exit, after every
// function-local static would be.
std::vector<Texture*>& liveTextures() {
    static auto* textures = new std::vector<Texture*>;
    return *textures;
}

// Textures started by prefetch, by path, until a load takes them.
std::map<std::string, std::shared_ptr<Texture>>& prefetches() {
    static auto* textures = new std::map<std::string, std::shared_ptr<Texture>>;
    return *textures;
}

bool decodeOnDemand = false;
std::uint64_t nextSerial = 1;

SDL_Renderer* requireRenderer() {
    SDL_Renderer* renderer = detail::currentRenderer();
    if (renderer == nullptr) throw std::logic_error("textures need a running App");
    return renderer;
}

}  // namespace

Texture::Texture(int width, int height, std::string path, double usedHeight)
    // One row more than the frames reach, so that filtering at their lower edges reads the
    // image's own empty row as before.
    : width_(width),
      height_(height),
      storedRows_(std::clamp(int(std::ceil(usedHeight * height)) + 1, 1, height)),
      path_(std::move(path)),
      serial_(nextSerial++) {
    liveTextures().push_back(this);
}

Texture::~Texture() {
    release();
    std::erase(liveTextures(), this);
}

void Texture::attach(SDL_Texture* handle) {
    handle_ = handle;
    SDL_SetTextureBlendMode(handle_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
}

std::shared_ptr<Texture> Texture::load(const std::string& path, double usedHeight) {
    requireRenderer();
    if (decodeOnDemand) return loadInBackground(path, usedHeight);
    if (const auto found = prefetches().find(path); found != prefetches().end()) {
        auto texture = std::move(found->second);
        prefetches().erase(found);
        texture->prefetched_ = false;
        texture->complete();
        return texture;
    }
    SDL_Surface* pixels = detail::ImageDecode::now(path)->take();
    auto texture = std::shared_ptr<Texture>(new Texture(pixels->w, pixels->h, path, usedHeight));
    texture->pixels_ = pixels;
    texture->upload(std::numeric_limits<std::uint64_t>::max());
    return texture;
}

std::shared_ptr<Texture> Texture::loadInBackground(const std::string& path, double usedHeight) {
    requireRenderer();
    // Without a worker to decode it soon, the file is checked whole now.
    const detail::ImageSize size = detail::checkPng(path, decodeOnDemand);
    auto texture =
        std::shared_ptr<Texture>(new Texture(size.width, size.height, path, usedHeight));
    if (!decodeOnDemand) texture->decode_ = detail::ImageDecode::start(path);
    return texture;
}

void Texture::prefetch(const std::string& path, double usedHeight) {
    if (decodeOnDemand || prefetches().contains(path)) return;
    auto texture = loadInBackground(path, usedHeight);
    texture->prefetched_ = true;
    prefetches().emplace(path, std::move(texture));
}

bool Texture::prefetchDone(const std::string& path) {
    const auto found = prefetches().find(path);
    return found == prefetches().end() || found->second->isLoaded();
}

void Texture::complete() {
    if (released_ || isLoaded()) return;
    if (pixels_ == nullptr) {
        if (!decode_) decode_ = detail::ImageDecode::now(path_);
        pixels_ = decode_->take();
        decode_.reset();
    }
    upload(std::numeric_limits<std::uint64_t>::max());
}

void Texture::finishLoading() {
    if (decodeOnDemand) return;
    // A copy: a failed decode throws out of the loop. Prefetched textures wait for their load.
    const std::vector<Texture*> textures = liveTextures();
    for (Texture* texture : textures) {
        if (!texture->prefetched_) texture->complete();
    }
}

void Texture::loadAllForScreenshot() {
    const std::vector<Texture*> textures = liveTextures();
    for (Texture* texture : textures) texture->complete();
}

void Texture::uploadDecoded(double seconds) {
    const std::uint64_t deadline =
        SDL_GetPerformanceCounter() + std::uint64_t(seconds * double(SDL_GetPerformanceFrequency()));
    const std::vector<Texture*> textures = liveTextures();
    for (Texture* texture : textures) {
        if (texture->pixels_ == nullptr) {
            if (!texture->decode_ || !texture->decode_->done()) continue;
            texture->pixels_ = texture->decode_->take();
            texture->decode_.reset();
        }
        if (!texture->upload(deadline)) return;
    }
}

bool Texture::upload(std::uint64_t deadline) {
    if (handle_ == nullptr) {
        SDL_Texture* handle = SDL_CreateTexture(requireRenderer(), SDL_PIXELFORMAT_RGBA32,
                                                SDL_TEXTUREACCESS_STATIC, width_, storedRows_);
        if (handle == nullptr) throw AssetError(path_, SDL_GetError());
        attach(handle);
    }
    const auto* rows = static_cast<const std::uint8_t*>(pixels_->pixels);
    while (uploadedRows_ < storedRows_) {
        const int count = std::min(kRowsPerSlice, storedRows_ - uploadedRows_);
        const SDL_Rect area{0, uploadedRows_, width_, count};
        SDL_UpdateTexture(handle_, &area, rows + std::size_t(uploadedRows_) * pixels_->pitch,
                          pixels_->pitch);
        uploadedRows_ += count;
        if (uploadedRows_ < storedRows_ && SDL_GetPerformanceCounter() >= deadline) return false;
    }
    // The halved copies, each made from the one before, whole (their rows are few).
    std::vector<SDL_Surface*> halves;
    for (const SDL_Surface* from = pixels_;
         halves.size() < std::size_t(kMostLevels) && std::min(from->w, from->h) >= 2 * kSmallestLevelSide;
         from = halves.back()) {
        SDL_Surface* half = halved(from);
        if (half == nullptr) break;
        halves.push_back(half);
    }
    SDL_FreeSurface(pixels_);
    pixels_ = nullptr;
    for (SDL_Surface* half : halves) {
        auto level = std::shared_ptr<Texture>(new Texture(half->w, half->h, path_));
        level->pixels_ = half;
        level->upload(std::numeric_limits<std::uint64_t>::max());
        levels_.push_back(std::move(level));
    }
    ++version_;
    // GL finishes an upload lazily, when the texture is first drawn: one invisible pixel now
    // moves that work out of the frame that first shows the texture.
    SDL_Renderer* renderer = requireRenderer();
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_SetTextureAlphaMod(handle_, 0);
    SDL_RenderCopy(renderer, handle_, &pixel, &pixel);
    SDL_RenderFlush(renderer);
    SDL_SetTextureAlphaMod(handle_, 255);
    return true;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, const std::uint32_t* rgba) {
    SDL_Renderer* renderer = requireRenderer();
    SDL_Texture* handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888,
                                            SDL_TEXTUREACCESS_STATIC, width, height);
    if (handle == nullptr) throw std::runtime_error(std::string("texture: ") + SDL_GetError());
    auto texture = std::shared_ptr<Texture>(new Texture(width, height, {}));
    texture->attach(handle);
    texture->uploadedRows_ = height;
    if (rgba != nullptr) texture->update(0, 0, width, height, rgba);
    return texture;
}

void Texture::update(int x, int y, int width, int height, const std::uint32_t* rgba) {
    if (handle_ == nullptr) return;
    const SDL_Rect area{x, y, width, height};
    SDL_UpdateTexture(handle_, &area, rgba, width * 4);
    ++version_;
}

const Texture* Texture::levelFor(double texelsPerPixel) const {
    if (levels_.empty() || !(texelsPerPixel >= 2)) return this;
    const auto level = std::min(std::size_t(std::log2(texelsPerPixel)), levels_.size());
    return levels_[level - 1].get();
}

void Texture::release() {
    for (const auto& level : levels_) level->release();
    if (released_) return;
    released_ = true;
    ++version_;
    decode_.reset();
    if (pixels_ != nullptr) SDL_FreeSurface(pixels_);
    pixels_ = nullptr;
    if (handle_ != nullptr) SDL_DestroyTexture(handle_);
    handle_ = nullptr;
}

void Texture::decodeOnlyWhenNeeded(bool onDemand) { decodeOnDemand = onDemand; }

void Texture::releaseAll() {
    for (Texture* texture : liveTextures()) texture->release();
    prefetches().clear();
}

}  // namespace engine
