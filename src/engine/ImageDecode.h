#pragma once
// Engine use: PNG files to pixels. A small pool of worker threads decodes images into SDL
// surfaces of RGBA bytes (what a PNG with alpha decodes to, and what GL takes without
// converting), so that only the upload to a texture, which needs the renderer, is left to the
// main thread. A decode owns its pixels until it is destroyed, which is when their upload ends;
// its rows can go up while later ones are still decoded, and go back to the system once they
// are up, so that an image and its texture are seldom whole in memory at once. Workers start no
// decode while the pixels held so would pass a bound, so that images decoded faster than they
// are uploaded do not pile up in memory.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine::detail {

// The rows of an image that a decode keeps: `count` rows from row `first` (0 from the top), or
// every row from `first` on when `count` is 0.
struct RowSpan {
    int first = 0;
    int count = 0;
};

class ImageDecode {
public:
    // Queues the decoding of the `rows` of `path`, an image `width` pixels wide (a count of rows
    // given), on a worker thread, with its halved copies when `withHalves`. A decode dropped
    // before a worker reached it is never run.
    static std::shared_ptr<ImageDecode> start(std::string path, int width, RowSpan rows,
                                              bool withHalves = false);
    // Decodes the `rows` of `path` (by default the whole image) on the calling thread.
    static std::shared_ptr<ImageDecode> now(std::string path, RowSpan rows = {},
                                            bool withHalves = false);

    // `bytes` is what the pixels will take, as far as known.
    ImageDecode(std::string path, RowSpan rows, std::size_t bytes, bool withHalves)
        : path_(std::move(path)), rows_(rows), bytes_(bytes), withHalves_(withHalves) {}
    ~ImageDecode();
    ImageDecode(const ImageDecode&) = delete;
    ImageDecode& operator=(const ImageDecode&) = delete;

    const std::string& path() const { return path_; }
    bool done() const;
    // The decoded pixels, owned by this decode: decodes them now when no worker has begun,
    // otherwise waits for the worker. Throws AssetError naming the file when it could not be
    // decoded.
    const SDL_Surface& pixels();
    // The pixels of a decode under way and how many of their rows, from the top, are decoded
    // and may be read (no pixels until a worker has begun, or when it failed).
    struct RowsSoFar {
        const SDL_Surface* pixels = nullptr;
        int rows = 0;
    };
    RowsSoFar rowsSoFar() const;
    // The first `rows` rows are uploaded and never read again: the memory they fill goes back
    // to the system now (in whole pages; those rows read as zeros from then on).
    void letGoOfRowsAbove(int rows);
    // Copies of the pixels, each half the size of the one before (for sprites drawn far smaller
    // than their texels), made with them on the worker; none unless asked for.
    const std::vector<SDL_Surface*>& halves();

    // What decodes hold now: their pixels, and those of decodes under way (tests).
    static std::size_t heldBytes();

    // While held back, decodes started wait in the queue until it is let go (a decode needed
    // meanwhile runs on the thread that needs it); those already under way or queued go on.
    // The App holds them back while it makes its first frame, whose draw needs the cores.
    static void holdBack(bool hold);

private:
    friend class Workers;
    // True for the one caller that may run this decode.
    bool claim() { return !claimed_.exchange(true); }
    void run();

    std::string path_;
    RowSpan rows_;
    std::size_t bytes_;
    bool withHalves_;
    std::atomic<bool> claimed_ = false;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    SDL_Surface* surface_ = nullptr;  // set by the worker before the first row
    std::atomic<int> rowsReady_ = 0;
    std::size_t returned_ = 0;  // bytes at the start of the pixels given back
    std::vector<SDL_Surface*> halves_;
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
