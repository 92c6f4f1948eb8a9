#pragma once
// Drawing helpers shared by every atlas painter: colours, a seeded generator, tileable noise,
// soft glows, mirrored hull outlines and per-pixel fills. Every painter draws into a Cairo
// context whose surface is exactly the frame's picture, origin top-left, y down.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen::draw {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an opacity.
Rgba hex(std::uint32_t rgb, double alpha = 1.0);
Rgba mix(const Rgba& a, const Rgba& b, double t);
Rgba withAlpha(const Rgba& c, double alpha);
Rgba scaled(const Rgba& c, double brightness);
void setColor(cairo_t* cr, const Rgba& c);

// A small deterministic generator (SplitMix64) so that every run draws the same pictures.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();                         // [0, 1)
    double range(double lo, double hi);       // [lo, hi)
    int intRange(int lo, int hi);             // lo ... hi inclusive
private:
    std::uint64_t state_;
};

std::uint64_t hashName(const std::string& text);

// Value noise in [0, 1]. The 2-D forms repeat every periodX by periodY lattice cells when the
// periods are positive, which makes tiles seamless.
double noise2(double x, double y, std::uint32_t seed, int periodX = 0, int periodY = 0);
double fbm2(double x, double y, int octaves, std::uint32_t seed, int periodX = 0, int periodY = 0);
double noise3(double x, double y, double z, std::uint32_t seed);
double fbm3(double x, double y, double z, int octaves, std::uint32_t seed);

double clamp01(double v);
double smoothstep(double e0, double e1, double v);

// Sets every pixel of the surface from shade(x, y), unpremultiplied colour in, premultiplied out.
void fillPixels(cairo_surface_t* surface, const std::function<Rgba(int x, int y)>& shade);

// A soft round glow: colour at the centre fading to nothing at the radius.
void glow(cairo_t* cr, double x, double y, double radius, const Rgba& c);
// A soft glow stretched into an ellipse.
void ellipseGlow(cairo_t* cr, double x, double y, double rx, double ry, const Rgba& c);
void circle(cairo_t* cr, double x, double y, double r);
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

struct Pt {
    double x, y;
};
// A closed outline from the right half (x >= 0), nose first, mirrored onto the left.
void mirroredPath(cairo_t* cr, const std::vector<Pt>& rightHalf);
void polygonPath(cairo_t* cr, const std::vector<Pt>& points);

// A vertical linear gradient source between two colours.
void verticalGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom);
void horizontalGradient(cairo_t* cr, double x0, double x1, const Rgba& left, const Rgba& right);
// A radial source lit from the upper left, for rounded bodies.
void sphereGradient(cairo_t* cr, double x, double y, double r, const Rgba& light, const Rgba& dark);

// Text in the game's font, centred on (x, y) when centred is true, else starting at x on
// baseline y; tracking spaces the letters further apart, in shares of the size.
void text(cairo_t* cr, const std::string& s, double x, double y, double size, const Rgba& c,
          bool centred = true, bool bold = true, double tracking = 0);

// A field of small stars over the whole surface; wraps round the edges when tiles is true. When
// `keep` is given only the stars whose centre it accepts are drawn; the others still take their
// turn, so a seed places the same stars whatever the filter.
void starField(cairo_t* cr, int w, int h, int count, std::uint64_t seed, bool tiles,
               double maxRadius = 1.6, const std::function<bool(double x, double y)>& keep = {});
// How far from its centre the largest star of a field with this maxRadius reaches, glow included.
double starReach(double maxRadius);

// A deep-space nebula backdrop: dark base, two coloured cloud layers, stars.
void nebula(cairo_surface_t* surface, std::uint32_t seed, const Rgba& base, const Rgba& cloudA,
            const Rgba& cloudB, double density);

}  // namespace assetgen::draw
