// Shots, explosions, sparks, the shield flash, shock-wave rings and the exhaust dot.
#include <cmath>
#include <map>

#include "atlas/Art.h"
#include "atlas/Painters.h"

namespace assetgen {

using namespace draw;

namespace {

// A beam bolt: a bright capsule with a coloured halo, its core shimmering with the phase.
void beam(const FrameCanvas& c, const Rgba& colour, double phase, bool twin) {
    // Painted back to front: the halo fills the frame, then each bolt gets a tinted capsule and a
    // narrower white core on top of it.
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    ellipseGlow(cr, w / 2, h / 2, w * 0.5, h * 0.5, withAlpha(colour, 0.55));
    // Swings between 0.6 and 1.0 over one cycle and scales only the bolt's width, so its length
    // stays the same from frame to frame.
    const double shimmer = 0.8 + 0.2 * std::sin(phase * 2 * M_PI);
    for (double x : twin ? std::vector<double>{w * 0.32, w * 0.68} : std::vector<double>{w / 2}) {
        // Half the capsule's width, also used as its corner radius, which makes the ends round.
        // Twin bolts at full shimmer span 0.20w to 0.44w and 0.56w to 0.80w, so a gap stays
        // between them.
        const double bw = w * (twin ? 0.12 : 0.2) * shimmer;
        roundedRect(cr, x - bw, h * 0.08, bw * 2, h * 0.84, bw);
        setColor(cr, withAlpha(mix(colour, hex(0xffffff), 0.4), 0.9));
        cairo_fill(cr);
        roundedRect(cr, x - bw * 0.45, h * 0.12, bw * 0.9, h * 0.76, bw * 0.45);
        setColor(cr, hex(0xffffff));
        cairo_fill(cr);
    }
}

// A torpedo: a glowing warhead with spikes that turn and a short flare behind it.
void torpedo(const FrameCanvas& c, const Rgba& colour, double phase, int spikes) {
    cairo_t* cr = c.cr;
    // The warhead sits above the middle of the frame to leave room for the flare, which is centred
    // at 0.7h.
    const double w = c.width, h = c.height, cx = w / 2, cy = h * 0.42, r = std::min(w, h) * 0.24;
    ellipseGlow(cr, cx, h * 0.7, w * 0.22, h * 0.28, withAlpha(colour, 0.6));
    // The radius is capped at cy so that the halo isn't cut off by the top edge: in a 100 by 100
    // frame it is 42, not 50.
    glow(cr, cx, cy, std::min(std::min(w, h) * 0.5, cy), withAlpha(colour, 0.9));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // One cycle turns the head by a single spike spacing, 90 degrees for four spikes. Phase 1
    // therefore looks the same as phase 0 and the animation loops without a jump.
    cairo_rotate(cr, phase * 2 * M_PI / spikes);
    setColor(cr, withAlpha(mix(colour, hex(0xffffff), 0.55), 0.95));
    for (int i = 0; i < spikes; ++i) {
        // Each spike is a triangle based on the circle of radius r, 0.35 radians to either side of
        // its axis, with its tip at 1.9r.
        const double a = i * 2 * M_PI / spikes;
        polygonPath(cr, {{std::cos(a - 0.35) * r, std::sin(a - 0.35) * r},
                         {std::cos(a) * r * 1.9, std::sin(a) * r * 1.9},
                         {std::cos(a + 0.35) * r, std::sin(a + 0.35) * r}});
        cairo_fill(cr);
    }
    // Back to frame coordinates, which the core glow below needs because it is placed by cx and
    // cy.
    cairo_restore(cr);
    glow(cr, cx, cy, r * 1.7, hex(0xffffff));
}

// A green blob that squashes and stretches inside a ring of six droplets, with a drip of glow
// below it. The droplets are painted first, so the blob overlaps their inner edges.
void venom(const FrameCanvas& c, double phase) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    const Rgba green = hex(0x8aff3a);
    glow(cr, w / 2, h * 0.45, w * 0.5, withAlpha(green, 0.5));
    // The fixed seed gives droplet i the same size in every frame; a seed that changed with the
    // frame would make the sizes flicker.
    Rng rng(61);
    for (int i = 0; i < 6; ++i) {  // droplets that wobble round the blob
        // The droplets stand 60 degrees apart and the ring turns 120 degrees in a cycle, so each
        // ends where the one two places ahead began.
        const double a = i * M_PI / 3 + phase * 2 * M_PI / 3;
        const double d = w * (0.22 + 0.04 * std::sin(phase * 2 * M_PI + i));
        circle(cr, w / 2 + std::cos(a) * d, h * 0.45 + std::sin(a) * d, w * rng.range(0.06, 0.1));
        setColor(cr, withAlpha(hex(0xc8ff6a), 0.85));
        cairo_fill(cr);
    }
    // Added to the width and taken from the height, so the blob widens as it flattens. It beats
    // twice per cycle, the half-width running from 0.18w to 0.30w.
    const double squash = 0.06 * std::sin(phase * 4 * M_PI);
    ellipse(cr, w / 2, h * 0.45, w * (0.24 + squash), h * (0.26 - squash));
    sphereGradient(cr, w / 2, h * 0.45, w * 0.26, hex(0xeaffb0), hex(0x2a8a10));
    cairo_fill(cr);
    ellipseGlow(cr, w / 2, h * 0.8, w * 0.08, h * 0.15, withAlpha(green, 0.7));
}

// The plasma cannon's bolt: a white-hot core in a ball of crackling arcs.
void plasmaBall(const FrameCanvas& c, const Rgba& colour, double phase) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height, r = std::min(w, h) * 0.48;
    glow(cr, w / 2, h / 2, r, withAlpha(colour, 0.9));
    // Reseeded for each frame, so the arcs keep their shapes and only turn with the phase.
    Rng rng(88);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < 8; ++i) {  // crackling arcs
        // Odd arcs turn one way and even arcs the other. Each makes a whole turn per cycle, which
        // brings it back to its starting angle.
        double a = rng.range(0, 2 * M_PI) + phase * 2 * M_PI * (i % 2 ? 1 : -1);
        cairo_move_to(cr, w / 2, h / 2);
        for (int k = 1; k <= 4; ++k) {
            // The angle drifts by up to half a radian at each of four steps, which makes the arc
            // jagged. The last point lies at 0.84r, inside the halo.
            a += rng.range(-0.5, 0.5);
            cairo_line_to(cr, w / 2 + std::cos(a) * r * 0.21 * k, h / 2 + std::sin(a) * r * 0.21 * k);
        }
        cairo_set_line_width(cr, std::max(1.5, r * 0.06));
        setColor(cr, withAlpha(mix(colour, hex(0xffffff), 0.6), 0.95));
        cairo_stroke(cr);
    }
    // Painted last to cover the point where the arcs meet. Its radius pulses between 0.36r and
    // 0.45r.
    glow(cr, w / 2, h / 2, r * 0.45 * (0.9 + 0.1 * std::sin(phase * 2 * M_PI)), hex(0xffffff));
}

// The human destroyer's forward gun fires rail slugs: a pointed bolt riding a tracer, the rings
// of the rail's field round it.
void railSlug(const FrameCanvas& c, const Rgba& colour, double phase) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height, cx = w / 2;
    ellipseGlow(cr, cx, h * 0.62, w * 0.16, h * 0.36, withAlpha(colour, 0.7));  // the tracer
    ellipseGlow(cr, cx, h * 0.6, w * 0.06, h * 0.32, withAlpha(mix(colour, hex(0xffffff), 0.6), 0.9));
    for (int i = 0; i < 3; ++i) {  // field rings sliding back along the slug
        // The rings run a third of a cycle apart: at phase 0.5 they stand at 0.5, 0.83 and 0.17.
        // The opacity below falls to nothing as t nears 1, which hides the jump back to the front.
        const double t = std::fmod(phase + i / 3.0, 1.0);
        ellipse(cr, cx, h * (0.3 + 0.5 * t), w * (0.2 + 0.1 * t), h * 0.035);
        cairo_set_line_width(cr, w * 0.025);
        setColor(cr, withAlpha(mix(colour, hex(0xffffff), 0.4), 0.9 * (1 - t)));
        cairo_stroke(cr);
    }
    glow(cr, cx, h * 0.3, w * 0.24, withAlpha(colour, 0.9));
    // The nose is at 0.06h, the shoulders at 0.22h and the flat tail at 0.48h. The gradient below
    // spans the same heights and must move with them.
    polygonPath(cr, {{cx, h * 0.06}, {cx + w * 0.07, h * 0.22}, {cx + w * 0.07, h * 0.48},
                     {cx - w * 0.07, h * 0.48}, {cx - w * 0.07, h * 0.22}});
    verticalGradient(cr, h * 0.06, h * 0.48, hex(0xffffff), mix(colour, hex(0xffffff), 0.5));
    cairo_fill(cr);
}

// The human destroyer's rear turret throws flak rings: a spinning hoop of burning nodes.
void flakRing(const FrameCanvas& c, const Rgba& colour, double phase) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height, cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.3;
    glow(cr, cx, cy, r * 1.6, withAlpha(colour, 0.55));
    circle(cr, cx, cy, r);
    cairo_set_line_width(cr, r * 0.22);
    setColor(cr, withAlpha(mix(colour, hex(0xffffff), 0.3), 0.85));
    cairo_stroke(cr);
    // The circle is traced again because cairo_stroke clears the path; this thinner, paler stroke
    // runs down the middle of the wide one.
    circle(cr, cx, cy, r);
    cairo_set_line_width(cr, r * 0.07);
    setColor(cr, hex(0xfff0d0));
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        // The hoop turns one eighth per cycle, so each of the eight nodes arrives where its
        // neighbour started and the loop closes.
        const double a = (i / 8.0 + phase / 8.0) * 2 * M_PI;
        glow(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, r * 0.4, withAlpha(hex(0xffffff), 0.95));
    }
    glow(cr, cx, cy, r * 0.5, withAlpha(hex(0xffd0a0), 0.8));
}

// The large Takataka fighter's shot: a whirling saw of light, as the Takataka like to cut.
void sawDisc(const FrameCanvas& c, const Rgba& colour, double phase) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height, cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.3;
    glow(cr, cx, cy, r * 1.6, withAlpha(colour, 0.6));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A sixth of a turn per cycle carries each blade to the next one's place. The divisor has to
    // match kBlades, or the loop would jump.
    cairo_rotate(cr, phase * 2 * M_PI / 6);
    constexpr int kBlades = 6;
    for (int i = 0; i < kBlades; ++i) {  // hooked blades swept against the spin
        // Saved and restored for each blade, so that the angles don't add up: blade 2 stands at
        // 120 degrees from the disc's own rotation.
        cairo_save(cr);
        cairo_rotate(cr, i * 2 * M_PI / kBlades);
        cairo_move_to(cr, r * 0.3, 0);
        cairo_curve_to(cr, r * 0.7, -r * 0.1, r * 1.05, r * 0.1, r * 1.2, r * 0.5);
        cairo_curve_to(cr, r * 0.8, r * 0.35, r * 0.5, r * 0.35, r * 0.2, r * 0.3);
        cairo_close_path(cr);
        setColor(cr, withAlpha(mix(colour, hex(0xffffff), 0.45), 0.95));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // The hub hides the blade roots, which lie within about 0.36r of the centre.
    circle(cr, cx, cy, r * 0.5);
    sphereGradient(cr, cx, cy, r * 0.5, hex(0xffffff), colour);
    cairo_fill(cr);
}

// A still picture that takes no phase: a shell fading from white to translucent orange in a warm
// halo. The gradient covers exactly the body's height, 0.45h plus and minus 0.38h.
void cannon(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    ellipseGlow(cr, w / 2, h / 2, w * 0.5, h * 0.5, withAlpha(hex(0xffc040), 0.7));
    ellipse(cr, w / 2, h * 0.45, w * 0.2, h * 0.38);
    verticalGradient(cr, h * 0.07, h * 0.83, hex(0xffffff), withAlpha(hex(0xff9020), 0.35));
    cairo_fill(cr);
    ellipse(cr, w / 2, h * 0.3, w * 0.1, h * 0.16);
    setColor(cr, hex(0xffffff));
    cairo_fill(cr);
}

// A hit: a white flash that bursts into sparks flying out and cooling from white to orange.
void hitSpark(const FrameCanvas& c, int frame) {
    cairo_t* cr = c.cr;
    // Frame 1 gives t = 0 and frame 9 gives t = 1. Only the width is used, so the drawing expects
    // a square frame.
    const double s = c.width, t = (frame - 1) / 8.0;
    glow(cr, s / 2, s / 2, s * (0.32 + 0.16 * t), withAlpha(hex(0xffe0a0), 1 - t * 0.9));
    // The flash shows in frames 1 to 4 only. The limit also keeps its opacity positive, since 1 -
    // 2.2t would drop below zero soon after t = 0.45.
    if (t < 0.4) glow(cr, s / 2, s / 2, s * 0.22, withAlpha(hex(0xffffff), 1 - t * 2.2));
    Rng rng(17);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 14; ++i) {
        // With the seed fixed, spark i gets the same angle and speed in every frame and so flies
        // straight. Another draw from rng in this loop would change all the sparks after it.
        const double a = rng.range(0, 2 * M_PI), speed = rng.range(0.3, 0.46) * s;
        // The outer end moves from 0.3 to 1.0 of the spark's speed, at most 0.46s from the centre
        // and so inside the frame. The inner end follows at 45% of that distance, so the streak
        // lengthens as it flies.
        const double d1 = speed * (0.3 + 0.7 * t), d0 = d1 * 0.45;
        cairo_set_line_width(cr, s * 0.06 * (1 - t * 0.6));
        setColor(cr, withAlpha(mix(hex(0xffffff), hex(0xff8020), t), 1 - t * 0.8));
        cairo_move_to(cr, s / 2 + std::cos(a) * d0, s / 2 + std::sin(a) * d0);
        cairo_line_to(cr, s / 2 + std::cos(a) * d1, s / 2 + std::sin(a) * d1);
        cairo_stroke(cr);
    }
}

// A bubble seen as a bright rim with a clear middle, overlaid with faint ellipses that share its
// centre.
void shieldHit(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const double s = c.width, r = s * 0.47;
    // The stops count from 0.55r to r, so the brightest one, at 0.95, lies at about 0.98r. Inside
    // 0.55r the first stop's zero opacity carries on, which keeps the middle clear.
    cairo_pattern_t* p = cairo_pattern_create_radial(s / 2, s / 2, r * 0.55, s / 2, s / 2, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.3, 0.8, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.75, 0.3, 0.8, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.95, 0.7, 0.95, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.7, 0.95, 1, 0.0);
    cairo_set_source(cr, p);
    circle(cr, s / 2, s / 2, r);
    cairo_fill(cr);
    // The context holds its own reference to the pattern it has as its source, so this gives up
    // only the local one.
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.2);
    setColor(cr, withAlpha(hex(0xbff4ff), 0.35));
    for (int i = 0; i < 6; ++i) {  // a hexagonal lattice shimmer
        cairo_save(cr);
        cairo_translate(cr, s / 2, s / 2);
        cairo_scale(cr, std::cos(i * M_PI / 6) * 0.95, 1);
        circle(cr, 0, 0, r * 0.95);
        // Restored before the stroke: the path keeps its squashed shape, while the pen isn't
        // squashed with it and draws a line of even width.
        cairo_restore(cr);
        cairo_stroke(cr);
    }
}

// A ring that fades out on both sides of a white crest, either thin, bright and bluish or wide,
// soft and orange.
void shockwave(const FrameCanvas& c, bool thin) {
    cairo_t* cr = c.cr;
    const double s = c.width, r = s * 0.44;
    const double inner = thin ? 0.88 : 0.6;
    // The gradient's start sets the ring's thickness: the crest at stop 0.75 lies at 1.045r for
    // the thin ring and 0.975r for the wide one. The outer end, 1.1r or 0.484s, stays inside the
    // frame.
    cairo_pattern_t* p = cairo_pattern_create_radial(s / 2, s / 2, r * inner, s / 2, s / 2, r * 1.1);
    const Rgba col = thin ? hex(0xbfe8ff) : hex(0xffc890);
    cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.6, col.r, col.g, col.b, thin ? 0.95 : 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.75, 1, 1, 1, thin ? 1.0 : 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
    cairo_set_source(cr, p);
    circle(cr, s / 2, s / 2, r * 1.1);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// How to draw one kind of shot: kind picks the painter function and colour is the value handed to
// hex().
struct ShotLook {
    enum Kind { Beam, TwinBeam, Torpedo, Plasma, RailSlug, FlakRing, SawDisc } kind;
    std::uint32_t colour;
    // Read for torpedoes only, where it must be above zero because torpedo() divides by it.
    int spikes;
};

// Keyed by frame name without its number. The table is built on the first call and shared by
// reference afterwards, so iterators from separate calls can be compared.
const std::map<std::string, ShotLook>& shotLooks() {
    static const std::map<std::string, ShotLook> looks = {
        {"laserBeam", {ShotLook::Beam, 0xff3a3a, 0}},
        {"ionBeam", {ShotLook::Beam, 0x5aa8ff, 0}},
        {"llaxonFighter", {ShotLook::Beam, 0x8aff5a, 0}},
        {"takatakaFighter", {ShotLook::Beam, 0xe070ff, 0}},
        {"pirateDestroyer", {ShotLook::TwinBeam, 0xffa030, 0}},
        {"nuclearTorpedo", {ShotLook::Torpedo, 0xffd040, 4}},
        {"fissionTorpedo", {ShotLook::Torpedo, 0x40ff9a, 5}},
        {"antimatterTorpedo", {ShotLook::Torpedo, 0xc060ff, 6}},
        {"plasmaCannon", {ShotLook::Plasma, 0x40e0ff, 0}},
        {"takatakaLargeFighter", {ShotLook::SawDisc, 0xd050ff, 0}},
        {"humanDestroyerFront", {ShotLook::RailSlug, 0x5a8aff, 0}},
        {"humanDestroyerRear", {ShotLook::FlakRing, 0xff6a3a, 0}}};
    return looks;
}

}  // namespace

// Picks the painter by the frame's name: still pictures by the full name, animations by the name
// without its number. A name that matches nothing leaves the canvas untouched.
void paintWeapons(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const std::string& n = c.name;
    // "laserBeam10" becomes "laserBeam" and "explode_7" becomes "explode_". A name of digits alone
    // gives an empty string, because npos + 1 wraps to 0.
    const std::string base = n.substr(0, n.find_last_not_of("0123456789") + 1);
    // Frame 1 gives 0, frame 6 gives 0.5 and frame 10 gives 0.9. An eleventh would give 1, the
    // start of the next cycle.
    const double phase = (trailingNumber(n) - 1) / 10.0;
    if (n == "greyDot") {
        // a firm round dot with a soft rim, so that a swarm of them reads as a trail
        const double r = c.width / 2.0;
        cairo_pattern_t* p = cairo_pattern_create_radial(r, r, 0, r, r, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.86, 0.87, 0.9, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.45, 0.76, 0.78, 0.82, 0.85);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.69, 0.71, 0.74, 0);
        cairo_set_source(cr, p);
        // Paints the whole surface; beyond radius r the last stop's zero opacity carries on, so
        // the corners stay clear.
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    } else if (n == "cannon") {
        cannon(c);
    } else if (base == "explode_") {
        // The fraction reaches 1.0 at frame 19, so the divisor has to follow the number of the
        // last explosion frame.
        art::explosion(cr, c.width / 2.0, c.height / 2.0, c.width * 0.5, trailingNumber(n) / 19.0, 2024);
    } else if (base == "hit") {
        hitSpark(c, trailingNumber(n));
    } else if (n == "shieldHit") {
        shieldHit(c);
    } else if (n == "shockwave1" || n == "shockwave2") {
        shockwave(c, n == "shockwave1");
    } else if (base == "antVenom") {
        venom(c, phase);
    } else if (const auto look = shotLooks().find(base); look != shotLooks().end()) {
        const Rgba colour = hex(look->second.colour);
        // There is no default case, so a new Kind draws nothing until it gets a case here.
        switch (look->second.kind) {
            case ShotLook::Beam: beam(c, colour, phase, false); break;
            case ShotLook::TwinBeam: beam(c, colour, phase, true); break;
            case ShotLook::Torpedo: torpedo(c, colour, phase, look->second.spikes); break;
            case ShotLook::Plasma: plasmaBall(c, colour, phase); break;
            case ShotLook::RailSlug: railSlug(c, colour, phase); break;
            case ShotLook::FlakRing: flakRing(c, colour, phase); break;
            case ShotLook::SawDisc: sawDisc(c, colour, phase); break;
        }
    }
}

}  // namespace assetgen
