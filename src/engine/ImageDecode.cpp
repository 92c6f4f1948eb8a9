#include "engine/ImageDecode.h"

#include "engine/AssetError.h"
#include "engine/Files.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <array>
#include <cstdio>
#include <cstdint>
#include <deque>
#include <thread>
#include <vector>

namespace engine::detail {

// The decoding threads, and what the decodes hold. Never destroyed: the process may end while a
// worker still decodes.
class Workers {
public:
    // Pixels decoded or being decoded, beyond which no worker starts a decode (one always may,
    // when nothing is held): two of the largest atlases, so that loading a set takes no longer
    // than with a worker free for each image.
    static constexpr std::size_t kHeldBound = std::size_t(40) << 20;

    Workers() {
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u);
        for (unsigned i = 0; i < count; ++i) std::thread([this] { work(); }).detach();
    }

    void post(const std::shared_ptr<ImageDecode>& decode) {
        {
            std::lock_guard lock(mutex_);
            (holding_ ? heldBack_ : jobs_).push_back({decode, decode->bytes_});
        }
        wake_.notify_one();
    }

    void holdBack(bool hold) {
        {
            std::lock_guard lock(mutex_);
            holding_ = hold;
            if (hold) return;
            jobs_.insert(jobs_.end(), heldBack_.begin(), heldBack_.end());
            heldBack_.clear();
        }
        wake_.notify_all();
    }

    // A decode begun on the thread that needs it holds `bytes` more.
    void hold(std::size_t bytes) {
        std::lock_guard lock(mutex_);
        held_ += bytes;
    }

    // A decode lets go of its pixels.
    void drop(const ImageDecode& decode) {
        {
            std::lock_guard lock(mutex_);
            held_ -= decode.bytes_;
        }
        wake_.notify_all();
    }

    // A decode holds what its pixels take, now that they are decoded.
    void settle(ImageDecode& decode, std::size_t bytes) {
        {
            std::lock_guard lock(mutex_);
            held_ = held_ - decode.bytes_ + bytes;
            decode.bytes_ = bytes;
        }
        wake_.notify_all();
    }

    std::size_t held() {
        std::lock_guard lock(mutex_);
        return held_;
    }

private:
    void work() {
        for (;;) {
            std::shared_ptr<ImageDecode> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return startable(); });
                job = jobs_.front().decode.lock();
                jobs_.pop_front();
                // Dropped, or already decoded by the thread that needed it.
                if (!job || !job->claim()) continue;
                held_ += job->bytes_;
            }
            job->run();
        }
    }

    bool startable() const {
        if (jobs_.empty()) return false;
        const Job& next = jobs_.front();
        return next.decode.expired() || held_ == 0 || held_ + next.bytes <= kHeldBound;
    }

    struct Job {
        std::weak_ptr<ImageDecode> decode;
        std::size_t bytes;
    };

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Job> heldBack_;  // started while held back
    bool holding_ = false;
    std::size_t held_ = 0;
};

namespace {

// Smaller copies stop at this side or after this many halvings.
constexpr int kSmallestLevelSide = 16;
constexpr int kMostLevels = 5;

// An RGBA32 image at half the size of `source` (RGBA32), rounded up: each pixel the mean of a
// 2 x 2 block (an odd side's last column or row counts twice), colours weighted by their alpha
// so that transparent texels leave no dark fringe. Rounding up keeps every texel of the source,
// and the texture coordinates of the whole source within 0..1 on the copy.
SDL_Surface* halved(const SDL_Surface* source) {
    const int width = (source->w + 1) / 2;
    const int height = (source->h + 1) / 2;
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

Workers& workers() {
    static auto* pool = new Workers;
    return *pool;
}

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t readBigEndian(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
           std::uint32_t(bytes[2]) << 8 | std::uint32_t(bytes[3]);
}

// The CRC-32 that PNG chunks carry.
std::uint32_t crc32(const unsigned char* bytes, std::size_t length) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void onPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// The `kept` rows of a PNG file as RGBA bytes, whatever its colour type and depth; null with
// `error` set when it cannot be decoded. Rows below the kept ones are never decoded, unless
// the image is interlaced; rows above them are decoded into one scratch row. Plain C inside:
// libpng reports errors by jumping out.
SDL_Surface* decodePng(std::FILE* file, RowSpan kept, std::string* error) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, error, onPngError, onPngWarning);
    if (png == nullptr) {
        *error = "out of memory";
        return nullptr;
    }
    png_infop info = png_create_info_struct(png);
    SDL_Surface* volatile surface = nullptr;
    png_bytep volatile scratch = nullptr;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        SDL_FreeSurface(surface);
        SDL_free(scratch);
        if (error->empty()) *error = "cannot be decoded";
        return nullptr;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int width = int(png_get_image_width(png, info));
    const int height = int(png_get_image_height(png, info));
    const int first = std::clamp(kept.first, 0, height - 1);
    const int end = kept.count > 0 ? std::min(first + kept.count, height) : height;
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, end - first, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) png_error(png, "out of memory");
    auto* pixels = static_cast<png_bytep>(surface->pixels);
    // Rows not kept land in one scratch row.
    if (passes > 1 || first > 0) {
        scratch = static_cast<png_bytep>(SDL_malloc(std::size_t(width) * 4));
        if (scratch == nullptr) png_error(png, "out of memory");
    }
    const auto row = [&](int y) {
        return y >= first && y < end ? pixels + std::size_t(y - first) * surface->pitch : scratch;
    };
    // Every pass of an interlaced image reaches every row.
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < (passes == 1 ? end : height); ++y) png_read_row(png, row(y), nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    SDL_free(scratch);
    return surface;
}

}  // namespace

std::shared_ptr<ImageDecode> ImageDecode::start(std::string path, int width, RowSpan rows,
                                                bool withHalves) {
    auto decode = std::make_shared<ImageDecode>(std::move(path), rows,
                                                std::size_t(width) * rows.count * 4, withHalves);
    workers().post(decode);
    return decode;
}

std::shared_ptr<ImageDecode> ImageDecode::now(std::string path, RowSpan rows, bool withHalves) {
    auto decode = std::make_shared<ImageDecode>(std::move(path), rows, 0, withHalves);
    decode->claim();
    decode->run();
    return decode;
}

ImageDecode::~ImageDecode() {
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    for (SDL_Surface* half : halves_) SDL_FreeSurface(half);
    if (claimed_) workers().drop(*this);
}

std::size_t ImageDecode::heldBytes() { return workers().held(); }

void ImageDecode::holdBack(bool hold) { workers().holdBack(hold); }

void ImageDecode::run() {
    SDL_Surface* decoded = nullptr;
    std::string error;
    if (std::FILE* file = std::fopen(path_.c_str(), "rb")) {
        decoded = decodePng(file, rows_, &error);
        std::fclose(file);
    } else {
        error = fileExists(path_) ? "the file cannot be read" : "file not found";
    }
    std::vector<SDL_Surface*> halves;
    std::size_t bytes = 0;
    if (decoded != nullptr) bytes = std::size_t(decoded->pitch) * decoded->h;
    if (decoded != nullptr && withHalves_) {
        // Each copy from the one before; the smallest are few rows.
        for (const SDL_Surface* from = decoded;
             halves.size() < std::size_t(kMostLevels) &&
             std::min(from->w, from->h) >= 2 * kSmallestLevelSide;
             from = halves.back()) {
            SDL_Surface* half = halved(from);
            if (half == nullptr) break;
            bytes += std::size_t(half->pitch) * half->h;
            halves.push_back(half);
        }
    }
    workers().settle(*this, bytes);
    {
        std::lock_guard lock(mutex_);
        surface_ = decoded;
        halves_ = std::move(halves);
        error_ = std::move(error);
        done_ = true;
    }
    finished_.notify_all();
}

bool ImageDecode::done() const {
    std::lock_guard lock(mutex_);
    return done_;
}

const SDL_Surface& ImageDecode::pixels() {
    if (claim()) {
        workers().hold(bytes_);
        run();
    }
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
    if (surface_ == nullptr) throw AssetError(path_, error_.empty() ? "cannot be decoded" : error_);
    return *surface_;
}

const std::vector<SDL_Surface*>& ImageDecode::halves() {
    pixels();
    return halves_;
}

ImageSize checkPng(const std::string& path, bool wholeFile) {
    if (!wholeFile) {
        // The signature and the header chunk: 33 bytes.
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (file == nullptr) throw AssetError(path, fileExists(path) ? "the file cannot be read" : "file not found");
        unsigned char head[33] = {};
        const std::size_t read = std::fread(head, 1, sizeof head, file);
        std::fclose(file);
        if (read < sizeof head || !std::equal(kSignature, kSignature + 8, head) ||
            std::string_view(reinterpret_cast<const char*>(head + 12), 4) != "IHDR") {
            throw AssetError(path, "not a PNG image");
        }
        return {int(readBigEndian(head + 16)), int(readBigEndian(head + 20))};
    }
    const auto bytes = readFile(path);
    if (!bytes) throw AssetError(path, fileExists(path) ? "the file cannot be read" : "file not found");
    const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
    const std::size_t size = bytes->size();
    if (size < 8 || !std::equal(kSignature, kSignature + 8, data)) {
        throw AssetError(path, "not a PNG image");
    }
    ImageSize image;
    bool ended = false;
    for (std::size_t at = 8; !ended;) {
        if (size - at < 12) throw AssetError(path, "the PNG image is cut short");
        const std::size_t length = readBigEndian(data + at);
        if (length > size - at - 12) throw AssetError(path, "the PNG image is cut short");
        const unsigned char* type = data + at + 4;
        if (crc32(type, length + 4) != readBigEndian(type + 4 + length)) {
            throw AssetError(path, "the PNG image is damaged");
        }
        const std::string_view name(reinterpret_cast<const char*>(type), 4);
        if (at == 8) {
            if (name != "IHDR" || length < 8) throw AssetError(path, "not a PNG image");
            image.width = int(readBigEndian(type + 4));
            image.height = int(readBigEndian(type + 8));
        }
        ended = name == "IEND";
        at += length + 12;
    }
    if (image.width <= 0 || image.height <= 0) throw AssetError(path, "the PNG image is empty");
    return image;
}

}  // namespace engine::detail
