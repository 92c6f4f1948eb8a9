#include "engine/ImageDecode.h"

#include "engine/AssetError.h"
#include "engine/Files.h"

#include <SDL.h>
#include <png.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <array>
#include <cstdio>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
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

// One row of an RGBA32 copy at half the size of `source` (RGBA32), rounded up: each pixel the
// mean of a 2 x 2 block (an odd side's last column or row counts twice), colours weighted by
// their alpha so that transparent texels leave no dark fringe. Rounding up keeps every texel of
// the source, and the texture coordinates of the whole source within 0..1 on the copy.
void halveRow(const SDL_Surface& source, SDL_Surface& half, int y) {
    const auto texel = [&source](int x, int y) {
        x = std::min(x, source.w - 1);
        y = std::min(y, source.h - 1);
        return static_cast<const std::uint8_t*>(source.pixels) + y * source.pitch + x * 4;
    };
    auto* out = static_cast<std::uint8_t*>(half.pixels) + y * half.pitch;
    for (int x = 0; x < half.w; ++x, out += 4) {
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

// The halved copies of an image, made row by row as the image's rows are decoded, so that the
// rows they are made from can be uploaded and let go of before the whole image is decoded.
class Halver {
public:
    explicit Halver(const SDL_Surface& image) : image_(image) {
        // Each copy half the one before, down to a few rows.
        for (int w = image.w, h = image.h;
             copies_.size() < std::size_t(kMostLevels) && std::min(w, h) >= 2 * kSmallestLevelSide;) {
            w = (w + 1) / 2;
            h = (h + 1) / 2;
            SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            if (copy == nullptr) break;
            copies_.push_back(copy);
        }
        made_.assign(copies_.size(), 0);
    }
    ~Halver() {
        for (SDL_Surface* copy : copies_) SDL_FreeSurface(copy);
    }
    Halver(const Halver&) = delete;
    Halver& operator=(const Halver&) = delete;

    std::size_t bytes() const {
        std::size_t total = 0;
        for (const SDL_Surface* copy : copies_) total += std::size_t(copy->pitch) * copy->h;
        return total;
    }

    // The image's first `rows` rows are decoded (all of them when `complete`): makes every row
    // of the copies that they allow.
    void advance(int rows, bool complete) {
        for (std::size_t level = 0; level < copies_.size(); ++level) {
            const SDL_Surface& from = level == 0 ? image_ : *copies_[level - 1];
            const int there = level == 0 ? rows : made_[level - 1];
            const bool whole = there == from.h && (level > 0 || complete);
            SDL_Surface& copy = *copies_[level];
            while (made_[level] < copy.h && (2 * made_[level] + 1 < there || (whole && 2 * made_[level] < from.h)))
                halveRow(from, copy, made_[level]++);
        }
    }

    // The image's rows that no copy needs any more.
    int rowsUsed() const { return copies_.empty() ? image_.h : 2 * made_.front(); }

    // The copies, now the caller's.
    std::vector<SDL_Surface*> take() { return std::exchange(copies_, {}); }

private:
    const SDL_Surface& image_;
    std::vector<SDL_Surface*> copies_;
    std::vector<int> made_;
};

Workers& workers() {
    static auto* pool = new Workers;
    return *pool;
}

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A decoded image's pixels lie in pages of their own, so that the rows already uploaded can go
// back to the system while the rest are still decoded or wait for the frame loop.
SDL_Surface* surfaceInOwnPages(int width, int height) {
    const int pitch = width * 4;
    const std::size_t bytes = std::size_t(pitch) * height;
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) munmap(pixels, bytes);
    return surface;
}

void freeSurfaceInOwnPages(SDL_Surface* surface) {
    if (surface == nullptr) return;
    void* pixels = surface->pixels;
    const std::size_t bytes = std::size_t(surface->pitch) * surface->h;
    SDL_FreeSurface(surface);
    munmap(pixels, bytes);
}

// What a decode is told as it goes: the pixels it will own once they exist, and how many of
// their rows are decoded.
struct DecodeProgress {
    std::function<void(SDL_Surface*)> began;
    std::function<void(int)> rowsDecoded;
};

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

// Decodes the `kept` rows of a PNG file into RGBA bytes, whatever its colour type and depth,
// handing the pixels to `progress` before the first row (they are its from then on, whatever
// follows) and telling it of the rows decoded as they come (all at the end for an interlaced
// image); false with `error` set when it cannot be decoded. Rows below the kept ones are never
// decoded, unless the image is interlaced; rows above them are decoded into one scratch row.
// Plain C inside: libpng reports errors by jumping out.
bool decodePng(std::FILE* file, RowSpan kept, std::string* error, const DecodeProgress& progress) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, error, onPngError, onPngWarning);
    if (png == nullptr) {
        *error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    png_bytep volatile scratch = nullptr;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        SDL_free(scratch);
        if (error->empty()) *error = "cannot be decoded";
        return false;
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
    SDL_Surface* const surface = surfaceInOwnPages(width, end - first);
    if (surface == nullptr) png_error(png, "out of memory");
    progress.began(surface);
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
    constexpr int kRowsTold = 16;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < (passes == 1 ? end : height); ++y) {
            png_read_row(png, row(y), nullptr);
            if (passes == 1 && y >= first && (y + 1 - first) % kRowsTold == 0) progress.rowsDecoded(y + 1 - first);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    SDL_free(scratch);
    progress.rowsDecoded(end - first);
    return true;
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
    freeSurfaceInOwnPages(surface_);
    for (SDL_Surface* half : halves_) SDL_FreeSurface(half);
    if (claimed_) workers().drop(*this);
}

std::size_t ImageDecode::heldBytes() { return workers().held(); }

void ImageDecode::holdBack(bool hold) { workers().holdBack(hold); }

void ImageDecode::run() {
    std::string error;
    std::optional<Halver> halver;
    const DecodeProgress progress{
        [&](SDL_Surface* pixels) {
            if (withHalves_) halver.emplace(*pixels);
            workers().settle(*this, std::size_t(pixels->pitch) * pixels->h + (halver ? halver->bytes() : 0));
            std::lock_guard lock(mutex_);
            surface_ = pixels;
        },
        [&](int rows) {
            if (halver) halver->advance(rows, rows == surface_->h);
            // The rows the halved copies are made from may go up only once the copies have them.
            rowsReady_.store(halver ? std::min(rows, halver->rowsUsed()) : rows, std::memory_order_release);
        }};
    bool decoded = false;
    if (std::FILE* file = std::fopen(path_.c_str(), "rb")) {
        decoded = decodePng(file, rows_, &error, progress);
        std::fclose(file);
    } else {
        error = fileExists(path_) ? "the file cannot be read" : "file not found";
    }
    if (!decoded && surface_ == nullptr) workers().settle(*this, 0);
    {
        std::lock_guard lock(mutex_);
        if (decoded && halver) halves_ = halver->take();
        if (!decoded) error_ = error.empty() ? "cannot be decoded" : std::move(error);
        done_ = true;
    }
    finished_.notify_all();
}

ImageDecode::RowsSoFar ImageDecode::rowsSoFar() const {
    std::lock_guard lock(mutex_);
    if (surface_ == nullptr || !error_.empty()) return {};
    return {surface_, rowsReady_.load(std::memory_order_acquire)};
}

void ImageDecode::letGoOfRowsAbove(int rows) {
    std::lock_guard lock(mutex_);
    if (surface_ == nullptr) return;
    static const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    rows = std::clamp(rows, 0, rowsReady_.load(std::memory_order_acquire));
    const std::size_t end = std::size_t(rows) * surface_->pitch / page * page;
    if (end <= returned_) return;
    madvise(static_cast<std::uint8_t*>(surface_->pixels) + returned_, end - returned_, MADV_DONTNEED);
    workers().settle(*this, bytes_ - (end - returned_));
    returned_ = end;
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
    if (!error_.empty()) throw AssetError(path_, error_);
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
