// The dispatcher and the screen interface: dispatch order, what the render list holds after each
// change, the never-displayed start screen, re-dispatch, dispatch from inside an input callback,
// and the pointer and touch wiring.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/RenderList.h"
#include "engine/ScriptDeck.h"
#include "frontController.h"
#include "globals.h"
#include "screens.h"
#include "support/gameReset.h"

namespace {

// The deck's draw callback paints nothing, so the prop has bounds to hit but no visible picture.
// The rectangle is centred on the prop's own origin and setLoc then places it: square(0, 0, 50)
// covers -50 to 50 on both axes.
std::shared_ptr<engine::Prop> square(double x, double y, double half) {
    auto deck = std::make_shared<engine::ScriptDeck>([](engine::Pen&, int) {},
                                                     engine::Rect{-half, -half, half, half});
    auto prop = std::make_shared<engine::Prop>(deck, 1);
    prop->setLoc(x, y);
    return prop;
}

// A screen that notes every display, destroy and click in a shared journal. Its one button "go",
// a 100-unit square at the centre, dispatches `target`.
struct JournalScreen : Screen {
    // The journal and the log are held by reference, so both must outlive the screen. Sharing one
    // journal among the screens is what lets a test read the order of calls across two of them.
    JournalScreen(std::string name, std::vector<std::string>& journal, const engine::LogCapture& log)
        : Screen(std::move(name)), journal(journal), log(log) {}

    void display() override {
        // The mark "(logged)" is added only when the newest log line is exactly "screen " and this
        // name. It shows that the dispatcher wrote its line before it called display, with nothing
        // logged in between.
        const bool logged = !log.lines().empty() && log.lines().back() == "screen " + name();
        journal.push_back("display " + name() + (logged ? " (logged)" : ""));
        auto viewport = addFullScreenViewport("viewport");
        // The names count up from layer0 without a gap, which currentLayers relies on to find them
        // again. layerCount must be at least 1, since layers.at("layer0") throws when that layer
        // is absent.
        for (int i = 0; i < layerCount; ++i) addLayer("layer" + std::to_string(i), viewport);
        auto& buttons = addButtonList("buttonList", layers.at("layer0"));
        auto go = square(0, 0, 50);
        layers.at("layer0")->insert(go);
        buttons.addButton("go", go, nullptr);
        props["go"] = go;
        installInput();
    }
    void destroy() override {
        // The note is written before the base class releases the layers and lists, so it appears
        // even for a screen that was never displayed and has nothing to release.
        journal.push_back("destroy " + name());
        Screen::destroy();
    }
    void onListClick(const std::string&, const std::string& clicked) override {
        journal.push_back("click " + clicked + " on " + name());
        // The dispatch runs while this screen's own click is still being delivered, so the
        // screen's lists are destroyed from inside their callback. With an empty target the click
        // is only noted.
        if (!target.empty()) frontController::dispatch(target);
    }

    std::vector<std::string>& journal;
    const engine::LogCapture& log;
    int layerCount = 2;
    std::string target;       // what "go" dispatches
    std::string callerField;  // set by callers before a dispatch
};

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        // In a window of 1024 by 768 the centre is pixel (512, 384), which is where the tests
        // press to hit the "go" button at world position (0, 0).
        setScreenMetrics(1024, 768);
        engine::renderList().clear();
        engine::input().reset();
        testing_support::resetGameState();
        // Only these four names get a journal screen. Other names, such as creditsScreen, keep
        // whatever entry they had, and one test depends on that.
        for (const char* name : {"startScreen", "starMapScreen", "optionsScreen", "crewListScreen"}) {
            auto screen = std::make_shared<JournalScreen>(name, journal, log);
            // Tests use the raw pointer to set fields and inspect a screen. It owns nothing: the
            // local shared pointer ends with each pass of the loop, so the screen lives on through
            // the one given to install.
            entries[name] = screen.get();
            screens::install(screen);
        }
    }
    void TearDown() override {
        engine::input().reset();
        engine::renderList().clear();
        testing_support::resetGameState();
    }

    // The current screen's layers in their creation order (layer0, layer1, ...).
    std::vector<std::shared_ptr<engine::Layer>> currentLayers() const {
        std::vector<std::shared_ptr<engine::Layer>> layers;
        const Screen* screen = screens::find(frontController::currentScreen);
        for (int i = 0;; ++i) {
            // The loop stops at the first number that has no layer, so a screen that is not
            // displayed gives an empty vector.
            const auto found = screen->layers.find("layer" + std::to_string(i));
            if (found == screen->layers.end()) return layers;
            layers.push_back(found->second);
        }
    }

    // A pointer press or release at window pixel (x, y), through the installed callbacks.
    static void pointerEvent(double x, double y, std::optional<bool> down) {
        engine::Input& input = engine::input();
        input.beginFrame();
        // The move goes in before the button, so the press or release happens at (x, y). With
        // nullopt there is a move and no button event.
        input.injectPointerMove(x, y);
        if (down) input.injectButton(*down);
        input.deliverInjected();
    }

    engine::LogCapture log;
    std::vector<std::string> journal;
    std::map<std::string, JournalScreen*> entries;
};

TEST_F(Dispatch, DestroysTheCurrentScreenLogsAndDisplaysTheNewOne) {
    EXPECT_EQ(frontController::currentScreen, "startScreen");
    frontController::dispatch(frontController::STAR_MAP_SCREEN);
    // The first dispatch destroys the start screen that was never displayed: nothing to release.
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy startScreen",
                                                 "display starMapScreen (logged)"}));
    EXPECT_EQ(frontController::currentScreen, "starMapScreen");
    EXPECT_TRUE(entries["startScreen"]->layers.empty());

    // starts_with gives a bool, which adds 0 or 1, so the sum is the number of dispatch lines in
    // the whole log.
    int dispatchLines = 0;
    for (const auto& line : log.lines()) dispatchLines += line.starts_with("screen ");
    EXPECT_EQ(dispatchLines, 1);
}

TEST_F(Dispatch, TheRenderListHoldsOnlyTheCurrentScreensLayersInCreationOrder) {
    // Layer counts of 3, 1 and the default 2 make a leftover or missing layer show as a difference
    // in length as well as in identity. The sequence below also repeats optionsScreen, which
    // covers a re-dispatch.
    entries["optionsScreen"]->layerCount = 3;
    entries["crewListScreen"]->layerCount = 1;
    for (const char* name : {"starMapScreen", "optionsScreen", "optionsScreen", "crewListScreen",
                             "starMapScreen", "startScreen"}) {
        frontController::dispatch(name);
        EXPECT_EQ(engine::renderList().layers(), currentLayers()) << "after " << name;
        for (const auto& [otherName, other] : entries) {
            if (otherName != name) {
                EXPECT_TRUE(other->layers.empty() && other->lists().empty()) << otherName;
            }
        }
    }
}

TEST_F(Dispatch, ReDispatchingTheCurrentScreenRebuildsItAndKeepsItsFields) {
    frontController::dispatch(frontController::OPTIONS_SCREEN);
    // Holding the old layers here keeps them allocated. A new layer therefore cannot reuse an old
    // address, and the pointer comparison below really tells old from new.
    const auto before = currentLayers();
    entries["optionsScreen"]->callerField = "fromCaller";
    journal.clear();

    frontController::dispatch(frontController::OPTIONS_SCREEN);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy optionsScreen",
                                                 "display optionsScreen (logged)"}));
    // A dispatch rebuilds the layers but keeps the same screen object, so a field that a caller
    // set beforehand is still there when display runs.
    EXPECT_EQ(entries["optionsScreen"]->callerField, "fromCaller");
    const auto after = currentLayers();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_NE(after[i], before[i]);
    EXPECT_EQ(before[0]->size(), 0u);  // the old layers were cleared
    EXPECT_EQ(engine::renderList().layers(), after);
}

TEST_F(Dispatch, FromInsideAClickCallbackTheNewScreenTakesTheNextEvents) {
    entries["starMapScreen"]->target = "optionsScreen";
    entries["optionsScreen"]->target = "crewListScreen";
    frontController::dispatch(frontController::STAR_MAP_SCREEN);
    journal.clear();

    pointerEvent(512, 384, true);
    pointerEvent(512, 384, false);  // star map's "go": dispatches from inside its callback
    EXPECT_EQ(frontController::currentScreen, "optionsScreen");
    EXPECT_EQ(journal, (std::vector<std::string>{"click go on starMapScreen",
                                                 "destroy starMapScreen",
                                                 "display optionsScreen (logged)"}));
    EXPECT_TRUE(entries["starMapScreen"]->lists().empty());
    EXPECT_EQ(engine::renderList().layers(), currentLayers());

    journal.clear();
    // A deliberate second click: the pointer went elsewhere and came back (a double-click's
    // second press would do nothing).
    pointerEvent(700, 100, std::nullopt);
    pointerEvent(512, 384, true);
    pointerEvent(512, 384, false);
    // Only the first entry is compared, because the click's own dispatch adds a destroy and a
    // display after it.
    EXPECT_EQ(journal.front(), "click go on optionsScreen");
    EXPECT_EQ(frontController::currentScreen, "crewListScreen");
}

TEST_F(Dispatch, ANameThatIsNoScreensChangesNothing) {
    frontController::dispatch(frontController::STAR_MAP_SCREEN);
    journal.clear();
    frontController::dispatch("noSuchScreen");
    // An unknown name is turned down before the current screen is destroyed, so the journal stays
    // empty and only the log tells of the attempt.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(frontController::currentScreen, "starMapScreen");
    EXPECT_TRUE(log.contains("noSuchScreen"));
}

TEST_F(Dispatch, AScreenWhoseModuleIsNotBuiltShowsNothing) {
    frontController::dispatch(frontController::STAR_MAP_SCREEN);
    frontController::dispatch(frontController::CREDITS_SCREEN);  // still the base entry
    EXPECT_EQ(frontController::currentScreen, "creditsScreen");
    EXPECT_TRUE(log.contains("screen creditsScreen"));
    EXPECT_TRUE(engine::renderList().layers().empty());
    pointerEvent(512, 384, true);  // no callbacks are installed
    pointerEvent(512, 384, false);
    // The last entry is still the destroy made by the dispatch, so the press and release above
    // reached no journal screen.
    EXPECT_EQ(journal.back(), "destroy starMapScreen");
}

// Notes what reaches a screen's two input operations.
struct InputScreen : Screen {
    // It takes the name startScreen so that install puts it in that screen's entry.
    InputScreen() : Screen("startScreen") {}
    void display() override { installInput(); }
    void pointerCallback(double x, double y) override {
        // The conversion to int drops any fraction; the test injects whole numbers, so nothing is
        // lost.
        calls.push_back("pointer " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
    void clickCallback(bool down) override { calls.push_back(down ? "down" : "up"); }
    std::vector<std::string> calls;
};

// The same screen is driven once by mouse and once by touch, and the calls must match in number
// and order. In pointer mode four events give six calls, since each button event brings a position
// with it. In touch mode five events give eight: two for each down and up, one for the move and
// one for the cancel.
TEST(InputWiring, PointerAndTouchEventsReachTheScreensOperations) {
    struct Case {
        engine::InputMode mode;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // A press or release is told its position first, moved to or not.
        {engine::InputMode::Pointer,
         {"pointer 10,20", "pointer 10,20", "down", "pointer 30,40", "pointer 30,40", "up"}},
        // Every touch event moves the pointer first; only down and up click; a cancel never
        // clicks.
        {engine::InputMode::Touch,
         {"pointer 10,20", "down", "pointer 30,40", "pointer 30,40", "up", "pointer 50,60", "down",
          "pointer 70,80"}},
    };
    for (const Case& c : cases) {
        screens::createEntries();
        auto screen = std::make_shared<InputScreen>();
        screens::install(screen);
        engine::Input& input = engine::input();
        input.reset();
        // The mode is chosen before display installs the callbacks and before any event is
        // injected.
        input.setMode(c.mode);
        screen->display();
        input.beginFrame();
        if (c.mode == engine::InputMode::Pointer) {
            input.injectPointerMove(10, 20);
            input.injectButton(true);
            input.injectPointerMove(30, 40);
            input.injectButton(false);
        } else {
            input.injectTouch(engine::TouchPhase::Down, 1, 10, 20);
            input.injectTouch(engine::TouchPhase::Move, 1, 30, 40);
            input.injectTouch(engine::TouchPhase::Up, 1, 30, 40);
            input.injectTouch(engine::TouchPhase::Down, 2, 50, 60);
            input.injectTouch(engine::TouchPhase::Cancel, 2, 70, 80);
        }
        // The whole sequence is delivered in one go within a single frame, so the expected lists
        // also check that events keep the order in which they were injected.
        input.deliverInjected();
        EXPECT_EQ(screen->calls, c.expected);
        input.reset();
    }
}

}  // namespace
