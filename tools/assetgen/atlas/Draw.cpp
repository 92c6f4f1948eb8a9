/*
 * Turns seeds and coordinates into repeatable random numbers, noise and Cairo drawing. Integer
 * hashes give values at lattice points, the noise functions blend them, and the fbm functions sum
 * several octaves; nebula colours such sums pixel by pixel through fillPixels and then lays
 * starField on top. starField takes its numbers from an Rng, whose results depend on the order of
 * the calls. The shape helpers only add to the current path and the gradient helpers only set the
 * source, so their caller still has to fill or stroke.
 */
#include "atlas/Draw.h"

#include <algorithm>
#include <cmath>

#include "GameFont.h"

namespace assetgen::draw {

// Maps each byte to 0 ... 1: 0xcfe0ff gives about 0.81, 0.88 and 1.
Rgba hex(std::uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range run past the two colours.
Rgba mix(const Rgba& a, const Rgba& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Rgba withAlpha(const Rgba& c, double alpha) { return {c.r, c.g, c.b, alpha}; }

// Opacity is kept, and a channel stops at 1: 0.8 scaled by 1.5 gives 1, not 1.2.
Rgba scaled(const Rgba& c, double k) {
    return {clamp01(c.r * k), clamp01(c.g * k), clamp01(c.b * k), c.a};
}

void setColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The arithmetic wraps modulo 2^64. The step is odd, so the state passes through all 2^64 values
// before it repeats.
std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53; the largest
// result therefore stays below 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

// hi must not be below lo: with hi = lo - 1 the divisor would be 0. For 0 and 3 the remainder by 4
// gives 0 ... 3.
int Rng::intRange(int lo, int hi) {
    return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
}

std::uint64_t hashName(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    // Reading bytes as unsigned keeps the hash of non-ASCII names the same whether plain char is
    // signed or not.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

namespace {

constexpr double kStarGlowReach = 5;  // a bright star's glow, in radii of its disc

// The rotations between coordinates make their order count, so (1, 2) and (2, 1) are mixed
// differently. Negative coordinates wrap to unsigned values. The closing shifts and
// multiplications carry high bits down into the low ones, which lattice reads.
std::uint32_t hash3(int x, int y, int z, std::uint32_t seed) {
    std::uint32_t h = seed * 0x27d4eb2du;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h = (h << 11) | (h >> 21);
    h ^= static_cast<std::uint32_t>(z) * 0x165667b1u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Takes the low 24 bits over their maximum, so both 0 and 1 can occur.
double lattice(int x, int y, int z, std::uint32_t seed) {
    return (hash3(x, y, z, seed) & 0xffffffu) / 16777215.0;
}

// The slope is 0 at t = 0 and t = 1, which lets neighbouring noise cells meet without a crease.
double fade(double t) { return t * t * (3 - 2 * t); }

// A period of 0 or less means no repeat. The remainder of a negative number is negative in C++, so
// -1 with period 4 gives -1 and is lifted to 3.
int wrap(int v, int period) {
    if (period <= 0) return v;
    const int m = v % period;
    return m < 0 ? m + period : m;
}

}  // namespace

double noise2(double x, double y, std::uint32_t seed, int px, int py) {
    // floor, not a cast, keeps the fraction in 0 ... 1 below zero too: -0.25 lies in cell -1 at
    // 0.75.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = fade(x - x0), fy = fade(y - y0);
    // The far corner is wrapped after adding 1: with period 4, x = 3.5 blends column 3 with column
    // 0, which closes the seam.
    const int xa = wrap(x0, px), xb = wrap(x0 + 1, px), ya = wrap(y0, py), yb = wrap(y0 + 1, py);
    const double a = lattice(xa, ya, 0, seed), b = lattice(xb, ya, 0, seed);
    const double c = lattice(xa, yb, 0, seed), d = lattice(xb, yb, 0, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// octaves must be at least 1, or the result is 0 / 0. Dividing by the summed weights (0.875 for
// three octaves) brings the sum back to 0 ... 1.
double fbm2(double x, double y, int octaves, std::uint32_t seed, int px, int py) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise2(x, y, seed + 101u * i, px, py);
        norm += amp;
        x *= 2;
        y *= 2;
        // The periods double along with the frequency, so every octave repeats over the same
        // stretch of the original coordinates. The factor has to stay a whole number for this.
        px *= 2;
        py *= 2;
        amp *= 0.5;
    }
    return sum / norm;
}

double noise3(double x, double y, double z, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y)),
              z0 = static_cast<int>(std::floor(z));
    const double fx = fade(x - x0), fy = fade(y - y0), fz = fade(z - z0);
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    double c[2];
    // Blends the four corners of the near z slice, then of the far one; fz then blends the two
    // slices.
    for (int k = 0; k < 2; ++k) {
        const double a = lerp(lattice(x0, y0, z0 + k, seed), lattice(x0 + 1, y0, z0 + k, seed), fx);
        const double b =
            lerp(lattice(x0, y0 + 1, z0 + k, seed), lattice(x0 + 1, y0 + 1, z0 + k, seed), fx);
        c[k] = lerp(a, b, fy);
    }
    return lerp(c[0], c[1], fz);
}

double fbm3(double x, double y, double z, int octaves, std::uint32_t seed) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise3(x, y, z, seed + 131u * i);
        norm += amp;
        // There is no period to keep here, so a factor slightly off 2 stops the lattice points of
        // successive octaves from lining up.
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// The edges must differ, as their distance is the divisor. With e0 above e1 the ramp falls instead
// of rising.
double smoothstep(double e0, double e1, double v) {
    const double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Works on the surface's own pixels, so a context's translation, scale or clip has no effect here.
// The surface must have 32-bit ARGB pixels. The flush before and the dirty mark after keep Cairo
// in step with the direct writes.
void fillPixels(cairo_surface_t* surface, const std::function<Rgba(int, int)>& shade) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const Rgba c = shade(x, y);
            const double a = clamp01(c.a);
            // Cairo expects premultiplied colour, with no channel above alpha: red 1 and green 0.5
            // at opacity 0.5 are stored as 128 and 64 with alpha 128.
            auto channel = [a](double v) {
                return static_cast<std::uint32_t>(std::lround(clamp01(v) * a * 255.0));
            };
            row[x] = (static_cast<std::uint32_t>(std::lround(a * 255.0)) << 24) |
                     (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Fades fast near the centre and slowly further out: with radius 40, 55% of the opacity is left at
// 10 and 15% at 24. A path still pending in the context is filled along with the circle, and the
// gradient stays set as the source.
void glow(cairo_t* cr, double x, double y, double radius, const Rgba& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 0.25, c.r, c.g, c.b, c.a * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, c.a * 0.15);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    circle(cr, x, y, radius);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void ellipseGlow(cairo_t* cr, double x, double y, double rx, double ry, const Rgba& c) {
    // A scale of 0 would put the context into an error state, after which it draws nothing more.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    glow(cr, 0, 0, 1, c);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double x, double y, double r) {
    // Without a new sub-path the arc would be joined by a line to the current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path survives the restore while the scale does not, so a later stroke has an even width
    // all round.
    cairo_restore(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side: 100 by 20 with r = 15 gets 10, which makes the
    // ends half circles. The straight sides are the lines cairo_arc draws from the end of the
    // previous corner.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void mirroredPath(cairo_t* cr, const std::vector<Pt>& half) {
    cairo_new_sub_path(cr);
    for (const Pt& p : half) cairo_line_to(cr, p.x, p.y);
    // Goes back up the left side in reverse order, so the outline doesn't cross itself at the
    // tail. The mirror axis is x = 0, so the caller moves the origin onto the hull's centre line.
    for (auto it = half.rbegin(); it != half.rend(); ++it) cairo_line_to(cr, -it->x, it->y);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const std::vector<Pt>& points) {
    cairo_new_sub_path(cr);
    for (const Pt& p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void verticalGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this one can be dropped at once.
    cairo_pattern_destroy(p);
}

void horizontalGradient(cairo_t* cr, double x0, double x1, const Rgba& left, const Rgba& right) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, left.r, left.g, left.b, left.a);
    cairo_pattern_add_color_stop_rgba(p, 1, right.r, right.g, right.b, right.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// With r = 20 the light spot sits 7 left of and 8 above the centre. The outer circle is 21,
// slightly beyond the body, so the rim stops just short of the full dark colour.
void sphereGradient(cairo_t* cr, double x, double y, double r, const Rgba& light, const Rgba& dark) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.05, x, y, r * 1.05);
    cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, dark.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void text(cairo_t* cr, const std::string& s, double x, double y, double size, const Rgba& c,
          bool centred, bool bold, double tracking) {
    cairo_font_face_t* face = gameFontFace();
    if (face == nullptr) return;
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, s.c_str(), int(s.size()),
                                     &glyphs, &count, nullptr, nullptr, nullptr);
    // The shift grows with the index: at size 20 and tracking 0.1 the third letter moves by 4.
    for (int i = 0; i < count; ++i) glyphs[i].x += i * tracking * size;
    cairo_text_extents_t ext;
    cairo_glyph_extents(cr, glyphs, count, &ext);
    // Centres the visible ink, not the advance width: ink 40 wide with bearing 2 around x = 100
    // starts at 78 and covers 80 ... 120. The baseline thus depends on which letters s holds.
    if (centred) {
        x -= ext.width / 2 + ext.x_bearing;
        y -= ext.height / 2 + ext.y_bearing;
    }
    cairo_translate(cr, x, y);
    setColor(cr, c);
    cairo_glyph_path(cr, glyphs, count);
    cairo_glyph_free(glyphs);
    if (bold) {  // the font has one weight: bold letters are thickened by a stroke round them
        // Keeps the path for the stroke, half of which lies outside the letter: at size 40 it is 2
        // wide and adds 1 all round.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, size * 0.05);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// For maxRadius 1.8 this is 2.2 * 5 + 1 = 12, the cut-off starField uses for its copies.
double starReach(double maxRadius) { return (0.4 + maxRadius) * kStarGlowReach + 1; }

void starField(cairo_t* cr, int w, int h, int count, std::uint64_t seed, bool tiles,
               double maxRadius, const std::function<bool(double x, double y)>& keep) {
    Rng rng(seed);
    const Rgba tints[] = {hex(0xffffff), hex(0xcfe0ff), hex(0xfff1d6), hex(0xd6f4ff)};
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(0, w), y = rng.range(0, h);
        // Cubing makes most stars small: a draw of 0.5 gives 0.125. The glow below needs a draw
        // above about 0.7.
        const double size = std::pow(rng.uniform(), 3.0);
        const double r = 0.4 + size * maxRadius;
        const Rgba tint = tints[rng.intRange(0, 3)];
        const double brightness = 0.35 + 0.65 * rng.uniform();
        // Must come after all five draws of this star, or a rejected star would shift the ones
        // that follow.
        if (keep && !keep(x, y)) continue;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if ((dx || dy) && !tiles) continue;
                const double cx = x + dx * w, cy = y + dy * h;
                // Drops copies too far out to show: with w = 256 a star at x = 3 is drawn again at
                // 259, while the copy at -253 is skipped.
                if (cx < -12 || cx > w + 12 || cy < -12 || cy > h + 12) continue;
                if (size > 0.35) glow(cr, cx, cy, r * kStarGlowReach, withAlpha(tint, 0.35 * brightness));
                setColor(cr, withAlpha(tint, brightness));
                circle(cr, cx, cy, r);
                cairo_fill(cr);
            }
    }
}

void nebula(cairo_surface_t* surface, std::uint32_t seed, const Rgba& base, const Rgba& cloudA,
            const Rgba& cloudB, double density) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    // The longer side spans 3 noise cells whatever the picture's size: 600 by 300 gives u up to 3
    // and v up to 1.5.
    const double scale = 3.0 / std::max(w, h);
    fillPixels(surface, [&](int x, int y) {
        const double u = x * scale, v = y * scale;
        // Centred on 0, this pushes the sample points about and bends the clouds. The seed offsets
        // keep the layers from repeating one another's pattern.
        const double warp = fbm2(u * 1.3, v * 1.3, 3, seed + 7) - 0.5;
        // Density lowers the threshold as well as strengthening the colour: it is 0.42 at density
        // 0 and 0.30 at density 1, so clouds also cover more area.
        const double a = smoothstep(0.42 - 0.12 * density, 0.85, fbm2(u + warp, v - warp, 6, seed));
        const double b =
            smoothstep(0.5 - 0.1 * density, 0.9, fbm2(u * 1.7 - warp, v * 1.7 + 3.1, 5, seed + 33));
        const double grain = fbm2(u * 6, v * 6, 3, seed + 77);
        Rgba c = mix(base, cloudA, a * (0.55 + 0.45 * grain) * density);
        c = mix(c, cloudB, b * 0.7 * density);
        // where both layers overlap the gas glows, tinted by the clouds rather than white
        const double bright = std::pow(a * b, 1.5) * 0.45;
        const Rgba hot = mix(mix(cloudA, cloudB, 0.5), hex(0xffffff), 0.5);
        c = {clamp01(c.r + bright * hot.r), clamp01(c.g + bright * hot.g), clamp01(c.b + bright * hot.b), 1};
        return c;
    });
    cairo_t* cr = cairo_create(surface);
    // One star per 900 pixels, none on a smaller picture. The fresh context has no transform, so
    // the stars use the same pixel coordinates as the clouds.
    starField(cr, w, h, w * h / 900, seed * 31 + 5, false, 1.8);
    cairo_destroy(cr);
}

}  // namespace assetgen::draw
