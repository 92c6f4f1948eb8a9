// Button lists and clickable lists: press, slide and release sequences, as a table that runs on
// both kinds of list.
#include <gtest/gtest.h>

#include <optional>

#include "engine/Audio.h"
#include "engine/Prop.h"
#include "engine/ScriptDeck.h"
#include "screenUtil.h"

namespace {

// The deck's draw callback is empty because the lists need an area, not a picture. The bounds run
// from -half to half around the location, so half 50 at x 60 covers 10 to 110.
std::shared_ptr<engine::Prop> square(double x, double y, double half, bool visible = true) {
    auto deck = std::make_shared<engine::ScriptDeck>([](engine::Pen&, int) {},
                                                     engine::Rect{-half, -half, half, half});
    auto prop = std::make_shared<engine::Prop>(deck, 1);
    prop->setLoc(x, y);
    prop->setVisible(visible);
    return prop;
}

// "a" covers x -50..50 and "b" 10..110 (both y -50..50); they overlap from 10 to 50.
constexpr engine::Vec2 IN_A{-30, 0}, IN_B{90, 0}, BOTH{30, 0}, OUTSIDE{300, 300};

enum class Kind { press, move, release };
struct Step {
    Kind kind;
    engine::Vec2 at;
    // Left empty, a release is expected to click nothing. The {} in the table's rows is this same
    // empty value, there to reach the field after it.
    std::optional<std::string> clicked = std::nullopt;  // what a release returns
    // Three states: true and false are both checked, while empty skips the check for that step.
    std::optional<bool> aLooksPressed = std::nullopt;   // checked after the step (buttons only)
};
struct Case {
    const char* what;
    std::vector<Step> steps;
    int clicks;
    // The down flags expected after the last step, not after each one.
    bool aDown, bDown;
    bool aHidden = false;
};

// In the overlapping rows the press at x 30 lies in both squares, so both go down. The release
// there clicks "a" alone and leaves "b" down, which gives one click and bDown true. A further
// release over "b" then clicks it too, for two.
const Case kCases[] = {
    {"press inside, release inside",
     {{Kind::press, IN_A, {}, true}, {Kind::release, IN_A, "a", false}}, 1, false, false},
    {"press outside, release inside",
     {{Kind::press, OUTSIDE}, {Kind::release, IN_A, std::nullopt, false}}, 0, false, false},
    {"slide off and back, release inside",
     {{Kind::press, IN_A, {}, true},
      {Kind::move, OUTSIDE, {}, false},
      {Kind::move, IN_A, {}, true},
      {Kind::release, IN_A, "a", false}},
     1, false, false},
    {"slide off, release outside",
     {{Kind::press, IN_A}, {Kind::move, OUTSIDE, {}, false}, {Kind::release, OUTSIDE, std::nullopt, false}},
     0, false, false},
    {"press on one, release on the other",
     {{Kind::press, IN_B}, {Kind::release, IN_A, std::nullopt, false}}, 0, false, false},
    {"overlapping: the first added wins, the other stays down",
     {{Kind::press, BOTH, {}, true}, {Kind::release, BOTH, "a", false}}, 1, false, true},
    {"overlapping: a later release clicks the one still down",
     {{Kind::press, BOTH}, {Kind::release, BOTH, "a"}, {Kind::release, IN_B, "b"}}, 2, false, false},
    {"a hidden prop is still the hit area",
     {{Kind::press, IN_A}, {Kind::release, IN_A, "a"}}, 1, false, false, true},
    {"a second press does not stack",
     {{Kind::press, IN_A}, {Kind::press, IN_A}, {Kind::release, IN_A, "a"},
      {Kind::release, IN_A, std::nullopt}},
     1, false, false},
};

// Adds one for each recorded sound named "click". The result is compared per case, so each case
// has to start from an empty recording.
int clicksPlayed() {
    int clicks = 0;
    for (const auto& call : engine::recordedAudio()) {
        clicks += call.kind == engine::AudioCall::Kind::playSound && call.name == "click";
    }
    return clicks;
}

TEST(ButtonList, FollowsThePressSlideAndReleaseRules) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        engine::useSilentAudio();
        auto list = screenUtil::getButtonList();
        // Both looks of a button share one place and size. The pressed look starts hidden, as the
        // button is not down yet.
        const auto a = square(0, 0, 50, !c.aHidden), aPressed = square(0, 0, 50, false);
        const auto b = square(60, 0, 50), bPressed = square(60, 0, 50, false);
        list.addButton("a", a, aPressed);
        list.addButton("b", b, bPressed);
        for (const Step& step : c.steps) {
            if (step.kind == Kind::move) {
                list.pointer(step.at.x, step.at.y);
            } else {
                const auto clicked = list.click(step.at.x, step.at.y, step.kind == Kind::press);
                // A press must return nothing even when it lands on a button; the id comes with
                // the release.
                if (step.kind == Kind::release) {
                    EXPECT_EQ(clicked, step.clicked);
                } else {
                    EXPECT_EQ(clicked, std::nullopt);
                }
            }
            // The hidden case leaves this unset, since the second check would expect "a" to be
            // visible while it is up.
            if (step.aLooksPressed) {
                EXPECT_EQ(aPressed->isVisible(), *step.aLooksPressed);
                EXPECT_EQ(a->isVisible(), !*step.aLooksPressed);
            }
        }
        EXPECT_EQ(clicksPlayed(), c.clicks);
        // The list counts from 1 in the order of adding, so 1 is "a" and 2 is "b".
        EXPECT_EQ(list.buttons[1].down, c.aDown);
        EXPECT_EQ(list.buttons[2].down, c.bDown);
        // A button shows its pressed look exactly while it is down.
        EXPECT_EQ(bPressed->isVisible(), c.bDown);
        EXPECT_EQ(b->isVisible(), !c.bDown);
    }
}

TEST(ClickablePropList, FollowsTheSameWalksWithoutLooks) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        engine::useSilentAudio();
        auto list = screenUtil::getClickablePropList();
        const auto a = square(0, 0, 50, !c.aHidden), b = square(60, 0, 50);
        list.addClickableProp("a", a);
        list.addClickableProp("b", b);
        for (const Step& step : c.steps) {
            // Leaving out the slides does not change the expected results. In the row that slides
            // off and releases outside, the release still hits nothing and "a" still ends up not
            // down.
            if (step.kind == Kind::move) continue;  // a clickable list has no pointer operation
            const auto clicked = list.click(step.at.x, step.at.y, step.kind == Kind::press);
            if (step.kind == Kind::release) {
                EXPECT_EQ(clicked, step.clicked);
            }
        }
        EXPECT_EQ(clicksPlayed(), c.clicks);
        EXPECT_EQ(list.clickableProps[1].down, c.aDown);
        EXPECT_EQ(list.clickableProps[2].down, c.bDown);
        // Compared with the starting visibility, so the hidden prop must still be hidden after it
        // was clicked.
        EXPECT_EQ(a->isVisible(), !c.aHidden);  // looks never change
    }
}

// With nothing to hit, presses and releases return no id and play no sound on both kinds of list.
TEST(ButtonList, AnEmptyListDoesNothing) {
    engine::useSilentAudio();
    auto buttons = screenUtil::getButtonList();
    buttons.pointer(0, 0);
    EXPECT_EQ(buttons.click(0, 0, true), std::nullopt);
    EXPECT_EQ(buttons.click(0, 0, false), std::nullopt);
    auto clickables = screenUtil::getClickablePropList();
    EXPECT_EQ(clickables.click(0, 0, true), std::nullopt);
    EXPECT_EQ(clickables.click(0, 0, false), std::nullopt);
    EXPECT_EQ(clicksPlayed(), 0);
}

}  // namespace
