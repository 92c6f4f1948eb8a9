// The two splash cards: the studio's card with its kestrel emblem and name as the credits give
// it, and the engine card.
#include <cmath>

#include "atlas/Art.h"
#include "atlas/Painters.h"

namespace assetgen {

using namespace draw;

namespace {

// Black, with a soft light behind the emblem and the corners darkened.
void cardBackground(const FrameCanvas& c, double lightX, double lightY, const Rgba& light) {
    cairo_t* cr = c.cr;
    setColor(cr, hex(0x000000));
    cairo_paint(cr);
    glow(cr, lightX, lightY, c.height * 0.75, withAlpha(light, 0.22));
    // The clear inner circle is sized by height and the dark outer one by width. Cairo's default
    // pad extension holds the last stop beyond the outer circle, so anything past it stays at 0.7
    // black instead of turning clear again.
    cairo_pattern_t* vignette =
        cairo_pattern_create_radial(c.width / 2.0, c.height / 2.0, c.height * 0.4, c.width / 2.0,
                                    c.height / 2.0, c.width * 0.62);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.7);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    // Setting the source took its own reference, so this drops just the local one.
    cairo_pattern_destroy(vignette);
}

// The card's edges fade to the black the splash screen shows round it, so that no edge of the
// card can be seen.
void fadeEdges(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    // One height-based band serves all four sides, so the fade is equally deep across and down: a
    // 600-pixel-high card gets 42 pixels.
    const double w = c.width, h = c.height, band = h * 0.07;
    struct Side {
        double x0, y0, x1, y1;
    };
    // Every side runs from the canvas edge inwards, opaque black to clear. Past the band the
    // gradient pads with its clear end, so painting the whole surface darkens just that strip;
    // corners get two passes.
    for (const Side& side : {Side{0, 0, band, 0}, Side{w, 0, w - band, 0}, Side{0, 0, 0, band},
                             Side{0, h, 0, h - band}}) {
        cairo_pattern_t* p = cairo_pattern_create_linear(side.x0, side.y0, side.x1, side.y1);
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
}

// A thin rule that fades out at both ends.
void rule(cairo_t* cr, double x0, double x1, double y, const Rgba& c) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    // The end stops keep the rule's own colour at zero alpha, so opacity alone changes along its
    // length.
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    // Starting one pixel above y centres the two-pixel rule on it.
    cairo_rectangle(cr, x0, y - 1, x1 - x0, 2);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The kestrel: wings spread and swept, head up, inside a badge ring; centred on the origin.
void kestrel(cairo_t* cr) {
    cairo_set_line_width(cr, 5);
    setColor(cr, withAlpha(hex(0xffd27a), 0.6));
    circle(cr, 0, 0, 150);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    circle(cr, 0, 0, 163);
    cairo_stroke(cr);
    cairo_save(cr);
    // The rings are stroked before this scale and keep their full radii, while the bird shrinks: a
    // wing tip at x = 238 lands about 186 from the centre, past the outer ring's 163.
    cairo_scale(cr, 0.78, 0.78);
    mirroredPath(cr, {{0, -128}, {13, -120}, {18, -98}, {26, -70}, {90, -92}, {170, -122},
                      {238, -128}, {200, -96}, {214, -90}, {168, -62}, {182, -56}, {132, -30},
                      {144, -24}, {92, -4}, {44, 4}, {36, 52}, {58, 104}, {22, 90}, {0, 108}});
    verticalGradient(cr, -130, 110, hex(0xffe0a0), hex(0xb8601a));
    // Keeping the path lets the stroke below outline the same silhouette.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x5a2a08));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.5);  // feather lines and the eyes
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
}

// The background follows the canvas size, but the emblem and lettering sit at fixed heights. On a
// canvas under about 544 pixels high, the last line at y = 506 falls inside the bottom fade band.
// The edge fade comes last so that it covers everything drawn before it.
void studioCard(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const double cx = c.width / 2.0;
    cardBackground(c, cx, 190, art::kAccentWarm);
    // The emblem is drawn round the origin, so the origin is moved to its centre and put back
    // before the text, which uses canvas coordinates.
    cairo_save(cr);
    cairo_translate(cr, cx, 190);
    kestrel(cr);
    cairo_restore(cr);
    draw::text(cr, "KESTRANE", cx, 400, 84, hex(0xf0c878), true, true, 0.16);
    rule(cr, cx - 300, cx - 110, 458, hex(0xd8a050, 0.9));
    rule(cr, cx + 110, cx + 300, 458, hex(0xd8a050, 0.9));
    draw::text(cr, "GAMES", cx, 458, 30, hex(0xf4e4c4), true, false, 0.55);
    draw::text(cr, "PRESENTS", cx, 506, 19, hex(0x9a8a70), true, false, 0.5);
    fadeEdges(c);
}

// The engine's emblem: a toothed wheel round a hexagonal core with three linked rings, a spark
// at its heart.
void engineEmblem(cairo_t* cr) {
    const Rgba cyan = art::kAccent, pale = hex(0xd8f7ff);
    constexpr int kTeeth = 12;
    cairo_new_path(cr);
    for (int k = 0; k < kTeeth * 4; ++k) {
        const double a = k * 2 * M_PI / (kTeeth * 4);
        // Four points, 7.5 degrees apart, make one tooth: k = 0 and 1 lie on the tip at 150, k = 2
        // and 3 in the gap at 128, and the steps between them form the sloping flanks.
        const double r = (k % 4 < 2) ? 150 : 128;
        cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r);
    }
    cairo_close_path(cr);
    circle(cr, 0, 0, 104);
    // With the inner circle in the same path, even-odd filling leaves the wheel's middle open
    // whichever way the two outlines wind.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* metal = cairo_pattern_create_linear(-150, -150, 150, 150);
    cairo_pattern_add_color_stop_rgb(metal, 0, 0.16, 0.42, 0.52);
    cairo_pattern_add_color_stop_rgb(metal, 0.5, 0.06, 0.2, 0.28);
    cairo_pattern_add_color_stop_rgb(metal, 1, 0.1, 0.3, 0.4);
    cairo_set_source(cr, metal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    cairo_set_line_width(cr, 3);
    setColor(cr, withAlpha(cyan, 0.9));
    cairo_stroke(cr);
    // The fill rule persists in the context, so it is put back before the remaining shapes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    std::vector<Pt> hexagon;
    // The extra 30 degrees puts corners at top and bottom (k = 1 gives 90 degrees) and flat sides
    // left and right. The radius of 84 fits inside the wheel's opening of 104.
    for (int k = 0; k < 6; ++k)
        hexagon.push_back({std::cos(k * M_PI / 3 + M_PI / 6) * 84, std::sin(k * M_PI / 3 + M_PI / 6) * 84});
    polygonPath(cr, hexagon);
    cairo_set_line_width(cr, 8);
    setColor(cr, cyan);
    cairo_stroke(cr);
    glow(cr, 0, 0, 80, withAlpha(cyan, 0.45));
    // Centres 24 out from the middle are about 42 apart, less than twice the radius of 32, so the
    // rings overlap. They reach 56 from the middle, inside the hexagon's flat sides at about 73.
    for (int k = 0; k < 3; ++k) {
        circle(cr, std::cos(k * 2 * M_PI / 3 - M_PI / 2) * 24, std::sin(k * 2 * M_PI / 3 - M_PI / 2) * 24, 32);
        cairo_set_line_width(cr, 5);
        setColor(cr, pale);
        cairo_stroke(cr);
    }
    glow(cr, 0, 0, 22, hex(0xffffff));
}

// Faint circuit traces running in from the edges, each ending in a pad.
void traces(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    // The fixed seed makes the layout repeatable. Adding, removing or reordering draws from it
    // shifts the traces that follow.
    Rng rng(8086);
    for (int i = 0; i < 26; ++i) {
        const bool left = rng.uniform() < 0.5;
        double x = left ? 0 : c.width, y = rng.range(20, c.height - 20);
        cairo_move_to(cr, x, y);
        for (int step = 0; step < 3; ++step) {
            // Three runs of 40 to 140 plus two slanted jogs of 20 carry a trace 160 to 460 pixels
            // in from its edge.
            x += (left ? 1 : -1) * rng.range(40, 140);
            cairo_line_to(cr, x, y);
            // No jog follows the third run, so x and y end on a level stretch, where the pad is
            // drawn.
            if (step < 2) {
                y += rng.range(-40, 40);
                x += (left ? 1 : -1) * 20;
                cairo_line_to(cr, x, y);
            }
        }
        cairo_set_line_width(cr, 1.5);
        setColor(cr, withAlpha(art::kAccent, 0.13));
        cairo_stroke(cr);
        circle(cr, x, y, 3.5);
        setColor(cr, withAlpha(art::kAccent, 0.25));
        cairo_fill(cr);
    }
}

// Columns are placed by fractions of the width, rows by offsets from the middle height. The traces
// go down before the emblem and lettering so that they stay behind them, and the closing fade also
// hides where they start at the canvas edge.
void engineCard(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const double emblemX = c.width * 0.24, cy = c.height / 2.0, textX = c.width * 0.64;
    cardBackground(c, emblemX, cy, art::kAccent);
    traces(c);
    cairo_save(cr);
    cairo_translate(cr, emblemX, cy);
    engineEmblem(cr);
    cairo_restore(cr);
    draw::text(cr, "MADE WITH A", textX, cy - 88, 24, hex(0x8fb8c8), true, false, 0.4);
    draw::text(cr, "HAND-BUILT", textX, cy - 22, 66, hex(0xf0faff), true, true, 0.06);
    draw::text(cr, "ENGINE", textX, cy + 56, 66, art::kAccent, true, true, 0.3);
    rule(cr, textX - 200, textX + 200, cy + 112, withAlpha(art::kAccent, 0.8));
    fadeEdges(c);
}

}  // namespace

// The frame name selects the card; any name other than the one tested gets the engine card.
void paintSplash(const FrameCanvas& c) {
    if (c.name == "kestraneLogo")
        studioCard(c);
    else
        engineCard(c);
}

}  // namespace assetgen
