#pragma once
// A headless App with a fixed 1/60 s step, the generated assets and silent recorded audio, for
// tests of one module that needs textures, fonts or frames but not the whole game.
#include <memory>

#include "engine/Animate.h"
#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Tasks.h"
#include "globals.h"

namespace harness {

class HeadlessApp {
public:
    explicit HeadlessApp(int width = 1024, int height = 768) {
        engine::setAssetDirectory(VARNHOLT_ASSET_DIR);
        engine::dropAllTasks();
        engine::dropAllAnimations();
        engine::useSilentAudio();
        engine::AppConfig config = engine::headlessConfig();
        config.width = width;
        config.height = height;
        app_ = std::make_unique<engine::App>(config);
        setScreenMetrics(width, height);
    }
    ~HeadlessApp() {
        engine::dropAllTasks();
        engine::dropAllAnimations();
    }
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    engine::App& app() { return *app_; }
    void step(int frames = 1) { app_->step(frames); }

private:
    std::unique_ptr<engine::App> app_;
};

}  // namespace harness
