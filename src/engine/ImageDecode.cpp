#include "engine/ImageDecode.h"

#include "engine/AssetError.h"
#include "engine/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdint>
#include <deque>
#include <functional>
#include <thread>

namespace engine::detail {

namespace {

// The decoding threads. Never destroyed: the process may end while a worker still decodes.
class Workers {
public:
    Workers() {
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u);
        for (unsigned i = 0; i < count; ++i) std::thread([this] { work(); }).detach();
    }

    void post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !jobs_.empty(); });
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
};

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

}  // namespace

std::shared_ptr<ImageDecode> ImageDecode::start(std::string path) {
    auto decode = std::make_shared<ImageDecode>(std::move(path));
    workers().post([decode] { decode->run(); });
    return decode;
}

std::shared_ptr<ImageDecode> ImageDecode::now(std::string path) {
    auto decode = std::make_shared<ImageDecode>(std::move(path));
    decode->run();
    return decode;
}

ImageDecode::~ImageDecode() {
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void ImageDecode::run() {
    SDL_Surface* converted = nullptr;
    std::string error;
    if (!fileExists(path_)) {
        error = "file not found";
    } else if (SDL_Surface* loaded = IMG_Load(path_.c_str())) {
        if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) {
            converted = loaded;
        } else {
            converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
            if (converted == nullptr) error = SDL_GetError();
        }
    } else {
        error = IMG_GetError();
    }
    {
        std::lock_guard lock(mutex_);
        surface_ = converted;
        error_ = std::move(error);
        done_ = true;
    }
    finished_.notify_all();
}

bool ImageDecode::done() const {
    std::lock_guard lock(mutex_);
    return done_;
}

SDL_Surface* ImageDecode::take() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
    if (surface_ == nullptr) throw AssetError(path_, error_.empty() ? "cannot be decoded" : error_);
    SDL_Surface* surface = surface_;
    surface_ = nullptr;
    error_ = "its pixels were already taken";
    return surface;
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
