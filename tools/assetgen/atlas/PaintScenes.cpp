// The splash cards: the maker's logo and the engine credit.
#include <cmath>

#include "atlas/Art.h"
#include "atlas/Painters.h"

namespace assetgen {

using namespace draw;

namespace {

// Neutral title cards: a maker's emblem and an engine credit, no names.
void makerCard(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    setColor(cr, hex(0x000000));
    cairo_paint(cr);
    const double cx = c.width / 2.0, cy = c.height * 0.42;
    glow(cr, cx, cy, 240, withAlpha(art::kAccentWarm, 0.22));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // a badge ring behind a stylised bird of prey, wings spread and swept, head up
    cairo_set_line_width(cr, 6);
    setColor(cr, withAlpha(hex(0xffd27a), 0.55));
    circle(cr, 0, 0, 175);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    circle(cr, 0, 0, 190);
    cairo_stroke(cr);
    mirroredPath(cr, {{0, -128}, {13, -120}, {18, -98}, {26, -70}, {90, -92}, {170, -122},
                      {238, -128}, {200, -96}, {214, -90}, {168, -62}, {182, -56}, {132, -30},
                      {144, -24}, {92, -4}, {44, 4}, {36, 52}, {58, 104}, {22, 90}, {0, 108}});
    verticalGradient(cr, -130, 110, hex(0xffe0a0), hex(0xb8601a));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x5a2a08));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // feather lines and the eyes
    cairo_set_line_width(cr, 2.5);
    setColor(cr, withAlpha(hex(0x7a3a0a), 0.7));
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * 30, -62);
        cairo_line_to(cr, s * 200, -112);
        cairo_move_to(cr, s * 34, -40);
        cairo_line_to(cr, s * 160, -70);
        cairo_move_to(cr, s * 38, -18);
        cairo_line_to(cr, s * 120, -34);
    }
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        circle(cr, s * 7, -108, 3);
        setColor(cr, hex(0x2a1004));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    draw::text(cr, "PRESENTS", cx, c.height * 0.85, 44, hex(0xf0e0c0));
}

void engineCard(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    setColor(cr, hex(0x000000));
    cairo_paint(cr);
    const double cx = c.width * 0.25, cy = c.height / 2.0;
    glow(cr, cx, cy, 170, withAlpha(art::kAccent, 0.3));
    std::vector<Pt> hexagon;
    for (int k = 0; k < 6; ++k) hexagon.push_back({cx + std::cos(k * M_PI / 3) * 110, cy + std::sin(k * M_PI / 3) * 110});
    polygonPath(cr, hexagon);
    cairo_set_line_width(cr, 12);
    setColor(cr, art::kAccent);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {  // three interlocking rings
        circle(cr, cx + std::cos(k * 2 * M_PI / 3) * 30, cy + std::sin(k * 2 * M_PI / 3) * 30, 40);
        cairo_set_line_width(cr, 6);
        setColor(cr, hex(0xd8f7ff));
        cairo_stroke(cr);
    }
    draw::text(cr, "MADE WITH", c.width * 0.66, c.height * 0.4, 44, hex(0x8fa8b8));
    draw::text(cr, "A HAND-BUILT ENGINE", c.width * 0.66, c.height * 0.58, 44, hex(0xe8f4ff));
}

}  // namespace

void paintScenes(const FrameCanvas& c) {
    if (c.name == "kestraneLogo")
        makerCard(c);
    else
        engineCard(c);
}

}  // namespace assetgen
