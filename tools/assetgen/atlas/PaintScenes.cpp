// The pictures of the intro, tutorial and ending cut scenes, composed from the
// same ships, planets and controls that the game screens show.
#include <cmath>

#include "atlas/Art.h"
#include "atlas/Painters.h"

namespace assetgen {

using namespace draw;

namespace {

void space(const FrameCanvas& c, std::uint32_t seed, std::uint32_t cloudA, std::uint32_t cloudB) {
    nebula(c.surface, seed, hex(0x02030a), hex(cloudA), hex(cloudB), 0.7);
}

// A ship of the given kind and frame size, centred on (x, y), scaled and turned (radians).
void shipAt(cairo_t* cr, const std::string& kind, double x, double y, double w, double h,
            double angle = 0, double phase = 0.2) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -w / 2, -h / 2);
    art::ship(cr, kind, w, h, phase);
    cairo_restore(cr);
}

void beamLine(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7);
    setColor(cr, withAlpha(c, 0.35));
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, mix(c, hex(0xffffff), 0.6));
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// A pointing finger, its tip at (x, y), the hand reaching in from the lower right.
void finger(cairo_t* cr, double x, double y, double angle = -0.5) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const Rgba skin = hex(0xe8c0a0);
    glow(cr, 0, 0, 26, withAlpha(art::kAccent, 0.6));
    roundedRect(cr, -11, 0, 22, 90, 11);
    verticalGradient(cr, 0, 90, skin, scaled(skin, 0.75));
    cairo_fill(cr);
    roundedRect(cr, -7, 3, 14, 16, 6);
    setColor(cr, hex(0xf8e0d0));
    cairo_fill(cr);
    roundedRect(cr, -26, 70, 52, 70, 20);
    setColor(cr, scaled(skin, 0.8));
    cairo_fill(cr);
    cairo_restore(cr);
}

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& c) {
    cairo_set_line_width(cr, 4);
    setColor(cr, c);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    const double a = std::atan2(y1 - y0, x1 - x0);
    polygonPath(cr, {{x1 + std::cos(a) * 10, y1 + std::sin(a) * 10},
                     {x1 + std::cos(a + 2.4) * 14, y1 + std::sin(a + 2.4) * 14},
                     {x1 + std::cos(a - 2.4) * 14, y1 + std::sin(a - 2.4) * 14}});
    cairo_fill(cr);
}

void panel(cairo_t* cr, double x, double y, double w, double h, const std::string& label) {
    art::circuitPanel(cr, x, y, w, h, false, static_cast<std::uint64_t>(x * 7 + y));
    if (!label.empty()) draw::text(cr, label, x + w / 2, y + h / 2, h * 0.36, hex(0xd8f7ff));
}

void bannerStrip(cairo_t* cr, double w, const std::string& title, bool menuLit) {
    verticalGradient(cr, 0, 40, hex(0x0f3440), hex(0x06141b));
    cairo_rectangle(cr, 0, 0, w, 40);
    cairo_fill(cr);
    setColor(cr, art::kAccent);
    cairo_rectangle(cr, 0, 38, w, 2);
    cairo_fill(cr);
    draw::text(cr, title, w / 2, 20, 18, hex(0xffffff));
    draw::text(cr, "Menu", w - 50, 20, 18, menuLit ? art::kAccentWarm : hex(0xbfe8f0));
}

void starMapView(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    space(c, 8101, 0x102a5a, 0x3a1450);
    const Pt stars[] = {{150, 150}, {330, 260}, {520, 140}, {600, 310}, {240, 330}};
    const std::uint32_t colours[] = {0xffd84a, 0x7fb0ff, 0xff4a30, 0xffd84a, 0x7fb0ff};
    cairo_set_line_width(cr, 1.5);
    const double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, withAlpha(art::kAccent, 0.4));
    for (int i = 0; i + 1 < 5; ++i) {
        cairo_move_to(cr, stars[i].x, stars[i].y);
        cairo_line_to(cr, stars[i + 1].x, stars[i + 1].y);
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < 5; ++i) art::star(cr, stars[i].x, stars[i].y, 12, hex(colours[i]), 50 + i);
    shipAt(cr, "pcShip", 170, 120, 18, 36);
}

void introScene(const FrameCanvas& c, int scene) {
    cairo_t* cr = c.cr;
    switch (scene) {
        case 1:  // the old world and its fleets
            space(c, 8001, 0x1a3a7a, 0x2a1a5a);
            art::planet(cr, "castor1Before", 230, 260, 190);
            for (int i = 0; i < 4; ++i)
                shipAt(cr, "humanDestroyer", 470 + i * 50, 90 + i * 60, 90, 69, 0.9, i * 0.2);
            break;
        case 2:  // the colony ship sets out
            space(c, 8002, 0x0f3a5a, 0x3a1a4a);
            art::star(cr, 80, 320, 40, hex(0xffd84a), 3);
            cairo_set_line_width(cr, 10);
            horizontalGradient(cr, 120, 420, withAlpha(art::kAccent, 0), withAlpha(art::kAccent, 0.6));
            cairo_move_to(cr, 120, 300);
            cairo_curve_to(cr, 250, 260, 350, 200, 430, 170);
            cairo_stroke(cr);
            shipAt(cr, "pcShip", 470, 155, 70, 140, 1.15);
            break;
        case 3:  // the colony on Artemis
            space(c, 8003, 0x1a3a6a, 0x3a2a5a);
            art::planet(cr, "artemis1", 560, 90, 60);
            verticalGradient(cr, 280, 400, hex(0x3a5a3a), hex(0x1a2a1a));
            cairo_rectangle(cr, 0, 280, c.width, 120);
            cairo_fill(cr);
            for (int i = 0; i < 5; ++i) {
                const double x = 110 + i * 115, r = 40 + (i % 2) * 18;
                cairo_arc(cr, x, 300, r, M_PI, 2 * M_PI);
                cairo_close_path(cr);
                sphereGradient(cr, x, 300, r, hex(0xe8f4ff), hex(0x5a7a9a));
                cairo_fill(cr);
                glow(cr, x, 292, 12, withAlpha(hex(0xffe8a0), 0.8));
            }
            break;
        case 4:  // the attack
            space(c, 8004, 0x5a1a1a, 0x3a1a4a);
            art::planet(cr, "artemis1-1", 180, 300, 170);
            for (int i = 0; i < 3; ++i) {
                const double x = 470 + i * 70, y = 90 + i * 55;
                beamLine(cr, x, y, 200 + i * 30, 230 + i * 20, hex(0x8aff5a));
                shipAt(cr, "llaxonFighter", x, y, 38, 72, -1.1);
            }
            art::explosion(cr, 230, 250, 40, 0.3, 7);
            art::explosion(cr, 260, 270, 28, 0.5, 8);
            break;
        default:  // the ship limps home
            space(c, 8005, 0x1a2a5a, 0x2a3a4a);
            art::planet(cr, "artemis1-1", 560, 300, 150);
            shipAt(cr, "pcShip", 260, 190, 90, 180, 0.5);
            for (int i = 0; i < 4; ++i) art::explosion(cr, 240 + i * 14, 170 + i * 16, 10, 0.8, 20 + i);
            break;
    }
}

void tutorialScene(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const std::string& n = c.name;
    if (n == "navigation" || n == "pinchTutorial" || n == "goToStar" || n == "goToMenu") {
        starMapView(c);
        bannerStrip(cr, c.width, "Star Map", n == "goToMenu");
        if (n == "pinchTutorial") {
            finger(cr, 300, 220, -0.9);
            finger(cr, 420, 180, 0.9);
            arrow(cr, 290, 230, 230, 280, art::kAccentWarm);
            arrow(cr, 430, 170, 490, 120, art::kAccentWarm);
        } else if (n == "goToStar") {
            finger(cr, 332, 262, -0.4);
        } else if (n == "goToMenu") {
            finger(cr, 650, 26, -0.3);
        } else {
            circle(cr, 170, 120, 34);
            cairo_set_line_width(cr, 3);
            setColor(cr, art::kAccentWarm);
            cairo_stroke(cr);
        }
        return;
    }
    space(c, 8200 + static_cast<std::uint32_t>(hashName(n) % 100), 0x173a6e, 0x4a1a5e);
    if (n == "loadout") {
        shipAt(cr, "pcShip", 350, 200, 120, 240);
        const char* slots[] = {"Weapon", "Shield", "Engine", "Computer"};
        for (int i = 0; i < 4; ++i) {
            const double x = i % 2 ? 470 : 60, y = 70 + (i / 2) * 150;
            panel(cr, x, y, 170, 60, slots[i]);
            arrow(cr, i % 2 ? 465 : 235, y + 30, i % 2 ? 410 : 290, 200, withAlpha(art::kAccent, 0.6));
        }
        for (int i = 0; i < 10; ++i) {  // the energy pool
            roundedRect(cr, 200 + i * 30, 365, 24, 18, 4);
            setColor(cr, i < 7 ? art::kAccentWarm : withAlpha(hex(0x5a5a5a), 0.6));
            cairo_fill(cr);
        }
        return;
    }
    // The battle view: the player's ship below, an enemy above.
    shipAt(cr, "pcShip", 350, 280, 50, 110);
    shipAt(cr, "pirateFighter", 350, 90, 32, 68, M_PI);
    if (n == "battle") {
        cairo_save(cr);
        cairo_translate(cr, 300, 40);
        art::reticle(cr, 100, 100);
        cairo_restore(cr);
        for (int i = 0; i < 2; ++i) {  // health and shield bars
            roundedRect(cr, 20, 20 + i * 24, 200, 16, 6);
            setColor(cr, withAlpha(hex(0x000000), 0.6));
            cairo_fill(cr);
            roundedRect(cr, 22, 22 + i * 24, i ? 120 : 170, 12, 5);
            setColor(cr, i ? hex(0x46a0ff) : hex(0x5aff6a));
            cairo_fill(cr);
        }
        beamLine(cr, 350, 230, 350, 120, hex(0xff3a3a));
    } else if (n == "move") {
        for (double x : {90.0, 610.0}) {
            cairo_save(cr);
            cairo_translate(cr, x - 70, 230);
            art::steeringWheel(cr, 140, 140);
            cairo_translate(cr, 68, 0);
            cairo_translate(cr, 2, 70);
            cairo_rotate(cr, x < 350 ? -0.6 : 0.8);
            cairo_translate(cr, -2, -70);
            art::wheelPointer(cr, 4, 140);
            cairo_restore(cr);
        }
        finger(cr, 60, 265, -0.6);
        finger(cr, 645, 255, 0.4);
    } else if (n == "select") {
        cairo_save(cr);
        cairo_translate(cr, 40, 160);
        art::arrowButton(cr, 120, 94, false, true);
        cairo_translate(cr, 500, 0);
        art::arrowButton(cr, 120, 94, true, false);
        cairo_restore(cr);
        finger(cr, 100, 210, -0.5);
    } else if (n == "closest") {
        cairo_save(cr);
        cairo_translate(cr, 560, 90);
        art::closestButton(cr, 92, 150, true);
        cairo_restore(cr);
        finger(cr, 606, 170, 0.3);
    } else {  // zoom
        cairo_save(cr);
        cairo_translate(cr, 40, 40);
        art::zoomButton(cr, 100, 100, true);
        cairo_restore(cr);
        finger(cr, 95, 100, -0.5);
        arrow(cr, 250, 200, 200, 250, art::kAccentWarm);
        arrow(cr, 450, 200, 500, 250, art::kAccentWarm);
    }
}

void outroScene(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const std::string& n = c.name;
    if (n == "colonyDeserted") {
        space(c, 8301, 0x2a2a4a, 0x1a1a2a);
        art::planet(cr, "artemis1", 560, 80, 46);  // the colony's gas giant, low in the sky
        // the plain, curving away under the horizon, with a few low ridges
        cairo_move_to(cr, 0, 262);
        cairo_curve_to(cr, 200, 244, 500, 244, 700, 262);
        cairo_line_to(cr, 700, 400);
        cairo_line_to(cr, 0, 400);
        cairo_close_path(cr);
        verticalGradient(cr, 244, 400, hex(0x5a5648), hex(0x16150f));
        cairo_fill(cr);
        setColor(cr, withAlpha(hex(0x8a8470), 0.25));
        cairo_set_line_width(cr, 2);
        for (int i = 0; i < 4; ++i) {
            const double y = 300 + i * 24;
            cairo_move_to(cr, 0, y);
            cairo_curve_to(cr, 220, y - 6 - i * 2, 480, y + 8, 700, y - 4);
        }
        cairo_stroke(cr);
        // the domes, their doors open and their windows dark
        for (int i = 0; i < 4; ++i) {
            const double x = 120 + i * 150, base = 286, r = i % 2 ? 46 : 56;
            ellipseGlow(cr, x, base + 4, r * 1.3, 12, withAlpha(hex(0x000000), 0.6));
            cairo_arc(cr, x, base, r, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            sphereGradient(cr, x - 10, base - 20, r * 1.2, hex(0xc8ced6), hex(0x3a3e44));
            cairo_fill(cr);
            cairo_set_line_width(cr, 1.5);
            setColor(cr, withAlpha(hex(0x2a2e34), 0.7));
            for (double k : {0.45, 0.8}) {  // panel rings
                cairo_arc(cr, x, base, r * k, M_PI, 2 * M_PI);
                cairo_stroke(cr);
            }
            cairo_move_to(cr, x, base - r);
            cairo_line_to(cr, x, base - 30);
            cairo_stroke(cr);
            roundedRect(cr, x - 13, base - 32, 26, 32, 5);
            setColor(cr, hex(0x050505));
            cairo_fill(cr);
        }
        // a mast, bent over, its beacon dead
        cairo_set_line_width(cr, 3);
        setColor(cr, hex(0x6a6e74));
        cairo_move_to(cr, 640, 292);
        cairo_line_to(cr, 648, 222);
        cairo_line_to(cr, 684, 204);
        cairo_stroke(cr);
        circle(cr, 684, 204, 4);
        setColor(cr, hex(0x3a2020));
        cairo_fill(cr);
        // belongings left behind, each with its shadow
        Rng rng(83);
        for (int i = 0; i < 7; ++i) {
            const double x = 70 + i * 90 + rng.range(-20, 20), y = 322 + rng.range(0, 50);
            const double w = rng.range(16, 28), h = rng.range(10, 16);
            ellipseGlow(cr, x + w / 2, y + h, w * 0.8, 4, withAlpha(hex(0x000000), 0.6));
            roundedRect(cr, x, y, w, h, 3);
            verticalGradient(cr, y, y + h, hex(i % 2 ? 0x9a7a5a : 0x7a8a9a), hex(i % 2 ? 0x4a3420 : 0x3a4450));
            cairo_fill(cr);
        }
        // dust blowing across the empty camp
        for (int i = 0; i < 5; ++i)
            ellipseGlow(cr, rng.range(0, 700), rng.range(270, 380), rng.range(80, 160), rng.range(8, 16),
                        withAlpha(hex(0xa89a80), 0.12));
    } else if (n == "noHumansLeft") {
        setColor(cr, hex(0x020806));
        cairo_paint(cr);
        art::planet(cr, "artemis1-1", 350, 200, 150);
        cairo_set_line_width(cr, 2);
        setColor(cr, withAlpha(hex(0x5aff8a), 0.5));
        for (int i = 0; i < 12; ++i) {  // scan lines sweeping the planet
            cairo_move_to(cr, 190, 60 + i * 25);
            cairo_line_to(cr, 510, 60 + i * 25);
        }
        cairo_stroke(cr);
        draw::text(cr, "LIFE SIGNS: 0", 350, 375, 26, hex(0x5aff8a));
    } else {
        setColor(cr, hex(0x020a08));
        cairo_paint(cr);
        cairo_set_line_width(cr, 1.5);
        setColor(cr, withAlpha(hex(0x5aff8a), 0.35));
        for (int r = 40; r < 400; r += 50) {  // radar rings
            circle(cr, 350, 200, r);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, 0, 200);
        cairo_line_to(cr, 700, 200);
        cairo_move_to(cr, 350, 0);
        cairo_line_to(cr, 350, 400);
        cairo_stroke(cr);
        Rng rng(n == "whereEvilHumans1" ? 5 : 6);
        for (int i = 0; i < 14; ++i) {
            circle(cr, rng.range(30, 670), rng.range(30, 370), 3);
            setColor(cr, withAlpha(hex(0x9affb0), 0.8));
            cairo_fill(cr);
        }
        if (n == "whereEvilHumans2") {  // the engine trail, leading off to a star
            cairo_set_line_width(cr, 5);
            horizontalGradient(cr, 350, 640, withAlpha(hex(0xff6a3a), 0.2), hex(0xffa060));
            cairo_move_to(cr, 350, 200);
            cairo_curve_to(cr, 430, 170, 520, 120, 620, 80);
            cairo_stroke(cr);
            art::star(cr, 640, 70, 14, hex(0xff4a30), 9);
        } else {
            cairo_pattern_t* sweep = cairo_pattern_create_linear(350, 200, 620, 60);
            cairo_pattern_add_color_stop_rgba(sweep, 0, 0.35, 1, 0.55, 0.5);
            cairo_pattern_add_color_stop_rgba(sweep, 1, 0.35, 1, 0.55, 0);
            cairo_set_source(cr, sweep);
            cairo_move_to(cr, 350, 200);
            cairo_arc(cr, 350, 200, 380, -0.75, -0.35);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_pattern_destroy(sweep);
        }
    }
}

}  // namespace

void paintScenes(const FrameCanvas& c) {
    const std::string& n = c.name;
    if (isRun(n, "introScene"))
        introScene(c, trailingNumber(n));
    else if (n == "colonyDeserted" || n == "noHumansLeft" || n.rfind("whereEvilHumans", 0) == 0)
        outroScene(c);
    else
        tutorialScene(c);
}

}  // namespace assetgen
