// The text fit check itself, on boxes made as the screens make them: it passes a text that fits
// and finds a text grown past its box, a box shrunk under its text, a word wider than its box, a
// line that comes too near the window's edge, scrolled or not, and two shown boxes whose lines
// run into each other, over or beside.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/TextBox.h"
#include "engine/Viewport.h"
#include "fonts.h"
#include "screenUtil.h"
#include "support/textFit.h"

namespace {

constexpr double W = 1024;
constexpr double H = 768;

struct Case {
    const char* what;
    double centerX, width, height;
    engine::HAlign alignH;
    std::string text;
    double scrollX;
    std::vector<std::string> faultsSay;  // a piece of each fault expected, in order; none: fits
};

TEST(TextFitCheck, PassesWhatFitsAndFindsWhatDoesNot) {
    engine::setAssetDirectory(VARNHOLT_ASSET_DIR);
    fonts::load();
    const auto layer = std::make_shared<engine::Layer>(
        std::make_shared<engine::Viewport>(engine::PixelRect{0, 0, 1024, 768}, W, H));
    const std::string line = "Thank you for playing";
    const std::string twoLines = line + " " + line;
    const std::vector<Case> cases = {
        {"a line in its box", 0, 500, 30, engine::HAlign::Centre, line, 0, {}},
        {"two lines in a box of two", 0, 500, 60, engine::HAlign::Centre, twoLines, 0, {}},
        {"a text grown past its one line", 0, 500, 30, engine::HAlign::Centre, twoLines, 0,
         {"needs 2 lines of 30 but its 500 x 30 box shows 1"}},
        {"a box shrunk under its text", 0, 500, 59, engine::HAlign::Centre, twoLines, 0,
         {"needs 2 lines"}},
        {"a word wider than its box", 0, 60, 300, engine::HAlign::Centre, "Thank", 0,
         {"\"Thank\" is"}},
        {"flush with the left edge", -W / 2 + 250, 500, 30, engine::HAlign::Left, line, 0,
         {"keeps 0 units from the window's left edge"}},
        {"a line running to the right edge", W / 2 - 250, 500, 30, engine::HAlign::Right, line, 0,
         {"from the window's right edge"}},
        {"just inside the margin", -W / 2 + screenUtil::textMargin + 250, 500, 30,
         engine::HAlign::Left, line, 0, {}},
        {"scrolled out to the left", 0, 500, 30, engine::HAlign::Left, line, -W / 2 + 250,
         {"from the window's left edge"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto box = screenUtil::addTextBox(*layer, c.centerX, 0, c.width, c.height,
                                                fonts::style(30), c.alignH, engine::VAlign::Top,
                                                c.text);
        box->setLoc(c.scrollX, 0);
        const std::vector<std::string> found = textFit::faults(*box, *layer, box->string());
        ASSERT_EQ(found.size(), c.faultsSay.size()) << testing::PrintToString(found);
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_NE(found[i].find(c.faultsSay[i]), std::string::npos) << found[i];
        layer->remove(box);
    }
}

struct OverlapCase {
    const char* what;
    double secondX, secondY;  // the second box's left edge and top, beside the first's line
    bool secondShown;
    double secondScrollY;
    std::size_t faults;
};

TEST(TextFitCheck, FindsShownBoxesWhoseDrawnLinesRunIntoEachOther) {
    engine::setAssetDirectory(VARNHOLT_ASSET_DIR);
    fonts::load();
    const auto layer = std::make_shared<engine::Layer>(
        std::make_shared<engine::Viewport>(engine::PixelRect{0, 0, 1024, 768}, W, H));
    // One line from the left edge of a box 400 wide whose top is at y = 100.
    const auto first = screenUtil::addTextBox(*layer, -200, -100, 400, 400, fonts::style(30),
                                              engine::HAlign::Left, engine::VAlign::Top,
                                              "Thank you for playing");
    const double lineEnd = first->lines().at(0).left + first->lines().at(0).width;
    const std::vector<OverlapCase> cases = {
        {"a box beginning before the line ends", lineEnd - 10, 100, true, 0, 1},
        {"a box beginning a space after the line", lineEnd + 9, 100, true, 0, 1},
        {"a box a text size after the line", lineEnd + 30, 100, true, 0, 0},
        {"a line half a line lower", lineEnd - 10, 85, true, 0, 1},
        {"a line just below the first", lineEnd - 10, 70, true, 0, 0},
        {"a hidden box", lineEnd - 10, 100, false, 0, 0},
        {"a box scrolled up out of the view", lineEnd - 10, 100, true, 400, 0},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto second = screenUtil::addTextBox(*layer, c.secondX + 150, c.secondY - 150, 300,
                                                   300, fonts::style(30), engine::HAlign::Left,
                                                   engine::VAlign::Top, "Goodbye");
        second->setVisible(c.secondShown);
        second->setLoc(0, c.secondScrollY);
        const std::vector<std::string> found = textFit::overlapFaults(*layer);
        EXPECT_EQ(found.size(), c.faults) << testing::PrintToString(found);
        if (c.faults) {
            EXPECT_NE(found.at(0).find("\"Thank you for playing\" runs into line \"Goodbye\""),
                      std::string::npos)
                << found.at(0);
        }
        layer->remove(second);
    }
}

}  // namespace
