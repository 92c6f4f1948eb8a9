// The text fit check itself, on boxes made as the screens make them: it passes a text that fits
// and finds a text grown past its box, a box shrunk under its text, a word wider than its box and
// a line that comes too near the window's edge, scrolled or not.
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

}  // namespace
