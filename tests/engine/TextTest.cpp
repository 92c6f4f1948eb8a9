// Fonts, text layout and text boxes.
#include "SceneFixture.h"

#include "engine/App.h"
#include "engine/AssetError.h"
#include "engine/Camera.h"
#include "engine/Font.h"
#include "engine/Layer.h"
#include "engine/RenderList.h"
#include "engine/TextBox.h"
#include "engine/Texture.h"
#include "engine/Viewport.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace enginetest;

namespace {

const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kPreload = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?()&/-";

std::shared_ptr<Font> testFont() {
    static std::shared_ptr<Font> font = Font::load(kFontPath, "", 7.5, 163);
    return font;
}

std::u32string u32(const char* text) { return decodeUtf8(text); }

TEST(FontTest, MissingFontNamesTheFile) {
    try {
        Font::load("/nowhere/GR_Stylus.ttf", kPreload, 7.5, 163);
        FAIL();
    } catch (const AssetError& error) {
        EXPECT_EQ(error.file(), "/nowhere/GR_Stylus.ttf");
    }
}

struct AlignCase {
    const char* name;
    HAlign h;
    VAlign v;
    double top;  // of the one line, in a box from (-100, -50) to (100, 50) with size 20
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class Alignment : public testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, PlacesTheLineInTheBox) {
    const AlignCase& c = GetParam();
    const auto lines = layoutText("Hi", *testFont(), 20, {-100, -50, 100, 50}, c.h, c.v);
    ASSERT_EQ(lines.size(), 1u);
    const TextLine& line = lines[0];
    EXPECT_GT(line.width, 0);
    EXPECT_DOUBLE_EQ(line.top, c.top);
    const double expectedLeft = c.h == HAlign::Left    ? -100
                                : c.h == HAlign::Right ? 100 - line.width
                                                       : -line.width / 2;
    EXPECT_DOUBLE_EQ(line.left, expectedLeft);
}

INSTANTIATE_TEST_SUITE_P(Boxes, Alignment,
                         testing::Values(AlignCase{"leftTop", HAlign::Left, VAlign::Top, 50},
                                         AlignCase{"centreCentre", HAlign::Centre, VAlign::Centre, 10},
                                         AlignCase{"rightBottom", HAlign::Right, VAlign::Bottom, -30},
                                         AlignCase{"leftBottom", HAlign::Left, VAlign::Bottom, -30},
                                         AlignCase{"rightTop", HAlign::Right, VAlign::Top, 50}),
                         [](const testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST(TextLayoutTest, TwoLinesOfSizeFiftyFillAHundredUnitBox) {
    const auto lines = layoutText("Designed for Dim Lighting\n(Turn down the lights)", *testFont(), 50,
                                  Rect::centred(0, 0, 1024, 100), HAlign::Centre, VAlign::Centre);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, u32("Designed for Dim Lighting"));
    EXPECT_EQ(lines[1].text, u32("(Turn down the lights)"));
    EXPECT_DOUBLE_EQ(lines[0].top, 50);
    EXPECT_DOUBLE_EQ(lines[1].top, 0);
    // A third line has no room.
    EXPECT_EQ(layoutText("a\nb\nc", *testFont(), 50, Rect::centred(0, 0, 1024, 100), HAlign::Left,
                         VAlign::Top).size(), 2u);
}

TEST(TextLayoutTest, WrapsAtWordsWithinTheWidth) {
    const std::string text = "The colony ship drifts past the outer moons of a quiet star";
    const auto lines = layoutText(text, *testFont(), 25, {0, -1000, 200, 0}, HAlign::Left, VAlign::Top);
    ASSERT_GT(lines.size(), 2u);
    std::u32string joined;
    for (const TextLine& line : lines) {
        EXPECT_LE(line.width, 200 + 1e-6);
        EXPECT_FALSE(line.text.empty());
        if (!joined.empty()) joined += U' ';
        joined += line.text;
    }
    EXPECT_EQ(joined, decodeUtf8(text));
    // Each line but the last would overflow with the next line's first word.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::u32string next = lines[i + 1].text.substr(0, lines[i + 1].text.find(U' '));
        std::string longer;
        for (char32_t c : lines[i].text + U' ' + next) longer += char(c);
        EXPECT_EQ(layoutText(longer, *testFont(), 25, {0, -100, 200, 0}, HAlign::Left, VAlign::Top).size(), 2u);
    }
}

TEST(TextLayoutTest, NewlinesBreakAndLongWordsSplit) {
    const auto lines = layoutText("one\n\ntwo", *testFont(), 10, {0, -100, 500, 0}, HAlign::Left, VAlign::Top);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].text.empty());
    EXPECT_DOUBLE_EQ(lines[2].top, -20);

    const auto split = layoutText("Wwwwwwwwwwwwwwwwwwww", *testFont(), 20, {0, -200, 60, 0}, HAlign::Left, VAlign::Top);
    ASSERT_GT(split.size(), 1u);
    for (const TextLine& line : split) EXPECT_LE(line.width, 60 + 1e-6);
}

TEST(TextLayoutTest, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9z"), (std::u32string{U'a', U'\u00E9', U'z'}));
    EXPECT_EQ(decodeUtf8("\xE2\x82"), (std::u32string{U'\uFFFD', U'\uFFFD'}));
}

TEST(TextBoxTest, LocationIsAnOffsetForHitTests) {
    TextBox box({testFont(), 25, {1, 1, 1, 1}}, "text");
    box.setRect(-100, -50, 100, 50);
    box.setLoc(0, 30);
    EXPECT_TRUE(box.contains(0, 75));
    EXPECT_FALSE(box.contains(0, -40));
    box.setVisible(false);
    EXPECT_TRUE(box.contains(0, 0));
}

class TextRenderTest : public testing::Test {
protected:
    TextRenderTest() : app(headlessConfig()), font(Font::load(kFontPath, kPreload, 7.5, 163)) {
        camera = std::make_shared<Camera>();
        layer = std::make_shared<Layer>(std::make_shared<Viewport>(PixelRect{0, 0, 1024, 768}, 1024, 768), camera);
        renderList().push(layer);
    }
    std::shared_ptr<TextBox> addBox(const std::string& text, const Rect& rect, double size) {
        auto box = std::make_shared<TextBox>(TextStyle{font, size, {1, 1, 1, 1}}, text);
        box->setRect(rect);
        layer->insert(box);
        return box;
    }

    TempFolder folder;
    App app;
    std::shared_ptr<Font> font;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<Layer> layer;
};

TEST_F(TextRenderTest, TextIsDrawnInsideItsBoxUpright) {
    // "T" top-aligned in a box from (-100, 0) to (100, 100): window rows 284 to 384.
    addBox("T", {-100, 0, 100, 100}, 80)->setAlignment(HAlign::Centre, VAlign::Top);
    app.step();
    ASSERT_TRUE(app.saveScreenshot(folder.file("text.png")));
    const Image frame = readPng(folder.file("text.png"));
    int litTopHalf = 0, litBottomHalf = 0, litOutside = 0, barRow = -1;
    for (int y = 0; y < 768; ++y) {
        int litInRow = 0;
        for (int x = 0; x < 1024; ++x) {
            if (red(frame.at(x, y)) < 128) continue;
            ++litInRow;
            const bool inside = x >= 412 && x < 612 && y >= 284 && y < 384;
            if (!inside) ++litOutside;
            else if (y < 334) ++litTopHalf;
            else ++litBottomHalf;
        }
        if (barRow < 0 && litInRow > 20) barRow = y;  // the T's bar comes first going down
    }
    EXPECT_EQ(litOutside, 0);
    EXPECT_GT(litTopHalf, litBottomHalf) << "the bar of the T is at the top: not upside down";
    EXPECT_GE(barRow, 284);
    EXPECT_LT(barRow, 310);
}

TEST_F(TextRenderTest, OnlyLinesInViewAreDrawnAndScrollingMovesThem) {
    std::string text;
    for (int i = 0; i < 700; ++i) text += (i > 0 ? "\nLine " : "Line ") + std::to_string(i);
    // The planet screen's information box: 600 x 20000, its top edge at y = 200.
    auto box = addBox(text, Rect::centred(190, -9800, 600, 20000), 25);
    app.step();
    EXPECT_EQ(box->lines().size(), 700u);
    // From y = 200 down to the window's bottom edge at -384: 24 lines, partly cut at the edge.
    EXPECT_LE(box->linesDrawn(), 25u);
    EXPECT_GE(box->linesDrawn(), 23u);

    // Scrolled up 5000 units, the text from line 200 on shows, over the whole window.
    box->setLoc(0, 5000);
    app.step();
    EXPECT_GE(box->linesDrawn(), 30u);
    EXPECT_LE(box->linesDrawn(), 33u);
    EXPECT_TRUE(box->contains(190, 5000 - 19000));
}

TEST_F(TextRenderTest, NothingIsRasterisedAgainUntilTheScreenSizeChanges) {
    auto box = addBox("Varnholt Act 1", Rect::centred(0, 0, 600, 100), 50);
    app.step();
    const std::size_t afterFirst = font->rasterisedGlyphs();
    app.step(5);
    box->setString("Act 1 Varnholt");  // the same glyphs
    box->setLoc(10, 10);
    box->setColor(1, 0, 0, 1);
    app.step(3);
    EXPECT_EQ(font->rasterisedGlyphs(), afterFirst);

    // Zoomed out twice as far, the glyphs are half as many pixels high: rasterised anew, once.
    camera->setScale(2);
    app.step();
    const std::size_t afterZoom = font->rasterisedGlyphs();
    EXPECT_GT(afterZoom, afterFirst);
    app.step(3);
    EXPECT_EQ(font->rasterisedGlyphs(), afterZoom);
}

// Rows of the screenshot that hold ink (red at least a quarter on) between columns x0 and x1.
std::vector<int> inkedRows(const Image& frame, int x0, int x1) {
    std::vector<int> rows;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (red(frame.at(x, y)) >= 64) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

// The game's font reaches much further above and below its letters than DejaVu does; with either,
// the deepest descenders of one line stay clear of the tallest ascenders of the next.
class LineSpacing : public testing::TestWithParam<std::string> {};

TEST_P(LineSpacing, NeighbouringLinesShareNoRowAndKeepToTheirOwn) {
    TempFolder folder;
    App app(headlessConfig());
    auto layer = std::make_shared<Layer>(std::make_shared<Viewport>(PixelRect{0, 0, 1024, 768}, 1024, 768),
                                         std::make_shared<Camera>());
    renderList().push(layer);
    const auto font = Font::load(GetParam(), "", 7.5, 163);
    // Two boxes side by side with the same lines of size 100 from window row 184 down: the left
    // box inks only its first line (rows 184 to 283), the right box only its second (284 to 383).
    for (const auto& [text, xMin] : {std::pair{"gjpq|([", -500.0}, std::pair{"\nbdkT|([", 10.0}}) {
        auto box = std::make_shared<TextBox>(TextStyle{font, 100, {1, 1, 1, 1}}, text);
        box->setRect(xMin, -200, xMin + 490, 200);
        layer->insert(box);
    }
    app.step();
    ASSERT_TRUE(app.saveScreenshot(folder.file("lines.png")));
    const Image frame = readPng(folder.file("lines.png"));
    const std::vector<int> first = inkedRows(frame, 0, 512), second = inkedRows(frame, 512, 1024);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_LT(first.back(), second.front()) << "descenders of the first line meet the second line";
    // Each line's ink keeps to its own line, give or take a pixel of edge smoothing.
    EXPECT_GE(first.front(), 183);
    EXPECT_LE(first.back(), 284);
    EXPECT_GE(second.front(), 283);
    EXPECT_LE(second.back(), 384);
}

INSTANTIATE_TEST_SUITE_P(Fonts, LineSpacing,
                         testing::Values(std::string(kFontPath), std::string(VARNHOLT_ASSET_DIR) + "/fonts/GR_Stylus.ttf"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.index == 0 ? std::string("DejaVu") : std::string("GameFont");
                         });

TEST_F(TextRenderTest, PreloadSetIsRasterisedOnLoad) {
    // Every preload character but the space has ink.
    EXPECT_EQ(font->rasterisedGlyphs(), std::string_view(kPreload).size() - 1);
}

TEST(FontPreloadTest, AnAppDrawingEveryFrameRasterisesThePreloadSetAfterItsFirstFrame) {
    AppConfig config = headlessConfig();
    config.drawOnlyForScreenshots = false;  // as a window does
    App app(config);
    const auto font = Font::load(kFontPath, kPreload, 7.5, 163);
    EXPECT_EQ(font->rasterisedGlyphs(), 0u);
    // A glyph drawn before the frame loop reaches it is rasterised at once, and only once.
    ASSERT_NE(font->glyph(U'Q', 17), nullptr);
    EXPECT_EQ(font->rasterisedGlyphs(), 1u);
    for (int frame = 0; frame < 600 && font->rasterisedGlyphs() < std::string_view(kPreload).size() - 1; ++frame) {
        app.step();
    }
    EXPECT_EQ(font->rasterisedGlyphs(), std::string_view(kPreload).size() - 1);
}

}  // namespace

// A headless App of its own, one pixel per unit, with text boxes of one font on it.
struct TextScene {
    TextScene(int width, int height, std::shared_ptr<Font> font) : font(std::move(font)) {
        AppConfig config = headlessConfig();
        config.width = width;
        config.height = height;
        app = std::make_unique<App>(config);
        layer = std::make_shared<Layer>(std::make_shared<Viewport>(PixelRect{0, 0, width, height}, width, height),
                                        std::make_shared<Camera>());
        renderList().push(layer);
    }
    void add(const std::string& text, const Rect& rect, double size) {
        auto box = std::make_shared<TextBox>(TextStyle{font, size, {1, 1, 1, 1}}, text);
        box->setRect(rect);
        box->setAlignment(HAlign::Centre, VAlign::Centre);
        layer->insert(box);
    }
    Image shot(const std::string& name) {
        EXPECT_TRUE(app->saveScreenshot(folder.file(name)));
        return readPng(folder.file(name));
    }

    TempFolder folder;
    std::shared_ptr<Font> font;
    std::unique_ptr<App> app;
    std::shared_ptr<Layer> layer;
};

int inkWithin(const Image& frame, const PixelRect& cell) {
    int lit = 0;
    for (int y = cell.y0; y < cell.y1; ++y) {
        for (int x = cell.x0; x < cell.x1; ++x) lit += red(frame.at(x, y)) >= 128;
    }
    return lit;
}

// Glyphs at the largest raster size, one to a cell of a 2048 x 1536 window (8 x 6 cells of 256),
// need more rows than one page has: the page they start on grows in the frame that draws them,
// under small text drawn from it before, and the last ones go to a second page.
TEST(FontPagesTest, TextDrawsTheSameWhetherItsPagesGrowWhileItIsOnScreenOrBeforeItIsDrawn) {
    constexpr int kWidth = 2048, kHeight = 1536, kCell = 256;
    const std::string big = "ABCDEFGHIJKLMNOPQRSTUVWXYZ@#%&0123456789bdfghjkl";
    const std::string small = "Varnholt";
    const auto layOut = [&](TextScene& scene) {
        for (std::size_t i = 0; i < big.size(); ++i) {
            const double x = -kWidth / 2.0 + double(i % 8) * kCell, top = kHeight / 2.0 - double(i / 8) * kCell;
            scene.add(big.substr(i, 1), {x, top - kCell, x + kCell, top}, kCell);
        }
    };
    const auto cellOf = [&](std::size_t i) {
        const int x = int(i % 8) * kCell, y = int(i / 8) * kCell;
        return PixelRect{x, y, x + kCell, y + kCell};
    };

    const Rect smallBox{-kWidth / 2.0, kHeight / 2.0 - 40, -kWidth / 2.0 + 256, kHeight / 2.0};
    Image before, grown, reference;
    {
        // Small text first, rasterised on a page of a few rows; the big glyphs all in one frame.
        TextScene growing(kWidth, kHeight, Font::load(kFontPath, "", 7.5, 163));
        growing.add(small, smallBox, 30);
        before = growing.shot("small.png");
        layOut(growing);
        grown = growing.shot("grown.png");
        const Font::Glyph* first = growing.font->glyph(U'A', kCell);
        const Font::Glyph* last = growing.font->glyph(char32_t(big.back()), kCell);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_NE(first->texture, last->texture) << "the glyphs fill more than one page";
        for (const char c : big) {
            const Font::Glyph* glyph = growing.font->glyph(char32_t(c), kCell);
            ASSERT_NE(glyph, nullptr);
            const double bottomRow = glyph->uv[2].y * glyph->texture->height();
            EXPECT_LT(bottomRow, glyph->texture->keptRows()) << c << ": its rows and one below are kept";
        }
    }
    {
        // The same glyphs rasterised before anything is drawn.
        TextScene preloaded(kWidth, kHeight, Font::load(kFontPath, big + small, kCell, 72));
        preloaded.add(small, smallBox, 30);
        layOut(preloaded);
        reference = preloaded.shot("reference.png");
    }

    const PixelRect smallText{0, 0, 256, 40};
    EXPECT_GT(inkWithin(before, smallText), 100);
    for (std::size_t i = 0; i < big.size(); ++i) {
        EXPECT_GT(inkWithin(grown, cellOf(i)), 1000) << "glyph " << big[i] << " is drawn whole";
    }
    int differing = 0;
    for (std::size_t p = 0; p < grown.pixels.size(); ++p) differing += grown.pixels[p] != reference.pixels[p];
    EXPECT_EQ(differing, 0);
    for (int y = smallText.y0; y < smallText.y1; ++y) {
        for (int x = smallText.x0; x < smallText.x1; ++x) {
            ASSERT_EQ(grown.at(x, y), before.at(x, y)) << "the small text is unchanged at " << x << ", " << y;
        }
    }
}

// Pages go with the App; a font that outlives it rasterises its glyphs again for the next one.
TEST(FontPagesTest, AFontOutlivingItsAppDrawsTheSameInTheNextOne) {
    const auto font = Font::load(kFontPath, "", 7.5, 163);
    Image frames[2];
    std::size_t rasterised[2] = {};
    for (int run = 0; run < 2; ++run) {
        TextScene scene(512, 256, font);
        scene.add("Crew loadout: Jarvis & Malvar", {-256, -128, 256, 128}, 40);
        frames[run] = scene.shot("run.png");
        rasterised[run] = font->rasterisedGlyphs();
    }
    EXPECT_GT(inkWithin(frames[0], {0, 0, 512, 256}), 500);
    EXPECT_EQ(frames[1].pixels, frames[0].pixels);
    EXPECT_EQ(rasterised[1], 2 * rasterised[0]) << "every glyph rasterised again, once";
}

// Once a frame is shown, the page its glyphs went to has room for another shelf of them: the
// next new glyphs need not copy the page while their frame is built.
TEST(FontPagesTest, AfterAFrameThePageHasRoomForMoreGlyphsOfTheSizeDrawn) {
    AppConfig config = headlessConfig();
    config.drawOnlyForScreenshots = false;  // as a window does
    App app(config);
    const auto font = Font::load(kFontPath, "", 7.5, 163);
    auto layer = std::make_shared<Layer>(std::make_shared<Viewport>(PixelRect{0, 0, 1024, 768}, 1024, 768),
                                         std::make_shared<Camera>());
    renderList().push(layer);
    auto box = std::make_shared<TextBox>(TextStyle{font, 100, {1, 1, 1, 1}}, "Victory");
    box->setRect({-500, -100, 500, 100});
    layer->insert(box);
    app.step();
    const Font::Glyph* glyph = font->glyph(U'V', 100);
    ASSERT_NE(glyph, nullptr);
    const double top = glyph->uv[0].y * glyph->texture->height(), bottom = glyph->uv[2].y * glyph->texture->height();
    EXPECT_GE(glyph->texture->keptRows() - bottom, bottom - top + 1);
}
