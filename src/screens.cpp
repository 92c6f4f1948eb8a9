/*
 * Gives a screen its viewports, layers and hit lists, routes the pointer and button to those
 * lists, and keeps the registry of all screens. Input arrives in window pixels through the
 * callbacks set by installInput; the last position is remembered, converted to the world of each
 * list's layer and offered to the lists in the order they were added. The registry starts with
 * plain Screen objects from createEntries, which install then replaces by name, so createEntries
 * has to run first.
 */
#include "screens.h"

#include "doubleClick.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/RenderList.h"
#include "engine/Viewport.h"
#include "globals.h"

// Reached by a plain Screen, such as the ones createEntries makes, when nothing was installed
// under its name.
void Screen::display() { engine::log("screen " + name_ + " is not built; nothing to display"); }

void Screen::destroy() {
    dropLists();
    props.clear();
    for (auto& [layerName, layer] : layers) {
        layer->clear();
        // The render list was given its own pointer to the layer by addLayer, so emptying the map
        // alone would leave the layer listed there.
        engine::renderList().remove(layer);
    }
    layers.clear();
    viewports.clear();
}

void Screen::pointerCallback(double x, double y) {
    // Kept because the button callback carries no position; clickCallback uses the last one stored
    // here.
    pointerX = x;
    pointerY = y;
    const auto lists = lists_;  // a list's pointer never dispatches, but keep them alive anyway
    for (const auto& [listName, hitList] : lists) {
        if (const auto layer = hitList->layer()) {
            const engine::Vec2 world = layer->windowToWorld(x, y);
            hitList->pointer(world.x, world.y);
        }
    }
}

void Screen::clickCallback(bool down) {
    // onListClick may add or drop lists, so the loop walks a copy, which also keeps the list and
    // its name alive during the call.
    const auto lists = lists_;
    for (const auto& [listName, hitList] : lists) {
        const auto layer = hitList->layer();
        if (!layer) continue;
        const engine::Vec2 world = layer->windowToWorld(pointerX, pointerY);
        // A press gives no name, so every list with a live layer sees it. On a release the first
        // list to report a name ends the walk, and no list is touched after onListClick, which may
        // have changed the screen.
        if (const auto clicked = hitList->click(world.x, world.y, down)) {
            onListClick(listName, *clicked);
            return;
        }
    }
}

std::shared_ptr<engine::Viewport> Screen::addViewport(const std::string& name,
                                                      const engine::PixelRect& pixels,
                                                      double worldWidth, double worldHeight) {
    auto viewport = std::make_shared<engine::Viewport>(pixels, worldWidth, worldHeight);
    viewports[name] = viewport;
    return viewport;
}

std::shared_ptr<engine::Viewport> Screen::addFullScreenViewport(const std::string& name) {
    return addViewport(name, engine::PixelRect{SCREEN_X_MIN, SCREEN_Y_MIN, SCREEN_X_MAX, SCREEN_Y_MAX},
                       SCREEN_UNITS_X, SCREEN_UNITS_Y);
}

std::shared_ptr<engine::Layer> Screen::findLayer(std::string_view name) const {
    const auto found = layers.find(std::string(name));
    if (found != layers.end()) return found->second;
    engine::logError(name_ + " has no layer " + std::string(name));
    return nullptr;
}

std::optional<engine::Vec2> Screen::worldPoint(std::string_view name, double x, double y) const {
    // findLayer has already logged an unknown name, so the caller only has to handle the empty
    // result.
    if (const auto layer = findLayer(name)) return layer->windowToWorld(x, y);
    return std::nullopt;
}

std::shared_ptr<engine::Layer> Screen::addLayer(const std::string& name,
                                                std::shared_ptr<engine::Viewport> viewport) {
    auto layer = std::make_shared<engine::Layer>(std::move(viewport));
    // Give each layer of a screen its own name: destroy takes off the render list only the layers
    // still in this map.
    layers[name] = layer;
    engine::renderList().push(layer);
    return layer;
}

screenUtil::ButtonList& Screen::addButtonList(const std::string& name,
                                              const std::shared_ptr<engine::Layer>& layer) {
    auto list = std::make_shared<screenUtil::ButtonList>(layer);
    lists_.emplace_back(name, list);
    doubleClick::changed();
    // The screen owns the list, so the reference is good only while lists_ holds it.
    return *list;
}

screenUtil::ClickablePropList& Screen::addClickablePropList(
    const std::string& name, const std::shared_ptr<engine::Layer>& layer) {
    auto list = std::make_shared<screenUtil::ClickablePropList>(layer);
    lists_.emplace_back(name, list);
    doubleClick::changed();
    return *list;
}

void Screen::installInput() {
    engine::Input& input = engine::input();
    // The callbacks hold a bare this, so the screen must outlive their installation.
    input.setPointerCallback([this](double x, double y) {
        doubleClick::pointerAt(x, y);
        pointerCallback(x, y);
    });
    input.setButtonCallback([this](bool down) { clickCallback(down); });
    // everyPressCounts is asked at each press, so its answer may change while the screen is shown.
    input.setPressFilter(
        [this](double x, double y) { return doubleClick::passesPress(x, y, everyPressCounts()); });
}

screenUtil::HitList* Screen::list(std::string_view name) const {
    for (const auto& [listName, hitList] : lists_) {
        if (listName == name) return hitList.get();
    }
    return nullptr;
}

screenUtil::ButtonList* Screen::buttonList(std::string_view name) const {
    // Null means either no list of that name or one of the other kind. Only the first list of a
    // name is looked at, so names should not be shared between kinds.
    return dynamic_cast<screenUtil::ButtonList*>(list(name));
}

screenUtil::ClickablePropList* Screen::clickablePropList(std::string_view name) const {
    return dynamic_cast<screenUtil::ClickablePropList*>(list(name));
}

namespace screens {

namespace {

std::vector<std::shared_ptr<Screen>>& entries() {
    // Created on first use, so it is ready even if called while other globals are still being
    // initialised.
    static std::vector<std::shared_ptr<Screen>> all;
    return all;
}

}  // namespace

const std::vector<std::string_view>& entryNames() {
    static const std::vector<std::string_view> names = {
        "startScreen",     "createCharacterScreen", "starMapScreen",     "solarSystemScreen",
        "planetScreen",    "optionsScreen",         "crewListScreen",    "crewDetailsScreen",
        "loadoutScreen",   "dialogScreen",          "logScreen",         "cutSceneScreen",
        "battleScreen",    "fakeBattleScreen",      "saveScreen",        "saveConfirmScreen",
        "loadScreen",      "loadConfirmScreen",     "quitConfirmScreen", "creditsScreen",
        "prepareBattleScreen", "defeatScreen",      "victoryScreen",     "splashScreen"};
    return names;
}

void createEntries() {
    // Starting again drops the registry's hold on all earlier entries, so pointers obtained from
    // find must not be kept across this call.
    entries().clear();
    for (const std::string_view name : entryNames()) {
        entries().push_back(std::make_shared<Screen>(std::string(name)));
    }
}

void install(std::shared_ptr<Screen> entry) {
    for (auto& existing : entries()) {
        if (existing->name() == entry->name()) {
            // The registry lets go of the old entry here, so a pointer that find gave for this
            // name earlier may no longer be valid. The position in the order stays the same.
            existing = std::move(entry);
            return;
        }
    }
    engine::logError("screens: no screen is named " + entry->name());
}

// The pointer does not own the screen, and it is null, with an error logged, for an unknown name.
Screen* find(std::string_view name) {
    for (const auto& entry : entries()) {
        if (entry->name() == name) return entry.get();
    }
    engine::logError("screens: no screen is named " + std::string(name));
    return nullptr;
}

}  // namespace screens
