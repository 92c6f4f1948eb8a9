// Draws every frame of every atlas on all cores, then packs and writes the atlases.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

#include "AssetGen.h"
#include "atlas/AtlasWriter.h"
#include "atlas/FrameCatalogue.h"
#include "atlas/Painters.h"

namespace assetgen {

namespace {

// The painter of every atlas but the enemy packs, which paintShips draws.
Painter painterFor(const CatalogueAtlas& atlas) {
    // Built on the first call, which generateAtlases makes before it starts any thread; after that
    // the map is only read, so paint jobs can share it. A name missing here yields nullptr.
    static const std::map<std::string, Painter> painters = {
        {"shared", paintInterface},     {"stars", paintSpace},
        {"ships", paintShips},          {"splash", paintSplash},
        {"crew", paintPortraits},       {"characters", paintPortraits},
        {"starMap", paintSpace},        {"locations", paintSpace},
        {"planets", paintSpace},        {"particles", paintWeapons},
        {"weapons", paintWeapons},      {"battleFields1", paintSpace},
        {"battleFields2", paintSpace},  {"intro", paintScenes},
        {"tutorial", paintScenes},      {"outro", paintScenes},
    };
    if (atlas.enemyShips) return paintShips;
    const auto found = painters.find(atlas.name);
    return found == painters.end() ? nullptr : found->second;
}

// Runs job(0) ... job(count - 1) on up to eight threads; the first exception a job throws is
// thrown on once every thread has ended.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    // hardware_concurrency may return 0 when the number is unknown; the clamp then still gives one
    // thread.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::atomic<std::size_t> nextJob{0};
    std::mutex faultLock;
    std::exception_ptr fault;
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            try {
                // Threads draw the next index from one shared counter, so no job runs twice and a
                // slow job does not hold up the others. With count 0 the loop ends at once.
                for (std::size_t i = nextJob++; i < count; i = nextJob++) job(i);
            } catch (...) {
                // An exception leaving a thread's function would end the program, so it is kept
                // here. Moving the counter to count lets the other threads finish their present
                // job and then stop.
                const std::lock_guard<std::mutex> hold(faultLock);
                if (!fault) fault = std::current_exception();
                nextJob = count;
            }
        });
    // The threads use this function's locals, so they must end before it returns or throws; after
    // the joins fault can be read without the lock.
    for (std::thread& t : pool) t.join();
    if (fault) std::rethrow_exception(fault);
}

// Sprites are painted a few pixels in from their frame's edge, so that the fading rim of a glow
// that reaches the edge of its box ends inside the frame.
constexpr double kSpriteMargin = 2;

// The caller owns the returned surface. A drawing error is reported on stderr, but the surface is
// returned all the same.
cairo_surface_t* paintFrame(Painter painter, const CatalogueFrame& frame, bool sprite) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width, frame.height);
    cairo_t* cr = cairo_create(surface);
    if (sprite) {
        // The painter still draws in 0 ... width: at width 100 the scale is 0.96, so 0 lands on 2
        // and 100 on 98.
        cairo_translate(cr, kSpriteMargin, kSpriteMargin);
        cairo_scale(cr, (frame.width - 2 * kSpriteMargin) / frame.width,
                    (frame.height - 2 * kSpriteMargin) / frame.height);
    }
    const std::string name = frame.name.substr(0, frame.name.size() - 4);
    painter({cr, surface, name, frame.width, frame.height});
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        std::fprintf(stderr, "assetgen: drawing %s failed: %s\n", frame.name.c_str(),
                     cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    // isBlank and edgeTouch read the pixel memory directly, so pending drawing must be finished
    // first.
    cairo_surface_flush(surface);
    return surface;
}

// A frame that came out wholly transparent has no painter: a fault of the generator.
bool isBlank(cairo_surface_t* surface) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // ARGB32 holds opacity in the top eight bits of a native-endian word, and rows lie stride
    // bytes apart.
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
            if (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24) return false;
    return true;
}

// How many pixels of the frame's outermost rows and columns are not wholly transparent, and the
// strongest opacity among them.
struct EdgeTouch {
    int pixels = 0, alpha = 0;
};

EdgeTouch edgeTouch(cairo_surface_t* surface) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    EdgeTouch touch;
    auto look = [&](int x, int y) {
        const int alpha = int(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24);
        if (alpha == 0) return;
        ++touch.pixels;
        touch.alpha = std::max(touch.alpha, alpha);
    };
    for (int x = 0; x < w; ++x) {
        look(x, 0);
        look(x, h - 1);
    }
    // The rows above already took the corners, so the columns run from 1 to h - 2: a 4 by 3 frame
    // gives 8 + 2 = 10 looks.
    for (int y = 1; y + 1 < h; ++y) {
        look(0, y);
        look(w - 1, y);
    }
    return touch;
}

}  // namespace

// Works in stages that must keep their order: find the painters, paint, check the pictures, write
// the atlases, free the surfaces. A failed check makes the result false but does not stop the
// writing.
bool generateAtlases(const std::filesystem::path& assetRoot) {
    const std::vector<CatalogueAtlas>& atlases = atlasCatalogue();
    struct Job {
        std::size_t atlas, frame;
    };
    std::vector<Job> jobs;
    std::vector<std::vector<cairo_surface_t*>> painted(atlases.size());
    for (const CatalogueAtlas& atlas : atlases) {
        if (painterFor(atlas)) continue;
        std::fprintf(stderr, "assetgen: the atlas %s has no painter\n", atlas.name.c_str());
        return false;
    }
    for (std::size_t a = 0; a < atlases.size(); ++a) {
        // All slots exist before painting starts, so each job stores its surface in its own slot
        // without a lock.
        painted[a].resize(atlases[a].frames.size());
        for (std::size_t f = 0; f < atlases[a].frames.size(); ++f) jobs.push_back({a, f});
    }
    auto area = [&](const Job& j) {
        const CatalogueFrame& f = atlases[j.atlas].frames[j.frame];
        return f.width * f.height;
    };
    // Largest frames go first, so that a long job is not begun last while the other threads stand
    // idle.
    std::stable_sort(jobs.begin(), jobs.end(),
                     [&](const Job& x, const Job& y) { return area(x) > area(y); });
    parallelFor(jobs.size(), [&](std::size_t i) {
        const Job& j = jobs[i];
        painted[j.atlas][j.frame] =
            paintFrame(painterFor(atlases[j.atlas]), atlases[j.atlas].frames[j.frame],
                       atlases[j.atlas].looseSprites);
    });

    bool ok = true;
    for (std::size_t a = 0; a < atlases.size(); ++a)
        for (std::size_t f = 0; f < painted[a].size(); ++f)
            if (isBlank(painted[a][f])) {
                std::fprintf(stderr, "assetgen: %s of %s came out empty\n",
                             atlases[a].frames[f].name.c_str(), atlases[a].name.c_str());
                ok = false;
            } else if (atlases[a].looseSprites) {
                if (const EdgeTouch touch = edgeTouch(painted[a][f]); touch.pixels > 0) {
                    std::fprintf(stderr,
                                 "assetgen: %s of %s touches its frame's edge (%d pixels, "
                                 "opacity up to %d of 255)\n",
                                 atlases[a].frames[f].name.c_str(), atlases[a].name.c_str(),
                                 touch.pixels, touch.alpha);
                    ok = false;
                }
            }

    // char rather than bool: vector<bool> packs its elements into shared words, which threads
    // could not write side by side.
    std::vector<char> written(atlases.size(), 0);
    parallelFor(atlases.size(),
                [&](std::size_t a) { written[a] = writeAtlas(atlases[a], painted[a], assetRoot); });
    for (auto& frames : painted)
        for (cairo_surface_t* s : frames) cairo_surface_destroy(s);
    return ok && std::all_of(written.begin(), written.end(), [](char w) { return w != 0; });
}

}  // namespace assetgen
