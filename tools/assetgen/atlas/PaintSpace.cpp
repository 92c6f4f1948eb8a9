// Space itself: star-field and dust tiles, nebula backdrops, stars and planets.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "atlas/Art.h"
#include "atlas/Painters.h"

namespace assetgen {

using namespace draw;

namespace {

// Paints a sprite named by its frame: paintSpace at the bottom picks the painter from the name,
// and the rest of the code serves it. Planets look up a style by name, then colour a sphere pixel
// by pixel through surfaceColour; suns are built in the same per-pixel way. Star and dust tiles
// combine a field shared by their run with one of their own, so that neighbours join. Battle
// backdrops lay a nebula first, then reuse the planet and star painters for a distant landmark.
// Randomness comes from fixed seeds, numbered offsets or hashed names, so changing a seed or the
// order of draws changes the picture.
double lattice01(double a, double b, std::uint32_t seed) {
    return noise2(a * 17.0 + 0.5, b * 17.0 + 0.5, seed + 999);
}

// Selects the branch of surfaceColour. Debris differs from the others: art::planet hands it to
// debrisField before any sphere is shaded.
enum class Surface { Rock, Desert, Ice, Gas, Ocean, Forest, Lava, Toxic, Hive, Debris };

// One row of the style table. The two ramp ends are also used outside the ramp: debris rocks are
// shaded from high to a darkened low, and rings take a paled high.
struct PlanetStyle {
    Surface surface;
    std::uint32_t low, high;  // colour ramp of the surface
    // Also colours the glow behind the disc and the glowing spots of a Toxic surface. Debris rows
    // hold black here because debrisField doesn't read it.
    std::uint32_t air;        // rim tint of the atmosphere
    bool rings = false;
};

// Keys must match the frame names exactly, since paintSpace passes the name straight through. The
// map is built on the first call and lives until the program ends, so references into it stay
// valid. Keep the alya1 row: art::planet falls back on it through at(), which throws if it is
// gone.
const std::map<std::string, PlanetStyle>& planetStyles() {
    static const std::map<std::string, PlanetStyle> styles = {
        {"alya1", {Surface::Ocean, 0x0a3a6e, 0x2a7a8a, 0x9fd8ff}},
        {"alya2", {Surface::Gas, 0x7a2a10, 0xf0a040, 0xffb070}},
        {"antares1", {Surface::Rock, 0x4a3028, 0xa88070, 0xc09080}},
        {"antares2", {Surface::Desert, 0x8a5a2a, 0xe8c088, 0xffd8a0}},
        {"antares3", {Surface::Rock, 0x3a3a40, 0x9a98a0, 0xb0b8c8}},
        {"antares4", {Surface::Rock, 0x3a3430, 0x8a8078, 0xa09890}},
        {"artemis1", {Surface::Desert, 0x7a5a34, 0xe2c48a, 0xd8e8a0}},
        {"artemis1-1", {Surface::Rock, 0x4e4a44, 0xaca494, 0xc8dce8}},
        {"castor1After", {Surface::Ocean, 0x10407a, 0x5a8a3a, 0x9fd0ff}},
        {"castor1Before", {Surface::Ice, 0x6a8aa8, 0xf0f8ff, 0xc8e8ff}},
        {"chara1", {Surface::Toxic, 0x3a3a2a, 0x9a9a70, 0xb0ff6a}},
        {"chara2", {Surface::Gas, 0x3a2a6a, 0xc0a0f0, 0xd0b0ff, true}},
        {"chara2_1", {Surface::Ice, 0x7a8a9a, 0xe0e8f0, 0xc0d0e0}},
        {"chara3", {Surface::Rock, 0x4a3a2a, 0xa08a6a, 0xc0a888}},
        {"cursa1", {Surface::Toxic, 0x2a2a28, 0x8a8a70, 0x9aff6a}},
        {"cursa2", {Surface::Ocean, 0x0a4a6a, 0x3a8a7a, 0x9fe0ff}},
        {"debris1", {Surface::Debris, 0x3a3530, 0x9a8a78, 0x000000}},
        {"debris2", {Surface::Debris, 0x34383e, 0x8a94a0, 0x000000}},
        {"heron1", {Surface::Toxic, 0x2a3030, 0x7a8a80, 0x8aff9a}},
        {"heron2", {Surface::Toxic, 0x3a2a2a, 0x9a7a6a, 0xc8ff5a}},
        {"heron5", {Surface::Rock, 0x3a3632, 0x968c80, 0xb0a898}},
        {"hive", {Surface::Hive, 0x4a2a08, 0xe8a030, 0xffc060}},
        {"hydra1", {Surface::Lava, 0x1a0a08, 0xd05a20, 0xff7040}},
        {"lepus", {Surface::Forest, 0x1a4a2a, 0x8ac06a, 0xb0ffd0}},
        {"lilepus", {Surface::Rock, 0x4a5a48, 0xa8b8a0, 0xc8e0c0}},
        {"peach", {Surface::Gas, 0xb86a4a, 0xffd0b0, 0xffd8c0}},
        {"pollux1", {Surface::Desert, 0x5a3a24, 0xc8966a, 0xe0b890}},
        {"pollux2", {Surface::Rock, 0x40403a, 0xa09a88, 0xc0c0b0}},
        {"pollux3", {Surface::Desert, 0x6a5a3a, 0xd8c89a, 0xe8e0c0}},
        {"pollux4", {Surface::Forest, 0x2a3a1a, 0x9a9a5a, 0xc8e0a0}},
        {"pollux5", {Surface::Gas, 0x7a3a1a, 0xe09a5a, 0xffb080}},
        {"pollux6", {Surface::Desert, 0x4a4038, 0xb0a088, 0xc8c0b0}},
        {"syrma1", {Surface::Lava, 0x2a1008, 0xff8a2a, 0xff9a4a}},
        {"syrma2", {Surface::Ocean, 0x0a3a6a, 0x7a9a5a, 0xa0d0ff}},
        {"syrma3", {Surface::Ocean, 0x0e3a7a, 0x4a9a4a, 0x8fc8ff}},
        {"syrma4", {Surface::Gas, 0x2a4a6a, 0xb0d8f0, 0xc8e8ff, true}},
        {"syrma5", {Surface::Desert, 0x6a4a2a, 0xd8b080, 0xf0d0a0}},
        {"theGrove", {Surface::Forest, 0x0e3a1a, 0x5aa04a, 0xa0ffc0}},
        {"vulpecula1", {Surface::Ocean, 0x0a4a7a, 0x5ab04a, 0xa0e0ff}},
        {"vulpecula2", {Surface::Toxic, 0x2a3a2a, 0x8aa070, 0xd0ff5a}},
        {"vulpecula3", {Surface::Forest, 0x1a3a1a, 0x7aa04a, 0xa0e8c0}},
        {"vulpecula4", {Surface::Gas, 0x2a4a1a, 0xb0d080, 0xd0ff9a}},
        {"vulpecula5", {Surface::Desert, 0x6a3a2a, 0xe8a878, 0xffc0a0}},
    };
    return styles;
}

// Colour of the surface at the unit normal (x, y, z).
Rgba surfaceColour(const PlanetStyle& s, double x, double y, double z, std::uint32_t seed) {
    const Rgba low = hex(s.low), high = hex(s.high);
    // The base noise that most surfaces share. It samples the 3D normal rather than flat pixel
    // coordinates, so the pattern foreshortens towards the limb as on a real ball. Further layers
    // add their own offset to the seed so that they don't repeat this one.
    const double n = fbm3(x * 2.2 + 11, y * 2.2 + 7, z * 2.2 + 3, 6, seed);
    switch (s.surface) {
        case Surface::Gas: {
            const double turbulence = fbm3(x * 3, y * 6, z * 3, 4, seed + 9);
            // Bands run along y, and the turbulence shifts their phase so that their borders
            // waver. From pole to pole y * 7 spans 14, or about six light and dark cycles.
            const double band = 0.5 + 0.5 * std::sin((y * 7 + turbulence * 2.2) * M_PI * 0.9);
            Rgba c = mix(low, high, 0.25 + 0.6 * band);
            // One pale oval spot at a fixed place. Scaling the y distance by 1.6 makes it wider
            // than tall: it fades out 0.06 to either side but about 0.04 above and below.
            const double storm = smoothstep(0.06, 0.0, std::hypot(x - 0.35, (y - 0.3) * 1.6));
            return mix(c, hex(0xfff4e8), storm * 0.6);
        }
        case Surface::Ocean:
        case Surface::Forest: {
            // The narrow range around 0.5 gives oceans a crisp coastline. Forests blend from 0.35
            // to 0.7 instead, without a shore.
            const double land = smoothstep(0.47, 0.53, n);
            const Rgba sea = s.surface == Surface::Ocean ? low : scaled(low, 0.8);
            const Rgba ground = mix(scaled(high, 0.7), high, fbm3(x * 6, y * 6, z * 6, 3, seed + 3));
            Rgba c = s.surface == Surface::Ocean ? mix(sea, ground, land)
                                                  : mix(scaled(low, 1.2), ground, smoothstep(0.35, 0.7, n));
            // Polar caps at both ends of y, their border roughened by the noise. With n at 0.5 the
            // ice starts at |y| = 0.77 and is complete at 0.85.
            const double ice = smoothstep(0.82, 0.9, std::abs(y) + n * 0.1);
            c = mix(c, hex(0xf4f8ff), ice);
            // Clouds go on last, so they cover land, sea and ice caps alike.
            const double cloud = smoothstep(0.55, 0.75, fbm3(x * 3 + 5, y * 5, z * 3, 5, seed + 21));
            return mix(c, hex(0xffffff), cloud * 0.85);
        }
        case Surface::Ice: {
            Rgba c = mix(low, high, smoothstep(0.3, 0.7, n));
            // The places where noise crosses 0.5 form thin winding lines. Keeping just the values
            // within 0.02 of that level turns them into cracks; Lava uses the same trick with a
            // wider margin for its veins.
            const double crack = smoothstep(0.02, 0.0, std::abs(fbm3(x * 4, y * 4, z * 4, 4, seed + 5) - 0.5));
            return mix(c, scaled(low, 0.7), crack * 0.8);
        }
        case Surface::Lava: {
            Rgba c = mix(low, scaled(low, 2.5), n);
            const double vein = smoothstep(0.035, 0.0, std::abs(fbm3(x * 3, y * 3, z * 3, 5, seed + 5) - 0.5));
            c = mix(c, high, vein);
            // Squaring the weight keeps the yellow heat to the middle of a vein: at vein = 1 it
            // mixes in half, at 0.5 just an eighth.
            return mix(c, hex(0xffe080), vein * vein * 0.5);
        }
        case Surface::Toxic: {
            Rgba c = mix(low, high, smoothstep(0.3, 0.75, n));
            const double glowSpot = smoothstep(0.66, 0.72, fbm3(x * 5, y * 5, z * 5, 3, seed + 8));
            return mix(c, hex(s.air), glowSpot);
        }
        case Surface::Hive: {
            // Honeycomb over latitude and longitude.
            const double u = std::atan2(x, z) * 4.0, v = std::asin(std::clamp(y, -1.0, 1.0)) * 4.0;
            // Axial hexagon coordinates; the third one is implied as -q - rr, so the three sum to
            // zero.
            const double q = u * 2 / 3, rr = (-u / 3 + std::sqrt(3.0) / 3 * v);
            double rx = std::round(q), rz = std::round(rr), ry = std::round(-q - rr);
            const double dx = std::abs(rx - q), dz = std::abs(rz - rr), dy = std::abs(ry + q + rr);
            // Rounding can break the zero sum, so the coordinate with the largest error is rebuilt
            // from the other two. For q = rr = 0.4 the rounded values are 0, 0 and -1; the tie
            // goes to rz, which becomes 1, and the pixel belongs to cell (0, 1). When ry is the
            // worst it needs no repair, as it isn't used afterwards.
            if (dx > dy && dx > dz) rx = -ry - rz;
            else if (dy <= dz) rz = -rx - ry;
            // Zero at a cell's centre and at least 0.5 anywhere on its border, so the wall below,
            // complete at 0.48, closes round the whole cell.
            const double edge = std::max(std::abs(q - rx), std::max(std::abs(rr - rz), std::abs(q + rr - rx - rz)));
            const double wall = smoothstep(0.38, 0.48, edge);
            // Taken from the cell's whole coordinates, so one brightness fills the entire cell.
            // Cells above 0.85 also get a pale glow inside their walls.
            const double cell = lattice01(rx, rz, seed);
            Rgba c = mix(scaled(high, 0.6 + 0.5 * cell), low, wall);
            return mix(c, hex(0xfff0a0), (1 - wall) * smoothstep(0.85, 1, cell) * 0.6);
        }
        case Surface::Desert: {
            const double dune = 0.5 + 0.5 * std::sin((y * 10 + n * 4) * M_PI);
            // The weights add up to 1, so noise from 0 to 1 keeps the blend between 0.3 and 1. The
            // same noise bends the dune lines through their phase.
            return mix(low, high, 0.3 + 0.5 * n + 0.2 * dune);
        }
        case Surface::Rock:
        case Surface::Debris:
        default: {
            Rgba c = mix(low, high, smoothstep(0.25, 0.75, n));
            // Finer noise that changes brightness alone, from 0.8 to 1.2 times the ramp colour.
            const double crater = fbm3(x * 8, y * 8, z * 8, 2, seed + 4);
            return scaled(c, 0.8 + 0.4 * smoothstep(0.45, 0.7, crater));
        }
    }
}

// Scatters rocks in a flattened disc round (x, y), later ones over earlier ones. The rocks are
// opaque and have no glow or shared outline.
void debrisField(cairo_t* cr, const PlanetStyle& s, double x, double y, double r, std::uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 34; ++i) {
        // The square root spreads rocks evenly over the area; a plain uniform distance would crowd
        // them in the middle.
        const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uniform()) * r * 0.9;
        const double px = x + std::cos(a) * d, py = y + std::sin(a) * d * 0.7;
        // Rocks shrink outwards: with r = 100 and a roll of 0.1, one at the centre has radius 12
        // and one at the far limit, d = 90, has radius 3.
        const double pr = r * rng.range(0.03, 0.14) * (1.2 - d / r);
        std::vector<Pt> rock;
        for (int k = 0; k < 7; ++k) {
            const double b = k * 2 * M_PI / 7, kr = pr * rng.range(0.7, 1.1);
            rock.push_back({px + std::cos(b) * kr, py + std::sin(b) * kr});
        }
        polygonPath(cr, rock);
        sphereGradient(cr, px, py, pr, hex(s.high), scaled(hex(s.low), 0.4));
        cairo_fill(cr);
    }
}

// The rings of a ringed planet run from kRingInner to kRingOuter of its radius.
constexpr double kRingInner = 1.22, kRingOuter = 1.56;

// A planet's radius as a share of its frame's width: a ringed planet is drawn smaller so that
// its rings, seen nearly edge on, stay inside the frame.
double planetRadius(const std::string& name) {
    // A name without a style counts as ringless, which agrees with the alya1 fallback in
    // art::planet.
    const auto found = planetStyles().find(name);
    const bool ringed = found != planetStyles().end() && found->second.rings;
    // For a ringed planet this is about 0.314, putting kRingOuter at 0.49 of the width from the
    // centre, just short of the frame's side.
    return ringed ? 0.49 / kRingOuter : 0.4;
}

}  // namespace

namespace art {

// Draws back to front: far half of the rings, atmosphere glow, shaded disc, near half of the
// rings. The disc hides the rings behind it purely through this order.
void planet(cairo_t* cr, const std::string& style, double x, double y, double r) {
    const auto found = planetStyles().find(style);
    const PlanetStyle& s = found != planetStyles().end() ? found->second : planetStyles().at("alya1");
    const auto seed = static_cast<std::uint32_t>(hashName(style));
    if (s.surface == Surface::Debris) {
        debrisField(cr, s, x, y, r, seed);
        return;
    }
    const double ringTilt = 0.28;
    // Draws the whole ring system, clipped to the half above y or the half below it. The clip is
    // set before the rotation, so the cut stays horizontal and the two halves meet along it. The
    // restore drops clip, transform and pen together.
    auto ring = [&](bool front) {
        if (!s.rings) return;
        cairo_save(cr);
        cairo_rectangle(cr, x - r * 2.5, front ? y : y - r * 2, r * 5, r * 2);
        cairo_clip(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.25);
        // Squashing the axes turns circles into ellipses, and also thins the strokes at the near
        // and far sides, as for a flat band seen at a slant.
        cairo_scale(cr, 1, ringTilt);
        for (int i = 0; i < 5; ++i) {
            cairo_set_line_width(cr, r * (0.055 + 0.015 * (i % 2)));
            setColor(cr, withAlpha(mix(hex(s.high), hex(0xffffff), 0.3), 0.25 + 0.1 * (i % 3)));
            circle(cr, 0, 0, r * (kRingInner + 0.075 * i));
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    };
    ring(false);
    glow(cr, x, y, r * 1.18, withAlpha(hex(s.air), 0.35));
    // The two extra pixels leave room for the soft rim, which reaches half a pixel beyond r.
    const int size = static_cast<int>(std::ceil(r * 2)) + 2;
    cairo_surface_t* disc = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    const double c0 = size / 2.0;
    const double lx = -0.55, ly = -0.45, lz = 0.70;  // light from the upper left
    fillPixels(disc, [&](int px, int py) {
        const double dx = (px + 0.5 - c0) / r, dy = (py + 0.5 - c0) / r;
        const double d2 = dx * dx + dy * dy;
        // Coverage of the pixel by the disc: the distance inside the rim in pixels, plus a half.
        // It is 0.5 exactly on the rim and 0 from half a pixel outside.
        const double edge = clamp01((1 - std::sqrt(d2)) * r + 0.5);
        if (edge <= 0) return Rgba{0, 0, 0, 0};
        // Height of the sphere above this pixel. Rim pixels may have d2 slightly above 1, hence
        // the floor at zero before the root.
        const double nz = std::sqrt(std::max(0.0, 1 - d2));
        // The light vector is very nearly of unit length, so this stays within about 0 to 1. The
        // floor is needed because a negative base in the power below would give NaN.
        const double light = std::max(0.0, dx * lx + dy * ly + nz * lz);
        Rgba c = surfaceColour(s, dx, dy, nz, seed);
        const bool emissive = s.surface == Surface::Lava;
        const double shade = 0.06 + 0.94 * std::pow(light, 0.8);
        // Lava keeps part of its colour unshaded, so its night side shows about 39% of it where
        // other surfaces drop to 6%.
        Rgba lit = emissive ? mix(scaled(c, shade), c, 0.35) : scaled(c, shade);
        // Grows towards the limb, where nz nears 0, and more strongly on the lit side. After the
        // 0.8 factor the tint reaches about 0.77 at the brightest limb and 0.2 at the dark one.
        const double rim = std::pow(1 - nz, 2.5) * (0.25 + light);
        lit = mix(lit, hex(s.air), clamp01(rim * 0.8));
        // Set after all the blending, since the colours mixed in carry alpha of their own.
        lit.a = edge;
        return lit;
    });
    cairo_set_source_surface(cr, disc, x - c0, y - c0);
    cairo_paint(cr);
    cairo_surface_destroy(disc);
    ring(true);
}

void star(cairo_t* cr, double x, double y, double r, const Rgba& colour, std::uint32_t seed) {
    // A limb-darkened, softly granulated disc inside a corona whose streamers vary round the
    // rim; everything fades out by 3.1 radii.
    const double reach = 3.1;
    const int size = static_cast<int>(std::ceil(r * reach * 2)) + 2;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    const double c0 = size / 2.0;
    const Rgba white = hex(0xffffff), hot = mix(colour, white, 0.55);
    fillPixels(image, [&](int px, int py) {
        const double dx = (px + 0.5 - c0) / r, dy = (py + 0.5 - c0) / r;
        const double d = std::hypot(dx, dy);
        const double turn = (std::atan2(dy, dx) + M_PI) / (2 * M_PI);  // 0 ... 1 round the rim
        const double out = std::max(0.0, d - 1);
        // Angle and distance serve as noise coordinates, which draws the pattern out into rays.
        // The period of 14 matches turn * 14, so the noise joins up where the angle jumps from 1
        // back to 0.
        const double streamer = smoothstep(0.42, 0.78, fbm2(turn * 14, out * 0.9, 3, seed, 14, 0));
        const double fade = 1 - smoothstep(reach * 0.55, reach, d);
        // Two falloffs: a tight glow that dominates at the rim and a slower one for the streamers.
        // One radius out they are worth about 0.06 and up to 0.16 before the fade, which reaches
        // zero within the image so that its square border doesn't show.
        const double corona = (0.8 * std::exp(-out * 2.6) + 0.4 * streamer * std::exp(-out * 0.9)) * fade;
        Rgba halo = mix(colour, hot, 0.5 * std::exp(-out * 4.0));
        halo.a = clamp01(corona);
        // Beyond the rim's soft pixel the disc would have no weight, so its noise is skipped.
        if (d >= 1 + 1 / r) return halo;
        // 1 at the centre and 0 at the rim; it drives both the darkening towards the limb and the
        // white core.
        const double mu = std::sqrt(std::max(0.0, 1 - d * d));
        const double cells = fbm2(dx * 11 + 20, dy * 11 + 20, 3, seed + 5);
        Rgba disc = mix(colour, mix(colour, white, 0.5), std::pow(mu, 0.7));
        disc = mix(disc, scaled(colour, 0.85), clamp01((0.55 - cells) * 0.6) + (1 - mu) * 0.2);
        disc = mix(disc, white, 0.4 * mu * mu * mu);
        disc.a = 1;
        return mix(halo, disc, clamp01((1 - d) * r + 0.5));
    });
    cairo_set_source_surface(cr, image, x - c0, y - c0);
    cairo_paint(cr);
    cairo_surface_destroy(image);
}

}  // namespace art

namespace {

// Tiles of a run are laid side by side in any order. Near its edges every tile of a run shows
// the same field, itself seamless, and further in it blends into its own: any two tiles join
// without an edge, and each still looks its own.
constexpr double kSharedEdge = 0.06;  // of the tile's size: the shared field alone
constexpr double kOwnFrom = 0.24;     // the tile's own field alone from here inwards

// How much of the tile's own field shows at a pixel: none near the edges, all well inside.
double ownShare(const FrameCanvas& c, int x, int y) {
    // Measures from the nearer of two opposite edges. On a 500-pixel side the shared field stands
    // alone for 30 pixels and is gone after 120. Multiplying both directions makes a single nearby
    // edge enough to bring the shared field back.
    auto along = [](double t) { return smoothstep(kSharedEdge, kOwnFrom, std::min(t, 1 - t)); };
    return along((x + 0.5) / c.width) * along((y + 0.5) / c.height);
}

// Two noise values blended keeping their spread, so the haze is as patchy where they blend as on
// either side.
double blendNoise(double shared, double own, double t) {
    // Plainly averaging two independent values narrows their spread to about 0.71 at t = 0.5;
    // dividing by the same factor restores it. Two values of 0.7 thus give about 0.78. Results can
    // leave 0 to 1, which the smoothstep in both callers absorbs.
    return 0.5 + ((shared - 0.5) * (1 - t) + (own - 0.5) * t) / std::hypot(1 - t, t);
}

// Distance from (x, y) to the tile's nearest edge, in pixels.
double edgeDistance(const FrameCanvas& c, double x, double y) {
    return std::min(std::min(x, c.width - x), std::min(y, c.height - y));
}

// Transparent tiles: the star field over whatever lies beneath. Stars near the edges are the
// run's shared ones, wrapping round; the tile's own stars stay clear of the edges.
void starTile(const FrameCanvas& c, int index) {
    constexpr std::uint32_t kHazeSeed = 700, kStarSeed = 880;
    constexpr double kMaxStarRadius = 1.7;
    constexpr int kSharedStars = 360;  // the run's mean density
    auto haze = [&](int x, int y, std::uint32_t seed) {  // tileable with period 4 cells
        return fbm2(x * 4.0 / c.width, y * 4.0 / c.height, 4, seed, 4, 4);
    };
    // The run's seed plus the tile's number, so index 0 would give the shared field itself.
    const auto own = kHazeSeed + static_cast<std::uint32_t>(index);
    fillPixels(c.surface, [&](int x, int y) {  // a faint haze
        const double v = blendNoise(haze(x, y, kHazeSeed), haze(x, y, own), ownShare(c, x, y));
        const double a = smoothstep(0.55, 0.8, v) * 0.12;
        return Rgba{0.35, 0.45, 0.9, a};
    });
    // The same limit splits both star layers, with < for one and >= for the other, so no position
    // is open to both.
    const double border = starReach(kMaxStarRadius);
    // Count, seed and limit must not depend on the index, and the tiles of a run need equal sizes;
    // otherwise stars cut by an edge would not continue in the neighbour.
    starField(c.cr, c.width, c.height, kSharedStars, kStarSeed, true, kMaxStarRadius,
              [&](double x, double y) { return edgeDistance(c, x, y) < border; });
    starField(c.cr, c.width, c.height, 260 + 40 * index, kStarSeed + index, false, kMaxStarRadius,
              [&](double x, double y) { return edgeDistance(c, x, y) >= border; });
}

// Drifting motes from one seed, those near the edges wrapping round.
void motes(const FrameCanvas& c, std::uint64_t seed, const std::function<bool(double x, double y)>& keep) {
    Rng rng(seed);
    for (int i = 0; i < 90; ++i) {
        const double x = rng.range(0, c.width), y = rng.range(0, c.height), r = rng.range(0.6, 1.8);
        const double alpha = rng.range(0.2, 0.5);
        if (!keep(x, y)) continue;
        // Nine copies, one tile apart, let a mote that spills over one edge reappear at the
        // opposite one; copies that fall outside are cut off by the surface.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                circle(c.cr, x + dx * c.width, y + dy * c.height, r);
                setColor(c.cr, withAlpha(hex(0xd8d0c0), alpha));
                cairo_fill(c.cr);
            }
    }
}

void dustTile(const FrameCanvas& c, int index) {
    constexpr std::uint32_t kDustSeed = 1700;
    auto wisps = [&](int x, int y, std::uint32_t seed) {  // noise warped by noise, both tileable
        const double u = x * 5.0 / c.width, v = y * 5.0 / c.height;
        // Centred on zero so that the warp has no overall drift. Both offsets repeat every 5
        // cells, as does the noise they displace, so the warped result still tiles.
        const double wu = fbm2(u, v, 3, seed + 50, 5, 5) - 0.5, wv = fbm2(u, v, 3, seed + 51, 5, 5) - 0.5;
        return fbm2(u + wu * 2.0, v + wv * 2.0, 5, seed, 5, 5);
    };
    const auto own = kDustSeed + static_cast<std::uint32_t>(index);
    fillPixels(c.surface, [&](int x, int y) {
        const double n = blendNoise(wisps(x, y, kDustSeed), wisps(x, y, own), ownShare(c, x, y));
        const double a = smoothstep(0.52, 0.85, n) * 0.22;
        return Rgba{0.62, 0.68, 0.8, a};
    });
    // Motes are at most 1.8 pixels in radius, so the tile's own ones can't touch an edge.
    const double border = 3;  // beyond the largest mote
    motes(c, kDustSeed, [&](double x, double y) { return edgeDistance(c, x, y) < border; });
    motes(c, own, [&](double x, double y) { return edgeDistance(c, x, y) >= border; });
}

// Any other name ending in Star gets the yellow fallback.
Rgba starColour(const std::string& name) {
    if (name == "blueStar") return hex(0x7fb0ff);
    if (name == "redStar") return hex(0xff4a30);
    return hex(0xffd84a);
}

struct FieldLook {
    std::uint32_t base, cloudA, cloudB;
    double density;
};

// Each battle field has a landmark far behind the fight: a planet's limb, a ringed giant, a
// distant sun, so that the five read apart at a glance. All stay at the edges and dim.
void landmark(const FrameCanvas& c, int index) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    switch (index) {
        case 1: art::planet(cr, "heron1", w * 0.88, h * 1.05, h * 0.42); break;
        case 2: art::star(cr, w * 0.08, h * 0.12, h * 0.05, hex(0xffb07a), 61); break;
        case 3: art::planet(cr, "syrma1", w * 0.12, h * 0.2, h * 0.13); break;
        case 4: art::planet(cr, "syrma4", w * 0.82, h * 0.28, h * 0.16); break;
        default: art::planet(cr, "castor1After", w * 0.3, h * 1.6, h * 0.8); break;
    }
    // a veil of the backdrop's darkness keeps the landmark behind the ships
    setColor(cr, withAlpha(hex(0x000000), 0.25));
    // Painting without a path covers the whole frame, so the nebula is dimmed by a quarter along
    // with the landmark.
    cairo_paint(cr);
}

void battleField(const FrameCanvas& c, int index) {
    static const FieldLook looks[] = {
        {0x02040a, 0x173a6e, 0x4a1a5e, 0.95}, {0x04030a, 0x5a1f3a, 0x1f4a6a, 0.75},
        {0x020806, 0x0f4a44, 0x3a5a1a, 0.85}, {0x07040a, 0x5a3a1a, 0x3a1a6a, 0.9},
        {0x03030a, 0x2a2a7a, 0x7a2a4a, 1.0}};
    // Needs an index of 1 or more. The looks repeat after five, so 6 takes the first again, while
    // landmark uses its default for numbers outside 1 to 4.
    const FieldLook& look = looks[(index - 1) % 5];
    // The nebula must come first, as the landmark and its veil are laid over it.
    nebula(c.surface, 3100 + index, hex(look.base), hex(look.cloudA), hex(look.cloudB), look.density);
    landmark(c, index);
}

}  // namespace

// The order of tests matters: the planet branch takes whatever is left, and a name without a style
// is drawn as alya1. The length check keeps the suffix position from underflowing and sends a bare
// "Star" to the planets. Suns use 0.16 of the width because their corona reaches 3.1 radii, or
// 0.496 of it, just inside the frame.
void paintSpace(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const std::string& n = c.name;
    if (isRun(n, "stars"))
        starTile(c, trailingNumber(n));
    else if (isRun(n, "dust"))
        dustTile(c, trailingNumber(n));
    else if (n == "starmapBackground")
        nebula(c.surface, 4401, hex(0x02030a), hex(0x102a5a), hex(0x3a1450), 0.8);
    else if (isRun(n, "generic"))
        battleField(c, trailingNumber(n));
    else if (n.size() > 4 && n.compare(n.size() - 4, 4, "Star") == 0)
        art::star(cr, c.width / 2.0, c.height / 2.0, c.width * 0.16, starColour(n),
                  static_cast<std::uint32_t>(hashName(n)));
    else
        art::planet(cr, n, c.width / 2.0, c.height / 2.0, c.width * planetRadius(n));
}

}  // namespace assetgen
