// The pictures of the two tutorials: the game's own screens (star map, menu, loadout, battle)
// laid out as they are on a 1024 x 768 screen and drawn from the same pieces as the interface
// atlas, with a finger or a ring showing what the caption explains.
#include <cmath>

#include "atlas/Art.h"
#include "atlas/Painters.h"

namespace assetgen {

using namespace draw;

namespace {

const Rgba kBannerText = hex(0xa8a8dc);
const Rgba kWhite = hex(0xffffff);

// Paints the named frame of an interface atlas at the given picture size into the rectangle.
void frameInto(cairo_t* cr, Painter painter, const std::string& name, double x, double y, double w,
               double h) {
    const int pw = std::max(1, static_cast<int>(std::lround(w))), ph = std::max(1, static_cast<int>(std::lround(h)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* inner = cairo_create(surface);
    painter({inner, surface, name, pw, ph});
    cairo_destroy(inner);
    cairo_surface_flush(surface);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / pw, h / ph);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

// A ship sprite of the given kind centred on (x, y), turned by angle (radians).
void shipAt(cairo_t* cr, const std::string& kind, double x, double y, double w, double h, double angle = 0) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -w / 2, -h / 2);
    art::ship(cr, kind, w, h, 0.2);
    cairo_restore(cr);
}

// The game's text, in screen pixels: size is the line height the game gives it.
void screenText(cairo_t* cr, const std::string& s, double x, double y, double size, const Rgba& c,
                bool centred = true) {
    draw::text(cr, s, x, y, size * 0.8, c, centred, false);
}

// The banner strip of the menu-style screens: rows 0 to 71, a title, and its buttons' words.
void banner(cairo_t* cr, const std::string& left, const std::string& title, const std::string& right) {
    frameInto(cr, paintInterface, "bannerBackground", 0, 0, 1024, 70);
    setColor(cr, hex(0x2a3aff));
    cairo_rectangle(cr, 0, 68, 1024, 2);
    cairo_fill(cr);
    screenText(cr, title, 512, 38, 34, kBannerText);
    if (!left.empty()) screenText(cr, left, 70, 38, 34, kBannerText);
    if (!right.empty()) screenText(cr, right, 954, 38, 34, kBannerText);
}

// A pointing finger, its tip at (x, y), the hand reaching in from below.
void finger(cairo_t* cr, double x, double y, double angle = -0.5) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const Rgba skin = hex(0xe8c0a0);
    glow(cr, 0, 0, 34, withAlpha(art::kAccentWarm, 0.7));
    roundedRect(cr, -15, 0, 30, 120, 15);
    verticalGradient(cr, 0, 120, skin, scaled(skin, 0.75));
    cairo_fill(cr);
    roundedRect(cr, -10, 4, 20, 22, 8);
    setColor(cr, hex(0xf8e0d0));
    cairo_fill(cr);
    roundedRect(cr, -35, 94, 70, 100, 26);
    setColor(cr, scaled(skin, 0.8));
    cairo_fill(cr);
    cairo_restore(cr);
}

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_set_line_width(cr, 6);
    setColor(cr, art::kAccentWarm);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    const double a = std::atan2(y1 - y0, x1 - x0);
    polygonPath(cr, {{x1 + std::cos(a) * 14, y1 + std::sin(a) * 14},
                     {x1 + std::cos(a + 2.4) * 20, y1 + std::sin(a + 2.4) * 20},
                     {x1 + std::cos(a - 2.4) * 20, y1 + std::sin(a - 2.4) * 20}});
    cairo_fill(cr);
}

// A warm ring drawn around what a caption points at.
void ring(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipse(cr, x, y, rx, ry);
    cairo_set_line_width(cr, 5);
    setColor(cr, art::kAccentWarm);
    cairo_stroke(cr);
}

// The star map as a new game shows it: the home star with the ship beside it, and the first
// system the Proctor reveals.
void starMap(const FrameCanvas& c) {
    nebula(c.surface, 8101, hex(0x060a24), hex(0x1a2a6a), hex(0x3a2a5a), 0.55);
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_scale(cr, c.width / 1024.0, c.width / 1024.0);
    art::star(cr, 512, 383, 10, hex(0xffd84a), 51);
    screenText(cr, "Artemis", 512, 413, 18, kWhite);
    shipAt(cr, "pcShip", 539, 362, 36, 72);
    art::star(cr, 190, 300, 12, hex(0xff5a3a), 52);
    screenText(cr, "Cursa", 190, 332, 18, kWhite);
    cairo_restore(cr);
}

// Draws a 1024-pixel-wide screen into the picture, cropped to its top rows.
struct ScreenScale {
    const FrameCanvas& c;
    explicit ScreenScale(const FrameCanvas& canvas) : c(canvas) {
        cairo_save(c.cr);
        cairo_scale(c.cr, c.width / 1024.0, c.width / 1024.0);
    }
    ~ScreenScale() { cairo_restore(c.cr); }
};

void navigation(const FrameCanvas& c) {
    starMap(c);
    ScreenScale screen(c);
    cairo_t* cr = c.cr;
    banner(cr, "", "Star Map", "Menu");
    const std::string& n = c.name;
    if (n == "navigation") {
        ring(cr, 526, 385, 70, 56);
    } else if (n == "pinchTutorial") {
        finger(cr, 440, 440, -0.7);
        finger(cr, 600, 400, 0.7);
        arrow(cr, 430, 430, 350, 500);
        arrow(cr, 610, 390, 690, 320);
    } else if (n == "goToStar") {
        finger(cr, 192, 304, -0.4);
    } else {  // goToMenu: Menu, and the menu it opens
        finger(cr, 954, 44, -0.3);
        cairo_save(cr);
        cairo_translate(cr, 150, 150);
        cairo_scale(cr, 0.55, 0.55);
        roundedRect(cr, -8, -8, 1040, 600, 12);
        setColor(cr, art::kAccent);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 0, 1024, 584);
        cairo_clip(cr);
        frameInto(cr, paintInterface, "starBackground", 0, 0, 1024, 600);
        banner(cr, "Back", "Menu", "");
        const struct {
            double x, y;
            const char* label;
        } buttons[] = {{110, 160, "Loadout"}, {722, 160, "Save"}, {110, 352, "Crew"}, {722, 352, "Load"}};
        for (const auto& b : buttons) {
            art::circuitPanel(cr, b.x, b.y, 192, 64, false, 5);
            screenText(cr, b.label, b.x + 96, b.y + 31, 34, kWhite);
        }
        cairo_restore(cr);
        arrow(cr, 930, 120, 860, 160);
    }
}

// The ship's loadout as the screen lists it for a new game.
void loadout(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    setColor(cr, hex(0x000000));
    cairo_paint(cr);
    ScreenScale screen(c);
    banner(cr, "Back", "Ship Loadout", "");
    shipAt(cr, "pcShip", 87, 315, 120, 240);
    screenText(cr, "Armor Plating", 87, 453, 20, kWhite);
    screenText(cr, "1000", 87, 473, 20, kWhite);
    screenText(cr, "Available", 87, 518, 20, kWhite);
    screenText(cr, "Energy", 87, 538, 20, kWhite);
    screenText(cr, "0/4", 87, 558, 20, kWhite);
    const char* rows[] = {"Weapon: Nuclear Torpedoes", "Engines: Engines Level 1",
                          "Computer: Computer Level 1", "Shields: Shields Level 1"};
    for (int i = 0; i < 4; ++i) screenText(cr, rows[i], 213, 203 + i * 70, 34, kWhite, false);
    ring(cr, 87, 505, 80, 72);
}

// The battle screen, a whole 1024 x 768 screen letterboxed into the picture: the ship in the
// middle, an enemy under the reticle, the hull-and-shield bar and the controls at the edges.
void battle(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    setColor(cr, hex(0x000000));
    cairo_paint(cr);
    const double s = c.height / 768.0, ox = (c.width - 1024 * s) / 2;
    cairo_save(cr);
    cairo_translate(cr, ox, 0);
    cairo_scale(cr, s, s);
    cairo_rectangle(cr, 0, 0, 1024, 768);
    cairo_clip(cr);
    frameInto(cr, paintSpace, "generic3", 0, 0, 1024, 768);
    shipAt(cr, "pcShip", 512, 384, 41, 100);
    shipAt(cr, "pirateFighter", 540, 190, 32, 68, M_PI + 0.15);
    cairo_save(cr);
    cairo_translate(cr, 540 - 48, 190 - 48);
    art::reticle(cr, 96, 96);
    cairo_restore(cr);
    cairo_rectangle(cr, 312, 5, 200, 30);  // hull, then shield
    setColor(cr, hex(0xa01414));
    cairo_fill(cr);
    cairo_rectangle(cr, 512, 5, 200, 30);
    setColor(cr, hex(0x14148c));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 15, 136);
    art::zoomButton(cr, 75, 75, false);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 922, 137);
    art::closestButton(cr, 79, 133, false);
    cairo_restore(cr);
    for (bool right : {false, true}) {
        cairo_save(cr);
        cairo_translate(cr, right ? 876 : 16, 293);
        art::arrowButton(cr, 132, 100, right, false);
        cairo_restore(cr);
        const double wx = right ? 922 : 102;
        cairo_save(cr);
        cairo_translate(cr, wx - 95, 523 - 95);
        art::steeringWheel(cr, 190, 190);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, wx, 523);
        cairo_rotate(cr, right ? 0.5 : -0.8);
        cairo_translate(cr, -3, -95);
        art::wheelPointer(cr, 6, 190);
        cairo_restore(cr);
    }
    const std::string& n = c.name;
    if (n == "battle") {
        ring(cr, 512, 384, 48, 70);
        ring(cr, 512, 20, 215, 30);
        ring(cr, 540, 190, 62, 62);
    } else if (n == "move") {
        finger(cr, 70, 470, -0.6);
        finger(cr, 960, 480, 0.5);
    } else if (n == "select") {
        finger(cr, 930, 350, 0.4);
    } else if (n == "closest") {
        finger(cr, 960, 210, 0.3);
    } else {
        finger(cr, 52, 178, -0.4);
    }
    cairo_restore(cr);
}

}  // namespace

void paintTutorial(const FrameCanvas& c) {
    const std::string& n = c.name;
    if (n == "navigation" || n == "pinchTutorial" || n == "goToStar" || n == "goToMenu")
        navigation(c);
    else if (n == "loadout")
        loadout(c);
    else
        battle(c);
}

}  // namespace assetgen
