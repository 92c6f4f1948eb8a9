// Ships seen from above, nose up: the player's ship and every enemy faction, their icons and
// turrets. Each hull is drawn in a unit box (x and y from -1 to 1) stretched over the frame.
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

#include "atlas/Art.h"
#include "atlas/Painters.h"
#include "../../../src/battle/shipPictures.h"

namespace assetgen {

using namespace draw;

namespace {

// Line width in frame pixels whatever the unit box's stretch.
void lineWidth(cairo_t* cr, double pixels) {
    double dx = pixels, dy = pixels;
    cairo_device_to_user_distance(cr, &dx, &dy);
    cairo_set_line_width(cr, std::min(std::abs(dx), std::abs(dy)));
}

// Metal lit along its spine: dark at the flanks, light in the middle.
void hullFill(cairo_t* cr, const Rgba& base, double x0 = -1, double x1 = 1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    const Rgba dark = scaled(base, 0.45), light = mix(base, hex(0xffffff), 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0, dark.r, dark.g, dark.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.45, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.6, base.r, base.g, base.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void outline(cairo_t* cr, const Rgba& c, double pixels) {
    lineWidth(cr, pixels);
    setColor(cr, c);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void engine(cairo_t* cr, double x, double y, double rx, double ry, const Rgba& c, double power) {
    ellipseGlow(cr, x, y + ry * 0.4, rx * 1.5, ry * (0.9 + 0.5 * power), withAlpha(c, 0.55 * power));
    ellipseGlow(cr, x, y, rx, ry * 0.8, withAlpha(mix(c, hex(0xffffff), 0.6), 0.9 * power));
}

double pulse(double phase, double offset = 0) {
    return 0.5 + 0.5 * std::sin(2 * M_PI * (phase + offset));
}

// An exhaust plume from a nozzle at (x, y) trailing down the frame; power in [0, 1] sets its
// length and brightness.
void plume(cairo_t* cr, double x, double y, double rx, double length, const Rgba& c, double power) {
    const double len = length * (0.35 + 0.65 * power);
    ellipseGlow(cr, x, y + len * 0.45, rx * (1.3 + 0.4 * power), len, withAlpha(c, 0.3 + 0.45 * power));
    ellipseGlow(cr, x, y + len * 0.2, rx * 0.6, len * 0.55,
                withAlpha(mix(c, hex(0xffffff), 0.7), 0.45 + 0.55 * power));
    ellipseGlow(cr, x, y, rx * 0.9, rx * 0.5, withAlpha(hex(0xffffff), 0.5 + 0.5 * power));
}

void pcShip(cairo_t* cr, double phase) {
    const Rgba steel = hex(0x9fb4c8), cyan = hex(0x52e5ff), warm = art::kAccentWarm;
    const Rgba line = hex(0x1e2c3a);
    // The engines breathe once a loop with a quicker flicker on top; both repeat exactly.
    const double power = 0.2 + 0.6 * pulse(phase) + 0.2 * pulse(phase * 4, 0.15);
    for (double x : {-0.3, 0.3}) plume(cr, x, 0.8, 0.1, 0.2, cyan, power);
    // wings, swept back, with a darker leading edge and a warm chevron near each tip
    const std::vector<Pt> wing = {{0.16, -0.18}, {0.58, 0.2}, {0.9, 0.42}, {0.92, 0.6},
                                  {0.6, 0.63}, {0.2, 0.6}};
    mirroredPath(cr, wing);
    hullFill(cr, scaled(steel, 0.85));
    cairo_fill_preserve(cr);
    outline(cr, line, 2);
    for (double s : {-1.0, 1.0}) {
        polygonPath(cr, {{s * 0.2, -0.12}, {s * 0.58, 0.2}, {s * 0.86, 0.38}, {s * 0.84, 0.44},
                         {s * 0.55, 0.27}, {s * 0.2, 0.0}});
        setColor(cr, withAlpha(hex(0x42566a), 0.9));
        cairo_fill(cr);
        polygonPath(cr, {{s * 0.62, 0.36}, {s * 0.74, 0.44}, {s * 0.74, 0.56}, {s * 0.62, 0.48}});
        setColor(cr, warm);
        cairo_fill(cr);
        // wing-tip gun pods
        roundedRect(cr, s * 0.9 - 0.045, 0.22, 0.09, 0.38, 0.03);
        hullFill(cr, hex(0x7890a8), s * 0.9 - 0.045, s * 0.9 + 0.045);
        cairo_fill_preserve(cr);
        outline(cr, line, 1.5);
        roundedRect(cr, s * 0.9 - 0.012, 0.08, 0.024, 0.16, 0.01);
        setColor(cr, hex(0x2a3642));
        cairo_fill(cr);
    }
    // canards by the nose
    mirroredPath(cr, {{0.1, -0.52}, {0.3, -0.36}, {0.3, -0.3}, {0.12, -0.33}});
    hullFill(cr, scaled(steel, 0.8));
    cairo_fill_preserve(cr);
    outline(cr, line, 1.5);
    // engine nacelles: intake in front, ribs, and a nozzle that glows with the engine
    for (double x : {-0.3, 0.3}) {
        roundedRect(cr, x - 0.13, 0.08, 0.26, 0.72, 0.1);
        hullFill(cr, hex(0x7890a8), x - 0.13, x + 0.13);
        cairo_fill_preserve(cr);
        outline(cr, line, 2);
        ellipse(cr, x, 0.12, 0.09, 0.025);
        setColor(cr, hex(0x101820));
        cairo_fill(cr);
        lineWidth(cr, 1.2);
        setColor(cr, withAlpha(line, 0.7));
        for (double y : {0.3, 0.42, 0.54, 0.66}) {
            cairo_move_to(cr, x - 0.11, y);
            cairo_line_to(cr, x + 0.11, y);
        }
        cairo_stroke(cr);
        ellipse(cr, x, 0.78, 0.1, 0.025);
        setColor(cr, mix(hex(0x22303c), cyan, 0.3 + 0.6 * power));
        cairo_fill(cr);
    }
    // body
    mirroredPath(cr, {{0, -0.98}, {0.1, -0.74}, {0.17, -0.4}, {0.22, 0.1}, {0.22, 0.5},
                      {0.16, 0.82}, {0.07, 0.9}});
    hullFill(cr, steel, -0.22, 0.22);
    cairo_fill_preserve(cr);
    outline(cr, line, 2);
    // a raised spine with vents either side and warm stripes running back from the canopy
    roundedRect(cr, -0.045, -0.2, 0.09, 0.95, 0.04);
    hullFill(cr, mix(steel, hex(0xffffff), 0.15), -0.045, 0.045);
    cairo_fill_preserve(cr);
    outline(cr, withAlpha(line, 0.7), 1.2);
    for (double s : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            roundedRect(cr, s * 0.1 - 0.035, 0.28 + i * 0.07, 0.07, 0.035, 0.01);
            setColor(cr, hex(0x1a2430));
            cairo_fill(cr);
        }
        polygonPath(cr, {{s * 0.06, -0.3}, {s * 0.09, -0.3}, {s * 0.15, 0.12}, {s * 0.12, 0.12}});
        setColor(cr, withAlpha(warm, 0.9));
        cairo_fill(cr);
    }
    lineWidth(cr, 1.5);
    setColor(cr, withAlpha(line, 0.8));
    for (double y : {-0.1, 0.2, 0.55}) {  // plate seams, swept like the wings
        cairo_move_to(cr, -0.21, y + 0.05);
        cairo_line_to(cr, -0.05, y);
        cairo_move_to(cr, 0.05, y);
        cairo_line_to(cr, 0.21, y + 0.05);
    }
    cairo_stroke(cr);
    // canopy in a frame, with a glint
    mirroredPath(cr, {{0, -0.72}, {0.075, -0.56}, {0.085, -0.36}, {0.045, -0.27}});
    setColor(cr, hex(0x3a4c5e));
    cairo_fill(cr);
    mirroredPath(cr, {{0, -0.7}, {0.06, -0.55}, {0.068, -0.37}, {0.035, -0.3}});
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, -0.7, 0, -0.3);
    cairo_pattern_add_color_stop_rgb(glass, 0, 0.6, 0.93, 1);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.04, 0.18, 0.38);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    ellipse(cr, -0.025, -0.58, 0.015, 0.06);
    setColor(cr, withAlpha(hex(0xffffff), 0.7));
    cairo_fill(cr);
    // wing-root light lines and wing-tip lights
    lineWidth(cr, 1.5);
    setColor(cr, withAlpha(cyan, 0.5 + 0.4 * power));
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * 0.44, 0.3);
        cairo_line_to(cr, s * 0.8, 0.52);
    }
    cairo_stroke(cr);
    const double blink = phase < 0.5 ? 1 : 0.25;
    ellipseGlow(cr, -0.9, 0.62, 0.12, 0.05, withAlpha(hex(0xff4040), blink));
    ellipseGlow(cr, 0.9, 0.62, 0.12, 0.05, withAlpha(hex(0x40ff80), blink));
    ellipseGlow(cr, 0, 0.86, 0.06, 0.03, withAlpha(hex(0xffffff), 1.25 - blink));
}

void llaxonFighter(cairo_t* cr, double phase) {
    const Rgba shell = hex(0x3f8f6a), bio = hex(0x9aff5a);
    plume(cr, 0, 0.84, 0.14, 0.14, hex(0x8aff7a), pulse(phase));
    // a shoulder yoke that carries the prongs
    mirroredPath(cr, {{0, -0.42}, {0.3, -0.36}, {0.5, -0.2}, {0.42, -0.02}, {0, 0.04}});
    hullFill(cr, scaled(shell, 0.75), -0.5, 0.5);
    cairo_fill_preserve(cr);
    outline(cr, hex(0x0f2a1e), 2);
    // two forward prongs like mandibles
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_scale(cr, s, 1);
        polygonPath(cr, {{0.12, -0.3}, {0.55, -0.75}, {0.4, -1.0}, {0.62, -0.8}, {0.7, -0.5},
                         {0.35, -0.05}});
        hullFill(cr, scaled(shell, 0.9), 0.1, 0.7);
        cairo_fill_preserve(cr);
        outline(cr, hex(0x0f2a1e), 2);
        cairo_restore(cr);
    }
    // swept fins
    mirroredPath(cr, {{0.2, 0.2}, {0.95, 0.55}, {0.9, 0.75}, {0.3, 0.7}});
    hullFill(cr, scaled(shell, 0.8));
    cairo_fill_preserve(cr);
    outline(cr, hex(0x0f2a1e), 2);
    // body: a segmented bulb
    ellipse(cr, 0, 0.15, 0.36, 0.7);
    hullFill(cr, shell, -0.36, 0.36);
    cairo_fill_preserve(cr);
    outline(cr, hex(0x0f2a1e), 2);
    lineWidth(cr, 2);
    setColor(cr, withAlpha(hex(0x0f2a1e), 0.7));
    for (double y : {-0.25, 0.05, 0.35, 0.6}) {
        cairo_move_to(cr, -0.3, y);
        cairo_curve_to(cr, -0.1, y + 0.08, 0.1, y + 0.08, 0.3, y);
    }
    cairo_stroke(cr);
    // a raised dorsal ridge and the pilot's eye at the head of the bulb
    mirroredPath(cr, {{0, -0.5}, {0.06, -0.3}, {0.05, 0.6}, {0, 0.75}});
    hullFill(cr, mix(shell, hex(0xffffff), 0.2), -0.06, 0.06);
    cairo_fill_preserve(cr);
    outline(cr, withAlpha(hex(0x0f2a1e), 0.8), 1.5);
    ellipse(cr, 0, -0.42, 0.13, 0.07);
    setColor(cr, hex(0x0a1a10));
    cairo_fill(cr);
    ellipseGlow(cr, 0, -0.42, 0.11, 0.06, withAlpha(bio, 0.6 + 0.4 * pulse(phase, 0.5)));
    // pulsing bio-lights run down the back
    for (int i = 0; i < 5; ++i) {
        const double y = -0.25 + i * 0.2;
        ellipseGlow(cr, 0, y, 0.14, 0.07, withAlpha(bio, 0.35 + 0.65 * pulse(phase, -i * 0.15)));
    }
    ellipseGlow(cr, -0.5, -0.7, 0.1, 0.05, withAlpha(bio, 0.8));
    ellipseGlow(cr, 0.5, -0.7, 0.1, 0.05, withAlpha(bio, 0.8));
}

void llaxonDestroyer(cairo_t* cr, double phase) {
    const Rgba shell = hex(0x2f7a5c), bio = hex(0x9aff5a);
    for (double x : {-0.45, 0.0, 0.45}) engine(cr, x, 0.9, 0.12, 0.08, hex(0x8aff7a), 0.6 + 0.4 * pulse(phase, x));
    // a manta: crescent wings round a domed core
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -0.95);
    cairo_curve_to(cr, 0.45, -0.9, 0.95, -0.5, 0.98, 0.2);
    cairo_curve_to(cr, 0.9, 0.5, 0.7, 0.85, 0.55, 0.95);
    cairo_curve_to(cr, 0.5, 0.6, 0.3, 0.55, 0, 0.85);
    cairo_curve_to(cr, -0.3, 0.55, -0.5, 0.6, -0.55, 0.95);
    cairo_curve_to(cr, -0.7, 0.85, -0.9, 0.5, -0.98, 0.2);
    cairo_curve_to(cr, -0.95, -0.5, -0.45, -0.9, 0, -0.95);
    cairo_close_path(cr);
    hullFill(cr, shell);
    cairo_fill_preserve(cr);
    outline(cr, hex(0x0c2418), 3);
    lineWidth(cr, 2);
    setColor(cr, withAlpha(hex(0x0c2418), 0.6));
    for (double k : {0.35, 0.6, 0.85}) {
        cairo_move_to(cr, -k, 0.3 - k * 0.5);
        cairo_curve_to(cr, -k * 0.5, -0.6, k * 0.5, -0.6, k, 0.3 - k * 0.5);
    }
    cairo_stroke(cr);
    ellipse(cr, 0, 0.05, 0.3, 0.4);
    sphereGradient(cr, 0, 0.05, 0.4, hex(0x8fe0b0), hex(0x123a28));
    cairo_fill(cr);
    const double beat = pulse(phase);
    ellipseGlow(cr, 0, 0.05, 0.28 + 0.06 * beat, 0.3 + 0.06 * beat, withAlpha(bio, 0.4 + 0.5 * beat));
    for (int i = 0; i < 8; ++i) {  // lights round the rim chase one another
        const double a = M_PI * (0.1 + 0.8 * i / 7.0);
        ellipseGlow(cr, -std::cos(a) * 0.8, -std::sin(a) * 0.55 + 0.25, 0.06, 0.05,
                    withAlpha(bio, 0.25 + 0.75 * pulse(phase, -i / 8.0)));
    }
}

void pirateFighter(cairo_t* cr, double phase) {
    const Rgba rust = hex(0xa8643a), plate = hex(0x7a7670);
    engine(cr, 0, 0.9, 0.25, 0.1, hex(0xffa040), 0.7 + 0.3 * pulse(phase * 2));
    mirroredPath(cr, {{0.3, 0.1}, {0.98, 0.5}, {0.95, 0.72}, {0.3, 0.6}});
    hullFill(cr, rust);
    cairo_fill_preserve(cr);
    outline(cr, hex(0x2a1a10), 2);
    mirroredPath(cr, {{0, -1}, {0.22, -0.6}, {0.35, 0.2}, {0.3, 0.85}, {0.1, 0.92}});
    hullFill(cr, plate, -0.35, 0.35);
    cairo_fill_preserve(cr);
    outline(cr, hex(0x2a1a10), 2);
    // mismatched patches and rivets
    polygonPath(cr, {{-0.25, -0.1}, {0.05, -0.2}, {0.1, 0.15}, {-0.28, 0.2}});
    setColor(cr, withAlpha(rust, 0.9));
    cairo_fill(cr);
    polygonPath(cr, {{0.05, 0.3}, {0.3, 0.35}, {0.26, 0.6}, {0.02, 0.55}});
    setColor(cr, hex(0x5a6a5a));
    cairo_fill(cr);
    ellipse(cr, 0, -0.5, 0.1, 0.14);
    setColor(cr, hex(0xffcf6a));
    cairo_fill(cr);
    ellipseGlow(cr, 0, 0.7, 0.2, 0.1, withAlpha(hex(0xff3020), phase < 0.5 ? 0.9 : 0.2));
}

void pirateMissleFighter(cairo_t* cr, double phase) {
    const Rgba rust = hex(0x9a5a30), plate = hex(0x6e6a64);
    for (double x : {-0.2, 0.2}) engine(cr, x, 0.92, 0.14, 0.08, hex(0xffa040), 0.7 + 0.3 * pulse(phase * 2, x));
    mirroredPath(cr, {{0.25, -0.2}, {0.98, 0.15}, {0.98, 0.45}, {0.25, 0.55}});
    hullFill(cr, plate);
    cairo_fill_preserve(cr);
    outline(cr, hex(0x22180e), 2);
    // missile racks under each wing
    for (double x : {-0.8, -0.6, 0.6, 0.8}) {
        roundedRect(cr, x - 0.06, -0.15, 0.12, 0.6, 0.05);
        setColor(cr, hex(0xd8d2c0));
        cairo_fill(cr);
        polygonPath(cr, {{x - 0.06, -0.15}, {x, -0.3}, {x + 0.06, -0.15}});
        setColor(cr, hex(0xd04030));
        cairo_fill(cr);
    }
    mirroredPath(cr, {{0, -0.98}, {0.2, -0.6}, {0.3, 0.2}, {0.28, 0.88}, {0.1, 0.94}});
    hullFill(cr, rust, -0.3, 0.3);
    cairo_fill_preserve(cr);
    outline(cr, hex(0x22180e), 2);
    ellipse(cr, 0, -0.45, 0.09, 0.14);
    setColor(cr, hex(0xffcf6a));
    cairo_fill(cr);
    const double armed = pulse(phase);
    for (double x : {-0.7, 0.7}) ellipseGlow(cr, x, 0.5, 0.08, 0.05, withAlpha(hex(0xff3020), armed));
}

void pirateDestroyer(cairo_t* cr, double phase) {
    const Rgba rust = hex(0x8a4a2a), plate = hex(0x686460), line = hex(0x1c140c);
    const Rgba flame = hex(0xffa040);
    for (double x : {-0.4, 0.0, 0.4}) plume(cr, x, 0.9, 0.12, 0.1, flame, pulse(phase, x));
    plume(cr, -0.8, 0.62, 0.08, 0.12, flame, pulse(phase, 0.3));
    plume(cr, 0.81, 0.5, 0.11, 0.12, flame, pulse(phase, 0.6));
    // salvaged engine pods bolted on, one thin and one fat: nothing here was built to match
    roundedRect(cr, -0.92, -0.05, 0.24, 0.68, 0.1);
    hullFill(cr, scaled(plate, 0.85), -0.92, -0.68);
    cairo_fill_preserve(cr);
    outline(cr, line, 2);
    roundedRect(cr, 0.66, -0.2, 0.3, 0.7, 0.14);
    hullFill(cr, rust, 0.66, 0.96);
    cairo_fill_preserve(cr);
    outline(cr, line, 2);
    lineWidth(cr, 3);
    setColor(cr, hex(0x3a3430));
    for (double y : {0.1, 0.4}) {  // struts
        cairo_move_to(cr, -0.7, y);
        cairo_line_to(cr, -0.5, y);
        cairo_move_to(cr, 0.68, y - 0.1);
        cairo_line_to(cr, 0.5, y - 0.1);
    }
    cairo_stroke(cr);
    const std::vector<Pt> outlineHalf = {{0, -1}, {0.35, -0.8}, {0.55, -0.4}, {0.95, -0.1},
                                         {0.95, 0.3}, {0.6, 0.4}, {0.6, 0.88}, {0.2, 0.92}};
    mirroredPath(cr, outlineHalf);
    hullFill(cr, plate);
    cairo_fill_preserve(cr);
    outline(cr, line, 3);
    cairo_save(cr);
    mirroredPath(cr, outlineHalf);
    cairo_clip(cr);
    // armour in rows of mismatched plates, each riveted at its corners
    Rng rng(404);
    const Rgba tones[] = {scaled(plate, 1.15), scaled(plate, 0.8), rust, hex(0x4a5a4a), hex(0x7a6a58)};
    for (int row = 0; row < 8; ++row) {
        const double y = -0.68 + row * 0.2;
        for (int col = -3; col <= 2; ++col) {
            const double x = col * 0.32 + (row % 2 ? 0.16 : 0);
            const Rgba tone = tones[rng.intRange(0, 4)];
            if (rng.uniform() < 0.4) continue;  // bare hull shows through
            const double w = rng.range(0.22, 0.3), h = rng.range(0.12, 0.17);
            roundedRect(cr, x, y, w, h, 0.015);
            hullFill(cr, tone, x, x + w);
            cairo_fill_preserve(cr);
            outline(cr, withAlpha(line, 0.7), 1.2);
            setColor(cr, withAlpha(hex(0xd8ccb8), 0.45));
            for (double rx : {x + 0.03, x + w - 0.03})
                for (double ry : {y + 0.025, y + h - 0.025}) {
                    ellipse(cr, rx, ry, 0.008, 0.005);
                    cairo_fill(cr);
                }
        }
    }
    // hazard stripes across the ram
    for (int i = -8; i < 8; ++i) {
        polygonPath(cr, {{i * 0.12, -0.78}, {i * 0.12 + 0.06, -0.78}, {i * 0.12 + 0.12, -0.7},
                         {i * 0.12 + 0.06, -0.7}});
        setColor(cr, i % 2 ? hex(0x1a1410) : hex(0xe8b830));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    mirroredPath(cr, outlineHalf);  // the hull's edge stays over the plates' edges
    outline(cr, line, 3);
    // a cargo container lashed to the deck
    roundedRect(cr, -0.5, 0.12, 0.22, 0.34, 0.02);
    verticalGradient(cr, 0.12, 0.46, hex(0x4a7a9a), hex(0x22384a));
    cairo_fill_preserve(cr);
    outline(cr, line, 1.5);
    lineWidth(cr, 1.2);
    setColor(cr, withAlpha(line, 0.7));
    for (double x : {-0.44, -0.39, -0.34}) {
        cairo_move_to(cr, x, 0.14);
        cairo_line_to(cr, x, 0.44);
    }
    cairo_stroke(cr);
    // the bridge with its amber windscreen
    roundedRect(cr, -0.17, -0.6, 0.34, 0.24, 0.06);
    hullFill(cr, hex(0x4a4440), -0.17, 0.17);
    cairo_fill_preserve(cr);
    outline(cr, line, 2);
    roundedRect(cr, -0.13, -0.57, 0.26, 0.05, 0.02);
    setColor(cr, hex(0xffcf6a));
    cairo_fill(cr);
    ellipseGlow(cr, 0, -0.545, 0.16, 0.05, withAlpha(hex(0xffcf6a), 0.5));
    // a row of red lights runs down the spine
    for (int i = 0; i < 5; ++i) {
        const bool on = static_cast<int>(phase * 10) % 5 == i;
        ellipseGlow(cr, 0, -0.2 + i * 0.2, 0.08, 0.04, withAlpha(hex(0xff3020), on ? 1.0 : 0.25));
    }
}

// Spinning three-bladed rotor, turned by the phase.
void rotor(cairo_t* cr, double x, double y, double rx, double ry, double angle, const Rgba& c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    setColor(cr, withAlpha(hex(0x1a0a2a), 0.8));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, angle + i * 2 * M_PI / 3);
        polygonPath(cr, {{0, -0.15}, {0.95, -0.3}, {0.95, 0.05}, {0, 0.15}});
        setColor(cr, withAlpha(c, 0.8));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    glow(cr, 0, 0, 0.5, withAlpha(hex(0xffe0ff), 0.8));
    cairo_restore(cr);
}

void takataka(cairo_t* cr, double phase, bool large) {
    const Rgba shell = hex(0x6a3a9a), gold = hex(0xe0b040);
    engine(cr, 0, 0.85, 0.12, 0.14, hex(0xd070ff), 0.7 + 0.3 * pulse(phase));
    // a broad boomerang wing
    mirroredPath(cr, large ? std::vector<Pt>{{0, -0.95}, {0.4, -0.6}, {0.98, 0.1}, {0.95, 0.6},
                                             {0.6, 0.5}, {0.25, 0.85}, {0, 0.7}}
                           : std::vector<Pt>{{0, -0.9}, {0.5, -0.35}, {0.98, 0.3}, {0.9, 0.7},
                                             {0.45, 0.35}, {0.15, 0.8}, {0, 0.6}});
    hullFill(cr, shell);
    cairo_fill_preserve(cr);
    outline(cr, hex(0x1a0a2a), 2);
    lineWidth(cr, 2);
    setColor(cr, withAlpha(gold, 0.8));
    mirroredPath(cr, {{0, -0.6}, {0.45, -0.15}, {0.85, 0.35}, {0.8, 0.42}, {0.4, -0.05}, {0, -0.45}});
    cairo_fill(cr);
    // a carapace dome in the middle
    ellipse(cr, 0, 0.0, 0.13, 0.55);
    sphereGradient(cr, 0, 0, 0.5, hex(0xc890f0), hex(0x2a0a4a));
    cairo_fill(cr);
    const double angle = phase * 2 * M_PI / 3;  // one blade step per loop
    const double rx = large ? 0.12 : 0.1, ry = large ? 0.22 : 0.26;
    rotor(cr, -0.6, 0.2, rx, ry, angle, gold);
    rotor(cr, 0.6, 0.2, rx, ry, -angle, gold);
    if (large) {
        rotor(cr, -0.3, 0.45, rx * 0.8, ry * 0.8, -angle, gold);
        rotor(cr, 0.3, 0.45, rx * 0.8, ry * 0.8, angle, gold);
    }
    ellipseGlow(cr, 0, -0.35, 0.06, 0.14, withAlpha(hex(0xff90ff), 0.5 + 0.5 * pulse(phase, 0.25)));
}

void antHive(cairo_t* cr, double phase) {
    const Rgba chitin = hex(0x6a3a12), amber = hex(0xffb030), line = hex(0x1a0a02);
    // hooked spurs round the rim, like the legs of a clinging swarm
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14 + 0.1;
        auto at = [&](double angle, double radius) -> Pt {
            return {std::cos(angle) * radius, std::sin(angle) * radius};
        };
        polygonPath(cr, {at(a - 0.13, 0.8), at(a - 0.02, 0.95), at(a + 0.1, 0.98), at(a + 0.03, 0.92),
                         at(a + 0.13, 0.8)});
        setColor(cr, scaled(chitin, 0.7));
        cairo_fill_preserve(cr);
        outline(cr, line, 2);
    }
    circle(cr, 0, 0, 0.86);
    sphereGradient(cr, 0, 0, 0.86, hex(0xb06a28), hex(0x1e0e04));
    cairo_fill(cr);
    // a honeycomb of brood cells; a glow ripples out from the core once a loop
    const double cell = 0.105;
    Rng rng(8080);
    for (int q = -9; q <= 9; ++q)
        for (int r = -9; r <= 9; ++r) {
            const double x = cell * std::sqrt(3.0) * (q + r / 2.0), y = cell * 1.5 * r;
            const double d = std::hypot(x, y);
            const bool brood = rng.uniform() < 0.18;
            if (d > 0.76 || d < 0.2) continue;
            std::vector<Pt> hexagon;
            for (int k = 0; k < 6; ++k) {
                const double a = M_PI / 6 + k * M_PI / 3;
                hexagon.push_back({x + std::cos(a) * cell * 0.9, y + std::sin(a) * cell * 0.9});
            }
            polygonPath(cr, hexagon);
            setColor(cr, mix(scaled(chitin, 0.55), hex(0x1a0a02), d * 0.6));
            cairo_fill_preserve(cr);
            outline(cr, withAlpha(line, 0.9), 1.5);
            const double lit = pulse(phase, -d * 0.9);
            glow(cr, x, y, cell * (brood ? 1.0 : 0.75),
                 withAlpha(brood ? hex(0xffe080) : amber, (brood ? 0.4 : 0.15) + 0.55 * lit));
        }
    // the core: a ringed maw breathing with the swarm
    const double beat = pulse(phase);
    circle(cr, 0, 0, 0.2);
    sphereGradient(cr, 0, 0, 0.2, hex(0x8a5020), hex(0x140802));
    cairo_fill_preserve(cr);
    outline(cr, line, 2);
    circle(cr, 0, 0, 0.11);
    setColor(cr, hex(0x0a0400));
    cairo_fill(cr);
    glow(cr, 0, 0, 0.16 + 0.05 * beat, withAlpha(hex(0xffe080), 0.5 + 0.5 * beat));
    circle(cr, 0, 0, 0.86);
    outline(cr, hex(0x2a1404), 3);
}

void humanDestroyer(cairo_t* cr, double phase) {
    const Rgba grey = hex(0x8a94a2), blue = hex(0x5aa0ff), line = hex(0x1a2028);
    for (double x : {-0.55, -0.2, 0.2, 0.55})
        plume(cr, x, 0.86, 0.09, 0.13, blue, pulse(phase, std::abs(x) * 0.3));
    // side sponsons carrying the broadside batteries
    for (double s : {-1.0, 1.0}) {
        roundedRect(cr, s > 0 ? 0.36 : -0.54, -0.12, 0.18, 0.4, 0.06);
        hullFill(cr, scaled(grey, 0.85), s > 0 ? 0.36 : -0.54, s > 0 ? 0.54 : -0.36);
        cairo_fill_preserve(cr);
        outline(cr, line, 2);
        for (int i = 0; i < 3; ++i) {
            roundedRect(cr, s * 0.45 - 0.025, -0.06 + i * 0.11, 0.05, 0.06, 0.015);
            setColor(cr, hex(0x2a323e));
            cairo_fill(cr);
        }
    }
    // broad hammerhead hull
    mirroredPath(cr, {{0, -0.98}, {0.55, -0.95}, {0.98, -0.7}, {0.98, -0.45}, {0.45, -0.35},
                      {0.4, 0.3}, {0.75, 0.5}, {0.75, 0.85}, {0.1, 0.88}});
    hullFill(cr, grey);
    cairo_fill_preserve(cr);
    cairo_path_t* hull = cairo_copy_path(cr);
    outline(cr, line, 3);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, hull);
    cairo_clip(cr);
    // the hammerhead's flank seen below its deck, and the deck plate on top
    mirroredPath(cr, {{0, -0.44}, {0.45, -0.44}, {0.98, -0.53}, {0.98, -0.4}, {0.45, -0.3}, {0, -0.3}});
    setColor(cr, withAlpha(hex(0x2a323e), 0.55));
    cairo_fill(cr);
    mirroredPath(cr, {{0, -0.9}, {0.52, -0.88}, {0.88, -0.68}, {0.88, -0.55}, {0.42, -0.47}, {0, -0.47}});
    hullFill(cr, mix(grey, hex(0xffffff), 0.12));
    cairo_fill_preserve(cr);
    outline(cr, withAlpha(line, 0.7), 1.5);
    // plating: a deterministic scatter of lighter and darker panels
    Rng rng(1701);
    for (int i = 0; i < 60; ++i) {
        const double x = rng.range(-0.9, 0.9), y = rng.range(-0.9, 0.85);
        const double w = rng.range(0.04, 0.14), h = rng.range(0.03, 0.09);
        cairo_rectangle(cr, x, y, w, h);
        setColor(cr, i % 2 ? withAlpha(hex(0xc8d0da), 0.13) : withAlpha(hex(0x2a323e), 0.16));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // navy bands across the hammerhead
    for (double s : {-1.0, 1.0}) {
        polygonPath(cr, {{s * 0.66, -0.84}, {s * 0.74, -0.8}, {s * 0.74, -0.52}, {s * 0.66, -0.5}});
        setColor(cr, hex(0x2a5aa8));
        cairo_fill(cr);
        polygonPath(cr, {{s * 0.77, -0.78}, {s * 0.8, -0.76}, {s * 0.8, -0.53}, {s * 0.77, -0.52}});
        cairo_fill(cr);
    }
    // the spine: a raised keel from the bow to the engine block, lit windows down both sides
    roundedRect(cr, -0.16, -0.5, 0.32, 1.08, 0.05);
    hullFill(cr, mix(grey, hex(0xffffff), 0.08), -0.16, 0.16);
    cairo_fill_preserve(cr);
    outline(cr, line, 2);
    for (double s : {-1.0, 1.0})
        for (int i = 0; i < 12; ++i) {
            if (rng.uniform() < 0.25) continue;
            cairo_rectangle(cr, s * 0.24 - 0.012, -0.32 + i * 0.05, 0.024, 0.022);
            setColor(cr, i % 4 == 1 ? hex(0xffe0a0) : hex(0xbfe0ff));
            cairo_fill(cr);
        }
    // the bridge tower, stepped, with its window strip and a mast beacon
    roundedRect(cr, -0.12, -0.12, 0.24, 0.34, 0.04);
    hullFill(cr, scaled(grey, 0.9), -0.12, 0.12);
    cairo_fill_preserve(cr);
    outline(cr, line, 2);
    roundedRect(cr, -0.08, -0.08, 0.16, 0.18, 0.03);
    hullFill(cr, mix(grey, hex(0xffffff), 0.2), -0.08, 0.08);
    cairo_fill_preserve(cr);
    outline(cr, line, 1.5);
    roundedRect(cr, -0.07, -0.075, 0.14, 0.03, 0.01);
    setColor(cr, hex(0x1a2430));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, -0.056 + i * 0.028, -0.06, 0.009, 0.009);
        setColor(cr, hex(0xbfe0ff));
        cairo_fill(cr);
    }
    lineWidth(cr, 2);
    setColor(cr, line);
    cairo_move_to(cr, 0, 0.1);
    cairo_line_to(cr, 0, 0.3);
    cairo_move_to(cr, -0.05, 0.2);
    cairo_line_to(cr, 0.05, 0.2);
    cairo_stroke(cr);
    ellipseGlow(cr, 0, 0.3, 0.04, 0.05, withAlpha(hex(0xff4040), phase < 0.5 ? 1 : 0.2));
    // the hangar mouth at the bow
    roundedRect(cr, -0.14, -0.97, 0.28, 0.07, 0.02);
    setColor(cr, hex(0x10161e));
    cairo_fill(cr);
    ellipseGlow(cr, 0, -0.935, 0.12, 0.03, withAlpha(blue, 0.8));
    // the engine block: ribbed, with four glowing nozzles
    mirroredPath(cr, {{0, 0.56}, {0.7, 0.56}, {0.72, 0.84}, {0, 0.84}});
    setColor(cr, withAlpha(hex(0x3a4452), 0.6));
    cairo_fill(cr);
    lineWidth(cr, 1.5);
    setColor(cr, withAlpha(line, 0.8));
    for (double y : {0.62, 0.68, 0.74}) {
        cairo_move_to(cr, -0.68, y);
        cairo_line_to(cr, 0.68, y);
    }
    cairo_stroke(cr);
    for (double x : {-0.55, -0.2, 0.2, 0.55}) {
        ellipse(cr, x, 0.83, 0.12, 0.05);
        setColor(cr, hex(0x2a323e));
        cairo_fill(cr);
        ellipse(cr, x, 0.84, 0.085, 0.03);
        setColor(cr, mix(hex(0x3a4a60), hex(0xdff0ff), pulse(phase, std::abs(x) * 0.3)));
        cairo_fill(cr);
    }
    // running lights chase out along the hammerhead's leading edge
    const int chase = static_cast<int>(phase * 10) % 5;
    for (int i = 0; i < 5; ++i) {
        const double x = 0.5 + i * 0.1;
        const double y = -0.93 + (x - 0.5) * 0.5;
        for (double s : {-1.0, 1.0})
            ellipseGlow(cr, s * x, y, 0.03, 0.04, withAlpha(blue, i == chase ? 1 : 0.25));
    }
    cairo_path_destroy(hull);
}

void turret(cairo_t* cr, const Rgba& base, int barrels, double barrelLength, double barrelWidth,
            bool organic) {
    // barrels point up from the mount
    for (int i = 0; i < barrels; ++i) {
        const double x = barrels == 1 ? 0 : (i - (barrels - 1) / 2.0) * barrelWidth * 2.2;
        roundedRect(cr, x - barrelWidth / 2, -0.98, barrelWidth, barrelLength, barrelWidth * 0.3);
        hullFill(cr, scaled(base, 0.9), x - barrelWidth / 2, x + barrelWidth / 2);
        cairo_fill_preserve(cr);
        outline(cr, hex(0x101010), 1.5);
    }
    if (organic)
        ellipse(cr, 0, 0.35, 0.9, 0.6);
    else
        circle(cr, 0, 0.35, 0.62);
    sphereGradient(cr, 0, 0.35, 0.8, mix(base, hex(0xffffff), 0.3), scaled(base, 0.3));
    cairo_fill_preserve(cr);
    outline(cr, hex(0x101010), 2);
    glow(cr, 0, 0.35, 0.2, withAlpha(organic ? hex(0xffc040) : hex(0xff6040), 0.8));
}

// The hull of every ship kind: the player's ship and every animated enemy picture
// (shipPictures.h), drawn in the unit box at the given point of its loop.
using Hull = void (*)(cairo_t* cr, double phase);
const std::map<std::string, Hull>& hulls() {
    static const std::map<std::string, Hull> all = {
        {"pcShip", pcShip},
        {"llaxonFighter", llaxonFighter},
        {"llaxonDestroyer", llaxonDestroyer},
        {"pirateFighter", pirateFighter},
        {"pirateMissleFighter", pirateMissleFighter},
        {"pirateDestroyer", pirateDestroyer},
        {"takatakaFighter", [](cairo_t* cr, double phase) { takataka(cr, phase, false); }},
        {"takatakaLargeFighter", [](cairo_t* cr, double phase) { takataka(cr, phase, true); }},
        {"antHive", antHive},
        {"humanDestroyer", humanDestroyer},
    };
    return all;
}

// The frame size of each ship's body frames, so that icons keep the body's proportions and every
// kind is fitted at the size it is seen in battle: the player's battle frames, and each enemy
// picture's own size.
const std::map<std::string, std::pair<int, int>>& bodySizes() {
    static const std::map<std::string, std::pair<int, int>> sizes = [] {
        std::map<std::string, std::pair<int, int>> all = {{"pcShip", {199, 485}}};
        for (const shipPictures::ShipPicture& picture : shipPictures::ENEMY_PICTURES)
            if (picture.animated)
                all.emplace(std::string(picture.frame), std::pair{picture.width, picture.height});
        return all;
    }();
    return sizes;
}

// The hull of the given kind in the unit box, at the given point of its loop. A kind without a
// hull is a fault of the tables.
void hull(cairo_t* cr, const std::string& kind, double phase) {
    const auto found = hulls().find(kind);
    if (found == hulls().end()) throw std::logic_error("no hull is drawn for the ship " + kind);
    found->second(cr, phase);
}

constexpr int kLoopFrames = 20;  // the longest ship loop; the ten-frame loops are every other one

// The scale about the box's centre that keeps every frame of the kind's loop, glows and plumes
// included, inside a w by h box: each hull is drawn once per frame on a wider canvas and the
// reach of its painted pixels measured.
double fitInBox(const std::string& kind, int w, int h) {
    const int cw = 2 * w, ch = 2 * h;
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cw, ch);
    double reachX = 0, reachY = 0;
    for (int frame = 0; frame < kLoopFrames; ++frame) {
        cairo_t* cr = cairo_create(canvas);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_translate(cr, w, h);
        cairo_scale(cr, w / 2.0, h / 2.0);
        hull(cr, kind, double(frame) / kLoopFrames);
        cairo_destroy(cr);
        cairo_surface_flush(canvas);
        const unsigned char* data = cairo_image_surface_get_data(canvas);
        const int stride = cairo_image_surface_get_stride(canvas);
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x)
                if (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24) {
                    reachX = std::max(reachX, std::abs(x + 0.5 - w) + 0.5);
                    reachY = std::max(reachY, std::abs(y + 0.5 - h) + 0.5);
                }
    }
    cairo_surface_destroy(canvas);
    const double fit = std::min(w / 2.0 / std::max(reachX, 1.0), h / 2.0 / std::max(reachY, 1.0));
    return std::min(1.0, fit * 0.99);
}

// The fit of each kind, measured once at half its frame size (strokes keep their width in
// pixels, so the half-size hull reaches a little further and the fit errs on the safe side); the
// same fit serves every size the kind is drawn at, so icons and scenes show the same outline.
// Kinds are measured side by side, each by the first thread that needs it.
double fitOf(const std::string& kind) {
    struct Fit {
        std::once_flag measured;
        double scale = 1;
    };
    static std::map<std::string, Fit> fits = [] {
        std::map<std::string, Fit> all;
        for (const auto& entry : bodySizes()) all.try_emplace(entry.first);
        return all;
    }();
    Fit& fit = fits.at(kind);
    std::call_once(fit.measured, [&] {
        const auto [w, h] = bodySizes().at(kind);
        fit.scale = fitInBox(kind, (w + 1) / 2, (h + 1) / 2);
    });
    return fit.scale;
}

}  // namespace

namespace art {

void ship(cairo_t* cr, const std::string& kind, double w, double h, double phase) {
    const double fit = fitOf(kind);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2 * fit, h / 2 * fit);
    hull(cr, kind, phase);
    cairo_restore(cr);
}

}  // namespace art

namespace {

void icon(const FrameCanvas& c, const std::string& kind) {
    cairo_t* cr = c.cr;
    const double s = c.width, r = s * 0.47;
    circle(cr, s / 2, s / 2, r);
    sphereGradient(cr, s / 2, s / 2, r, hex(0x1a3a4a), hex(0x050a10));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.02);
    setColor(cr, withAlpha(art::kAccent, 0.8));
    cairo_stroke(cr);
    const auto [bw, bh] = bodySizes().at(kind);
    const double fit = s * 0.68 / std::max(bw, bh);
    cairo_save(cr);
    cairo_translate(cr, (s - bw * fit) / 2, (s - bh * fit) / 2);
    art::ship(cr, kind, bw * fit, bh * fit, 0.0);
    cairo_restore(cr);
}

void turretFrame(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, c.width / 2.0, c.height / 2.0);
    cairo_scale(cr, c.width / 2.0, c.height / 2.0);
    struct Look {
        Rgba base;
        int barrels;
        double barrelLength, barrelWidth;
        bool organic;
    };
    static const std::map<std::string, Look> looks = {
        {"llaxonDestroyerTurret", {hex(0x3f8f6a), 1, 1.2, 0.3, true}},
        {"pirateDestroyerTurret", {hex(0x8a6a50), 2, 0.9, 0.18, false}},
        {"antHiveTurret", {hex(0x9a5a20), 1, 0.8, 0.28, true}},
        {"humanDestroyerFrontTurret", {hex(0x8a94a2), 2, 1.1, 0.2, false}},
        {"humanDestroyerRearTurret", {hex(0x7a8494), 1, 1.0, 0.32, false}},
        {"humanDestroyerGunTurret", {hex(0x9aa4b2), 3, 0.9, 0.12, false}},
    };
    const auto look = looks.find(c.name);
    if (look == looks.end()) throw std::logic_error("no turret is drawn for " + c.name);
    const Look& l = look->second;
    turret(cr, l.base, l.barrels, l.barrelLength, l.barrelWidth, l.organic);
    cairo_restore(cr);
}

}  // namespace

void paintShips(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const std::string& n = c.name;
    if (n == "pcShipNoOutline") {
        const double fit = fitOf("pcShip");
        cairo_save(cr);
        cairo_translate(cr, c.width / 2.0, c.height / 2.0);
        cairo_scale(cr, c.width / 2.0 * fit, c.height / 2.0 * fit);
        pcShip(cr, 0.25);
        cairo_restore(cr);
    } else if (isRun(n, "pcShipForBattle")) {
        art::ship(cr, "pcShip", c.width, c.height, (trailingNumber(n) - 1) / 20.0);
    } else if (n.size() > 4 && n.compare(n.size() - 4, 4, "Icon") == 0) {
        icon(c, n.substr(0, n.size() - 4));
    } else if (n.find("Turret") != std::string::npos) {
        turretFrame(c);
    } else {
        const std::string kind = n.substr(0, n.find_last_not_of("0123456789") + 1);
        art::ship(cr, kind, c.width, c.height, (trailingNumber(n) - 1) / 10.0);
    }
}

}  // namespace assetgen
