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

// Texels uploaded at a time, in whole rows: about a millisecond's work.
constexpr int kTexelsPerSlice = 64 * 2048;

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

Texture::Texture(int width, int height, std::string path, UsedRows used)
    // One row more than the frames reach on either side, so that filtering at their edges reads
    // the image's own rows as before.
    : width_(width),
      height_(height),
      firstRow_(std::clamp(int(std::floor(used.top * height)) - 1, 0, height - 1)),
      storedRows_(std::clamp(int(std::ceil(used.bottom * height)) + 1, firstRow_ + 1, height) - firstRow_),
      vScale_(double(height) / storedRows_),
      vOffset_(double(firstRow_) / height),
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

std::shared_ptr<Texture> Texture::load(const std::string& path, UsedRows used,
                                       bool smallerCopies) {
    requireRenderer();
    if (decodeOnDemand) return loadInBackground(path, used, smallerCopies);
    if (auto texture = takePrefetch(path)) {
        texture->complete();
        return texture;
    }
    const detail::ImageSize size = detail::checkPng(path, false);
    auto texture = std::shared_ptr<Texture>(new Texture(size.width, size.height, path, used));
    texture->smallerCopies_ = smallerCopies;
    texture->complete();
    return texture;
}

std::shared_ptr<Texture> Texture::loadInBackground(const std::string& path, UsedRows used,
                                                   bool smallerCopies) {
    requireRenderer();
    if (auto texture = takePrefetch(path)) return texture;
    return startLoading(path, used, smallerCopies);
}

std::shared_ptr<Texture> Texture::takePrefetch(const std::string& path) {
    const auto found = prefetches().find(path);
    if (found == prefetches().end()) return nullptr;
    auto texture = std::move(found->second);
    prefetches().erase(found);
    texture->prefetched_ = false;
    return texture;
}

std::shared_ptr<Texture> Texture::startLoading(const std::string& path, UsedRows used,
                                               bool smallerCopies) {
    // Without a worker to decode it soon, the file is checked whole now.
    const detail::ImageSize size = detail::checkPng(path, decodeOnDemand);
    auto texture = std::shared_ptr<Texture>(new Texture(size.width, size.height, path, used));
    texture->smallerCopies_ = smallerCopies;
    if (!decodeOnDemand) {
        texture->decode_ = detail::ImageDecode::start(
            path, size.width, {texture->firstRow_, texture->storedRows_}, smallerCopies);
    }
    return texture;
}

void Texture::prefetch(const std::string& path, UsedRows used, bool smallerCopies) {
    if (decodeOnDemand || prefetches().contains(path)) return;
    auto texture = startLoading(path, used, smallerCopies);
    texture->prefetched_ = true;
    prefetches().emplace(path, std::move(texture));
}

bool Texture::prefetchDone(const std::string& path) {
    const auto found = prefetches().find(path);
    return found == prefetches().end() || found->second->isLoaded();
}

void Texture::complete() {
    if (released_ || isLoaded()) return;
    if (!decode_) decode_ = detail::ImageDecode::now(path_, {firstRow_, storedRows_}, smallerCopies_);
    decode_->pixels();  // waits for the decode, or throws for a file that cannot be decoded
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
        if (!texture->decode_) continue;
        texture->upload(deadline);
        if (SDL_GetPerformanceCounter() >= deadline) return;
    }
}

void Texture::upload(std::uint64_t deadline) {
    // Rows go up as the worker decodes them; the last waits for the end of the decode, with the
    // smaller copies, so that a texture counts as loaded only once it is whole.
    const bool decoded = decode_->done();
    const detail::ImageDecode::RowsSoFar soFar = decode_->rowsSoFar();
    const SDL_Surface* pixels = decoded ? &decode_->pixels() : soFar.pixels;
    const int ready = decoded ? storedRows_ : std::min(soFar.rows, storedRows_ - 1);
    if (pixels == nullptr || (!decoded && ready <= uploadedRows_)) return;
    if (handle_ == nullptr) {
        SDL_Texture* handle = SDL_CreateTexture(requireRenderer(), SDL_PIXELFORMAT_RGBA32,
                                                SDL_TEXTUREACCESS_STATIC, width_, storedRows_);
        if (handle == nullptr) throw AssetError(path_, SDL_GetError());
        attach(handle);
    }
    const auto* rows = static_cast<const std::uint8_t*>(pixels->pixels);
    const int rowsPerSlice = std::max(1, kTexelsPerSlice / width_);
    while (uploadedRows_ < ready) {
        const int count = std::min(rowsPerSlice, ready - uploadedRows_);
        const SDL_Rect area{0, uploadedRows_, width_, count};
        SDL_UpdateTexture(handle_, &area, rows + std::size_t(uploadedRows_) * pixels->pitch,
                          pixels->pitch);
        uploadedRows_ += count;
        decode_->letGoOfRowsAbove(uploadedRows_);
        if (uploadedRows_ < ready && SDL_GetPerformanceCounter() >= deadline) return;
    }
    if (!decoded) return;
    // The smaller copies, halved on the worker with the pixels; the pixels go the moment they
    // are all on the renderer. A copy halved k times from the rows decoded covers 2^k times its
    // size in texels of the image, so it maps the same part of the image as this texture does.
    double factor = 1;
    for (const SDL_Surface* half : decode_->halves()) {
        factor *= 2;
        auto level = std::shared_ptr<Texture>(new Texture(half->w, half->h, path_));
        level->uScale_ = width_ / (factor * half->w);
        level->vScale_ = height_ / (factor * half->h);
        level->vOffset_ = vOffset_;
        level->uploadWhole(*half);
        levels_.push_back(std::move(level));
    }
    decode_.reset();
    ++version_;
    // GL finishes an upload lazily, when the texture is first drawn: one invisible pixel now
    // moves that work out of the frame that first shows the texture.
    SDL_Renderer* renderer = requireRenderer();
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_SetTextureAlphaMod(handle_, 0);
    SDL_RenderCopy(renderer, handle_, &pixel, &pixel);
    SDL_RenderFlush(renderer);
    SDL_SetTextureAlphaMod(handle_, 255);
}

void Texture::uploadWhole(const SDL_Surface& pixels) {
    SDL_Texture* handle = SDL_CreateTexture(requireRenderer(), SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h);
    if (handle == nullptr) throw AssetError(path_, SDL_GetError());
    attach(handle);
    SDL_UpdateTexture(handle_, nullptr, pixels.pixels, pixels.pitch);
    uploadedRows_ = storedRows_;
    ++version_;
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

namespace {

// A texture that can be drawn into, `rows` high: the first `copiedRows` rows copied from
// `source` (when there is one), the rest transparent.
SDL_Texture* drawableTexture(SDL_Renderer* renderer, int width, int rows, SDL_Texture* source,
                             int copiedRows) {
    SDL_Texture* handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888,
                                            SDL_TEXTUREACCESS_TARGET, width, rows);
    if (handle == nullptr) throw std::runtime_error(std::string("texture: ") + SDL_GetError());
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    SDL_SetRenderTarget(renderer, handle);
    if (source == nullptr) copiedRows = 0;
    if (copiedRows > 0) {
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(source, SDL_ScaleModeNearest);
        const SDL_Rect copied{0, 0, width, copiedRows};
        SDL_RenderCopy(renderer, source, &copied, &copied);
    }
    const SDL_Rect below{0, copiedRows, width, rows - copiedRows};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, &below);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderTarget(renderer, previousTarget);
    return handle;
}

}  // namespace

std::shared_ptr<Texture> Texture::blank(int width, int height, int keptRows) {
    SDL_Renderer* renderer = requireRenderer();
    if (SDL_RenderTargetSupported(renderer) == SDL_FALSE) {
        const std::vector<std::uint32_t> clear(std::size_t(width) * height, 0);
        return fromPixels(width, height, clear.data());
    }
    const int rows = std::clamp(keptRows, 1, height);
    auto texture = std::shared_ptr<Texture>(new Texture(width, height, {}));
    texture->storedRows_ = texture->uploadedRows_ = rows;
    texture->vScale_ = double(height) / rows;
    texture->attach(drawableTexture(renderer, width, rows, nullptr, 0));
    return texture;
}

void Texture::keepRows(int rows) {
    rows = std::min(rows, height_);
    if (handle_ == nullptr || rows <= storedRows_) return;
    SDL_Texture* taller = drawableTexture(requireRenderer(), width_, rows, handle_, storedRows_);
    SDL_DestroyTexture(handle_);
    attach(taller);
    storedRows_ = uploadedRows_ = rows;
    vScale_ = double(height_) / rows;
    ++version_;
}

void Texture::update(int x, int y, int width, int height, const std::uint32_t* rgba) {
    if (handle_ == nullptr) return;
    const SDL_Rect area{x, y, width, height};
    SDL_UpdateTexture(handle_, &area, rgba, width * 4);
    ++version_;
}

const Texture* Texture::levelFor(double texelsPerPixel) const {
    if (levels_.empty() || !(texelsPerPixel >= 2)) return this;
    const auto level = std::min(std::size_t(std::ilogb(texelsPerPixel)), levels_.size());
    return levels_[level - 1].get();
}

void Texture::release() {
    for (const auto& level : levels_) level->release();
    if (released_) return;
    released_ = true;
    ++version_;
    decode_.reset();
    if (handle_ != nullptr) SDL_DestroyTexture(handle_);
    handle_ = nullptr;
}

void Texture::decodeOnlyWhenNeeded(bool onDemand) {
    decodeOnDemand = onDemand;
    if (onDemand) prefetches().clear();
}

bool Texture::decodesImages() { return !decodeOnDemand; }

void Texture::releaseAll() {
    for (Texture* texture : liveTextures()) texture->release();
    prefetches().clear();
}

}  // namespace engine
