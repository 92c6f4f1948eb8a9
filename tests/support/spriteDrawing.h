#pragma once
// What the player sees of the art: every atlas of the catalogue loaded set by set as the game
// loads it in a window (in the background, kept to the rows its frames reach, with halved copies
// where the catalogue keeps them, prefetched where the game prefetches), and frames of each drawn
// at their full size and at 1/2 ... 1/16 of it, read back and compared with the art: the full
// size with the PNG's own pixels, each smaller drawing with the full-size drawing averaged down.
// Shared by the headless test and the real-window check; needs a running App that draws every
// frame (not one that draws only for screenshots).
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "atlases.h"
#include "battleScreen/battleScreen.h"
#include "engine/App.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/RenderList.h"
#include "engine/Tasks.h"
#include "engine/Texture.h"
#include "engine/Viewport.h"
#include "model/starMapLocationProps.h"
#include "screens.h"
#include "textureUtil.h"

namespace harness {

// Pixels as 0xRRGGBBAA, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

inline Picture readPicture(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) throw std::runtime_error(path + ": " + IMG_GetError());
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (image == nullptr) throw std::runtime_error(path + ": " + SDL_GetError());
    Picture picture{image->w, image->h, std::vector<std::uint32_t>(std::size_t(image->w) * image->h)};
    for (int y = 0; y < image->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(image->pixels) + std::size_t(y) * image->pitch);
        std::copy(row, row + image->w, picture.pixels.begin() + std::ptrdiff_t(y) * image->w);
    }
    SDL_FreeSurface(image);
    return picture;
}

// The App's current frame, read back through a PNG file.
inline Picture screenshotPicture(engine::App& app) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("spriteDrawing" + std::to_string(::getpid()) + ".png")).string();
    if (!app.saveScreenshot(path)) throw std::runtime_error("no screenshot");
    Picture picture = readPicture(path);
    std::filesystem::remove(path);
    return picture;
}

// Steps the App until `done`, for at most a minute; false when it never came.
inline bool stepUntil(engine::App& app, const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        app.step();
    }
    return true;
}

// The atlases of the catalogue, set by set, as the game loads them: the permanent ones and the
// splash at start-up, in the background; then the non-combat set, the combat set with every
// enemy's pack, and each cut scene's set, each prepared (prefetched and waited for frame by
// frame) and loaded as the game does; then the combat set again with each backdrop as a battle
// attempt loads it. `check` sees each set once all of it is on the renderer, and a battle-field
// atlas again once per backdrop. Leaves every swappable atlas unloaded.
inline void loadAtlasesAsInAWindow(engine::App& app,
                                   const std::function<void(const std::vector<std::string_view>&)>& check) {
    screens::createEntries();
    battleScreen::load();
    model::starMapLocations::load();
    textureUtil::loadPermTextures();
    textureUtil::loadTextures(textureUtil::START);
    const auto loaded = [](const std::vector<std::string_view>& names) {
        return [names] {
            return std::all_of(names.begin(), names.end(), [](std::string_view name) {
                return atlas(name).deck && atlas(name).deck->texture()->isLoaded();
            });
        };
    };
    const std::vector<std::string_view> start{"shared", "stars", "ships", "splash"};
    if (!stepUntil(app, loaded(start))) throw std::runtime_error("the start-up atlases never loaded");
    check(start);

    std::vector<std::string_view> enemies;
    for (const AtlasEntry& entry : atlasCatalogue) {
        if (entry.descriptorPath.starts_with("texturePacks/ships/") && !entry.permanent) {
            enemies.push_back(entry.name);
        }
    }
    struct Set {
        std::string_view type;
        std::vector<std::string_view> extra;
    };
    for (const Set& set : {Set{textureUtil::NON_COMBAT, {}}, Set{textureUtil::COMBAT, enemies},
                           Set{textureUtil::INTRO, {}}, Set{textureUtil::TUTORIAL, {}},
                           Set{textureUtil::OUTRO, {}}}) {
        std::vector<std::string_view> names = textureUtil::atlasesOf(set.type);
        names.insert(names.end(), set.extra.begin(), set.extra.end());
        bool done = false;
        auto load = [](Set set, bool& done) -> engine::Task<> {
            co_await textureUtil::prepareTextures(set.type, set.extra);
            textureUtil::loadTextures(set.type);
            for (const std::string_view name : set.extra) textureUtil::loadAtlas(name);
            done = true;
        };
        engine::spawn(load(set, done), "loadAtlasesAsInAWindow");
        if (!stepUntil(app, [&] { return done; })) throw std::runtime_error("a set never loaded");
        if (!loaded(names)()) throw std::runtime_error("a set's load returned before its pixels");
        check(names);
    }
    // A battle attempt keeps the rows of the one backdrop it shows: each in turn.
    textureUtil::loadTextures(textureUtil::COMBAT);
    for (const std::string_view name : {"battleFields1", "battleFields2"}) {
        std::vector<std::string> frames;  // loading a backdrop replaces the frame names
        for (const auto& [frame, index] : *atlas(name).names) frames.push_back(frame);
        for (const std::string& frame : frames) {
            textureUtil::prefetchBackdrop(frame);
            bool done = false;
            auto load = [](bool& done) -> engine::Task<> {
                co_await textureUtil::loadBackdrop();
                done = true;
            };
            engine::spawn(load(done), "loadAtlasesAsInAWindow");
            if (!stepUntil(app, [&] { return done; })) throw std::runtime_error("a backdrop never loaded");
            check({name});
        }
    }
    textureUtil::unloadAll();
}

// One frame drawn at 1/scale of its size, and how far it is from what it should show: the sum
// of the absolute colour differences over the sum of the expected colours (0 is exact, 1 is
// as far as drawing nothing).
struct SpriteDrawing {
    std::string atlas;
    std::string frame;
    int scale = 1;
    double error = 0;
};

// The most a correct drawing is off in SDL's software renderer: up to 0.68, on thin lines,
// shots and stars a few pixels wide at 1/16 and the 16-texel particle image, which that renderer stretches by a
// texel; most correct drawings stay below 0.1 at 1/2 and 0.3 at 1/16. A missing picture is 1,
// one from the wrong rows of its atlas typically 0.8 to 1.2.
inline constexpr double kSoftwareTolerance = 0.75;

// One line per size with its worst drawing (for the log).
inline void printWorstDrawings(const std::vector<SpriteDrawing>& drawings) {
    std::map<int, const SpriteDrawing*> worst;
    for (const SpriteDrawing& d : drawings) {
        const SpriteDrawing*& w = worst[d.scale];
        if (w == nullptr || d.error > w->error) w = &d;
    }
    for (const auto& [scale, d] : worst) {
        std::printf("sprites at 1/%d: worst %.3f (%s %s)\n", scale, d->error, d->atlas.c_str(),
                    d->frame.c_str());
    }
}

namespace detail {

constexpr int kSmallest = 16;
constexpr int kGap = kSmallest + 4;  // black around every drawing: averaged blocks stay clear

// Colours as the window shows them over black, one channel after another per pixel.
struct Shade {
    int width = 0;
    int height = 0;
    std::vector<float> rgb;
    float& at(int x, int y, int c) { return rgb[(std::size_t(y) * width + x) * 3 + c]; }
    float at(int x, int y, int c) const { return rgb[(std::size_t(y) * width + x) * 3 + c]; }
};

inline Shade shadeOf(int width, int height) {
    return {width, height, std::vector<float>(std::size_t(width) * height * 3)};
}

// The frame's texels upright, blended over black as the window blends them; `uv` spans w x h
// texels of `atlas`.
inline Shade frameArt(const Picture& atlas, const engine::UVQuad& uv, int w, int h) {
    Shade out = shadeOf(w, h);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const double s = (i + 0.5) / w, t = (j + 0.5) / h;
            const double u = uv[0].x + s * (uv[1].x - uv[0].x) + t * (uv[3].x - uv[0].x);
            const double v = uv[0].y + s * (uv[1].y - uv[0].y) + t * (uv[3].y - uv[0].y);
            const int x = std::clamp(int(u * atlas.width), 0, atlas.width - 1);
            const int y = std::clamp(int(v * atlas.height), 0, atlas.height - 1);
            const std::uint32_t p = atlas.at(x, y);
            const float alpha = float(p & 0xFF) / 255;
            for (int c = 0; c < 3; ++c) out.at(i, j, c) = float(p >> (24 - 8 * c) & 0xFF) * alpha;
        }
    }
    return out;
}

// `w` x `h` pixels of a screenshot from (x0, y0); pixels outside it are black.
inline Shade shotPart(const Picture& shot, int x0, int y0, int w, int h) {
    Shade out = shadeOf(w, h);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int x = x0 + i, y = y0 + j;
            if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
            const std::uint32_t p = shot.at(x, y);
            for (int c = 0; c < 3; ++c) out.at(i, j, c) = float(p >> (24 - 8 * c) & 0xFF);
        }
    }
    return out;
}

// Each pixel the mean of a 2 x 2 block, black beyond the edges (sizes rounded up): halved k
// times, the mean of each 2^k block.
inline Shade halved(const Shade& from) {
    Shade out = shadeOf((from.width + 1) / 2, (from.height + 1) / 2);
    for (int y = 0; y < from.height; ++y) {
        for (int x = 0; x < from.width; ++x) {
            for (int c = 0; c < 3; ++c) out.at(x / 2, y / 2, c) += from.at(x, y, c) / 4;
        }
    }
    return out;
}

// Each pixel the mean of its 3 x 3 neighbourhood (black beyond the edges).
inline Shade blurred(const Shade& from) {
    Shade across = shadeOf(from.width, from.height), out = shadeOf(from.width, from.height);
    for (int y = 0; y < from.height; ++y) {
        for (int x = 0; x < from.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                float sum = from.at(x, y, c);
                if (x > 0) sum += from.at(x - 1, y, c);
                if (x + 1 < from.width) sum += from.at(x + 1, y, c);
                across.at(x, y, c) = sum;
            }
        }
    }
    for (int y = 0; y < from.height; ++y) {
        for (int x = 0; x < from.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                float sum = across.at(x, y, c);
                if (y > 0) sum += across.at(x, y - 1, c);
                if (y + 1 < from.height) sum += across.at(x, y + 1, c);
                out.at(x, y, c) = sum / 9;
            }
        }
    }
    return out;
}

// How far the drawing at (x0, y0) of `shot` is from `expected`: the sum of the absolute colour
// differences over the sum of the expected colours (at least one white pixel's worth), both
// blurred over 3 x 3 pixels, with a border of a pixel around the drawing, each square of 16 x 16
// pixels at the best of the shifts by up to a pixel. Resampling may leave parts of a drawing up
// to a pixel off their ideal place and a little blurred, which this forgives; a wrong, cut or
// missing picture it does not.
inline double difference(const Picture& shot, int x0, int y0, const Shade& expected) {
    constexpr int kMargin = 2, kTile = 16;
    const Shade drawn = blurred(shotPart(shot, x0 - kMargin, y0 - kMargin,
                                         expected.width + 2 * kMargin, expected.height + 2 * kMargin));
    Shade framed = shadeOf(expected.width + 2 * kMargin, expected.height + 2 * kMargin);
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            for (int c = 0; c < 3; ++c) framed.at(x + kMargin, y + kMargin, c) = expected.at(x, y, c);
        }
    }
    const Shade ideal = blurred(framed);
    double expectedSum = 0, differences = 0;
    for (int ty = 1; ty < ideal.height - 1; ty += kTile) {
        for (int tx = 1; tx < ideal.width - 1; tx += kTile) {
            const int xEnd = std::min(tx + kTile, ideal.width - 1), yEnd = std::min(ty + kTile, ideal.height - 1);
            double best = std::numeric_limits<double>::infinity();
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    double sum = 0;
                    for (int y = ty; y < yEnd; ++y) {
                        for (int x = tx; x < xEnd; ++x) {
                            for (int c = 0; c < 3; ++c) {
                                sum += std::abs(drawn.at(x + dx, y + dy, c) - ideal.at(x, y, c));
                            }
                        }
                    }
                    best = std::min(best, sum);
                }
            }
            differences += best;
            for (int y = ty; y < yEnd; ++y) {
                for (int x = tx; x < xEnd; ++x) {
                    for (int c = 0; c < 3; ++c) expectedSum += ideal.at(x, y, c);
                }
            }
        }
    }
    return differences / std::max(expectedSum, 255.0 * 3);
}

// The texture keeps the rows of the frame at `uv` (a battle-field atlas keeps one backdrop's).
inline bool rowsKept(const engine::Texture& texture, const engine::UVQuad& uv) {
    const double top = texture.vOffset(), bottom = top + 1 / texture.vScale();
    return std::all_of(uv.begin(), uv.end(), [&](const engine::Vec2& corner) {
        return corner.y >= top - 1e-9 && corner.y <= bottom + 1e-9;
    });
}

}  // namespace detail

// Draws up to `framesEach` frames of `atlasName` whose rows its texture keeps (all of them, or a spread), each at its full
// size where the window has room for it and at 1/2, 1/4, 1/8 and 1/16 of it (an atlas drawn at
// about its size, which keeps no halved copies, at 1/2 only), on a window-sized layer of its own,
// and measures every drawing. A frame too big for the window is compared with the PNG.
inline std::vector<SpriteDrawing> drawAtlas(engine::App& app, std::string_view atlasName,
                                            int framesEach = 8) {
    const AtlasEntry& entry = atlasCatalogue[atlasIndex(atlasName)];
    const LoadedAtlas& pack = atlas(atlasName);
    if (!pack.deck || !pack.deck->texture()->isLoaded()) throw std::runtime_error("not loaded");
    const Picture image = readPicture(engine::assetPath(std::string(entry.descriptorPath) + ".png"));
    std::map<int, std::string> frameNames;
    for (const auto& [name, index] : *pack.names) frameNames[index] = name;
    const int smallest = entry.drawnAtSize ? 2 : detail::kSmallest;
    const int windowWidth = app.width(), windowHeight = app.height();

    // Each drawing of a frame, its full size first; laid out in rows, a window at a time.
    struct Drawing {
        int frame;
        int scale;
        int x, y, w, h;  // window pixels, rounded up
    };
    std::vector<Drawing> page;
    std::map<int, detail::Shade> fullSize;  // per frame, as drawn (or the PNG's)
    std::vector<SpriteDrawing> results;
    int x = detail::kGap, y = detail::kGap, rowHeight = 0;

    const auto drawPage = [&] {
        if (page.empty()) return;
        auto layer = std::make_shared<engine::Layer>(std::make_shared<engine::Viewport>(
            engine::PixelRect{0, 0, windowWidth, windowHeight}, windowWidth, windowHeight));
        auto deck = std::make_shared<engine::QuadDeck>(pack.deck->texture(), int(page.size()));
        for (int i = 1; i <= int(page.size()); ++i) {
            const Drawing& d = page[std::size_t(i - 1)];
            deck->setUVQuad(i, *pack.deck->uvQuad(d.frame));
            // Window pixels (y down) to the layer's world (origin at the centre, y up).
            const double w = fullSize.at(d.frame).width / double(d.scale);
            const double h = fullSize.at(d.frame).height / double(d.scale);
            deck->setRect(i, d.x - windowWidth / 2.0, windowHeight / 2.0 - d.y - h,
                          d.x + w - windowWidth / 2.0, windowHeight / 2.0 - d.y);
            layer->insert(std::make_shared<engine::Prop>(deck, i));
        }
        engine::renderList().push(layer);
        const Picture shot = screenshotPicture(app);
        engine::renderList().remove(layer);
        for (const Drawing& d : page) {
            detail::Shade& full = fullSize.at(d.frame);
            detail::Shade expected = full;
            for (int s = 1; s < d.scale; s *= 2) expected = detail::halved(expected);
            results.push_back({std::string(atlasName), frameNames[d.frame], d.scale,
                               detail::difference(shot, d.x, d.y, expected)});
            if (d.scale == 1) full = detail::shotPart(shot, d.x, d.y, d.w, d.h);
        }
        page.clear();
        x = y = detail::kGap;
        rowHeight = 0;
    };
    const auto place = [&](int frame, int scale, int w, int h) {
        if (x + w + detail::kGap > windowWidth) {
            x = detail::kGap;
            y += rowHeight + detail::kGap;
            rowHeight = 0;
        }
        if (y + h + detail::kGap > windowHeight) drawPage();
        page.push_back({frame, scale, x, y, w, h});
        x += w + detail::kGap;
        rowHeight = std::max(rowHeight, h);
    };

    const int frames = pack.deck->size();
    const int count = std::min(frames, framesEach);
    for (int k = 0; k < count; ++k) {
        const int frame = 1 + int(std::lround(double(k) * (frames - 1) / std::max(count - 1, 1)));
        const engine::UVQuad& uv = *pack.deck->uvQuad(frame);
        const int w = int(std::lround(std::hypot((uv[1].x - uv[0].x) * image.width,
                                                 (uv[1].y - uv[0].y) * image.height)));
        const int h = int(std::lround(std::hypot((uv[3].x - uv[0].x) * image.width,
                                                 (uv[3].y - uv[0].y) * image.height)));
        if (w < 1 || h < 1 || !detail::rowsKept(*pack.deck->texture(), uv)) continue;
        fullSize[frame] = detail::frameArt(image, uv, w, h);
        if (w + 2 * detail::kGap <= windowWidth && h + 2 * detail::kGap <= windowHeight) {
            place(frame, 1, w, h);
        }
        for (int scale = 2; scale <= smallest; scale *= 2) {
            place(frame, scale, (w + scale - 1) / scale, (h + scale - 1) / scale);
        }
    }
    drawPage();
    return results;
}

}  // namespace harness
