// Every text a screen writes stands out from what the screen draws beneath it: the text's own
// colour against the screen's pixels under its lines, drawn with every text hidden. Greyed-out
// loadout rows (the dimmed main rows and the items that cannot be chosen) need 3:1, every other
// text, pressed looks included, 4.5:1. Hidden texts count too: they are looks that show in
// another state of the same screen.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/ships.h"
#include "defeatScreen/defeatScreen.h"
#include "engine/Layer.h"
#include "engine/RenderList.h"
#include "engine/TextBox.h"
#include "gameState.h"
#include "loadoutScreen/loadoutScreen.h"
#include "support/GameHarness.h"
#include "support/newGame.h"
#include "textureUtil.h"

namespace {

// Kept linear so that pixels can be averaged and colours blended by plain arithmetic.
struct Rgb {
    double r, g, b;  // linear light, 0 to 1
};

// Undoes the sRGB curve for one channel from 0 to 1. Mid grey shows how far the two scales differ:
// 0.5 becomes about 0.214.
double linear(double srgb) {
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white gives 1 and black 0.
double luminance(const Rgb& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

// The WCAG contrast ratio. The lighter colour goes on top, so the order of the arguments does not
// matter. Equal colours give 1 and white on black 1.05 / 0.05 = 21; the 0.05 also keeps black from
// dividing by zero.
double contrast(const Rgb& a, const Rgb& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Screenshot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Rows lie one after another with four bytes a pixel: at width 512, pixel (3, 2) starts at
    // byte (2 * 512 + 3) * 4 = 4108. Nothing is range-checked, so callers must clamp x and y
    // first. Alpha is ignored.
    Rgb at(int x, int y) const {
        const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
        return {linear(p[0] / 255.0), linear(p[1] / 255.0), linear(p[2] / 255.0)};
    }
};

// Returns a shot of width 0 on failure, which check() tests for. The size is filled in only after
// the pixels have been read, so a half-read picture never looks valid.
Screenshot readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Screenshot shot;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return shot;
    // Must be set before PNG_IMAGE_SIZE, which works out the buffer size from the format.
    image.format = PNG_FORMAT_RGBA;
    shot.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, shot.rgba.data(), 0, nullptr)) return {};
    shot.width = int(image.width);
    shot.height = int(image.height);
    return shot;
}

class TextContrast : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no screen is measured without a
    // new game.
    void SetUp() override { ASSERT_TRUE(testing_support::startNewGame(game)); }

    // The screen as it is drawn with every text box hidden.
    Screenshot backdrop() {
        std::vector<std::pair<std::shared_ptr<engine::TextBox>, bool>> boxes;
        for (const auto& layer : engine::renderList().layers())
            for (const auto& drawable : layer->drawOrder())
                if (auto box = std::dynamic_pointer_cast<engine::TextBox>(drawable)) {
                    // The old visibility is noted before hiding, because boxes that were already
                    // hidden must stay so afterwards.
                    boxes.emplace_back(box, box->isVisible());
                    box->setVisible(false);
                }
        const std::string path = ::testing::TempDir() + "textContrastBackdrop.png";
        const bool saved = game.app().saveScreenshot(path);
        // Restored before the result is checked, so the screen gets its texts back even when the
        // screenshot could not be saved.
        for (auto& [box, visible] : boxes) box->setVisible(visible);
        EXPECT_TRUE(saved);
        Screenshot shot = readPng(path);
        std::filesystem::remove(path);
        return shot;
    }

    // Checks every text box of the screen on show; `greyed` holds the boxes that need 3:1 only.
    void check(const std::string& where, const std::set<const engine::TextBox*>& greyed = {}) {
        // One backdrop serves all the boxes of the screen. With the texts hidden, neither a box's
        // own letters nor its neighbour's count as background.
        const Screenshot shot = backdrop();
        ASSERT_GT(shot.width, 0) << where;
        for (const auto& layer : engine::renderList().layers()) {
            for (const auto& drawable : layer->drawOrder()) {
                const auto box = std::dynamic_pointer_cast<engine::TextBox>(drawable);
                if (!box || box->string().empty()) continue;
                // The backdrop's mean colour under the box's lines.
                Rgb sum{0, 0, 0};
                long count = 0;
                const double size = box->style().size;
                for (const engine::TextLine& line : box->lines()) {
                    // Lines are placed relative to their box, and world y grows upwards. A line
                    // with top 100 and size 24 in a box at y = 0 covers 100 down to 76.
                    const engine::Vec2 a = layer->worldToWindow(line.left + box->loc().x,
                                                                line.top + box->loc().y);
                    const engine::Vec2 b = layer->worldToWindow(
                        line.left + line.width + box->loc().x, line.top - size + box->loc().y);
                    // Window y runs the other way, so min and max sort the corners. Edges at 10.6
                    // and 14.2 give rows 10 to 13. The clamping keeps shot.at() inside the picture
                    // for text that is partly off screen.
                    for (int y = std::max(0, int(std::min(a.y, b.y)));
                         y < std::min(shot.height, int(std::max(a.y, b.y))); ++y)
                        for (int x = std::max(0, int(std::min(a.x, b.x)));
                             x < std::min(shot.width, int(std::max(a.x, b.x))); ++x) {
                            const Rgb c = shot.at(x, y);
                            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                            ++count;
                        }
                }
                if (count == 0) continue;  // nothing of it lies in the window
                const Rgb under{sum.r / count, sum.g / count, sum.b / count};
                const engine::Color& c = box->color();
                // Blends a see-through text with its backdrop in linear light. White at alpha 0.5
                // over black gives 0.5, and so a ratio of 0.55 / 0.05 = 11 instead of 21.
                const auto over = [&](double text, double beneath) {
                    return linear(text) * c.a + beneath * (1 - c.a);
                };
                const Rgb text{over(c.r, under.r), over(c.g, under.g), over(c.b, under.b)};
                const double needed = greyed.contains(box.get()) ? 3.0 : 4.5;
                const double ratio = contrast(text, under);
                EXPECT_GE(ratio, needed)
                    << where << ": \"" << box->string() << "\" in " << c.r << ", " << c.g
                    << ", " << c.b << " (alpha " << c.a << ") stands " << ratio
                    << ":1 against what lies beneath it";
            }
        }
    }

    void show(std::string_view screen, const std::string& where) {
        game.show(screen);
        // Without this a screen that failed to come up would have the previous one measured under
        // its name.
        ASSERT_EQ(game.currentScreenName(), screen) << where;
        check(where);
    }

    harness::Game game{{.width = 512, .height = 384}};
};

TEST_F(TextContrast, EveryTextStandsOutFromWhatLiesBeneathIt) {
    testing_support::seedNewGame();
    // Every crew member is taken aboard, so the crew list and each details page have their texts
    // to check.
    for (const auto& [crewId, member] : CrewFlags::keys()) gameState.crew.*member = true;

    show("startScreen", "start");
    show("optionsScreen", "menu");
    show("crewListScreen", "crew list");
    for (const auto& [crewId, member] : CrewFlags::keys()) {
        // Chosen before the show, since the details page is built for this member.
        gameState.crewDetailsViewing = std::string(crewId);
        show("crewDetailsScreen", std::string("crew details of ") + crewId);
    }
    show("logScreen", "quest log");
    show("quitConfirmScreen", "quit confirmation");
    show("createCharacterScreen", "character creation");
    show("victoryScreen", "victory");
    show("creditsScreen", "credits");
    show("saveScreen", "save slots");
    show("loadScreen", "load slots");

    // The loadout on the new game's budget, where most items cannot be chosen.
    game.show("loadoutScreen");
    // Outside the main menu, a row that can be chosen has a partner named with "Pressed". So "x"
    // beside "xPressed" needs 4.5:1, as does "xPressed" itself, while "x" alone cannot be chosen
    // and needs 3:1. In the main menu only names ending in "GreyOut" are dimmed.
    std::set<const engine::TextBox*> greyed;
    for (const auto& [group, rows] : loadoutScreen::entry()->propGroups)
        for (const auto& [name, box] : rows)
            if (name.ends_with("GreyOut") ||
                (group != "mainMenu" && !name.ends_with("Pressed") && !rows.contains(name + "Pressed")))
                greyed.insert(box.get());
    EXPECT_FALSE(greyed.empty());
    check("loadout", greyed);

    gameState.dialog = "proctorTheBeginning";
    show("dialogScreen", "dialog");
    // The solar system and planet screens depend on these two, so both are set before the shows.
    gameState.currentLocation = "artemis";
    gameState.currentPlanet = "artemis1_1";
    show("starMapScreen", "star map");
    show("solarSystemScreen", "solar system");
    show("planetScreen", "planet");

    textureUtil::loadTextures(textureUtil::COMBAT);
    // The pre-battle screen describes the current battle, so one with an enemy must exist before
    // it is shown. It is dropped again before the defeat screen.
    battle::currentBattle = battle::getBattle();
    battle::currentBattle->addEnemy(ships::LLAXON_FIGHTER);
    show("prepareBattleScreen", "pre-battle");
    battle::currentBattle.reset();
    game.show("defeatScreen");
    // The defeat screen has two sets of texts, each put up by a call after the show. That is why
    // check() is called directly here, once for each set.
    defeatScreen::entry()->displayOptionsScreen();
    check("defeat");
    defeatScreen::entry()->displaySkipScreen();
    check("defeat, later attempts");
}

}  // namespace
