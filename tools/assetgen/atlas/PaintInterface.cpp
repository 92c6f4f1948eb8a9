// The shared atlas: circuit-board buttons, banner, backdrops, battle controls, asteroids and
// the defeat explosion.
#include <cmath>

#include "atlas/Art.h"
#include "atlas/Painters.h"

namespace assetgen {

using namespace draw;

namespace art {

// Paints a panel at any place and size, and is shared by the plain circuit button, the arrows and
// the closest button. `pressed` changes colours only: no random draw depends on it, so the same
// seed gives the same traces in both states and a button does not change its pattern when pushed.
// The corner radius and line width follow the shorter side. A 400 by 144 button gets a radius of
// about 26 and a line of about 5, and `line` never drops below 1.5.
void circuitPanel(cairo_t* cr, double x, double y, double w, double h, bool pressed,
                  std::uint64_t seed) {
    const double r = std::min(w, h) * 0.18, line = std::max(1.5, std::min(w, h) * 0.035);
    cairo_save(cr);
    roundedRect(cr, x + line, y + line, w - 2 * line, h - 2 * line, r);
    verticalGradient(cr, y, y + h, pressed ? hex(0x1b6a78) : hex(0x143e4a),
                     pressed ? hex(0x0c3440) : kPanelDark);
    cairo_fill_preserve(cr);
    // The traces wander freely and can run past the panel, so the clip cuts them off at the
    // rounded outline.
    cairo_clip_preserve(cr);
    // Traces: right-angled runs ending in round pads.
    Rng rng(seed);
    cairo_set_line_width(cr, line * 0.45);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Rgba trace = pressed ? withAlpha(kAccent, 0.55) : withAlpha(hex(0x39b7a0), 0.35);
    // Each trace starts at a random point and takes three legs: across, down or up, then across
    // again. It uses five random numbers, so adding or dropping a draw here changes every trace
    // after it.
    for (int i = 0; i < 14; ++i) {
        double px = x + rng.range(0, w), py = y + rng.range(0, h);
        setColor(cr, trace);
        cairo_move_to(cr, px, py);
        for (int s = 0; s < 3; ++s) {
            if (s % 2 == 0)
                px += rng.range(-w * 0.3, w * 0.3);
            else
                py += rng.range(-h * 0.4, h * 0.4);
            cairo_line_to(cr, px, py);
        }
        cairo_stroke(cr);
        // The pad sits where the last leg ended, because `px` and `py` still hold the end point
        // after the loop.
        circle(cr, px, py, line * 0.8);
        cairo_fill(cr);
    }
    cairo_reset_clip(cr);
    // Rim: a glowing edge, brighter when pressed.
    cairo_set_line_width(cr, line);
    setColor(cr, pressed ? kAccent : withAlpha(hex(0x5fd0e0), 0.8));
    cairo_stroke(cr);
    // The inner line is inset by 2.2 line widths, so the width and height shrink by twice that,
    // 4.4, to keep it centred.
    roundedRect(cr, x + line * 2.2, y + line * 2.2, w - 4.4 * line, h - 4.4 * line, r * 0.8);
    cairo_set_line_width(cr, line * 0.4);
    setColor(cr, withAlpha(hex(0xffffff), pressed ? 0.35 : 0.15));
    cairo_stroke(cr);
    if (pressed) ellipseGlow(cr, x + w / 2, y + h / 2, w * 0.5, h * 0.5, withAlpha(kAccent, 0.25));
    cairo_restore(cr);
}

// The panel is drawn before the origin moves, so only the arrow is mirrored for the left button.
// The traces differ between left and right because each direction has its own seed.
void arrowButton(cairo_t* cr, double w, double h, bool right, bool pressed) {
    circuitPanel(cr, 0, 0, w, h, pressed, right ? 11 : 12);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // The polygon below points right. A negative x scale about the button's centre turns it left,
    // and the matching restore undoes both the shift and the flip.
    if (!right) cairo_scale(cr, -1, 1);
    const double s = h * 0.32;
    glow(cr, 0, 0, s * 1.8, withAlpha(kAccent, pressed ? 0.45 : 0.2));
    // Seven points in units of `s`: a shaft from -1.1 to 0 and a head from 0 to 1.2. At a height
    // of 235, `s` is 75.2, so the tip lies about 90 right of the centre, well inside a half width
    // of 150.
    polygonPath(cr, {{-s * 1.1, -s * 0.45}, {0, -s * 0.45}, {0, -s}, {s * 1.2, 0}, {0, s},
                     {0, s * 0.45}, {-s * 1.1, s * 0.45}});
    setColor(cr, pressed ? hex(0xe6fbff) : hex(0x8febff));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, h * 0.02);
    setColor(cr, hex(0x0b3440));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A sight on a circuit panel, with a marker and a caption under it. The sight sits at 0.42 of the
// height to leave room for them. At 184 by 300 its lowest hair ends near 200.5 and the marker
// starts at 210, so enlarging `r` soon makes them touch.
void closestButton(cairo_t* cr, double w, double h, bool pressed) {
    circuitPanel(cr, 0, 0, w, h, pressed, 21);
    const double cx = w / 2, cy = h * 0.42, r = w * 0.3;
    const Rgba c = pressed ? hex(0xfff1cf) : kAccentWarm;
    glow(cr, cx, cy, r * 1.8, withAlpha(kAccentWarm, pressed ? 0.4 : 0.18));
    cairo_set_line_width(cr, w * 0.04);
    setColor(cr, c);
    circle(cr, cx, cy, r);
    cairo_stroke(cr);
    // The four hairs are gathered into one path and stroked together after the loop. Each runs
    // from 0.55 to 1.35 of the radius, crossing the ring and leaving the middle free for the dot.
    for (int i = 0; i < 4; ++i) {  // cross hairs
        const double a = i * M_PI / 2;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
        cairo_line_to(cr, cx + std::cos(a) * r * 1.35, cy + std::sin(a) * r * 1.35);
    }
    cairo_stroke(cr);
    circle(cr, cx, cy, r * 0.18);
    cairo_fill(cr);
    // the nearest contact, a small blip below
    setColor(cr, c);
    polygonPath(cr, {{cx, h * 0.7}, {cx + w * 0.12, h * 0.8}, {cx - w * 0.12, h * 0.8}});
    cairo_fill(cr);
    draw::text(cr, "NEAR", cx, h * 0.88, w * 0.14, c);
}

// A round button, unlike the panel-based ones, with a magnifying glass holding a plus sign. The
// disc is 0.46 of the shorter side so that its rim fits: at 160 the radius is 73.6 and the rim's
// outer edge lies near 76.2, short of 80. There is no save and restore here, so the round line cap
// stays set for whatever is drawn next on the same context.
void zoomButton(cairo_t* cr, double w, double h, bool pressed) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.46;
    circle(cr, cx, cy, r);
    sphereGradient(cr, cx, cy, r, pressed ? hex(0x2a8fa3) : hex(0x1a4e5c), kPanelDark);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, r * 0.07);
    setColor(cr, pressed ? kAccent : withAlpha(hex(0x5fd0e0), 0.85));
    cairo_stroke(cr);
    const double g = r * 0.36;
    const Rgba c = pressed ? hex(0xffffff) : hex(0xbff4ff);
    setColor(cr, c);
    cairo_set_line_width(cr, r * 0.09);
    // The lens is shifted up and left by 0.3 `g` to make room for the handle, and the plus sign
    // further down is centred on the same shifted point.
    circle(cr, cx - g * 0.3, cy - g * 0.3, g);
    cairo_stroke(cr);
    cairo_set_line_width(cr, r * 0.14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // On the diagonal the lens edge lies at about 0.41 `g` (0.707 less the shift of 0.3), so a
    // handle starting at 0.45 `g` joins the ring without entering the glass.
    cairo_move_to(cr, cx + g * 0.45, cy + g * 0.45);
    cairo_line_to(cr, cx + g * 1.25, cy + g * 1.25);
    cairo_stroke(cr);
    cairo_set_line_width(cr, r * 0.07);
    cairo_move_to(cr, cx - g * 0.8, cy - g * 0.3);
    cairo_line_to(cr, cx + g * 0.2, cy - g * 0.3);
    cairo_move_to(cr, cx - g * 0.3, cy - g * 0.8);
    cairo_line_to(cr, cx - g * 0.3, cy + g * 0.2);
    cairo_stroke(cr);
}

// A translucent ring with tick marks and a hub. The radius is 0.45 of the shorter side, which
// leaves room for half the ring's line: at 256 the outer edge is near 120.4 of 128.
void steeringWheel(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.45;
    glow(cr, cx, cy, r * 1.1, withAlpha(kAccent, 0.08));
    cairo_set_line_width(cr, r * 0.09);
    setColor(cr, withAlpha(kAccent, 0.55));
    circle(cr, cx, cy, r);
    cairo_stroke(cr);
    cairo_set_line_width(cr, r * 0.02);
    setColor(cr, withAlpha(kAccent, 0.35));
    circle(cr, cx, cy, r * 0.78);
    cairo_stroke(cr);
    // Ticks stand every 15 degrees, and every sixth one, at the quarter turns, is longer, thicker
    // and brighter. Width and colour vary, so each tick needs its own stroke. All stop at 0.94 of
    // the radius, just short of the ring's inner edge at 0.955.
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12, inner = i % 6 == 0 ? 0.62 : 0.84;
        cairo_set_line_width(cr, r * (i % 6 == 0 ? 0.05 : 0.025));
        setColor(cr, withAlpha(hex(0xd8f7ff), i % 6 == 0 ? 0.8 : 0.45));
        cairo_move_to(cr, cx + std::cos(a) * r * inner, cy + std::sin(a) * r * inner);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.94, cy + std::sin(a) * r * 0.94);
        cairo_stroke(cr);
    }
    setColor(cr, withAlpha(kAccent, 0.5));
    circle(cr, cx, cy, r * 0.08);
    cairo_fill(cr);
}

// The frame's middle is the pivot, so both halves are measured from `h / 2`. In an 8 by 400 frame
// the bright bar covers 8 to 200 and the faint, narrower tail 200 to 400.
void wheelPointer(cairo_t* cr, double w, double h) {
    // Points up from the wheel's centre; the lower half stays faint.
    verticalGradient(cr, 0, h / 2, hex(0xfff3c4), withAlpha(kAccentWarm, 0.85));
    cairo_rectangle(cr, w * 0.2, h * 0.02, w * 0.6, h * 0.48);
    cairo_fill(cr);
    verticalGradient(cr, h / 2, h, withAlpha(kAccentWarm, 0.35), withAlpha(kAccentWarm, 0));
    cairo_rectangle(cr, w * 0.3, h / 2, w * 0.4, h / 2);
    cairo_fill(cr);
    setColor(cr, hex(0xffffff));
    // The white tip takes the full width and ends at 0.03 of the height, below the bar's start at
    // 0.02, so no gap shows between them.
    cairo_rectangle(cr, 0, 0, w, h * 0.03);
    cairo_fill(cr);
}

// Four corner brackets round a dashed circle with four ticks across it. At 256 the brackets'
// centre lines lie 10.2 from the frame's edge and their wide stroke reaches 8.2 of that, so a
// larger radius or thicker stroke would soon be cut off.
void reticle(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.46;
    const Rgba red = hex(0xff5a4a);
    cairo_set_line_width(cr, r * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {  // corner brackets
        // The two low bits of `i` pick the corner: 0 is top left, 1 top right, 2 bottom left and 3
        // bottom right.
        const double sx = (i & 1) ? 1 : -1, sy = (i & 2) ? 1 : -1;
        setColor(cr, withAlpha(red, 0.35));
        cairo_set_line_width(cr, r * 0.14);
        cairo_move_to(cr, cx + sx * r, cy + sy * r * 0.55);
        cairo_line_to(cr, cx + sx * r, cy + sy * r);
        cairo_line_to(cr, cx + sx * r * 0.55, cy + sy * r);
        // The path is kept so that the same bracket can be stroked again, thin and light, over its
        // wide faint glow.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, r * 0.05);
        setColor(cr, hex(0xffb0a0));
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, r * 0.025);
    setColor(cr, withAlpha(red, 0.7));
    const double dash[] = {r * 0.12, r * 0.08};
    cairo_set_dash(cr, dash, 2, 0);
    circle(cr, cx, cy, r * 0.7);
    cairo_stroke(cr);
    // Dashing stays on until it is cleared, and the ticks below must be solid.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.82, cy + std::sin(a) * r * 0.82);
    }
    cairo_set_line_width(cr, r * 0.04);
    cairo_stroke(cr);
}

namespace {

// A billow of fire or smoke: nearly solid in the middle with a soft rim, so that overlapping
// puffs read as one cloud rather than as a haze.
void puff(cairo_t* cr, double x, double y, double radius, const Rgba& inner, const Rgba& outer) {
    // Callers pass an inner and outer alpha that reach zero together, so testing the inner one is
    // enough. Smoke is skipped this way at the start of a blast and fire at its end.
    if (radius <= 0 || inner.a <= 0) return;
    // The gradient starts at a point shifted up and left, so each puff looks lit from that side.
    // The point must stay inside the outer circle for the gradient to cover the whole disc.
    cairo_pattern_t* p = cairo_pattern_create_radial(x - radius * 0.2, y - radius * 0.2, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 0.55, outer.r, outer.g, outer.b, outer.a * 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, 0);
    cairo_set_source(cr, p);
    circle(cr, x, y, radius);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this gives up only the one
    // made here.
    cairo_pattern_destroy(p);
}

}  // namespace

// Everything stays within r of the centre, so a frame of half-size r holds the whole blast.
void explosion(cairo_t* cr, double x, double y, double r, double t, std::uint64_t seed) {
    // `t` runs from 0 to 1; above 1 the fractional powers below would have no real value. Frames
    // of one blast must share a seed: the number of random draws does not depend on `t`, so every
    // puff and spark keeps its direction from frame to frame. A draw added inside a branch on `t`
    // would make the later ones jump.
    Rng rng(seed);
    // Halfway through, at `t` 0.5, `grow` is already about 0.81, which puts the outer reach at
    // about 0.87 `r`. It goes from 0.42 `r` at the start to 0.98 `r` at the end.
    const double grow = 1 - std::pow(1 - t, 2.4);       // fast at first, then settling
    const double extent = r * (0.42 + 0.56 * grow);     // the cloud's outer reach
    const double heat = std::pow(1 - t, 1.2);
    // Smoke is absent at first, rises until `t` is about 0.29 and then thins to 0.18, so it never
    // disappears wholly by the last frame.
    const double smoke = std::min(1.0, t * 3.5) * (0.18 + 0.62 * (1 - t));
    // Smoke billows behind the fire, darkening and thinning as the fire dies.
    for (int i = 0; i < 18; ++i) {
        const double a = rng.range(0, 2 * M_PI), d = extent * rng.range(0.05, 0.5);
        // Distance plus radius cannot exceed `extent`, which is what keeps the smoke inside the
        // frame. With an extent of 98 and a puff 49 out, the radius is at most 49. The fire lobes
        // use the same rule with `fireReach`.
        const double pr = (extent - d) * rng.range(0.8, 1.0);
        const Rgba tone = mix(hex(0x6a4030), hex(0x363a46), t);
        puff(cr, x + std::cos(a) * d, y + std::sin(a) * d, pr,
             withAlpha(mix(tone, hex(0x8a7a70), 0.25), smoke), withAlpha(tone, smoke));
    }
    // The fireball: hot lobes that cool from white through yellow to a deep red.
    cairo_save(cr);
    // Overlapping lobes add up, so the crowded middle burns brightest. The restore after the glows
    // brings back normal painting for the ring and sparks.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    const double fireReach = extent * (0.95 - 0.25 * t);
    for (int i = 0; i < 26; ++i) {  // a heart of big lobes, a lumpy rim of small ones
        const bool rim = i >= 10;
        const double a = rng.range(0, 2 * M_PI);
        const double d = fireReach * (rim ? rng.range(0.45, 0.72) : rng.range(0.0, 0.3));
        const double pr = (fireReach - d) * rng.range(0.7, 1.0);
        // The lobes cool at slightly different times, the rim ones earlier. From `t` 0.625 on, the
        // first term alone reaches 1 and all of them are at their coolest colour.
        const double cool = clamp01(t * 1.6 + rng.uniform() * 0.25 + (rim ? 0.15 : 0));
        const Rgba core = mix(hex(0xfff4c8), hex(0xff9a30), cool);
        const Rgba edge = mix(hex(0xff8a20), hex(0xa02808), cool);
        puff(cr, x + std::cos(a) * d, y + std::sin(a) * d, pr, withAlpha(core, (rim ? 0.5 : 0.4) * heat),
             withAlpha(edge, 0.4 * heat));
    }
    // The first flash and a white-hot heart.
    glow(cr, x, y, r * (0.55 + 0.4 * grow), withAlpha(hex(0xfffbe8), std::pow(1 - t, 3.0)));
    glow(cr, x, y, fireReach * 0.6, withAlpha(hex(0xffe8a0), 0.8 * std::pow(heat, 2)));
    cairo_restore(cr);
    // A soft shock ring running out ahead of the cloud.
    if (t < 0.5) {
        // The cap of 0.9 `r` plus the half width of 0.08 `r` keeps the ring inside 0.98 `r`. The
        // inner radius stays positive, as the ring starts at 0.4 `r`.
        const double ring = std::min(r * (0.4 + 1.1 * t), r * 0.9), width = r * 0.08;
        // The strength falls to zero just as `t` reaches 0.5, so the ring fades out instead of
        // vanishing between two frames.
        const double fade = 0.45 * (1 - 2 * t);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, ring - width, x, y, ring + width);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.7, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.9, 0.7, fade);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.7, 0);
        cairo_set_source(cr, p);
        // A full disc is filled, but the gradient's first stop is transparent and also covers
        // everything inside it, so only the band shows.
        circle(cr, x, y, ring + width);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // Sparks and glowing debris flying out.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 20; ++i) {
        const double a = rng.range(0, 2 * M_PI), speed = rng.range(0.55, 1.0);
        // The cap at 0.97 `r` leaves room for the round line end, which adds up to 0.02 `r`.
        const double d1 = std::min(r * 0.97, r * speed * (0.35 + 0.65 * grow));
        // A streak shortens from 0.26 `r` to 0.08 `r` as the heat goes. The floor of zero stops a
        // young one from passing through the centre: at `t` 0 and speed 0.55 the head is at 0.19
        // `r`, less than the streak's length.
        const double d0 = std::max(0.0, d1 - r * (0.08 + 0.18 * heat));
        cairo_set_line_width(cr, std::max(1.0, r * rng.range(0.02, 0.04)));
        setColor(cr, withAlpha(mix(hex(0xfff0c0), hex(0xff7020), t), heat));
        cairo_move_to(cr, x + std::cos(a) * d0, y + std::sin(a) * d0);
        cairo_line_to(cr, x + std::cos(a) * d1, y + std::sin(a) * d1);
        cairo_stroke(cr);
    }
}

}  // namespace art

namespace {

// The index seeds the shape, so each asteroid is different but the same on every run. It also sets
// the tone and the height, from 0.85 of the width factor at index 1 to 1.05 at index 5.
void asteroid(const FrameCanvas& c, int index) {
    cairo_t* cr = c.cr;
    Rng rng(9000 + index);
    const double cx = c.width / 2.0, cy = c.height / 2.0, r = c.width * 0.42;
    std::vector<Pt> outline;
    const int n = 18;
    double phase = rng.range(0, 6.28);
    for (int i = 0; i < n; ++i) {
        const double a = i * 2 * M_PI / n;
        // The sine gives two broad bulges and the random part small bumps, so `k` stays between
        // 0.57 and 0.99. In a 200 frame the farthest point is about 87 from the centre, inside the
        // half width of 100.
        const double k = 0.78 + 0.14 * std::sin(a * 2 + phase) + rng.range(-0.07, 0.07);
        outline.push_back({cx + std::cos(a) * r * k, cy + std::sin(a) * r * k * (0.8 + 0.05 * index)});
    }
    polygonPath(cr, outline);
    const Rgba tone = mix(hex(0x8a7a6a), hex(0x6e7480), index / 5.0);
    sphereGradient(cr, cx, cy, r, scaled(tone, 1.3), scaled(tone, 0.25));
    // The outline is kept because it becomes the clip that holds the craters on the rock.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 7; ++i) {  // craters
        const double x = cx + rng.range(-0.5, 0.5) * r, y = cy + rng.range(-0.5, 0.5) * r;
        const double cr2 = r * rng.range(0.07, 0.18);
        circle(cr, x, y, cr2);
        setColor(cr, withAlpha(hex(0x1a1410), 0.45));
        cairo_fill(cr);
        // The lighter floor is smaller and shifted down and right, leaving a dark crescent at the
        // upper left as the crater's shaded wall.
        circle(cr, x + cr2 * 0.2, y + cr2 * 0.2, cr2 * 0.8);
        setColor(cr, withAlpha(scaled(tone, 1.1), 0.35));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void banner(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    // Opaque, so text scrolled up under the banner never shows through it.
    verticalGradient(cr, 0, c.height, hex(0x0f3440), hex(0x06141b));
    cairo_paint(cr);
    Rng rng(77);
    cairo_set_line_width(cr, 1.5);
    // Each run goes 30 to 120 across, then slants over 12 more while moving up to 15 up or down.
    // Its end may fall outside the strip, where the frame simply cuts it.
    for (int i = 0; i < 40; ++i) {  // faint circuit runs along the strip
        double x = rng.range(0, c.width), y = rng.range(8, c.height - 10);
        setColor(cr, withAlpha(hex(0x39b7a0), 0.22));
        cairo_move_to(cr, x, y);
        x += rng.range(30, 120);
        cairo_line_to(cr, x, y);
        y += rng.range(-15, 15);
        x += 12;
        cairo_line_to(cr, x, y);
        cairo_stroke(cr);
        circle(cr, x, y, 2.5);
        cairo_fill(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, c.width, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.27, 0.88, 1, 0.1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.27, 0.88, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.27, 0.88, 1, 0.1);
    cairo_set_source(cr, p);
    // A three pixel line, bright in the middle and faint at both ends. At a height of 70 it covers
    // 66 to 69, leaving one row below it.
    cairo_rectangle(cr, 0, c.height - 4, c.width, 3);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    setColor(cr, withAlpha(hex(0xffffff), 0.12));
    cairo_rectangle(cr, 0, 0, c.width, 1.5);
    cairo_fill(cr);
}

// The band fades out at both ends: in a row 1100 wide it has full strength from 132 to 968. Odd
// rows get the lighter tint and stronger underline.
void dialogRow(const FrameCanvas& c, bool odd) {
    cairo_t* cr = c.cr;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, c.width, 0);
    const Rgba tint = odd ? hex(0x1a5566) : hex(0x123c48);
    cairo_pattern_add_color_stop_rgba(p, 0, tint.r, tint.g, tint.b, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.12, tint.r, tint.g, tint.b, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0.88, tint.r, tint.g, tint.b, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, tint.r, tint.g, tint.b, 0.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    setColor(cr, withAlpha(art::kAccent, odd ? 0.35 : 0.2));
    cairo_rectangle(cr, c.width * 0.1, c.height - 2, c.width * 0.8, 1.5);
    cairo_fill(cr);
}

// Both states share the same box, so only the rim colour, glow and tick differ when it is toggled.
// All measures come from the width, so the frame has to be square.
void checkBox(const FrameCanvas& c, bool checked) {
    cairo_t* cr = c.cr;
    const double s = c.width;
    roundedRect(cr, s * 0.1, s * 0.1, s * 0.8, s * 0.8, s * 0.14);
    verticalGradient(cr, 0, s, hex(0x143e4a), art::kPanelDark);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.06);
    setColor(cr, checked ? art::kAccent : withAlpha(hex(0x5fd0e0), 0.75));
    cairo_stroke(cr);
    if (!checked) return;
    glow(cr, s / 2, s / 2, s * 0.45, withAlpha(art::kAccent, 0.35));
    cairo_set_line_width(cr, s * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, hex(0xe6fbff));
    cairo_move_to(cr, s * 0.28, s * 0.52);
    cairo_line_to(cr, s * 0.44, s * 0.68);
    cairo_line_to(cr, s * 0.74, s * 0.32);
    cairo_stroke(cr);
}

// In a 22 by 1000 frame the dashes run from 40 to 420, leaving 80 free above the centre.
void directionIndicator(const FrameCanvas& c) {
    // Centred on the ship: the upper half shows the heading, fading towards the tip.
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    verticalGradient(cr, 0, h / 2, withAlpha(art::kAccent, 0.0), withAlpha(art::kAccent, 0.55));
    // Dashes are counted from the tip end, where the line starts: 30 on and 15 off at a height of
    // 1000.
    const double dash[] = {h * 0.03, h * 0.015};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, w * 0.3);
    cairo_move_to(cr, w / 2, h * 0.04);
    cairo_line_to(cr, w / 2, h * 0.42);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    setColor(cr, withAlpha(art::kAccent, 0.6));
    // The arrowhead ends at 0.03 of the height, just before the first dash at 0.04.
    polygonPath(cr, {{w / 2, 0}, {w, h * 0.03}, {0, h * 0.03}});
    cairo_fill(cr);
}

// One frame of the sequence: frames 1 to 10 become `t` 0 to 1, frame 4 being a third. Stars, blast
// and fragments use fixed seeds, so they carry over from frame to frame and only `t` moves them.
void defeat(const FrameCanvas& c, int frame) {
    cairo_t* cr = c.cr;
    setColor(cr, hex(0x000000));
    cairo_paint(cr);
    const double t = (frame - 1) / 9.0;
    starField(cr, c.width, c.height, 140, 4242, false, 1.2);
    art::explosion(cr, c.width / 2.0, c.height / 2.0, c.height * 0.48, t, 555);
    // Hull fragments tumbling outwards.
    Rng rng(31337);
    for (int i = 0; i < 9; ++i) {
        // Fragments begin at 0.15 of their range and end at 1.15. The fastest ends about 243 from
        // the centre of a 384 high frame, so some may leave it at the top or bottom.
        const double a = rng.range(0, 2 * M_PI), speed = rng.range(0.2, 0.55) * c.height;
        const double x = c.width / 2.0 + std::cos(a) * speed * (0.15 + t);
        const double y = c.height / 2.0 + std::sin(a) * speed * (0.15 + t);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Each fragment has its own spin of up to 4 radians either way by the last frame. The draw
        // is made even when `t` is 0, to keep the later draws in step.
        cairo_rotate(cr, a + t * rng.range(-4, 4));
        const double s = rng.range(6, 16);
        polygonPath(cr, {{-s, -s * 0.4}, {s, -s * 0.6}, {s * 0.6, s * 0.5}, {-s * 0.8, s * 0.3}});
        setColor(cr, mix(hex(0xb8c4d0), hex(0x4a5058), t));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (frame <= 2)  // the first flash
        glow(cr, c.width / 2.0, c.height / 2.0, c.width * 0.6,
             withAlpha(hex(0xfff6e0), frame == 1 ? 0.9 : 0.45));
}

// The nebula fills the surface first and the rest is painted over it. The planet's centre lies
// below the frame, so only its upper part shows: at a height of 768, it is centred at 1190 with a
// radius of about 730 and rises to about 461.
void backdrop(const FrameCanvas& c, std::uint32_t seed, bool withPlanet) {
    nebula(c.surface, seed, hex(0x03050c), hex(0x1b3a7a), hex(0x5a1f6e), 0.9);
    if (!withPlanet) return;
    cairo_t* cr = c.cr;
    art::planet(cr, "artemis1", c.width * 0.78, c.height * 1.55, c.height * 0.95);
    art::star(cr, c.width * 0.12, c.height * 0.18, 18, hex(0xfff1c8), 5);
}

}  // namespace

// Picks the painter from the frame's name, which must come without its ".png" ending, since most
// tests compare whole names. The pressed, checked and odd variants share a painter with their
// partner and differ by a flag. A name that matches nothing paints nothing and raises no error, so
// a new frame needs a branch here.
void paintInterface(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const std::string& n = c.name;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that takes all four arrow frames. A name without "Right" counts as left.
    if (n.rfind("arrow", 0) == 0)
        art::arrowButton(cr, c.width, c.height, n.find("Right") != std::string::npos,
                         n.find("Pressed") != std::string::npos);
    else if (isRun(n, "asteroid"))
        asteroid(c, trailingNumber(n));
    else if (n == "bannerBackground")
        banner(c);
    else if (n == "starBackground")
        backdrop(c, 1201, false);
    else if (n == "startScreenBackground")
        backdrop(c, 1202, true);
    else if (n == "circuitButton" || n == "circuitButtonPressed")
        art::circuitPanel(cr, 0, 0, c.width, c.height, n == "circuitButtonPressed", 5);
    else if (n == "checkBoxChecked" || n == "checkBoxUnchecked")
        checkBox(c, n == "checkBoxChecked");
    else if (n == "dialogOptionEven" || n == "dialogOptionOdd")
        dialogRow(c, n == "dialogOptionOdd");
    else if (n == "closest" || n == "closestPressed")
        art::closestButton(cr, c.width, c.height, n == "closestPressed");
    else if (n == "zoom" || n == "zoomPressed")
        art::zoomButton(cr, c.width, c.height, n == "zoomPressed");
    else if (n == "wheel")
        art::steeringWheel(cr, c.width, c.height);
    else if (n == "wheelPointer")
        art::wheelPointer(cr, c.width, c.height);
    else if (n == "reticle")
        art::reticle(cr, c.width, c.height);
    else if (n == "directionIndicator")
        directionIndicator(c);
    else if (isRun(n, "defeat"))
        defeat(c, trailingNumber(n));
}

}  // namespace assetgen
