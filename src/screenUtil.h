#pragma once
// The interface kit that every screen and the story engine share: text boxes, button lists
// (named hit areas with a normal and a pressed look) and clickable lists (the same without a
// pressed look), the star-field tiles, and the two task operations `wait` and `fadeScreen`.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "collections.h"
#include "engine/Tasks.h"
#include "engine/TextLayout.h"

namespace engine {
class Drawable;
class Layer;
class TextBox;
struct TextStyle;
}  // namespace engine

// Side of a star tile in world units.
inline constexpr int starTileSize = 500;

namespace screenUtil {

// The least distance, in world units of a whole-window layer, between a text and the window's
// edges.
inline constexpr double textMargin = 14;

// A text box of `style` (font, text size, colour) with the rectangle centred on (centerX,
// centerY), inserted in `layer`. Coordinates and sizes in world units of the layer.
//
//   screenUtil::addTextBox(layer, 0, 250, 500, 50, fonts::style(50), engine::HAlign::Centre,
//                          engine::VAlign::Centre, "Battle!");
std::shared_ptr<engine::TextBox> addTextBox(engine::Layer& layer, double centerX, double centerY,
                                            double width, double height,
                                            const engine::TextStyle& style,
                                            engine::HAlign alignmentH, engine::VAlign alignmentV,
                                            std::string text);

// What the button and clickable lists have in common: named hit areas that report a name when a
// press that began inside one is released inside it. `layer` is the layer whose world
// coordinates the list works in (so that its owner and tests can convert window pixels).
class HitList {
public:
    explicit HitList(std::weak_ptr<engine::Layer> layer) : layer_(std::move(layer)) {}
    virtual ~HitList() = default;

    // (x, y) in world coordinates of the list's layer; true for a press, false for a release.
    // Gives the name of the clicked entry, or nothing.
    virtual std::optional<std::string> click(double x, double y, bool down) = 0;
    // Updates the looks of held entries.
    virtual void pointer(double /*x*/, double /*y*/) {}
    // The hit area of the first entry of that name, or null.
    virtual std::shared_ptr<engine::Drawable> hitArea(std::string_view name) const = 0;

    std::shared_ptr<engine::Layer> layer() const { return layer_.lock(); }

private:
    std::weak_ptr<engine::Layer> layer_;
};

struct Button {
    std::string name;
    std::shared_ptr<engine::Drawable> prop;         // the normal look and the hit area
    std::shared_ptr<engine::Drawable> pressedProp;  // the pressed look, created hidden
    bool down = false;
};

class ButtonList : public HitList {
public:
    using HitList::HitList;

    void addButton(std::string name, std::shared_ptr<engine::Drawable> prop,
                   std::shared_ptr<engine::Drawable> pressedProp);
    // Press: every button under the point that is not down goes down and shows its pressed look.
    // Release: the down buttons, in list order, go back to normal; the first under the point
    // plays "click" and its name is returned, and the buttons after it are not visited.
    std::optional<std::string> click(double x, double y, bool down) override;
    // Each held button shows its pressed look while the point is over it, its normal one off it.
    void pointer(double x, double y) override;
    std::shared_ptr<engine::Drawable> hitArea(std::string_view name) const override;

    util::ArrayList<Button> buttons;
};

struct ClickableProp {
    std::string name;
    std::shared_ptr<engine::Drawable> prop;  // the hit area
    bool down = false;
};

class ClickablePropList : public HitList {
public:
    using HitList::HitList;

    void addClickableProp(std::string name, std::shared_ptr<engine::Drawable> prop);
    // The walks of ButtonList::click without any change of look.
    std::optional<std::string> click(double x, double y, bool down) override;
    std::shared_ptr<engine::Drawable> hitArea(std::string_view name) const override;

    util::ArrayList<ClickableProp> clickableProps;
};

ButtonList getButtonList(std::weak_ptr<engine::Layer> layer = {});
ClickablePropList getClickablePropList(std::weak_ptr<engine::Layer> layer = {});

// Loads the stars atlas into starsGfxQuads and starsNames and sizes every frame to a 500 x 500
// square centred on its origin. Called once, by the permanent texture load.
void loadStarTextures();

// Waits `waitTime` seconds; 0 or less returns without yielding. Only inside a task.
engine::Task<void> wait(double waitTime);

// Lays a black rectangle over the whole screen on `layer` at priority 10000 and raises its alpha
// each frame by the whole time elapsed since the fade began, up to 1 (black on the 11th frame at
// 60 frames per second). `fadeTime` is accepted for the callers' sake and has no effect. The
// rectangle stays until the layer is cleared. Only inside a task.
engine::Task<void> fadeScreen(std::shared_ptr<engine::Layer> layer, double fadeTime);

}  // namespace screenUtil
