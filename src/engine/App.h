#pragma once
// The application: SDL, the window (or a headless offscreen target), the renderer and the frame
// loop. One frame: (1) advance the frame clock, (2) input events to the installed callbacks,
// (3) the task pass, (4) animations, then camera fitters, (5) draw the render list, (6) present.
// One App exists at a time. Image decodes started before its first frame is presented wait
// until it is (they run at once where they are needed sooner).
#include "engine/Input.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

struct AppConfig {
    // Headless: no window, a software renderer drawing into memory (screenshots still work).
    bool headless = false;
    // A fixed step of FrameClock::kTestStep instead of the real clock.
    bool fixedStep = false;
    // Every frame still builds its geometry, but pixels are drawn (and images decoded) only for
    // screenshots: the set-up of tests, which seldom look at pixels.
    bool drawOnlyForScreenshots = false;
    int width = 1024;
    int height = 768;
    std::string title = "Varnholt";
    InputMode inputMode = InputMode::Pointer;
};

// A platform failure (no window, no renderer).
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Headless, fixed step, drawing only for screenshots: the set-up of tests.
AppConfig headlessConfig();

class App {
public:
    // Throws PlatformError when SDL cannot give a window or renderer.
    explicit App(const AppConfig& config = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // One frame. A frame that would draw exactly what the last one drew is neither drawn nor
    // presented; the clock, input, tasks and animations run all the same.
    void step();
    void step(int frames) {
        for (int i = 0; i < frames; ++i) step();
    }
    // Frames until the window closes.
    void run();

    // Redraws the current frame and writes it as PNG; false (and a log line) on failure.
    bool saveScreenshot(const std::string& path);

    int width() const { return config_.width; }
    int height() const { return config_.height; }
    const AppConfig& config() const { return config_; }
    // Backend draw calls of the last frame built (tests of batching).
    int lastFrameDrawCalls() const;
    // The last frame differed from the one before it, so it was drawn (headless: would have
    // been drawn in a window); and how many frames were drawn so.
    bool lastFrameDrawn() const;
    long framesDrawn() const;
    // When the last frame drawn was presented (not in Apps that draw only for screenshots):
    // when it reached the screen, before the rest of its step.
    std::chrono::steady_clock::time_point lastPresented() const;

    // The running App, or null.
    static App* current();

private:
    struct Platform;
    void pumpEvents();
    // Builds the frame's geometry; true when it differs from the last frame's.
    bool buildFrame();
    // Draws the frame built last.
    void rasterise();

    AppConfig config_;
    std::unique_ptr<Platform> platform_;
    bool quit_ = false;
};

}  // namespace engine
