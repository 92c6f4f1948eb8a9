// The pictures of the intro, tutorial and ending cut scenes, composed from the
// same ships, planets and controls that the game screens show.
#include <cmath>
#include <tuple>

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

// How the colony looks in a still: the hour, and what has happened to it.
enum class ColonyState { Occupied, Dawn, Broken, Deserted };

struct Sky {
    std::uint32_t top, horizon;
    int stars;
};

Sky skyOf(ColonyState state) {
    switch (state) {
        case ColonyState::Occupied: return {0x010205, 0x0c1a18, 260};
        case ColonyState::Dawn: return {0x0a1030, 0xc8805a, 90};
        case ColonyState::Broken: return {0x141a2a, 0x8a6a58, 40};
        default: return {0x20242e, 0x8a8478, 20};
    }
}

constexpr double kHorizon = 236;

// The moon's grey soil, from a hazy horizon to a dark foreground, lit from the left.
void moonGround(cairo_t* cr, double w, double h, ColonyState state, std::uint64_t seed) {
    const bool night = state == ColonyState::Occupied;
    cairo_move_to(cr, 0, kHorizon + 6);
    cairo_curve_to(cr, w * 0.3, kHorizon - 6, w * 0.7, kHorizon - 6, w, kHorizon + 6);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    const Rgba far = night ? hex(0x1a2420) : hex(0x9a948a);
    const Rgba near = night ? hex(0x06090a) : hex(0x3a3630);
    verticalGradient(cr, kHorizon - 6, h, far, near);
    cairo_fill(cr);
    // low sunlight from the left
    if (!night) {
        cairo_rectangle(cr, 0, kHorizon - 6, w, h - kHorizon + 6);
        horizontalGradient(cr, 0, w, withAlpha(hex(0xffd8a0), 0.12), withAlpha(hex(0x000000), 0.15));
        cairo_fill(cr);
    }
    // craters and stones, larger and darker toward the viewer
    Rng rng(seed);
    for (int i = 0; i < 38; ++i) {
        const double y = kHorizon + 8 + std::pow(rng.uniform(), 1.6) * (h - kHorizon - 8);
        const double depth = (y - kHorizon) / (h - kHorizon);
        const double x = rng.range(0, w), rx = 3 + depth * rng.range(6, 26), ry = rx * (0.22 + 0.2 * depth);
        ellipse(cr, x, y, rx, ry);
        setColor(cr, withAlpha(hex(0x000000), night ? 0.35 : 0.25));
        cairo_fill(cr);
        ellipse(cr, x + rx * 0.15, y - ry * 0.25, rx * 0.8, ry * 0.6);
        setColor(cr, withAlpha(night ? hex(0x2a3a34) : hex(0xc8c0b0), 0.18));
        cairo_fill(cr);
    }
}

// What grows in the fields: full crops, the ashes the hive left, or the first thin rows sown
// in the ashes since.
enum class Crops { Grown, Burned, Sown };

// Rows of crops fanning away in perspective between x0 and x1 at the foot of the domes.
void fields(cairo_t* cr, double x0, double x1, double y0, double y1, Crops crops, bool night) {
    polygonPath(cr, {{x0 + 20, y0}, {x1 - 20, y0}, {x1 + 30, y1}, {x0 - 30, y1}});
    const bool grown = crops == Crops::Grown;
    const Rgba green = night ? hex(0x0e2a14) : hex(0x4a8a3a);
    const Rgba dark = night ? hex(0x06120a) : hex(0x2a5a24);
    verticalGradient(cr, y0, y1, grown ? green : hex(0x2a2420), grown ? dark : hex(0x120e0c));
    cairo_fill(cr);
    const Rgba rows = crops == Crops::Burned ? hex(0x5a3a2a)
                      : crops == Crops::Sown ? hex(0x7a9a4a)
                                             : hex(night ? 0x1a3a1c : 0x8ac06a);
    cairo_set_line_width(cr, crops == Crops::Sown ? 0.9 : 1.2);
    setColor(cr, withAlpha(rows, crops == Crops::Sown ? 0.75 : 0.5));
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        cairo_move_to(cr, x0 + 20 + (x1 - x0 - 40) * t, y0);
        cairo_line_to(cr, x0 - 30 + (x1 - x0 + 60) * t, y1);
    }
    cairo_stroke(cr);
}

// One glass dome on its concrete ring: plants inside, ribs, a door, windows lit or dark.
void dome(cairo_t* cr, double x, double base, double r, ColonyState state, bool cracked) {
    const bool night = state == ColonyState::Occupied;
    const bool lit = state != ColonyState::Deserted && state != ColonyState::Broken;
    // shadow cast to the right by a low sun on the left
    ellipseGlow(cr, x + r * 0.45, base + r * 0.06, r * 1.35, r * 0.16, withAlpha(hex(0x000000), night ? 0.4 : 0.55));
    // inside: green terraces under the glass
    cairo_save(cr);
    cairo_arc(cr, x, base, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_clip(cr);
    verticalGradient(cr, base - r, base, night ? hex(0x14202a) : hex(0x6a8aa0), night ? hex(0x0a1a10) : hex(0x3a5a40));
    cairo_paint(cr);
    for (int row = 0; row < 3; ++row) {
        const double y = base - r * (0.12 + row * 0.2);
        ellipse(cr, x, y, r * (0.85 - row * 0.2), r * 0.1);
        setColor(cr, state == ColonyState::Broken ? hex(0x2a2218) : (night ? hex(0x1e5a2a) : hex(0x5aa848)));
        cairo_fill(cr);
    }
    if (lit) glow(cr, x, base - r * 0.25, r * 0.9, withAlpha(hex(0xffd890), night ? 0.45 : 0.18));
    cairo_restore(cr);
    // the glass: a sheen from the sun, darker away from it
    cairo_arc(cr, x, base, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    sphereGradient(cr, x - r * 0.45, base - r * 0.7, r * 1.5, withAlpha(hex(0xf0f8ff), night ? 0.18 : 0.45),
                   withAlpha(hex(0x203040), night ? 0.1 : 0.25));
    cairo_fill(cr);
    // ribs of the frame
    cairo_set_line_width(cr, std::max(1.0, r * 0.03));
    setColor(cr, withAlpha(night ? hex(0x3a4a5a) : hex(0x2a3440), 0.85));
    for (double k : {0.35, 0.7}) {
        cairo_save(cr);
        cairo_translate(cr, x, base);
        cairo_scale(cr, k, 1);
        cairo_arc(cr, 0, 0, r, M_PI, 2 * M_PI);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    for (double k : {0.45, 0.8}) {
        const double yk = base - r * k, half = r * std::sqrt(1 - k * k);
        cairo_move_to(cr, x - half, yk);
        cairo_line_to(cr, x + half, yk);
    }
    cairo_stroke(cr);
    cairo_arc(cr, x, base, r, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    // highlight on the sunward shoulder
    cairo_set_line_width(cr, std::max(1.0, r * 0.05));
    setColor(cr, withAlpha(hex(0xffffff), night ? 0.15 : 0.5));
    cairo_arc(cr, x, base, r * 0.92, M_PI * 1.12, M_PI * 1.38);
    cairo_stroke(cr);
    if (cracked) {  // shattered panes: a dark gap and a jagged crack
        polygonPath(cr, {{x + r * 0.05, base - r * 0.95}, {x + r * 0.4, base - r * 0.8}, {x + r * 0.3, base - r * 0.55},
                         {x + r * 0.45, base - r * 0.4}, {x + r * 0.1, base - r * 0.5}, {x + r * 0.2, base - r * 0.7}});
        setColor(cr, withAlpha(hex(0x0a0806), 0.85));
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.2);
        setColor(cr, withAlpha(hex(0xe8f0f8), 0.6));
        cairo_move_to(cr, x + r * 0.05, base - r * 0.95);
        cairo_line_to(cr, x - r * 0.2, base - r * 0.6);
        cairo_line_to(cr, x - r * 0.1, base - r * 0.4);
        cairo_stroke(cr);
    }
    // the concrete ring, and a door that is lit, dark or standing open
    roundedRect(cr, x - r * 1.02, base - r * 0.08, r * 2.04, r * 0.12, r * 0.04);
    verticalGradient(cr, base - r * 0.08, base + r * 0.04, night ? hex(0x3a3e44) : hex(0xb8b4aa), night ? hex(0x1a1c20) : hex(0x5a5850));
    cairo_fill(cr);
    const double dw = r * 0.22, dh = r * 0.3;
    roundedRect(cr, x - dw / 2, base - dh, dw, dh, dw * 0.2);
    setColor(cr, lit ? hex(0xffd27a) : hex(0x0a0a0a));
    cairo_fill(cr);
    if (state == ColonyState::Deserted) {  // the door swung open
        polygonPath(cr, {{x + dw / 2, base - dh}, {x + dw * 1.1, base - dh * 0.9}, {x + dw * 1.1, base - dh * 0.05}, {x + dw / 2, base}});
        setColor(cr, hex(0x6a6a66));
        cairo_fill(cr);
    }
    for (double side : {-1.0, 1.0}) {  // windows in the ring
        roundedRect(cr, x + side * r * 0.55 - r * 0.07, base - r * 0.06, r * 0.14, r * 0.05, r * 0.02);
        setColor(cr, lit ? hex(0xffe0a0) : hex(0x1a1a1a));
        cairo_fill(cr);
    }
}

// A covered walkway between two domes.
void walkway(cairo_t* cr, double x0, double x1, double base, double r, bool night) {
    roundedRect(cr, x0, base - r, x1 - x0, r, r * 0.5);
    verticalGradient(cr, base - r, base, night ? hex(0x2a3038) : hex(0xc8ccd0), night ? hex(0x101418) : hex(0x6a6e72));
    cairo_fill(cr);
}

struct DomeAt {
    double x, base, r;
};

// The colony of Artemis: the gas-less sky of its moon with Artemis I above, fields at the foot
// of its domes, far domes small and hazy, near ones large. `cracked` names a dome by index.
void colony(const FrameCanvas& c, ColonyState state, int cracked = -1) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    const Sky sky = skyOf(state);
    cairo_rectangle(cr, 0, 0, w, kHorizon + 10);
    verticalGradient(cr, 0, kHorizon + 10, hex(sky.top), hex(sky.horizon));
    cairo_fill(cr);
    starField(cr, c.width, static_cast<int>(kHorizon), sky.stars, 7301 + static_cast<int>(state), false, 1.2);
    const bool night = state == ColonyState::Occupied;
    art::planet(cr, "artemis1", 560, 84, 62);
    if (night) {  // the planet dims in the hive's shadow
        circle(cr, 560, 84, 64);
        setColor(cr, withAlpha(hex(0x000000), 0.55));
        cairo_fill(cr);
    }
    moonGround(cr, w, h, state, 7400 + static_cast<int>(state));
    const Crops crops = state == ColonyState::Broken     ? Crops::Burned
                        : state == ColonyState::Deserted ? Crops::Sown
                                                         : Crops::Grown;
    fields(cr, 250, 470, kHorizon + 2, kHorizon + 40, crops, night);
    const DomeAt domes[] = {{60, kHorizon + 2, 20}, {140, kHorizon + 4, 26}, {480, kHorizon + 3, 24},
                            {640, kHorizon + 2, 18}, {130, 300, 62}, {330, 292, 48}, {560, 318, 74}};
    // hazy far row, then walkways and the near row
    for (int i = 0; i < 4; ++i) dome(cr, domes[i].x, domes[i].base, domes[i].r, state, i == cracked);
    cairo_rectangle(cr, 0, kHorizon - 30, w, 40);
    verticalGradient(cr, kHorizon - 30, kHorizon + 10, withAlpha(hex(sky.horizon), 0), withAlpha(hex(sky.horizon), 0.35));
    cairo_fill(cr);
    walkway(cr, 190, 300, 290, 14, night);
    walkway(cr, 370, 500, 296, 16, night);
    for (int i = 4; i < 7; ++i) dome(cr, domes[i].x, domes[i].base, domes[i].r, state, i == cracked);
    // the mast with its beacon
    cairo_set_line_width(cr, 3);
    setColor(cr, night ? hex(0x2a2e34) : hex(0x5a5e64));
    cairo_move_to(cr, 420, 290);
    cairo_line_to(cr, 420, 200);
    cairo_stroke(cr);
    const bool beacon = state == ColonyState::Dawn;
    glow(cr, 420, 198, beacon ? 14 : 6, withAlpha(beacon ? hex(0xff4a3a) : hex(0x3a2020), 0.9));
}

// An Ant hive in the sky, with the glow of its drive.
void hive(cairo_t* cr, double x, double y, double size, double angle, double driveGlow) {
    glow(cr, x, y, size * 0.9, withAlpha(hex(0x8aff5a), driveGlow));
    shipAt(cr, "antHive", x, y, size, size, angle, 0.3);
}

// One of the Ants, as the portraits draw them: brown chitin, a heart-shaped head with two
// compound eyes, mandibles and beaded feelers, walking upright on two of its six limbs.
void ant(cairo_t* cr, double x, double foot, double height, bool facingLeft) {
    cairo_save(cr);
    cairo_translate(cr, x, foot);
    cairo_scale(cr, facingLeft ? -height / 100 : height / 100, height / 100);
    const Rgba chitin = hex(0x6a3a1a), shell = scaled(chitin, 0.55), sheen = mix(chitin, hex(0xffffff), 0.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    setColor(cr, shell);
    const Pt legs[2][3] = {{{-4, -40}, {-18, -22}, {-14, 0}}, {{4, -40}, {16, -20}, {12, 0}}};
    for (const auto& leg : legs) {  // the two legs it walks on: hip, knee, foot
        cairo_move_to(cr, leg[0].x, leg[0].y);
        cairo_line_to(cr, leg[1].x, leg[1].y);
        cairo_line_to(cr, leg[2].x, leg[2].y);
    }
    for (double y : {-62.0, -52.0}) {  // four arms, two to a side
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 22, y + 8);
        cairo_line_to(cr, 30, y - 4);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, -18, y + 12);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    for (const double lean : {0.0, 8.0}) {  // feelers, each ending in a bead
        cairo_move_to(cr, 2 + lean * 0.5, -94);
        cairo_curve_to(cr, 4 + lean, -110, 12 + lean, -116, 20 + lean, -114);
        cairo_stroke(cr);
        circle(cr, 20 + lean, -114, 2.6);
        cairo_fill(cr);
    }
    ellipse(cr, -6, -34, 12, 16);  // abdomen and thorax
    ellipse(cr, 0, -60, 9, 14);
    verticalGradient(cr, -74, -18, sheen, shell);
    cairo_fill(cr);
    // the head: wide at the eyes, narrow at the jaw
    cairo_move_to(cr, 4, -96);
    cairo_curve_to(cr, 18, -96, 20, -84, 14, -76);
    cairo_curve_to(cr, 10, -72, 6, -70, 4, -70);
    cairo_curve_to(cr, 0, -72, -6, -80, -6, -86);
    cairo_curve_to(cr, -6, -94, -2, -96, 4, -96);
    sphereGradient(cr, 6, -86, 14, sheen, scaled(chitin, 0.35));
    cairo_fill(cr);
    ellipse(cr, 11, -86, 4.5, 6);  // a compound eye, dark and faceted, with its shine
    setColor(cr, hex(0x0a0806));
    cairo_fill(cr);
    circle(cr, 12.5, -88, 1.4);
    setColor(cr, withAlpha(hex(0xffffff), 0.5));
    cairo_fill(cr);
    polygonPath(cr, {{8, -72}, {16, -70}, {12, -64}});  // mandibles
    polygonPath(cr, {{3, -71}, {8, -66}, {2, -64}});
    setColor(cr, shell);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The yacht seen from the side, standing on its landing legs: the steel hull, warm stripe and
// cyan engine of the ship the battles show from above. Centred on x, standing on `foot`; its
// nose points right unless facingLeft.
void yachtSide(cairo_t* cr, double x, double foot, double length, bool facingLeft) {
    cairo_save(cr);
    cairo_translate(cr, x, foot);
    cairo_scale(cr, (facingLeft ? -length : length) / 100, length / 100);
    const Rgba steel = hex(0x9fb4c8), line = hex(0x1e2c3a), cyan = hex(0x52e5ff);
    ellipseGlow(cr, 0, 0, 52, 3.5, withAlpha(hex(0x000000), 0.6));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, hex(0x3a4652));  // landing legs and their pads
    cairo_set_line_width(cr, 2.4);
    for (const Pt& leg : {Pt{-26, -11}, Pt{24, -10}}) {
        cairo_move_to(cr, leg.x, leg.y);
        cairo_line_to(cr, leg.x - 4, -1);
    }
    cairo_stroke(cr);
    for (double px : {-30.0, 20.0}) {
        roundedRect(cr, px - 3.5, -1.6, 7, 1.8, 0.8);
        cairo_fill(cr);
    }
    polygonPath(cr, {{-30, -18}, {6, -18}, {-8, -25}, {-34, -27}});  // the far wing
    setColor(cr, scaled(steel, 0.55));
    cairo_fill(cr);
    polygonPath(cr, {{-44, -23}, {-34, -23}, {-42, -37}, {-48, -37}});  // the tail fin
    verticalGradient(cr, -37, -23, mix(steel, hex(0xffffff), 0.2), scaled(steel, 0.7));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    setColor(cr, line);
    cairo_stroke(cr);
    roundedRect(cr, -50, -24, 32, 10, 4);  // the engine nacelle, its nozzle glowing
    verticalGradient(cr, -24, -14, hex(0x9aaabb), hex(0x4a5868));
    cairo_fill_preserve(cr);
    setColor(cr, line);
    cairo_stroke(cr);
    ellipseGlow(cr, -51, -19, 4, 4.5, withAlpha(cyan, 0.8));
    // the hull, a long teardrop drawn to a point at the nose
    cairo_move_to(cr, -46, -11);
    cairo_curve_to(cr, -10, -8, 26, -8, 50, -15);
    cairo_curve_to(cr, 40, -21, 24, -26, 4, -27);
    cairo_curve_to(cr, -18, -28, -38, -26, -46, -23);
    cairo_close_path(cr);
    verticalGradient(cr, -28, -8, mix(steel, hex(0xffffff), 0.3), scaled(steel, 0.55));
    cairo_fill_preserve(cr);
    setColor(cr, line);
    cairo_stroke(cr);
    cairo_move_to(cr, -44, -19);  // the warm stripe running back from the canopy
    cairo_curve_to(cr, -10, -19, 14, -19, 30, -17);
    cairo_set_line_width(cr, 1.6);
    setColor(cr, art::kAccentWarm);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {  // ports
        circle(cr, -26 + i * 9, -15, 1.4);
        setColor(cr, hex(0xffe0a0));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 8, -26);  // the canopy, tinted glass with a shine
    cairo_curve_to(cr, 14, -33, 28, -31, 38, -20);
    cairo_curve_to(cr, 28, -23, 18, -24, 8, -26);
    verticalGradient(cr, -32, -20, hex(0x5a8aa8), hex(0x10202c));
    cairo_fill(cr);
    cairo_move_to(cr, 14, -28);
    cairo_curve_to(cr, 18, -31, 24, -30, 28, -27);
    cairo_set_line_width(cr, 1);
    setColor(cr, withAlpha(hex(0xffffff), 0.5));
    cairo_stroke(cr);
    polygonPath(cr, {{-32, -13}, {8, -13}, {-12, -4}, {-38, -3}});  // the near wing, its chevron
    verticalGradient(cr, -13, -3, scaled(steel, 0.95), scaled(steel, 0.6));
    cairo_fill_preserve(cr);
    setColor(cr, line);
    cairo_stroke(cr);
    polygonPath(cr, {{-30, -6}, {-22, -10}, {-18, -10}, {-26, -6}});
    setColor(cr, art::kAccentWarm);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The ship that left Earth: a long hull, a ring of habitat drums, the drive at the back.
void colonyShip(cairo_t* cr, double x, double y, double length, double angle, bool lead) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double l = length, t = length * 0.1;
    ellipseGlow(cr, -l * 0.62, 0, l * 0.3, t * 1.2, withAlpha(hex(0x9ad8ff), 0.7));
    roundedRect(cr, -l / 2, -t / 2, l, t, t / 2);
    verticalGradient(cr, -t / 2, t / 2, hex(lead ? 0xe8ecf0 : 0xb8c0c8), hex(0x4a5058));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, -l * 0.2 + i * l * 0.14, -t * 1.3, l * 0.1, t * 2.6, t * 0.4);
        verticalGradient(cr, -t * 1.3, t * 1.3, hex(0xd0d4d8), hex(0x3a4048));
        cairo_fill(cr);
    }
    polygonPath(cr, {{l / 2, 0}, {l * 0.38, -t * 0.7}, {l * 0.38, t * 0.7}});
    setColor(cr, hex(0x9aa4ae));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {  // lit ports
        circle(cr, -l * 0.35 + i * l * 0.14, 0, t * 0.12);
        setColor(cr, hex(0xffe0a0));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Someone of the resistance, a dark outline against the dawn.
void figure(cairo_t* cr, double x, double foot, double height) {
    const double hw = height * 0.16;
    roundedRect(cr, x - hw, foot - height * 0.78, hw * 2, height * 0.5, hw * 0.6);
    roundedRect(cr, x - hw * 0.8, foot - height * 0.34, hw * 0.7, height * 0.34, hw * 0.3);
    roundedRect(cr, x + hw * 0.1, foot - height * 0.34, hw * 0.7, height * 0.34, hw * 0.3);
    circle(cr, x, foot - height * 0.88, height * 0.12);
    setColor(cr, hex(0x0a0806));
    cairo_fill(cr);
}

// A goat or a sheep, grazing: livestock loose between the domes.
void beast(cairo_t* cr, double x, double foot, double size, bool facingLeft, const Rgba& coat) {
    cairo_save(cr);
    cairo_translate(cr, x, foot);
    if (facingLeft) cairo_scale(cr, -1, 1);
    ellipseGlow(cr, 0, 0, size * 0.9, size * 0.12, withAlpha(hex(0x000000), 0.5));
    cairo_set_line_width(cr, size * 0.1);
    setColor(cr, scaled(coat, 0.6));
    for (double lx : {-0.35, -0.2, 0.25, 0.4}) {
        cairo_move_to(cr, lx * size, -size * 0.4);
        cairo_line_to(cr, lx * size, 0);
    }
    cairo_stroke(cr);
    ellipse(cr, 0, -size * 0.55, size * 0.55, size * 0.25);
    verticalGradient(cr, -size * 0.8, -size * 0.3, coat, scaled(coat, 0.6));
    cairo_fill(cr);
    ellipse(cr, size * 0.6, -size * 0.68, size * 0.17, size * 0.12);  // head, lowered to graze
    setColor(cr, scaled(coat, 0.8));
    cairo_fill(cr);
    cairo_restore(cr);
}

void scene1(const FrameCanvas& c) {  // a dying Earth, and the fleet that fled it into a jump
    cairo_t* cr = c.cr;
    space(c, 8001, 0x3a1a1a, 0x1a1a4a);
    art::planet(cr, "castor1After", 150, 250, 170);
    circle(cr, 150, 250, 171);  // scorched: a brown, smoky veil over the old blue
    cairo_pattern_t* veil = cairo_pattern_create_radial(100, 200, 20, 150, 250, 175);
    cairo_pattern_add_color_stop_rgba(veil, 0, 0.55, 0.3, 0.12, 0.35);
    cairo_pattern_add_color_stop_rgba(veil, 1, 0.3, 0.1, 0.05, 0.75);
    cairo_set_source(cr, veil);
    cairo_fill(cr);
    cairo_pattern_destroy(veil);
    for (int i = 0; i < 6; ++i) glow(cr, 90 + i * 28, 180 + (i % 3) * 50, 18, withAlpha(hex(0xff6a2a), 0.5));
    // the jump opening ahead of the fleet, and its light
    const double jx = 600, jy = 110;
    glow(cr, jx, jy, 120, withAlpha(hex(0x8ac8ff), 0.45));
    for (int k = 0; k < 4; ++k) {
        ellipse(cr, jx, jy, 30 + k * 14, 60 + k * 22);
        cairo_set_line_width(cr, 3 - k * 0.5);
        setColor(cr, withAlpha(hex(0xd8f0ff), 0.8 - k * 0.18));
        cairo_stroke(cr);
    }
    // four ships, the Artemis leading, each on its own heading as the jump tears them apart
    colonyShip(cr, 470, 160, 150, -0.45, true);
    colonyShip(cr, 360, 230, 100, -0.25, false);
    colonyShip(cr, 430, 300, 90, -0.55, false);
    colonyShip(cr, 300, 120, 80, -0.15, false);
    cairo_set_line_width(cr, 2);
    for (const Pt& to : {Pt{700, 20}, Pt{700, 190}, Pt{640, 0}}) {  // streaks of ships already flung away
        cairo_move_to(cr, jx, jy);
        cairo_line_to(cr, to.x, to.y);
        setColor(cr, withAlpha(hex(0xe8f4ff), 0.5));
        cairo_stroke(cr);
    }
}

void scene2(const FrameCanvas& c) {  // the colony at night, and the hive coming out of the dark
    cairo_t* cr = c.cr;
    colony(c, ColonyState::Occupied);
    // green searchlights from the hives sweeping the domes
    const Pt beams[] = {{310, 150}, {372, 540}};  // from a hive's belly down to the ground
    for (const Pt& beam : beams) {
        const double x0 = beam.x, x1 = beam.y;
        polygonPath(cr, {{x0 - 6, 80}, {x0 + 6, 80}, {x1 + 70, 400}, {x1 - 70, 400}});
        verticalGradient(cr, 80, 400, withAlpha(hex(0x8aff5a), 0.3), withAlpha(hex(0x8aff5a), 0.06));
        cairo_fill(cr);
    }
    hive(cr, 340, 46, 150, 0.2, 0.35);
    hive(cr, 600, 28, 80, -0.3, 0.25);
    hive(cr, 90, 20, 60, 0.5, 0.2);
    // the Ants themselves, marching on the domes out of the dark
    const struct {
        double x, foot, height;
        bool left;
    } ants[] = {{250, 352, 46, true}, {292, 370, 58, true}, {206, 388, 70, true},
                {470, 348, 44, false}, {520, 376, 66, false}, {640, 396, 80, true}};
    for (const auto& a : ants) ant(cr, a.x, a.foot, a.height, a.left);
}

void scene3(const FrameCanvas& c) {  // dawn over the domes; far away the hive rises and leaves
    cairo_t* cr = c.cr;
    colony(c, ColonyState::Dawn);
    // the hive, small and high, its drive trail leading up out of the sky
    for (int i = 0; i < 9; ++i)  // the dust of its going, fading behind it
        ellipseGlow(cr, 246 - i * 3, 124 + i * 12, 6 + i * 2.5, 8 + i, withAlpha(hex(0xb8e890), 0.3 - i * 0.03));
    hive(cr, 248, 96, 56, 0.1, 0.3);
    // the resistance at the mouth of a tunnel, watching it go
    polygonPath(cr, {{20, 400}, {40, 352}, {150, 348}, {176, 400}});
    setColor(cr, hex(0x0e0c0a));
    cairo_fill(cr);
    ellipse(cr, 98, 372, 50, 16);
    setColor(cr, hex(0x000000));
    cairo_fill(cr);
    figure(cr, 70, 360, 44);
    figure(cr, 104, 356, 48);
    figure(cr, 190, 380, 56);
}

void scene4(const FrameCanvas& c) {  // a broken colony, and the yacht in its buried hangar
    cairo_t* cr = c.cr;
    colony(c, ColonyState::Broken, 6);
    // smoke from the burned fields
    Rng rng(409);
    for (int i = 0; i < 8; ++i)
        ellipseGlow(cr, 330 + rng.range(-30, 90) + i * 6, 226 - i * 20, 24 + i * 7, 12 + i * 5,
                    withAlpha(hex(0x1a1614), 0.6 - i * 0.04));
    // a stripped crawler by the fields: wheels and a bare frame
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x1e1a18));
    polygonPath(cr, {{212, 318}, {292, 318}, {282, 290}, {226, 290}});
    cairo_move_to(cr, 226, 290);
    cairo_line_to(cr, 250, 262);
    cairo_line_to(cr, 272, 276);
    cairo_stroke(cr);
    for (double wx : {224.0, 280.0}) {
        circle(cr, wx, 322, 10);
        cairo_stroke(cr);
    }
    // the hangar dug out of the ground in the foreground, floodlit, the yacht under repair
    polygonPath(cr, {{120, 400}, {190, 318}, {520, 318}, {600, 400}});
    verticalGradient(cr, 318, 400, hex(0x1a1612), hex(0x050403));
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x5a5048));
    polygonPath(cr, {{120, 400}, {190, 318}, {520, 318}, {600, 400}});
    cairo_stroke(cr);
    for (const auto& slab : {std::vector<Pt>{{96, 400}, {176, 314}, {200, 314}, {126, 400}},
                             std::vector<Pt>{{596, 400}, {520, 314}, {544, 314}, {628, 400}}}) {
        polygonPath(cr, slab);  // the hangar's doors, slid back into the soil
        verticalGradient(cr, 314, 400, hex(0x6a665e), hex(0x2a2824));
        cairo_fill(cr);
    }
    for (double lx : {230.0, 480.0}) {  // floodlights on the rim
        polygonPath(cr, {{lx - 4, 318}, {lx + 4, 318}, {lx + 60 * (lx < 350 ? 1 : -1) + 30, 400}, {lx + 60 * (lx < 350 ? 1 : -1) - 30, 400}});
        verticalGradient(cr, 318, 400, withAlpha(hex(0xfff0c0), 0.45), withAlpha(hex(0xfff0c0), 0.05));
        cairo_fill(cr);
        glow(cr, lx, 316, 12, withAlpha(hex(0xfff0c0), 0.9));
    }
    yachtSide(cr, 360, 394, 190, false);
    for (int i = 0; i < 3; ++i) art::explosion(cr, 318 + i * 30, 372 + (i % 2) * 8, 5, 0.05, 90 + i);  // welding sparks
}

void scene5(const FrameCanvas& c) {  // the yacht leaves orbit over the colony for the stars
    cairo_t* cr = c.cr;
    space(c, 8005, 0x1a2a5a, 0x2a1a4a);
    art::planet(cr, "artemis1", 150, 120, 70);
    art::planet(cr, "artemis1-1", 560, 420, 210);
    Rng rng(8501);
    for (int i = 0; i < 9; ++i)  // the colony's domes catching the sun near the limb
        glow(cr, 470 + rng.range(-30, 30), 292 + rng.range(-10, 14), 6, withAlpha(hex(0xffe8b0), 0.8));
    cairo_set_line_width(cr, 8);
    horizontalGradient(cr, 300, 470, withAlpha(art::kAccent, 0), withAlpha(art::kAccent, 0.5));
    cairo_move_to(cr, 470, 290);
    cairo_curve_to(cr, 430, 240, 380, 200, 330, 170);
    cairo_stroke(cr);
    shipAt(cr, "pcShip", 300, 150, 60, 120, -1.0);
}

void deserted(const FrameCanvas& c) {  // the same colony, its people gone, its beasts loose
    cairo_t* cr = c.cr;
    colony(c, ColonyState::Deserted);
    Rng rng(83);
    for (int i = 0; i < 7; ++i) {  // belongings left behind, each with its shadow
        const double x = 40 + i * 95 + rng.range(-20, 20), y = 336 + rng.range(0, 40);
        const double bw = rng.range(14, 24), bh = rng.range(8, 14);
        ellipseGlow(cr, x + bw / 2 + 4, y + bh, bw * 0.8, 3, withAlpha(hex(0x000000), 0.6));
        roundedRect(cr, x, y, bw, bh, 3);
        verticalGradient(cr, y, y + bh, hex(i % 2 ? 0x9a7a5a : 0x7a8a9a), hex(i % 2 ? 0x4a3420 : 0x3a4450));
        cairo_fill(cr);
    }
    // a child's bear sitting in the dust, and a coat dropped on the way out
    ellipseGlow(cr, 392, 372, 14, 3, withAlpha(hex(0x000000), 0.5));
    for (const auto& [x, y, r] : {std::tuple{392.0, 362.0, 9.0}, std::tuple{392.0, 348.0, 6.5},
                                  std::tuple{386.0, 343.0, 2.6}, std::tuple{398.0, 343.0, 2.6}}) {
        circle(cr, x, y, r);
        setColor(cr, hex(0x8a5a2a));
        cairo_fill(cr);
    }
    polygonPath(cr, {{150, 382}, {196, 376}, {204, 388}, {176, 396}, {146, 392}});
    setColor(cr, hex(0x7a2a3a));
    cairo_fill(cr);
    yachtSide(cr, 600, 394, 150, true);  // the ship, landed among the empty domes
    beast(cr, 250, 330, 26, false, hex(0xe8e0d0));
    beast(cr, 292, 322, 20, true, hex(0x8a6a4a));
    beast(cr, 460, 350, 30, true, hex(0xd8d0c0));
    for (int i = 0; i < 5; ++i)  // dust blowing across the empty colony
        ellipseGlow(cr, rng.range(0, 700), rng.range(250, 380), rng.range(80, 160), rng.range(8, 16),
                    withAlpha(hex(0xa89a80), 0.12));
}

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

// Draws a whole 1024 x 768 screen into the picture, letterboxed on black.
struct Letterbox {
    const FrameCanvas& c;
    explicit Letterbox(const FrameCanvas& canvas) : c(canvas) {
        setColor(c.cr, hex(0x000000));
        cairo_paint(c.cr);
        const double s = c.height / 768.0;
        cairo_save(c.cr);
        cairo_translate(c.cr, (c.width - 1024 * s) / 2, 0);
        cairo_scale(c.cr, s, s);
        cairo_rectangle(c.cr, 0, 0, 1024, 768);
        cairo_clip(c.cr);
    }
    ~Letterbox() { cairo_restore(c.cr); }
};

// A star that has just come onto the map: a dashed ring with short rays around it.
void newlyShown(cairo_t* cr, double x, double y, double r) {
    const double dash[] = {10, 7};
    cairo_set_dash(cr, dash, 2, 0);
    circle(cr, x, y, r);
    cairo_set_line_width(cr, 4);
    setColor(cr, art::kAccentWarm);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + 0.3;
        cairo_move_to(cr, x + std::cos(a) * (r + 8), y + std::sin(a) * (r + 8));
        cairo_line_to(cr, x + std::cos(a) * (r + 20), y + std::sin(a) * (r + 20));
    }
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The menu screen in small, top left at (x, y), `scale` of its full size: its four offers, each
// with what it leads to beside it: the ship's loadout, the crew's portraits, the save slots.
void menuInset(cairo_t* cr, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    roundedRect(cr, -8, -8, 1040, 616, 12);
    setColor(cr, art::kAccent);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, 1024, 600);
    cairo_clip(cr);
    frameInto(cr, paintInterface, "starBackground", 0, 0, 1024, 600);
    banner(cr, "Back", "Menu", "");
    const struct {
        double x, y;
        const char* label;
    } buttons[] = {{60, 140, "Loadout"}, {560, 140, "Save"}, {60, 380, "Crew"}, {560, 380, "Load"}};
    for (const auto& b : buttons) {
        art::circuitPanel(cr, b.x, b.y, 192, 64, false, 5);
        screenText(cr, b.label, b.x + 96, b.y + 31, 34, kWhite);
    }
    shipAt(cr, "pcShip", 330, 172, 60, 120);  // the loadout: the ship and its systems
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, 380, 132 + i * 24, 90, 12, 4);
        setColor(cr, withAlpha(kWhite, 0.6));
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {  // the crew: their portraits
        roundedRect(cr, 280 + i * 70, 372, 60, 60, 8);
        setColor(cr, withAlpha(art::kAccent, 0.35));
        cairo_fill(cr);
        circle(cr, 310 + i * 70, 394, 12);
        roundedRect(cr, 292 + i * 70, 410, 36, 20, 10);
        setColor(cr, hex(0xe8c0a0));
        cairo_fill(cr);
    }
    for (double bx : {770.0}) {  // the four slots that saving and loading list
        for (int i = 0; i < 4; ++i) {
            roundedRect(cr, bx, 130 + i * 26, 200, 18, 5);
            setColor(cr, withAlpha(art::kAccent, 0.45));
            cairo_fill(cr);
            roundedRect(cr, bx, 370 + i * 26, 200, 18, 5);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void navigation(const FrameCanvas& c) {
    starMap(c);
    ScreenScale screen(c);
    cairo_t* cr = c.cr;
    banner(cr, "", "Star Map", "Menu");
    const std::string& n = c.name;
    if (n == "navigation") {  // the map, a star that has just appeared on it, and the ship
        newlyShown(cr, 190, 306, 46);
        ring(cr, 526, 385, 70, 56);
    } else if (n == "pinchTutorial") {
        finger(cr, 440, 440, -0.7);
        finger(cr, 600, 400, 0.7);
        arrow(cr, 430, 430, 350, 500);
        arrow(cr, 610, 390, 690, 320);
    } else if (n == "goToStar") {
        finger(cr, 192, 304, -0.4);
    } else {  // goToMenu: Menu, and the menu it opens with what each of its offers leads to
        ring(cr, 954, 38, 62, 28);
        menuInset(cr, 60, 100, 0.74);
        arrow(cr, 940, 80, 880, 130);
    }
}

// The ship's loadout screen, all of it letterboxed into the picture as a new game shows it with
// the weapons opened: the side texts, the four rows (the others dimmed) and the weapons with
// their energies, those over the budget greyed. The energy text is ringed.
void loadout(const FrameCanvas& c) {
    const Letterbox screen(c);
    cairo_t* cr = c.cr;
    banner(cr, "Back", "Ship Loadout", "");
    shipAt(cr, "pcShip", 87, 344, 125, 250);
    const Rgba grey = hex(0x666666);
    screenText(cr, "Armor Plating", 87, 483, 18, kWhite);
    screenText(cr, "1000", 87, 501, 18, kWhite);
    screenText(cr, "Available Energy", 87, 548, 18, kWhite);
    screenText(cr, "0/4", 87, 566, 18, kWhite);
    const char* rows[] = {"Weapon: Nuclear Torpedoes", "Engines: Engines Level 1",
                          "Computer: Computer Level 1", "Shields: Shields Level 1"};
    for (int i = 0; i < 4; ++i) screenText(cr, rows[i], 212, 224 + i * 70, 25, i == 0 ? kWhite : grey, false);
    const char* weapons[] = {"Nuclear Torpedoes (1)", "Laser Beam (1)", "Mini Gun (1)",
                             "Fission Torpedoes (2)", "Ion Beam (2)", "Mass Driver (2)",
                             "Anti-Matter Torpedoes (3)", "Plasma Cannon (3)", "Coil Gun (3)"};
    for (int i = 0; i < 9; ++i) screenText(cr, weapons[i], 662, 224 + i * 50, 25, i < 3 ? kWhite : grey, false);
    ring(cr, 87, 557, 96, 44);
}

// The battle screen, a whole 1024 x 768 screen letterboxed into the picture: the ship in the
// middle, an enemy under the reticle, the hull-and-shield bar and the controls at the edges.
void battle(const FrameCanvas& c) {
    const Letterbox screen(c);
    cairo_t* cr = c.cr;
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
        ring(cr, 512, 22, 215, 19);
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
}

void introScene(const FrameCanvas& c, int scene) {
    switch (scene) {
        case 1: scene1(c); break;
        case 2: scene2(c); break;
        case 3: scene3(c); break;
        case 4: scene4(c); break;
        default: scene5(c); break;
    }
}

void tutorialScene(const FrameCanvas& c) {
    const std::string& n = c.name;
    if (n == "navigation" || n == "pinchTutorial" || n == "goToStar" || n == "goToMenu")
        navigation(c);
    else if (n == "loadout")
        loadout(c);
    else
        battle(c);
}

void outroScene(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const std::string& n = c.name;
    if (n == "colonyDeserted") {
        deserted(c);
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
        draw::text(cr, "HUMAN LIFE SIGNS: 0", 350, 362, 24, hex(0x5aff8a));
        draw::text(cr, "ANIMAL LIFE SIGNS: 212", 350, 388, 16, withAlpha(hex(0x5aff8a), 0.75));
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
