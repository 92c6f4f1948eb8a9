/*
 * Owns the SDL window or offscreen surface and runs the frame loop. Each step advances the clock,
 * takes input, runs tasks and animations, then records the render list's geometry; the recording
 * is replayed through SDL only when it differs from the last one or the window needs repainting.
 * Headless runs that draw only for screenshots skip the replay until one is asked for. One App may
 * exist at a time, since the clock, input, render list and current renderer are shared by the
 * whole program.
 */
#include "engine/App.h"

#include "engine/Animate.h"
#include "engine/Audio.h"
#include "engine/CameraFitter.h"
#include "engine/Font.h"
#include "engine/FrameClock.h"
#include "engine/FrameRecord.h"
#include "engine/GeometryBatch.h"
#include "engine/ImageDecode.h"
#include "engine/Log.h"
#include "engine/RenderList.h"
#include "engine/RendererAccess.h"
#include "engine/Tasks.h"
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// Vertices are handed to SDL by casting the pointer, so size and member offsets have to match
// SDL's own struct; a change to either layout stops the build here.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

App* currentApp = nullptr;
SDL_Renderer* currentRendererHandle = nullptr;

class SdlBackend : public GeometryBackend {
public:
    explicit SdlBackend(SDL_Renderer* renderer) : renderer_(renderer) {}

    void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) override {
        if (texture != nullptr && texture->handle() == nullptr) return;  // not loaded yet
        // Without a texture the triangles are filled with their vertex colours, and there are no
        // coordinates to map.
        const std::vector<Vertex>& drawn = texture != nullptr ? onKeptTexels(*texture, vertices) : vertices;
        SDL_RenderGeometry(renderer_, texture != nullptr ? texture->handle() : nullptr,
                           reinterpret_cast<const SDL_Vertex*>(drawn.data()), int(drawn.size()),
                           indices.data(), int(indices.size()));
    }

    void setClip(const PixelRect* rect) override {
        if (rect == nullptr) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        const SDL_Rect clip{rect->x0, rect->y0, rect->width(), rect->height()};
        SDL_RenderSetClipRect(renderer_, &clip);
    }

private:
    // Texture coordinates over the whole image, mapped onto the texels the texture keeps now.
    const std::vector<Vertex>& onKeptTexels(const Texture& texture, const std::vector<Vertex>& vertices) {
        // Vertices keep coordinates over the full image, so a texture may change which part it
        // keeps without the geometry being rebuilt. With a v offset of 0.5 and a v scale of 2, a v
        // of 0.75 becomes 0.5.
        const double uScale = texture.uScale(), vScale = texture.vScale(), vOffset = texture.vOffset();
        if (uScale == 1 && vScale == 1 && vOffset == 0) return vertices;
        // The buffer is reused between calls to save allocations, so the returned reference holds
        // only until the next mapped draw.
        mapped_.assign(vertices.begin(), vertices.end());
        for (Vertex& v : mapped_) {
            v.u = float(v.u * uScale);
            v.v = float((v.v - vOffset) * vScale);
        }
        return mapped_;
    }

    SDL_Renderer* renderer_;
    std::vector<Vertex> mapped_;
};

}  // namespace

// Holds the SDL objects apart from App so that they are released even when App's constructor
// throws: App's destructor does not run then, but this member's does. That is why each handle
// starts null and is checked before release.
struct App::Platform {
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;  // headless frames land here
    SDL_Renderer* renderer = nullptr;
    bool sdlStarted = false;
    bool vsync = false;
    std::unique_ptr<SdlBackend> backend;
    FrameRecord record;
    std::unique_ptr<GeometryBatch> batch;
    int lastDrawCalls = 0;
    bool mustDraw = true;  // the window's contents were lost, or nothing was drawn yet
    bool firstFrame = true;
    std::chrono::steady_clock::time_point presented;
    bool lastDrawn = false;
    long drawn = 0;

    ~Platform() {
        // Textures belong to the renderer and go first; the renderer in turn goes before the
        // surface or window it draws on, and SDL itself last.
        Texture::releaseAll();
        Texture::decodeOnlyWhenNeeded(false);
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (target != nullptr) SDL_FreeSurface(target);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (sdlStarted) {
            IMG_Quit();
            SDL_Quit();
        }
    }
};

AppConfig headlessConfig() {
    AppConfig config;
    config.headless = true;
    config.fixedStep = true;
    config.drawOnlyForScreenshots = true;
    return config;
}

App::App(const AppConfig& config) : config_(config) {
    if (currentApp != nullptr) throw PlatformError("an App is already running");
    platform_ = std::make_unique<Platform>();
    auto fail = [](const char* what) {
        return PlatformError(std::string(what) + ": " + SDL_GetError());
    };
    // Stops SDL from making touch events out of mouse input, which would report one click twice.
    // The reverse case, mouse events made from touches, is filtered out in pumpEvents.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Headless runs leave out the video subsystem, so they need no display; the software renderer
    // draws into a plain surface.
    const Uint32 systems = config.headless ? SDL_INIT_EVENTS | SDL_INIT_TIMER
                                           : SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
    Platform& p = *platform_;
#if defined(__GLIBC__)
    // Decoded images go back to the system once uploaded: without a fixed threshold the C
    // library raises it after the first large free and keeps later images in its heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    if (SDL_Init(systems) != 0) throw fail("SDL");
    p.sdlStarted = true;
    IMG_Init(IMG_INIT_PNG);
    if (config.headless) {
        p.target = SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (p.target == nullptr) throw fail("offscreen frame");
        p.renderer = SDL_CreateSoftwareRenderer(p.target);
    } else {
        p.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, config.width, config.height,
                                    SDL_WINDOW_SHOWN);
        if (p.window == nullptr) throw fail("window");
        p.renderer = SDL_CreateRenderer(p.window, -1,
                                        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Falls back to software rendering when no accelerated renderer with display sync can be
        // had.
        if (p.renderer == nullptr) p.renderer = SDL_CreateRenderer(p.window, -1, SDL_RENDERER_SOFTWARE);
        SDL_RendererInfo info;
        if (p.renderer != nullptr && SDL_GetRendererInfo(p.renderer, &info) == 0) {
            // Sync is only a request at creation, so the flag is read back from the renderer
            // obtained; run relies on it to decide whether presenting already paces the loop.
            p.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        }
    }
    if (p.renderer == nullptr) throw fail("renderer");
    SDL_SetRenderDrawBlendMode(p.renderer, SDL_BLENDMODE_BLEND);
    p.backend = std::make_unique<SdlBackend>(p.renderer);
    p.batch = std::make_unique<GeometryBatch>(&p.record,
                                              PixelRect{0, 0, config.width, config.height});
    Texture::decodeOnlyWhenNeeded(config.drawOnlyForScreenshots);

    if (config.fixedStep) {
        frameClock().useFixedStep(FrameClock::kTestStep);
    } else {
        frameClock().useRealTime();
    }
    frameClock().reset();
    input().reset();
    input().setMode(config.inputMode);
    renderList().clear();
    // Set only after every step that reports a failure has passed, so a constructor that threw
    // leaves no current App behind and another can be tried.
    currentApp = this;
    currentRendererHandle = p.renderer;
    // Images the game starts loading before its first frame is on screen wait for it: software
    // GL draws that frame on every core. Those decoding already (started before the App) go on.
    detail::ImageDecode::holdBack(true);
}

// This body runs before the platform member is destroyed, and it is that member's destructor that
// shuts SDL down.
App::~App() {
    // Tasks, animations and the mixer hold props, textures and sounds: end them while SDL is up.
    dropAllTasks();
    dropAllAnimations();
    shutdownAudio();
    renderList().clear();
    input().reset();
    detail::ImageDecode::holdBack(false);
    currentApp = nullptr;
    currentRendererHandle = nullptr;
}

App* App::current() { return currentApp; }

int App::lastFrameDrawCalls() const { return platform_->lastDrawCalls; }
bool App::lastFrameDrawn() const { return platform_->lastDrawn; }
long App::framesDrawn() const { return platform_->drawn; }
std::chrono::steady_clock::time_point App::lastPresented() const { return platform_->presented; }

void App::pumpEvents() {
    const double w = config_.width;
    const double h = config_.height;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: quit_ = true; break;
            // Any window event forces a repaint, since an unchanged recording would otherwise
            // leave an uncovered or restored window undrawn.
            case SDL_WINDOWEVENT: platform_->mustDraw = true; break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    input().pointerMoved(event.motion.x, event.motion.y);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    input().buttonChanged(event.type == SDL_MOUSEBUTTONDOWN, event.button.x,
                                          event.button.y);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Down
                                             : event.type == SDL_FINGERUP ? TouchPhase::Up
                                                                          : TouchPhase::Move;
                    // SDL gives finger positions as fractions of the window, so they are scaled to
                    // pixels like the mouse's: 0.5 across a width of 800 is 400.
                    input().touched({phase, std::int64_t(event.tfinger.fingerId),
                                     event.tfinger.x * w, event.tfinger.y * h});
                }
                break;
            default: break;
        }
    }
}

// Records the frame without touching the renderer and tells whether it has to be put on screen.
// The flush comes before the draw calls are read and the recordings compared, so both cover the
// whole frame.
bool App::buildFrame() {
    Platform& p = *platform_;
    p.record.begin();
    p.batch->resetStats();
    renderList().draw(*p.batch);
    p.batch->flush();
    p.lastDrawCalls = p.batch->drawCalls();
    const bool changed = p.mustDraw || !p.record.sameAsLast();
    p.mustDraw = false;
    return changed;
}

// Replays the latest recording onto a black frame. The clip is lifted first, so one left over from
// the previous replay does not carry into this one.
void App::rasterise() {
    Platform& p = *platform_;
    SDL_SetRenderDrawColor(p.renderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(p.renderer, nullptr);
    SDL_RenderClear(p.renderer);
    p.record.replay(*p.backend);
}

// The order matters: tasks see this frame's input, animations follow the tasks that may start
// them, and cameras are fitted after both, so the recorded frame shows the state just reached.
void App::step() {
    Platform& p = *platform_;
    const double dt = frameClock().advance();
    input().beginFrame();
    pumpEvents();
    input().deliverInjected();
    runTaskPass();
    advanceAnimations(dt);
    applyCameraFitters();
    // About a quarter of a frame for pixels decoded in the background.
    if (!config_.drawOnlyForScreenshots) Texture::uploadDecoded(0.004);
    p.lastDrawn = buildFrame();
    if (p.lastDrawn && !config_.drawOnlyForScreenshots) {
        rasterise();
        SDL_RenderPresent(p.renderer);
        p.presented = std::chrono::steady_clock::now();
    }
    // Adds one for a frame that changed, including in runs that draw only for screenshots, where
    // it was recorded but not rasterised.
    p.drawn += p.lastDrawn;
    if (p.firstFrame) {
        // Image decoding, held back by the constructor, is let go after the first step whether or
        // not that step drew anything.
        p.firstFrame = false;
        detail::ImageDecode::holdBack(false);
    }
    settleAudioWhenOpened();
    // Glyphs a font will need, once this frame is on screen.
    if (!config_.drawOnlyForScreenshots) Font::afterFrame(0.002);
}

void App::run() {
    // 60 frames a second: presenting waits for the display when it syncs; a frame left undrawn,
    // or a display that does not sync, waits here.
    const Uint64 period = SDL_GetPerformanceFrequency() / 60;
    while (!quit_) {
        const Uint64 started = SDL_GetPerformanceCounter();
        step();
        // Presenting has already waited for the display, so a second wait here would slow the
        // loop.
        if (platform_->vsync && platform_->lastDrawn) continue;
        const Uint64 spent = SDL_GetPerformanceCounter() - started;
        // The remainder is turned from counter ticks into whole milliseconds, rounded down: at a
        // billion ticks a second, a step of 5 ms leaves about 11.67 ms and sleeps 11.
        if (spent < period) SDL_Delay(Uint32((period - spent) * 1000 / SDL_GetPerformanceFrequency()));
    }
}

// Loads the textures first, because the backend skips triangles whose texture has no handle yet.
// The frame is then recorded again and rasterised whether or not it changed, and the pixels are
// read back before anything is presented.
bool App::saveScreenshot(const std::string& path) {
    Platform& p = *platform_;
    Texture::loadAllForScreenshot();
    buildFrame();
    rasterise();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, config_.width, config_.height, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    // The chain stops at the first step that fails, so a surface that could not be made is neither
    // read into nor saved.
    bool saved = shot != nullptr &&
                 SDL_RenderReadPixels(p.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                      shot->pitch) == 0 &&
                 IMG_SavePNG(shot, path.c_str()) == 0;
    if (!saved) logError("screenshot " + path + " failed: " + SDL_GetError());
    if (shot != nullptr) SDL_FreeSurface(shot);
    return saved;
}

namespace detail {

// Null whenever no App exists, so a caller has to allow for that.
SDL_Renderer* currentRenderer() { return currentRendererHandle; }

}  // namespace detail

}  // namespace engine
