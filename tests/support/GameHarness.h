#pragma once
// Headless scenario harness: boots the real game with a fixed 1/60 s step, silent recorded audio
// and a scratch documents directory, then steps frames and presses named buttons of the current
// screen through the installed input callbacks, at the centre of the button's prop converted to
// window pixels. It also presses as a mouse does, in place with no move before the press
// (pressHere, releaseHere, tapHere), where the pointer was left, perhaps on an earlier screen.
//
//   harness::Game game({.showSplash = false});
//   game.stepUntilScreen("startScreen");
//   ASSERT_TRUE(game.tap("new"));
//   EXPECT_TRUE(game.stepUntilScreen("dialogScreen", 600));
//   EXPECT_TRUE(game.log().contains("screen dialogScreen"));
//   EXPECT_TRUE(game.playedSound("click"));
//
// One Game at a time (the engine has one App).
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/Animate.h"
#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/RenderList.h"
#include "engine/Tasks.h"
#include "engine/TextBox.h"
#include "frontController.h"
#include "screens.h"
#include "support/screenReads.h"
#include "varnholt.h"

#ifndef VARNHOLT_ASSET_DIR
#error "the test binary defines VARNHOLT_ASSET_DIR"
#endif

namespace harness {

// The window most scenarios use: the software renderer's cost grows with the pixels, while the
// world keeps its 1024 x 768 units.
inline constexpr int SMALL_WINDOW_WIDTH = 256;
inline constexpr int SMALL_WINDOW_HEIGHT = 192;

struct Options {
    int width = 1024;
    int height = 768;
    bool showSplash = false;  // the game as built shows it; most scenarios skip it
    bool useFakeBattles = false;
    engine::InputMode inputMode = engine::InputMode::Pointer;
    // Images load as in a window: decoded on workers and uploaded by the frame loop, every frame
    // drawn. Otherwise pixels are drawn, and images decoded, only for screenshots.
    bool windowLoading = false;
    // A real window with the platform's renderer (needs a display), loading as a window does.
    bool realWindow = false;
    // Runs right after the game's own module loads: register test screens and encounters.
    std::function<void()> registerMore = {};
};

// A named hit area of the current screen, found through its lists.
struct ButtonTarget {
    std::string list;                          // the list's role name ("bannerButtonList")
    std::shared_ptr<engine::Drawable> prop;    // the hit area
    std::shared_ptr<engine::Layer> layer;      // the layer the list works in
    engine::Vec2 world;                        // the centre, in the layer's world
    engine::Vec2 window;                       // the centre, in window pixels
};

// The centre of a prop's or text box's hit area, in its layer's world.
inline engine::Vec2 hitCentre(const engine::Drawable& drawable) {
    if (const auto* prop = dynamic_cast<const engine::Prop*>(&drawable)) {
        if (const auto rect = prop->worldRect()) return rect->centre();
    }
    if (const auto* box = dynamic_cast<const engine::TextBox*>(&drawable)) {
        return box->worldRect().centre();
    }
    return drawable.loc();
}

class Game {
public:
    explicit Game(Options options = {}) : options_(std::move(options)) {
        static std::atomic<int> serial{0};
        documents_ = std::filesystem::temp_directory_path() /
                     ("varnholt-documents-" + std::to_string(::getpid()) + "-" +
                      std::to_string(serial++));
        std::filesystem::create_directories(documents_);
        engine::setAssetDirectory(VARNHOLT_ASSET_DIR);
        engine::setDocumentsDirectory(documents_.string());
        engine::dropAllTasks();
        engine::dropAllAnimations();
        engine::useSilentAudio();

        engine::AppConfig config = engine::headlessConfig();
        config.headless = !options_.realWindow;
        config.drawOnlyForScreenshots = !options_.windowLoading && !options_.realWindow;
        config.width = options_.width;
        config.height = options_.height;
        config.inputMode = options_.inputMode;
        // As the game does, the splash's image decodes while SDL starts.
        if (!config.drawOnlyForScreenshots) varnholt::startDecodingSplash();
        app_ = std::make_unique<engine::App>(config);
        varnholt::startUp({.useFakeBattles = options_.useFakeBattles,
                           .showSplash = options_.showSplash},
                          options_.registerMore);
        // Without the splash, start-up ends on the start screen in the first frame: settle there.
        if (!options_.showSplash) step();
    }

    ~Game() {
        engine::dropAllTasks();
        engine::dropAllAnimations();
        app_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(documents_, ignored);
    }

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::App& app() { return *app_; }
    const std::filesystem::path& documents() const { return documents_; }
    // Every line logged since the boot began (errors too).
    const engine::LogCapture& log() const { return log_; }
    // What was played since the boot began.
    const std::vector<engine::AudioCall>& played() const { return engine::recordedAudio(); }
    bool playedSound(std::string_view name) const { return countPlayed(engine::AudioCall::Kind::playSound, name) > 0; }
    int countPlayed(engine::AudioCall::Kind kind, std::string_view name) const {
        int count = 0;
        for (const auto& call : played()) count += call.kind == kind && call.name == name;
        return count;
    }

    void step(int frames = 1) { app_->step(frames); }
    // Steps until `condition` holds (checked before each frame); false if it still does not after
    // `maxFrames` frames.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            step();
        }
        return condition();
    }
    bool stepUntilScreen(std::string_view name, int maxFrames = 600) {
        return stepUntil([&] { return frontController::currentScreen == name; }, maxFrames);
    }

    // Dispatches `name` and steps the frame in which it shows.
    void show(std::string_view name) {
        frontController::dispatch(name);
        step();
    }

    const std::string& currentScreenName() const { return frontController::currentScreen; }
    Screen* currentScreen() const { return screens::find(frontController::currentScreen); }

    // The first entry called `name` in the current screen's lists (only in `list` when given).
    std::optional<ButtonTarget> findButton(std::string_view name, std::string_view list = {}) const {
        Screen* screen = currentScreen();
        if (!screen) return std::nullopt;
        for (const auto& [listName, hitList] : screen->lists()) {
            if (!list.empty() && listName != list) continue;
            auto prop = hitList->hitArea(name);
            auto layer = hitList->layer();
            if (!prop || !layer) continue;
            const engine::Vec2 world = hitCentre(*prop);
            return ButtonTarget{listName, prop, layer, world, layer->worldToWindow(world.x, world.y)};
        }
        return std::nullopt;
    }

    // Pointer (or finger) events at window pixels, each delivered in the next frame. A finger
    // that is up only notes the spot, where the next press in place lands. A press at a point is
    // meant: where it would be the unseen second press of a double-click, it first waits out the
    // double-click interval, as a player does (pressHere and tapHere do not).
    void moveTo(double x, double y) {
        putAt(x, y);
        if (pointerMode()) {
            engine::input().injectPointerMove(x, y);
        } else if (fingerDown_) {
            engine::input().injectTouch(engine::TouchPhase::Move, kFinger, x, y);
        }
        step();
    }
    void pressAt(double x, double y) {
        waitOutDoubleClick(x, y);
        pressAtOnce(x, y);
    }
    void pressAtOnce(double x, double y) {
        putAt(x, y);
        if (pointerMode()) {
            engine::input().injectPointerMove(x, y);
            engine::input().injectButton(true);
        } else {
            engine::input().injectTouch(engine::TouchPhase::Down, kFinger, x, y);
            fingerDown_ = true;
        }
        step();
    }
    void releaseAt(double x, double y) {
        putAt(x, y);
        if (pointerMode()) {
            engine::input().injectPointerMove(x, y);
            engine::input().injectButton(false);
        } else {
            engine::input().injectTouch(engine::TouchPhase::Up, kFinger, x, y);
            fingerDown_ = false;
        }
        step();
    }

    // As a mouse does: a press, a release or both with no move before them, where the pointer
    // was last put, on this screen or an earlier one. In touch mode the finger goes down or up
    // at that spot.
    void pressHere() { buttonHere(true); }
    void releaseHere() { buttonHere(false); }
    void tapHere() {
        pressHere();
        releaseHere();
    }

    // Moves onto, presses, releases or taps the named button's centre; false when the current
    // screen has no such button.
    bool moveOnto(std::string_view name) { return at(name, [this](double x, double y) { moveTo(x, y); }); }
    bool press(std::string_view name) { return at(name, [this](double x, double y) { pressAt(x, y); }); }
    bool release(std::string_view name) { return at(name, [this](double x, double y) { releaseAt(x, y); }); }
    bool tap(std::string_view name) {
        const auto target = findButton(name);
        if (!target) return false;
        pressAt(target->window.x, target->window.y);
        releaseAt(target->window.x, target->window.y);
        return true;
    }

    // Steps until a press at window pixel (x, y) would act.
    void waitOutDoubleClick(double x, double y) {
        while (doubleClickHoldsBack(x, y)) step();
    }

    // The layers on the render list, in drawing order.
    const std::vector<std::shared_ptr<engine::Layer>>& renderedLayers() const {
        return engine::renderList().layers();
    }

private:
    static constexpr std::int64_t kFinger = 1;
    bool pointerMode() const { return options_.inputMode == engine::InputMode::Pointer; }
    void buttonHere(bool down) {
        if (!pointerMode()) {
            down ? pressAtOnce(lastX_, lastY_) : releaseAt(lastX_, lastY_);
            return;
        }
        engine::input().injectButton(down);
        step();
    }
    void putAt(double x, double y) {
        lastX_ = x;
        lastY_ = y;
    }
    bool at(std::string_view name, const std::function<void(double, double)>& action) {
        const auto target = findButton(name);
        if (!target) return false;
        action(target->window.x, target->window.y);
        return true;
    }

    Options options_;
    engine::LogCapture log_;
    std::filesystem::path documents_;
    std::unique_ptr<engine::App> app_;
    bool fingerDown_ = false;
    double lastX_ = 0;  // where the pointer or finger was last put
    double lastY_ = 0;
};

}  // namespace harness
