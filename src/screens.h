#pragma once
// The screen interface and the `screens` registry.
//
// A screen is a struct deriving from Screen, installed in `screens` under its name when its
// module loads. Fields that callers set before a dispatch (callingScreen, splashImage, ...) live
// on the struct and survive destroy. `display` builds viewports and layers (each layer goes on
// the render list as it is made), then props, text boxes and lists, and installs the input
// callbacks last; the base `destroy` releases all of it, so after every screen change the render
// list holds the current screen's layers only.
//
//   struct MenuScreen : Screen {
//       MenuScreen() : Screen("optionsScreen") {}
//       void display() override {
//           auto layer = addLayer("layer", addFullScreenViewport("viewport"));
//           auto& buttons = addButtonList("buttonList", layer);
//           ...
//           installInput();
//       }
//       void onListClick(const std::string& list, const std::string& name) override { ... }
//   };
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "screenUtil.h"

namespace engine {
class Drawable;
class Layer;
class Viewport;
}  // namespace engine

// A screen's display objects by name. `objects["name"] = object` puts one in (or replaces it);
// reads go through find, contains or at, so a misspelt name finds nothing (or throws, with at)
// instead of adding a null entry.
template <class T>
class NamedObjects {
    using Map = std::map<std::string, std::shared_ptr<T>, std::less<>>;

public:
    // The write end of `objects["name"] = object`; nothing can be read through it.
    class Slot {
    public:
        void operator=(std::shared_ptr<T> object) && {
            map_.insert_or_assign(std::move(key_), std::move(object));
        }

    private:
        friend NamedObjects;
        Slot(Map& map, std::string key) : map_(map), key_(std::move(key)) {}
        Map& map_;
        std::string key_;
    };
    Slot operator[](std::string key) { return Slot(map_, std::move(key)); }

    using const_iterator = typename Map::const_iterator;
    const_iterator find(std::string_view name) const { return map_.find(name); }
    const_iterator begin() const { return map_.begin(); }
    const_iterator end() const { return map_.end(); }
    bool contains(std::string_view name) const { return map_.contains(name); }
    // The entry named so; throws std::out_of_range for a name with none.
    const std::shared_ptr<T>& at(std::string_view name) const {
        const auto found = map_.find(name);
        if (found == map_.end()) throw std::out_of_range("no entry named " + std::string(name));
        return found->second;
    }
    std::size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }
    void clear() { map_.clear(); }

private:
    Map map_;
};

struct Screen {
    explicit Screen(std::string name) : name_(std::move(name)) {}
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& name() const { return name_; }

    // Display objects the screen reaches after building them.
    NamedObjects<engine::Drawable> props;
    NamedObjects<engine::Viewport> viewports;
    NamedObjects<engine::Layer> layers;
    // The last pointer position (window pixels, unless the screen's own rules say otherwise).
    double pointerX = 0;
    double pointerY = 0;

    // Builds the screen. The base entry stands for a screen whose module is not built: it logs
    // that and shows nothing.
    virtual void display();
    // Releases what display built: the lists, the props, each layer (cleared and taken off the
    // render list) and the viewports. A screen that builds more drops it and calls this.
    virtual void destroy();

    // The pointer is at window pixel (x, y), y down. The default stores the position and passes
    // it to `pointer` of every list, in creation order, converted through each list's layer.
    virtual void pointerCallback(double x, double y);
    // The button or finger went down (true) or up (false) at the stored position. The default
    // passes the point to `click` of every list in creation order, converted through each list's
    // layer, and on the first name returned calls onListClick and returns at once (the action
    // may have dispatched, destroying this screen's build).
    virtual void clickCallback(bool down);
    // Whether a quick second press in place acts here too; elsewhere the second press of a
    // double-click that changed the screen does nothing (doubleClick.h).
    virtual bool everyPressCounts() const { return false; }
    // A list reported a click (default routing).
    virtual void onListClick(const std::string& /*list*/, const std::string& /*name*/) {}

    // Building helpers for display.
    std::shared_ptr<engine::Viewport> addViewport(const std::string& name,
                                                  const engine::PixelRect& pixels,
                                                  double worldWidth, double worldHeight);
    // The whole window showing SCREEN_UNITS_X x SCREEN_UNITS_Y units.
    std::shared_ptr<engine::Viewport> addFullScreenViewport(const std::string& name);
    // A layer on `viewport`, appended to the render list at once.
    std::shared_ptr<engine::Layer> addLayer(const std::string& name,
                                            std::shared_ptr<engine::Viewport> viewport);
    // A list working in world coordinates of `layer`, kept under `name` until destroy. A new
    // list is a change of what lies under the pointer (doubleClick.h).
    screenUtil::ButtonList& addButtonList(const std::string& name,
                                          const std::shared_ptr<engine::Layer>& layer);
    screenUtil::ClickablePropList& addClickablePropList(const std::string& name,
                                                        const std::shared_ptr<engine::Layer>& layer);
    // Input wiring, the last step of display: pointerCallback and clickCallback as the engine's
    // pointer and button callbacks. The engine tells every press and release's position first
    // (a mouse press without a move, or any touch event), and a fresh screen hears where the
    // mouse pointer rests, so no press acts at a position stored by an earlier screen. Presses
    // pass the double-click rule first (doubleClick.h).
    void installInput();

    // The lists built by display, in creation order, by name.
    using NamedList = std::pair<std::string, std::shared_ptr<screenUtil::HitList>>;
    const std::vector<NamedList>& lists() const { return lists_; }
    screenUtil::HitList* list(std::string_view name) const;
    screenUtil::ButtonList* buttonList(std::string_view name) const;
    screenUtil::ClickablePropList* clickablePropList(std::string_view name) const;

    // The layer built under `name`, or null (logged) when display built none: a checked lookup
    // for input and tasks, which may run while the screen is not built.
    std::shared_ptr<engine::Layer> findLayer(std::string_view name) const;
    // Window pixel (x, y) in world units of the layer `name`; none when there is no such layer.
    std::optional<engine::Vec2> worldPoint(std::string_view name, double x, double y) const;

    // An entry of `props` as its kind, or null.
    template <class T>
    std::shared_ptr<T> prop(std::string_view name) const {
        const auto found = props.find(name);
        return found == props.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

protected:
    // Drops the lists (the first step of destroy).
    void dropLists() { lists_.clear(); }

private:
    std::string name_;
    std::vector<NamedList> lists_;
};

namespace screens {

// Every screen name, in creation order.
const std::vector<std::string_view>& entryNames();

// Creates every screen's entry afresh, each an unbuilt base Screen (start-up, before any module loads).
void createEntries();
// Puts `entry` in place of the entry of the same name; a name that is not a screen's is logged
// and ignored.
void install(std::shared_ptr<Screen> entry);
// The entry named so, or null (logged) when there is none.
Screen* find(std::string_view name);

template <class T>
T* findAs(std::string_view name) {
    return dynamic_cast<T*>(find(name));
}

// The one instance of screen type T that its module's load made (null before): the module keeps
// it so that it can hand itself to the tasks it starts.
template <class T>
std::shared_ptr<T>& instance() {
    static std::shared_ptr<T> screen;
    return screen;
}

// Makes T's instance afresh and installs it in place of the entry of its name.
template <class T>
void installNew() {
    instance<T>() = std::make_shared<T>();
    install(instance<T>());
}

}  // namespace screens
