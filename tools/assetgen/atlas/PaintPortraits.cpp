// Head-and-shoulders portraits of the crew and the characters met on the way. Every human is
// built from a face of their own (head shape, age, eyes, nose, mouth, hair) and an expression
// that fits how they speak; the other peoples are drawn as the story tells of them: the Llaxon
// rose from the deep, the Takataka are a furred rodent people, the Ants are insects without a
// hair on them, Lepus and her daughter are living planets. Each portrait is a card that stops a
// few pixels short of its frame's edge.
#include <cmath>
#include <map>

#include "atlas/Art.h"
#include "atlas/Painters.h"

namespace assetgen {

using namespace draw;

namespace {

constexpr double kCx = 150;  // the head's centre line

// How a face is set: brows, lids, gaze and mouth.
struct Expression {
    double browTilt = 0;   // inner brow ends pulled down (grim, angry) > 0, raised (worried) < 0
    double browLift = 0;   // both brows raised
    double lid = 0.15;     // how far the upper lids close, 0 ... 0.7
    double gaze = 0;       // irises turned to the right > 0
    double smile = 0;      // mouth corners raised > 0, lowered < 0
    double smirk = 0;      // the right corner raised alone
    double mouthWidth = 1;
    bool teeth = false;    // a grin or a snarl shows teeth
};

const Expression kWarm{.browTilt = -1, .browLift = 2, .lid = 0.2, .smile = 6, .mouthWidth = 1.1, .teeth = true};
const Expression kFriendly{.browLift = 1, .lid = 0.15, .smile = 4};
const Expression kStern{.browTilt = 3, .browLift = -1, .lid = 0.25, .smile = -1.5, .mouthWidth = 0.85};
const Expression kWorried{.browTilt = -5, .browLift = 3, .lid = 0.12, .smile = -2.5, .mouthWidth = 0.85};
const Expression kGrief{.browTilt = -7, .browLift = 2, .lid = 0.45, .gaze = -1, .smile = -4.5, .mouthWidth = 0.8};
const Expression kHaughty{.browTilt = 2, .lid = 0.4, .gaze = 2.5, .smirk = 3};
const Expression kSneer{.browTilt = 6, .browLift = -2, .lid = 0.3, .smile = -3, .smirk = 4, .teeth = true};
const Expression kFierce{.browTilt = 4, .lid = 0.2, .smile = 1, .smirk = 4};
const Expression kDutiful{.browTilt = 1.5, .lid = 0.15, .smile = -0.5, .mouthWidth = 0.85};
const Expression kSombre{.browTilt = -3, .lid = 0.4, .smile = -2, .mouthWidth = 0.85};
const Expression kContent{.browTilt = -1, .browLift = 1, .lid = 0.55, .smile = 5, .mouthWidth = 1.05};
const Expression kBeaming{.browTilt = -2, .browLift = 4, .lid = 0.05, .smile = 8, .mouthWidth = 1.25, .teeth = true};

enum class Hair { None, Crew, Short, Swept, Receding, Undercut, Ponytail, Bun, Curls, Long, Bandana };
enum class Facial { None, Stubble, Beard, Moustache, Goatee };
enum class Nose { Straight, Broad, Hooked, Button, Slits };
enum class Clothes {
    Shirt, Jacket, HighCollar, FlightSuit, Overalls, Bare, Parka, Robe, Tunic,
    Sweater, Vest, ZipJacket, Coat, Turtleneck, Uniform
};

// A human (or human-like) face and bust.
struct Person {
    std::uint32_t skin, hairColour, clothes, backdrop;
    Hair hair;
    Expression look;
    double headW = 54, headH = 66;  // half width and half height of the skull
    double jaw = 0.8;               // jaw width at its corner, as a share of headW
    double chin = 0.32;             // chin width, as a share of headW
    double age = 0.2;               // 0 young ... 1 old: lines, bags, grey
    double eyeSize = 1;
    std::uint32_t iris = 0x4a3420;
    Nose nose = Nose::Straight;
    double noseLength = 1;
    Facial facial = Facial::None;
    Clothes dress = Clothes::Shirt;
    double build = 1;       // shoulder breadth
    double shoulders = 0.5; // 0 narrow and sloping ... 1 square
    double neck = 1;        // the neck's thickness
    double ears = 1;        // the ears' size
    double eyeOpen = 0.85;  // the eye's height to its width: narrow ... round
    bool woman = false, freckles = false, scar = false, eyepatch = false, glasses = false,
         crown = false, aider = false, goggles = false, blotches = false, hologram = false,
         alien = false, headdress = false, helmet = false;
};

// ------------------------------------------------------------------ the card

void card(cairo_t* cr, std::uint32_t backdrop) {
    roundedRect(cr, 3, 3, 294, 294, 18);
    cairo_pattern_t* p = cairo_pattern_create_radial(150, 110, 20, 150, 150, 220);
    const Rgba light = mix(hex(backdrop), hex(0xffffff), 0.18), dark = scaled(hex(backdrop), 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, withAlpha(art::kAccent, 0.1));
    for (int i = 1; i < 5; ++i) {
        circle(cr, 150, 130, 40.0 * i + 30);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void cardFrame(cairo_t* cr) {
    roundedRect(cr, 5, 5, 290, 290, 16);
    cairo_set_line_width(cr, 4);
    setColor(cr, withAlpha(art::kAccent, 0.6));
    cairo_stroke(cr);
}

// Everything drawn inside fn stays on the card.
template <typename Fn>
void onCard(cairo_t* cr, Fn fn) {
    cairo_save(cr);
    roundedRect(cr, 5, 5, 290, 290, 16);
    cairo_clip(cr);
    fn();
    cairo_restore(cr);
}

// ------------------------------------------------------------------ shared shapes

void stroke(cairo_t* cr, const Rgba& c, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, c);
    cairo_stroke(cr);
}

void fill(cairo_t* cr, const Rgba& c) {
    setColor(cr, c);
    cairo_fill(cr);
}

// Shoulders and clothes; build widens them.
void bust(cairo_t* cr, const Person& p) {
    const double b = p.build;
    const Rgba cloth = p.dress == Clothes::Bare ? hex(p.skin) : hex(p.clothes);
    // the shoulder line bends at the shoulder: gently for a sloping build, sharply for a square one
    const double q = p.shoulders;
    const double c1x = (120 + 18 * q) * b, c1y = 252 - 30 * q, c2x = (50 + 64 * q) * b, c2y = 218 - 6 * q;
    cairo_move_to(cr, kCx - 135 * b, 300);
    cairo_curve_to(cr, kCx - c1x, c1y, kCx - c2x, c2y, kCx, 214);
    cairo_curve_to(cr, kCx + c2x, c2y, kCx + c1x, c1y, kCx + 135 * b, 300);
    cairo_close_path(cr);
    verticalGradient(cr, 210, 300, mix(cloth, hex(0xffffff), 0.15), scaled(cloth, 0.55));
    cairo_fill(cr);
    const Rgba dark = scaled(cloth, 0.6), light = mix(cloth, hex(0xffffff), 0.35);
    switch (p.dress) {
        case Clothes::Bare:
            cairo_move_to(cr, kCx - 55, 240);
            cairo_curve_to(cr, kCx - 30, 236, kCx - 15, 240, kCx - 5, 246);
            cairo_move_to(cr, kCx + 55, 240);
            cairo_curve_to(cr, kCx + 30, 236, kCx + 15, 240, kCx + 5, 246);
            stroke(cr, withAlpha(scaled(cloth, 0.6), 0.7), 2);
            break;
        case Clothes::Jacket:
        case Clothes::Parka:
            polygonPath(cr, {{kCx - 34, 214}, {kCx, 296}, {kCx + 34, 214}, {kCx + 16, 212},
                             {kCx, 256}, {kCx - 16, 212}});
            fill(cr, dark);
            break;
        case Clothes::HighCollar:
            cairo_move_to(cr, kCx - 42, 236);
            cairo_curve_to(cr, kCx - 40, 205, kCx + 40, 205, kCx + 42, 236);
            cairo_curve_to(cr, kCx + 20, 226, kCx - 20, 226, kCx - 42, 236);
            fill(cr, light);
            break;
        case Clothes::FlightSuit:
            roundedRect(cr, kCx - 40, 208, 80, 22, 10);  // the helmet ring
            verticalGradient(cr, 208, 230, hex(0xd8dde2), hex(0x7a8490));
            cairo_fill(cr);
            roundedRect(cr, kCx + 50, 246, 36, 20, 3);  // a rank patch
            fill(cr, hex(0x2a3a5a));
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, kCx + 56 + i * 9, 252);
                cairo_line_to(cr, kCx + 60 + i * 9, 260);
            }
            stroke(cr, hex(0xe8c860), 2.5);
            break;
        case Clothes::Overalls:
            for (double s : {-1.0, 1.0}) {
                roundedRect(cr, kCx + s * 46 - 11, 222, 22, 80, 5);
                fill(cr, scaled(hex(0x4a6a8a), 0.9));
                circle(cr, kCx + s * 46, 262, 4);
                fill(cr, hex(0xd8c070));
            }
            break;
        case Clothes::Robe:
            for (double s : {-1.0, 1.0}) {  // a stole falling from the neck
                cairo_move_to(cr, kCx + s * 30, 214);
                cairo_curve_to(cr, kCx + s * 36, 240, kCx + s * 30, 270, kCx + s * 26, 300);
                cairo_line_to(cr, kCx + s * 50, 300);
                cairo_curve_to(cr, kCx + s * 54, 270, kCx + s * 56, 240, kCx + s * 52, 218);
                cairo_close_path(cr);
                fill(cr, hex(0xe8d070));
            }
            break;
        case Clothes::Tunic:
            cairo_move_to(cr, kCx - 30, 214);
            cairo_curve_to(cr, kCx - 20, 240, kCx + 20, 240, kCx + 30, 214);
            stroke(cr, light, 4);
            break;
        case Clothes::Shirt:
            polygonPath(cr, {{kCx - 26, 212}, {kCx, 240}, {kCx + 26, 212}, {kCx + 12, 222},
                             {kCx, 230}, {kCx - 12, 222}});
            fill(cr, light);
            break;
        case Clothes::Sweater:  // a round knitted neck and ribbing
            cairo_move_to(cr, kCx - 34, 216);
            cairo_curve_to(cr, kCx - 26, 238, kCx + 26, 238, kCx + 34, 216);
            stroke(cr, dark, 9);
            for (int i = -6; i <= 6; ++i) {
                cairo_move_to(cr, kCx + i * 18, 250 + std::abs(i) * 2);
                cairo_line_to(cr, kCx + i * 19, 300);
            }
            stroke(cr, withAlpha(dark, 0.35), 1.5);
            break;
        case Clothes::Vest:  // a utility vest with pockets over a plain round-necked shirt
            cairo_move_to(cr, kCx - 28, 214);
            cairo_curve_to(cr, kCx - 20, 232, kCx + 20, 232, kCx + 28, 214);
            cairo_line_to(cr, kCx + 28, 300);
            cairo_line_to(cr, kCx - 28, 300);
            cairo_close_path(cr);
            fill(cr, hex(0x3a3a34));
            for (double sd : {-1.0, 1.0}) {
                roundedRect(cr, kCx + sd * 58 - 16, 252, 32, 26, 3);
                fill(cr, dark);
                cairo_move_to(cr, kCx + sd * 58 - 16, 258);
                cairo_line_to(cr, kCx + sd * 58 + 16, 258);
                stroke(cr, light, 1.5);
            }
            break;
        case Clothes::ZipJacket:  // a stand collar and a zip down the front
            for (double sd : {-1.0, 1.0}) {
                polygonPath(cr, {{kCx + sd * 4, 210}, {kCx + sd * 40, 206}, {kCx + sd * 42, 222}, {kCx + sd * 4, 228}});
                fill(cr, light);
            }
            cairo_move_to(cr, kCx, 226);
            cairo_line_to(cr, kCx, 300);
            stroke(cr, hex(0xd8d0b0), 2.5);
            break;
        case Clothes::Coat:  // an open coat with broad lapels over a dark shirt
            polygonPath(cr, {{kCx - 30, 214}, {kCx + 30, 214}, {kCx + 22, 300}, {kCx - 22, 300}});
            fill(cr, hex(0x201814));
            for (double sd : {-1.0, 1.0}) {
                polygonPath(cr, {{kCx + sd * 28, 212}, {kCx + sd * 62, 224}, {kCx + sd * 46, 258},
                                 {kCx + sd * 58, 272}, {kCx + sd * 22, 300}});
                fill(cr, dark);
                for (int i = 0; i < 2; ++i) {
                    circle(cr, kCx + sd * 38, 280 + i * 14, 3.5);
                    fill(cr, hex(0xd8b060));
                }
            }
            break;
        case Clothes::Turtleneck:  // a close high neck, folded over, and a pendant
            roundedRect(cr, kCx - 30, 196, 60, 30, 10);
            verticalGradient(cr, 196, 226, light, cloth);
            cairo_fill(cr);
            cairo_move_to(cr, kCx - 30, 208);
            cairo_curve_to(cr, kCx - 10, 212, kCx + 10, 212, kCx + 30, 208);
            stroke(cr, dark, 2);
            circle(cr, kCx, 262, 7);
            fill(cr, hex(0xd02040));
            circle(cr, kCx, 262, 7);
            stroke(cr, hex(0xe8c860), 2);
            break;
        case Clothes::Uniform:  // a service shirt: pointed collar, buttons, pocket flaps, epaulettes
            for (double sd : {-1.0, 1.0}) {
                polygonPath(cr, {{kCx + sd * 2, 222}, {kCx + sd * 34, 208}, {kCx + sd * 24, 240}});
                fill(cr, light);
                roundedRect(cr, kCx + sd * 56 - 18, 256, 36, 10, 3);
                fill(cr, dark);
                roundedRect(cr, kCx + sd * 98 - 18, 230, 36, 9, 3);
                fill(cr, scaled(cloth, 0.75));
            }
            for (int i = 0; i < 4; ++i) {
                circle(cr, kCx, 244 + i * 16, 2.6);
                fill(cr, scaled(cloth, 0.45));
            }
            break;
    }
}

// ------------------------------------------------------------------ human faces

struct FaceGeometry {
    double cy = 128;
    double rx, ry;
    double eyeY, eyeSpread, browY, noseY, mouthY;
};

FaceGeometry geometryOf(const Person& p) {
    FaceGeometry g;
    g.rx = p.headW;
    g.ry = p.headH;
    g.eyeY = g.cy + 2;
    g.eyeSpread = p.headW * 0.4;
    g.browY = g.eyeY - 15 - p.look.browLift;
    g.noseY = g.cy + p.headH * 0.33 * p.noseLength;
    g.mouthY = g.cy + p.headH * 0.62;
    return g;
}

void headPath(cairo_t* cr, const Person& p, const FaceGeometry& g) {
    const double rx = g.rx, ry = g.ry, cy = g.cy, jaw = p.jaw, chin = p.chin;
    cairo_move_to(cr, kCx - rx, cy);
    cairo_curve_to(cr, kCx - rx, cy - ry * 1.33, kCx + rx, cy - ry * 1.33, kCx + rx, cy);
    cairo_curve_to(cr, kCx + rx, cy + ry * 0.45, kCx + rx * jaw, cy + ry * 0.72, kCx + rx * chin,
                   cy + ry * 0.95);
    cairo_curve_to(cr, kCx + rx * chin * 0.5, cy + ry * 1.03, kCx - rx * chin * 0.5, cy + ry * 1.03,
                   kCx - rx * chin, cy + ry * 0.95);
    cairo_curve_to(cr, kCx - rx * jaw, cy + ry * 0.72, kCx - rx, cy + ry * 0.45, kCx - rx, cy);
    cairo_close_path(cr);
}

Rgba hairShade(const Person& p) {
    return mix(hex(p.hairColour), hex(0xc8c8c8), std::max(0.0, p.age - 0.5));
}

// Hair lit from above, with strands drawn into the filled path.
void hairFill(cairo_t* cr, const Rgba& c, double top, double bottom) {
    verticalGradient(cr, top, bottom, mix(c, hex(0xffffff), 0.22), scaled(c, 0.7));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    setColor(cr, withAlpha(scaled(c, 0.55), 0.45));
    cairo_set_line_width(cr, 1.4);
    for (int i = 0; i < 14; ++i) {
        const double x = 70 + i * 12;
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x - 5, top + (bottom - top) * 0.3, x + 4, top + (bottom - top) * 0.6,
                       x - 6, bottom);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A cap of hair over the crown, down to the temples at sideY, its hairline at hairlineY.
void hairCap(cairo_t* cr, const FaceGeometry& g, double sideY, double hairlineY, double puff) {
    const double l = kCx - g.rx - puff, r = kCx + g.rx + puff, top = g.cy - g.ry - puff * 1.6;
    const double control = sideY + (top - sideY) / 0.75;  // the curve's peak reaches the top
    cairo_move_to(cr, l, sideY);
    cairo_curve_to(cr, l - 2, control, r + 2, control, r, sideY);
    cairo_curve_to(cr, r - 10, hairlineY - 14, kCx + 22, hairlineY + 2, kCx, hairlineY);
    cairo_curve_to(cr, kCx - 22, hairlineY - 2, l + 10, hairlineY - 14, l, sideY);
    cairo_close_path(cr);
}

void hairBehind(cairo_t* cr, const Person& p, const FaceGeometry& g) {
    const Rgba c = hairShade(p);
    switch (p.hair) {
        case Hair::Long:
            cairo_move_to(cr, kCx - g.rx - 10, g.cy - 20);
            cairo_curve_to(cr, kCx - g.rx - 22, g.cy + 60, kCx - g.rx - 12, 215, kCx - g.rx + 4, 238);
            cairo_line_to(cr, kCx + g.rx - 4, 238);
            cairo_curve_to(cr, kCx + g.rx + 12, 215, kCx + g.rx + 22, g.cy + 60, kCx + g.rx + 10, g.cy - 20);
            cairo_close_path(cr);
            hairFill(cr, c, g.cy - 40, 238);
            break;
        case Hair::Ponytail:
            cairo_move_to(cr, kCx + g.rx - 10, g.cy - 30);
            cairo_curve_to(cr, kCx + g.rx + 40, g.cy - 10, kCx + g.rx + 30, g.cy + 60, kCx + g.rx + 10, g.cy + 90);
            cairo_curve_to(cr, kCx + g.rx + 14, g.cy + 50, kCx + g.rx + 10, g.cy, kCx + g.rx - 12, g.cy - 8);
            cairo_close_path(cr);
            hairFill(cr, c, g.cy - 30, g.cy + 90);
            break;
        case Hair::Bun:
            circle(cr, kCx, g.cy - g.ry - 12, 22);
            sphereGradient(cr, kCx, g.cy - g.ry - 12, 22, mix(c, hex(0xffffff), 0.25), scaled(c, 0.7));
            cairo_fill(cr);
            break;
        default: break;
    }
}

void hairFront(cairo_t* cr, const Person& p, const FaceGeometry& g) {
    const Rgba c = hairShade(p);
    const double top = g.cy - g.ry - 12, temple = g.cy - 10;
    switch (p.hair) {
        case Hair::Crew:  // cropped close: the skull shows through
            hairCap(cr, g, temple, g.cy - g.ry * 0.62, 1);
            hairFill(cr, scaled(c, 0.8), top, temple);
            break;
        case Hair::Short:
            hairCap(cr, g, temple + 4, g.cy - g.ry * 0.55, 4);
            hairFill(cr, c, top, temple);
            break;
        case Hair::Swept:  // swept to one side, a parting on the left
            hairCap(cr, g, temple + 6, g.cy - g.ry * 0.5, 6);
            hairFill(cr, c, top, temple);
            cairo_move_to(cr, kCx - 24, g.cy - g.ry - 4);
            cairo_curve_to(cr, kCx - 10, g.cy - g.ry * 0.6, kCx + 30, g.cy - g.ry * 0.7, kCx + g.rx, g.cy - 20);
            stroke(cr, withAlpha(scaled(c, 0.5), 0.6), 2);
            break;
        case Hair::Receding:  // a high forehead, the hair kept to the sides and back
            for (double s : {-1.0, 1.0}) {
                cairo_move_to(cr, kCx + s * g.rx * 1.02, temple + 12);
                cairo_curve_to(cr, kCx + s * g.rx * 1.06, g.cy - g.ry * 0.7, kCx + s * g.rx * 0.7,
                               g.cy - g.ry * 0.95, kCx + s * g.rx * 0.35, g.cy - g.ry * 1.0);
                cairo_curve_to(cr, kCx + s * g.rx * 0.6, g.cy - g.ry * 0.75, kCx + s * g.rx * 0.85,
                               g.cy - g.ry * 0.5, kCx + s * g.rx * 0.9, temple + 12);
                cairo_close_path(cr);
                hairFill(cr, c, top, temple);
            }
            break;
        case Hair::Undercut:  // shaved sides, a heavy crop falling over one brow
            hairCap(cr, g, temple - 6, g.cy - g.ry * 0.6, 0);
            setColor(cr, withAlpha(c, 0.45));
            cairo_fill(cr);
            cairo_move_to(cr, kCx - g.rx * 0.9, g.cy - g.ry * 0.55);
            cairo_curve_to(cr, kCx - g.rx, top - 14, kCx + g.rx * 1.1, top - 16, kCx + g.rx * 0.95, g.cy - g.ry * 0.5);
            cairo_curve_to(cr, kCx + g.rx * 0.5, g.cy - g.ry * 0.55, kCx - 5, g.cy - g.ry * 0.2, kCx - g.rx * 0.55, g.cy - g.ry * 0.22);
            cairo_curve_to(cr, kCx - g.rx * 0.7, g.cy - g.ry * 0.4, kCx - g.rx * 0.85, g.cy - g.ry * 0.45, kCx - g.rx * 0.9, g.cy - g.ry * 0.55);
            cairo_close_path(cr);
            hairFill(cr, c, top - 14, g.cy - 20);
            break;
        case Hair::Ponytail:
        case Hair::Bun:
            hairCap(cr, g, temple, g.cy - g.ry * 0.58, 3);  // pulled back tight
            hairFill(cr, c, top, temple);
            break;
        case Hair::Long:
            hairCap(cr, g, temple + 30, g.cy - g.ry * 0.52, 7);
            hairFill(cr, c, top, temple + 30);
            break;
        case Hair::Curls:  // a full head of tight curls, two rows round the crown
            hairCap(cr, g, temple + 4, g.cy - g.ry * 0.5, 8);
            hairFill(cr, c, top, temple);
            for (int row = 0; row < 2; ++row)
                for (int i = 0; i < 15 - row * 4; ++i) {
                    const double a = M_PI * (1.0 + (0.03 + row * 0.1) + (0.94 - row * 0.2) * i / (14.0 - row * 4));
                    const double reach = row ? 0.78 : 1.02;
                    const double x = kCx + std::cos(a) * (g.rx + 6) * reach;
                    const double y = g.cy - 14 + std::sin(a) * (g.ry + 6) * reach;
                    const double r = 11 + ((i * 7 + row * 3) % 4);
                    circle(cr, x, y, r);
                    sphereGradient(cr, x, y, r, mix(c, hex(0xffffff), 0.28), scaled(c, 0.6));
                    cairo_fill(cr);
                }
            break;
        case Hair::Bandana:
            cairo_move_to(cr, kCx - g.rx - 3, g.cy - 14);
            cairo_curve_to(cr, kCx - g.rx - 4, top - 10, kCx + g.rx + 4, top - 10, kCx + g.rx + 3, g.cy - 14);
            cairo_curve_to(cr, kCx + 20, g.cy - g.ry * 0.55, kCx - 20, g.cy - g.ry * 0.55, kCx - g.rx - 3, g.cy - 14);
            cairo_close_path(cr);
            verticalGradient(cr, top, g.cy - 14, hex(0xb02a22), hex(0x5a1010));
            cairo_fill(cr);
            polygonPath(cr, {{kCx + g.rx - 4, g.cy - 26}, {kCx + g.rx + 26, g.cy - 6},
                             {kCx + g.rx + 16, g.cy + 10}, {kCx + g.rx - 2, g.cy - 10}});
            fill(cr, hex(0x8a1a18));
            for (int i = 0; i < 5; ++i) {
                circle(cr, kCx - 30 + i * 15, g.cy - g.ry * 0.8, 2.5);
                fill(cr, hex(0xf0e0d0));
            }
            break;
        case Hair::None: break;
    }
}

void eyes(cairo_t* cr, const Person& p, const FaceGeometry& g) {
    const Rgba skin = hex(p.skin);
    const double r = 8 * p.eyeSize, lid = p.look.lid;
    for (double s : {-1.0, 1.0}) {
        const double x = kCx + s * g.eyeSpread, y = g.eyeY;
        if (p.eyepatch && s < 0) continue;
        cairo_save(cr);
        ellipse(cr, x, y, r * 1.35, r * p.eyeOpen);
        cairo_clip_preserve(cr);
        fill(cr, hex(0xf2eee6));
        circle(cr, x + p.look.gaze, y + 0.5, r * 0.62);
        fill(cr, hex(p.iris));
        circle(cr, x + p.look.gaze, y + 0.5, r * 0.3);
        fill(cr, hex(0x0a0806));
        circle(cr, x + p.look.gaze + r * 0.22, y - r * 0.2, r * 0.16);
        fill(cr, hex(0xffffff));
        // the upper lid closes from above, tilted with the brow
        const double tilt = p.look.browTilt * 0.25 * s;
        cairo_move_to(cr, x - r * 1.6, y - r);
        cairo_line_to(cr, x + r * 1.6, y - r);
        cairo_line_to(cr, x + r * 1.6, y - r * 0.85 + r * 1.7 * lid - tilt);
        cairo_line_to(cr, x - r * 1.6, y - r * 0.85 + r * 1.7 * lid + tilt);
        cairo_close_path(cr);
        fill(cr, scaled(skin, 0.88));
        cairo_restore(cr);
        // lash line along the lid's edge and a fold above it
        cairo_move_to(cr, x - r * 1.35, y + 1 + tilt * 0.5);
        cairo_curve_to(cr, x - r * 0.7, y - r * 0.85 + r * 1.7 * lid + tilt, x + r * 0.7,
                       y - r * 0.85 + r * 1.7 * lid - tilt, x + r * 1.35, y + 1 - tilt * 0.5);
        stroke(cr, hex(0x2a1a12), p.woman ? 2.6 : 1.8);
        cairo_move_to(cr, x - r * 1.1, y - r * 1.1);
        cairo_curve_to(cr, x - r * 0.4, y - r * 1.5, x + r * 0.4, y - r * 1.5, x + r * 1.1, y - r * 1.1);
        stroke(cr, withAlpha(scaled(skin, 0.6), 0.5), 1.2);
        if (p.age > 0.35) {  // bags under the eyes, and crow's feet
            cairo_move_to(cr, x - r * 1.0, y + r * 1.05);
            cairo_curve_to(cr, x - r * 0.3, y + r * 1.5, x + r * 0.4, y + r * 1.5, x + r * 1.1, y + r * 1.0);
            stroke(cr, withAlpha(scaled(skin, 0.55), p.age * 0.6), 1.3);
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, x + s * r * 1.55, y + i * 3);
                cairo_line_to(cr, x + s * r * 2.2, y + i * 5);
            }
            stroke(cr, withAlpha(scaled(skin, 0.55), p.age * 0.55), 1);
        }
    }
}

void brows(cairo_t* cr, const Person& p, const FaceGeometry& g) {
    const Rgba c = p.alien ? scaled(hex(p.skin), 0.6) : scaled(hairShade(p), 0.75);
    const double thick = p.woman ? 3 : 4.5 + p.age * 1.5;
    for (double s : {-1.0, 1.0}) {
        const double inner = kCx + s * (g.eyeSpread - 11), outer = kCx + s * (g.eyeSpread + 14);
        const double innerY = g.browY + p.look.browTilt, outerY = g.browY - 1 - p.look.browTilt * 0.3;
        cairo_move_to(cr, inner, innerY);
        cairo_curve_to(cr, inner + s * 8, innerY - 4, outer - s * 8, outerY - 4, outer, outerY + 2);
        stroke(cr, c, thick);
    }
}

void nose(cairo_t* cr, const Person& p, const FaceGeometry& g) {
    const Rgba shade = withAlpha(scaled(hex(p.skin), 0.55), 0.8);
    const double y = g.noseY, top = g.eyeY + 4;
    const double w = p.nose == Nose::Broad ? 13 : (p.nose == Nose::Button ? 7 : 10);
    if (p.nose == Nose::Slits) {
        for (double s : {-1.0, 1.0}) {
            ellipse(cr, kCx + s * 5, y, 2, 4);
            fill(cr, scaled(hex(p.skin), 0.35));
        }
        return;
    }
    // the bridge's shadow on the far side
    cairo_move_to(cr, kCx + 4, top);
    if (p.nose == Nose::Hooked)
        cairo_curve_to(cr, kCx + 12, top + (y - top) * 0.4, kCx + 10, y - 8, kCx + 7, y - 2);
    else
        cairo_curve_to(cr, kCx + 6, top + (y - top) * 0.4, kCx + 7, y - 10, kCx + 6, y - 3);
    stroke(cr, withAlpha(scaled(hex(p.skin), 0.6), 0.55), 2.5);
    // tip and nostril wings
    ellipse(cr, kCx, y - 2, w * 0.55, 5.5);
    setColor(cr, withAlpha(mix(hex(p.skin), hex(0xffffff), 0.25), 0.6));
    cairo_fill(cr);
    cairo_move_to(cr, kCx - w, y - 4);
    cairo_curve_to(cr, kCx - w - 3, y + 2, kCx - w * 0.5, y + 5, kCx - 3, y + 3);
    cairo_move_to(cr, kCx + w, y - 4);
    cairo_curve_to(cr, kCx + w + 3, y + 2, kCx + w * 0.5, y + 5, kCx + 3, y + 3);
    stroke(cr, shade, 2.2);
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, kCx + s * w * 0.45, y + 2, 2.6, 1.6);
        fill(cr, scaled(hex(p.skin), 0.4));
    }
}

void mouth(cairo_t* cr, const Person& p, const FaceGeometry& g) {
    const Expression& e = p.look;
    const double y = g.mouthY, hw = 17 * e.mouthWidth;
    const double ly = y - e.smile, ry = y - e.smile - e.smirk;
    const double mid = y + e.smile * 0.35 + e.smirk * 0.1;
    const Rgba lip = p.woman ? mix(hex(p.skin), hex(0xb03040), 0.5) : mix(hex(p.skin), hex(0x9a4a40), 0.35);
    // the lower lip, full in the middle
    cairo_move_to(cr, kCx - hw, ly);
    cairo_curve_to(cr, kCx - hw * 0.5, mid + 9, kCx + hw * 0.5, mid + 9, kCx + hw, ry);
    cairo_curve_to(cr, kCx + hw * 0.5, mid + 1, kCx - hw * 0.5, mid + 1, kCx - hw, ly);
    fill(cr, lip);
    if (e.teeth) {
        cairo_move_to(cr, kCx - hw * 0.8, ly + 0.5);
        cairo_curve_to(cr, kCx - hw * 0.4, mid + 5, kCx + hw * 0.4, mid + 5, kCx + hw * 0.8, ry + 0.5);
        cairo_curve_to(cr, kCx + hw * 0.4, mid + 1, kCx - hw * 0.4, mid + 1, kCx - hw * 0.8, ly + 0.5);
        fill(cr, hex(0xf4f0e4));
    }
    // the upper lip, with its bow
    cairo_move_to(cr, kCx - hw, ly);
    cairo_curve_to(cr, kCx - hw * 0.6, mid - 5, kCx - 5, mid - 6, kCx, mid - 4);
    cairo_curve_to(cr, kCx + 5, mid - 6, kCx + hw * 0.6, mid - 5, kCx + hw, ry);
    cairo_curve_to(cr, kCx + hw * 0.5, mid, kCx - hw * 0.5, mid, kCx - hw, ly);
    fill(cr, scaled(lip, 0.85));
    // the line between the lips
    cairo_move_to(cr, kCx - hw, ly);
    cairo_curve_to(cr, kCx - hw * 0.5, mid + (e.teeth ? 1 : 0), kCx + hw * 0.5, mid + (e.teeth ? 1 : 0), kCx + hw, ry);
    stroke(cr, scaled(lip, 0.45), 2);
    // folds from nose to mouth deepen with age and with a smile
    const double fold = std::max(p.age, e.smile > 3 ? 0.4 : 0.0);
    if (fold > 0.25)
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, kCx + s * 15, g.noseY - 2);
            cairo_curve_to(cr, kCx + s * 25, g.noseY + 8, kCx + s * (hw + 6), y - 6, kCx + s * (hw + 4), y + 4);
            stroke(cr, withAlpha(scaled(hex(p.skin), 0.55), fold * 0.7), 1.6);
        }
}

void wrinkles(cairo_t* cr, const Person& p, const FaceGeometry& g) {
    if (p.age < 0.45) return;
    const Rgba line = withAlpha(scaled(hex(p.skin), 0.6), (p.age - 0.3) * 0.8);
    for (int i = 0; i < 3; ++i) {
        const double y = g.browY - 12 - i * 7;
        cairo_move_to(cr, kCx - 28 + i * 4, y + 2);
        cairo_curve_to(cr, kCx - 10, y - 2, kCx + 10, y - 2, kCx + 28 - i * 4, y + 2);
    }
    stroke(cr, line, 1.3);
    if (p.look.browTilt > 2) {  // a frown's furrows between the brows
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, kCx + s * 4, g.browY - 8);
            cairo_line_to(cr, kCx + s * 6, g.browY + 4);
        }
        stroke(cr, line, 1.5);
    }
}

void facialHair(cairo_t* cr, const Person& p, const FaceGeometry& g) {
    const Rgba c = hairShade(p);
    const double y = g.mouthY;
    switch (p.facial) {
        case Facial::Stubble: {
            cairo_save(cr);
            headPath(cr, p, g);
            cairo_clip(cr);
            Rng rng(hashName(std::to_string(p.skin)));
            setColor(cr, withAlpha(c, 0.35));
            for (int i = 0; i < 420; ++i) {
                const double a = rng.range(0.1, M_PI - 0.1), d = rng.range(0.55, 1.05);
                const double x = kCx + std::cos(a) * g.rx * d, yy = g.cy + 10 + std::sin(a) * g.ry * d * 0.95;
                if (yy < g.noseY + 4 && std::abs(x - kCx) < g.rx * 0.65) continue;
                circle(cr, x, yy, 0.9);
                cairo_fill(cr);
            }
            cairo_restore(cr);
            break;
        }
        case Facial::Beard:  // the moustache follows the mouth, in moustache()
            cairo_move_to(cr, kCx - g.rx, g.cy + 8);
            cairo_curve_to(cr, kCx - g.rx, g.cy + g.ry * 1.1, kCx - 20, g.cy + g.ry * 1.35, kCx, g.cy + g.ry * 1.38);
            cairo_curve_to(cr, kCx + 20, g.cy + g.ry * 1.35, kCx + g.rx, g.cy + g.ry * 1.1, kCx + g.rx, g.cy + 8);
            cairo_line_to(cr, kCx + g.rx - 6, g.cy + 10);
            cairo_curve_to(cr, kCx + g.rx - 8, y - 10, kCx + 26, y + 18, kCx, y + 16);
            cairo_curve_to(cr, kCx - 26, y + 18, kCx - g.rx + 8, y - 10, kCx - g.rx + 6, g.cy + 10);
            cairo_close_path(cr);
            hairFill(cr, c, g.cy, g.cy + g.ry * 1.38);
            break;
        case Facial::Moustache: break;
        case Facial::Goatee:
            cairo_move_to(cr, kCx - 12, y + 8);
            cairo_curve_to(cr, kCx - 12, y + 30, kCx + 12, y + 30, kCx + 12, y + 8);
            cairo_curve_to(cr, kCx + 4, y + 11, kCx - 4, y + 11, kCx - 12, y + 8);
            hairFill(cr, c, y + 6, y + 30);
            break;
        case Facial::None: break;
    }
}

// A moustache over the upper lip, for the bearded and the moustached.
void moustache(cairo_t* cr, const Person& p, const FaceGeometry& g) {
    if (p.facial != Facial::Beard && p.facial != Facial::Moustache) return;
    const double y = g.mouthY - p.look.smile * 0.5;
    cairo_move_to(cr, kCx, y - 9);
    cairo_curve_to(cr, kCx + 12, y - 14, kCx + 22, y - 8, kCx + 24, y + 2);
    cairo_curve_to(cr, kCx + 14, y - 4, kCx + 6, y - 4, kCx, y - 3);
    cairo_curve_to(cr, kCx - 6, y - 4, kCx - 14, y - 4, kCx - 24, y + 2);
    cairo_curve_to(cr, kCx - 22, y - 8, kCx - 12, y - 14, kCx, y - 9);
    hairFill(cr, hairShade(p), y - 14, y + 2);
}

// Freckles, scars and the like, drawn on the skin under the features.
void skinMarks(cairo_t* cr, const Person& p, const FaceGeometry& g) {
    if (p.freckles) {
        Rng rng(77);
        setColor(cr, withAlpha(scaled(hex(p.skin), 0.6), 0.55));
        for (int i = 0; i < 26; ++i) {
            const double s = i % 2 ? 1 : -1;
            circle(cr, kCx + s * rng.range(8, 34), g.eyeY + rng.range(10, 24), rng.range(0.8, 1.6));
            cairo_fill(cr);
        }
    }
    if (p.blotches) {  // the marks the radiation left on his people
        Rng rng(131);
        for (int i = 0; i < 7; ++i) {
            const double x = kCx + rng.range(-g.rx * 0.8, g.rx * 0.8), y = g.cy + rng.range(-g.ry * 0.9, g.ry * 0.2);
            if (std::abs(y - g.eyeY) < 10) continue;
            ellipse(cr, x, y, rng.range(4, 9), rng.range(3, 7));
            setColor(cr, withAlpha(hex(0x7a9a60), 0.35));
            cairo_fill(cr);
        }
    }
    if (p.scar) {
        cairo_move_to(cr, kCx + g.eyeSpread + 6, g.browY - 12);
        cairo_line_to(cr, kCx + g.eyeSpread + 14, g.eyeY + 22);
        stroke(cr, withAlpha(mix(hex(p.skin), hex(0xf0c0b0), 0.5), 0.9), 3);
        cairo_move_to(cr, kCx + g.eyeSpread + 6, g.browY - 12);
        cairo_line_to(cr, kCx + g.eyeSpread + 14, g.eyeY + 22);
        stroke(cr, withAlpha(scaled(hex(p.skin), 0.6), 0.6), 1);
    }
}

// What is worn over the face and hair.
void gear(cairo_t* cr, const Person& p, const FaceGeometry& g) {
    if (p.eyepatch) {
        const double x = kCx - g.eyeSpread;
        ellipse(cr, x, g.eyeY, 14, 11);
        fill(cr, hex(0x141010));
        cairo_move_to(cr, kCx - g.rx, g.eyeY + 6);
        cairo_line_to(cr, x - 10, g.eyeY);
        cairo_move_to(cr, x + 10, g.eyeY - 8);
        cairo_curve_to(cr, kCx + 10, g.browY - 22, kCx + 40, g.browY - 28, kCx + g.rx, g.browY - 26);
        stroke(cr, hex(0x141010), 3);
    }
    if (p.glasses) {
        for (double s : {-1.0, 1.0}) roundedRect(cr, kCx + s * g.eyeSpread - 15, g.eyeY - 10, 30, 20, 6);
        cairo_move_to(cr, kCx - g.eyeSpread + 15, g.eyeY - 2);
        cairo_line_to(cr, kCx + g.eyeSpread - 15, g.eyeY - 2);
        stroke(cr, hex(0xc0a050), 2.5);
    }
    if (p.goggles) {  // an engineer's goggles pushed up on the forehead
        cairo_move_to(cr, kCx - g.rx, g.cy - g.ry * 0.55);
        cairo_curve_to(cr, kCx - 20, g.cy - g.ry * 0.72, kCx + 20, g.cy - g.ry * 0.72, kCx + g.rx, g.cy - g.ry * 0.55);
        stroke(cr, hex(0x3a2a1a), 6);
        for (double s : {-1.0, 1.0}) {
            circle(cr, kCx + s * 20, g.cy - g.ry * 0.66, 13);
            fill(cr, hex(0x5a4a3a));
            circle(cr, kCx + s * 20, g.cy - g.ry * 0.66, 9);
            sphereGradient(cr, kCx + s * 20, g.cy - g.ry * 0.66, 9, hex(0xc0f0e0), hex(0x2a5a50));
            cairo_fill(cr);
        }
    }
    if (p.helmet) {
        cairo_move_to(cr, kCx - g.rx - 12, g.cy + 24);
        cairo_curve_to(cr, kCx - g.rx - 16, g.cy - g.ry * 1.6, kCx + g.rx + 16, g.cy - g.ry * 1.6,
                       kCx + g.rx + 12, g.cy + 24);
        cairo_line_to(cr, kCx + g.rx + 2, g.cy + 24);
        cairo_curve_to(cr, kCx + g.rx + 2, g.cy - g.ry * 0.9, kCx - g.rx - 2, g.cy - g.ry * 0.9,
                       kCx - g.rx - 2, g.cy + 24);
        cairo_close_path(cr);
        verticalGradient(cr, g.cy - g.ry * 1.3, g.cy + 24, hex(0xe8ecf0), hex(0x6a7480));
        cairo_fill(cr);
        roundedRect(cr, kCx - 14, g.cy - g.ry - 14, 28, 10, 3);  // the One World flash
        fill(cr, hex(0x2a4a8a));
    }
    if (p.headdress) {  // the Magistrate's tall cap of office over a veil
        cairo_move_to(cr, kCx - g.rx - 4, g.cy - g.ry * 0.45);
        cairo_line_to(cr, kCx - g.rx * 0.7, g.cy - g.ry * 1.75);
        cairo_curve_to(cr, kCx - 20, g.cy - g.ry * 1.95, kCx + 20, g.cy - g.ry * 1.95, kCx + g.rx * 0.7, g.cy - g.ry * 1.75);
        cairo_line_to(cr, kCx + g.rx + 4, g.cy - g.ry * 0.45);
        cairo_curve_to(cr, kCx + 20, g.cy - g.ry * 0.62, kCx - 20, g.cy - g.ry * 0.62, kCx - g.rx - 4, g.cy - g.ry * 0.45);
        verticalGradient(cr, g.cy - g.ry * 1.9, g.cy - g.ry * 0.5, hex(0xe8e0d0), hex(0x9a8a70));
        cairo_fill(cr);
        cairo_move_to(cr, kCx, g.cy - g.ry * 1.7);  // the sign of the faith
        cairo_line_to(cr, kCx, g.cy - g.ry * 0.9);
        cairo_move_to(cr, kCx - 12, g.cy - g.ry * 1.4);
        cairo_line_to(cr, kCx + 12, g.cy - g.ry * 1.4);
        stroke(cr, hex(0xb08a30), 4);
        circle(cr, kCx, g.cy - g.ry * 1.4, 7);
        fill(cr, hex(0xe8c050));
    }
}

// A golden crown whose band sits at y, a jewel of the given colour at its front.
void crown(cairo_t* cr, double y, const Rgba& jewel) {
    polygonPath(cr, {{kCx - 40, y}, {kCx - 36, y - 30}, {kCx - 20, y - 12}, {kCx, y - 38},
                     {kCx + 20, y - 12}, {kCx + 36, y - 30}, {kCx + 40, y}});
    verticalGradient(cr, y - 38, y, hex(0xf8e080), hex(0xa07a20));
    cairo_fill(cr);
    circle(cr, kCx, y - 10, 6);
    fill(cr, jewel);
}

// Frank's Aider: a military computer riding on his shoulder, its lens watching.
void aider(cairo_t* cr) {
    roundedRect(cr, 214, 214, 48, 34, 9);
    verticalGradient(cr, 214, 248, hex(0x6a7a6a), hex(0x2a342a));
    cairo_fill(cr);
    circle(cr, 238, 231, 10);
    fill(cr, hex(0x101410));
    glow(cr, 238, 231, 9, hex(0xff4030));
    cairo_move_to(cr, 218, 246);
    cairo_line_to(cr, 196, 262);
    stroke(cr, hex(0x2a2a24), 4);
}

void human(cairo_t* cr, const Person& p) {
    const FaceGeometry g = geometryOf(p);
    const Rgba skin = hex(p.skin);
    hairBehind(cr, p, g);
    const double neckW = (36 + p.headW * 0.2) * p.neck;
    roundedRect(cr, kCx - neckW / 2, g.cy + p.headH * 0.55, neckW, 56, 10);
    setColor(cr, scaled(skin, 0.78));
    cairo_fill(cr);
    bust(cr, p);
    if (!p.alien && !p.helmet)
        for (double s : {-1.0, 1.0}) {
            const double e = p.ears;
            ellipse(cr, kCx + s * (p.headW + 1 + 2 * (e - 1)), g.eyeY + 6 + 4 * (e - 1), 9 * e, 15 * e);
            fill(cr, scaled(skin, 0.88));
            ellipse(cr, kCx + s * (p.headW + 2 + 2 * (e - 1)), g.eyeY + 6 + 4 * (e - 1), 4 * e, 9 * e);
            fill(cr, withAlpha(scaled(skin, 0.6), 0.6));
        }
    if (p.dress == Clothes::Parka) {  // the hood up behind the head
        ellipse(cr, kCx, g.cy + 6, g.rx + 26, g.ry + 24);
        sphereGradient(cr, kCx, g.cy, g.ry + 30, hex(p.clothes), scaled(hex(p.clothes), 0.45));
        cairo_fill(cr);
    }
    headPath(cr, p, g);
    sphereGradient(cr, kCx, g.cy, p.headH * 1.05, mix(skin, hex(0xffffff), 0.2), scaled(skin, 0.62));
    cairo_fill(cr);
    if (p.dress == Clothes::Parka)  // fur round the hood's opening, framing the face
        for (int i = 0; i < 30; ++i) {
            const double a = M_PI * (0.8 + 1.4 * i / 29.0);
            circle(cr, kCx + std::cos(a) * (g.rx + 12), g.cy + 6 + std::sin(a) * (g.ry + 12), 10);
            fill(cr, mix(hex(0xe8e0d0), hex(0xb0a490), (i % 3) / 3.0));
        }
    if (p.alien) {  // the Malvar's heavy ridge of bone over the eyes and up the crown
        cairo_move_to(cr, kCx - g.rx * 0.9, g.browY + 2);
        cairo_curve_to(cr, kCx - 30, g.browY - 14, kCx + 30, g.browY - 14, kCx + g.rx * 0.9, g.browY + 2);
        cairo_curve_to(cr, kCx + 30, g.browY - 4, kCx - 30, g.browY - 4, kCx - g.rx * 0.9, g.browY + 2);
        fill(cr, scaled(skin, 0.75));
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, kCx, g.cy - g.ry * (0.45 + i * 0.22), 5 - i, 9);
            fill(cr, scaled(skin, 0.7));
        }
        for (double s : {-1.0, 1.0}) {  // cheek ridges
            cairo_move_to(cr, kCx + s * g.rx * 0.95, g.cy + 6);
            cairo_curve_to(cr, kCx + s * g.rx * 0.8, g.cy + 22, kCx + s * g.rx * 0.6, g.cy + 30, kCx + s * g.rx * 0.45, g.cy + 34);
            stroke(cr, withAlpha(scaled(skin, 0.6), 0.7), 2.5);
        }
    }
    wrinkles(cr, p, g);
    skinMarks(cr, p, g);
    eyes(cr, p, g);
    brows(cr, p, g);
    nose(cr, p, g);
    facialHair(cr, p, g);
    mouth(cr, p, g);
    moustache(cr, p, g);
    hairFront(cr, p, g);
    gear(cr, p, g);
    if (p.crown) crown(cr, g.cy - g.ry * 0.75, hex(0xd02040));
    if (p.aider) aider(cr);
    if (p.hologram) {  // the consultant is light: scan lines and a cyan sheen over everything
        cairo_save(cr);
        roundedRect(cr, 5, 5, 290, 290, 16);
        cairo_clip(cr);
        for (int y = 8; y < 296; y += 4) {
            cairo_rectangle(cr, 5, y, 290, 1.4);
            setColor(cr, withAlpha(hex(0x60f0ff), 0.13));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

// ------------------------------------------------------------------ other peoples

// A curve of an outline: two control points and its end, x measured from the centre line.
struct Curve {
    Pt c1, c2, end;
};

// A closed outline symmetric about the centre line: from (kCx, top) down the right side along
// the curves, which end on the centre line, and back up the left side as their mirror image.
void symmetricOutline(cairo_t* cr, double top, std::initializer_list<Curve> rightSide) {
    cairo_move_to(cr, kCx, top);
    for (const Curve& c : rightSide)
        cairo_curve_to(cr, kCx + c.c1.x, c.c1.y, kCx + c.c2.x, c.c2.y, kCx + c.end.x, c.end.y);
    const std::vector<Curve> curves(rightSide);
    for (std::size_t i = curves.size(); i-- > 0;) {
        const Pt start = i == 0 ? Pt{0, top} : curves[i - 1].end;
        cairo_curve_to(cr, kCx - curves[i].c2.x, curves[i].c2.y, kCx - curves[i].c1.x,
                       curves[i].c1.y, kCx - start.x, start.y);
    }
    cairo_close_path(cr);
}

// The Takataka: a small furred people with round ears, whiskers and a twitching nose.
struct Rodent {
    std::uint32_t fur, belly, clothes;
    bool soldier;  // a pilot in helmet and harness, teeth bared; else Jarvis in his finery
};

void rodent(cairo_t* cr, const Rodent& r) {
    const Rgba fur = hex(r.fur), belly = hex(r.belly);
    bust(cr, Person{.skin = r.fur, .hairColour = 0, .clothes = r.clothes, .backdrop = 0,
                    .hair = Hair::None, .look = {}, .dress = r.soldier ? Clothes::FlightSuit : Clothes::Robe,
                    .build = 0.85});
    // furred cheeks and body from the neck up
    for (double s : {-1.0, 1.0}) {  // round ears, pink inside
        const double x = kCx + s * (r.soldier ? 56 : 62), y = r.soldier ? 70 : 66;
        cairo_save(cr);
        if (r.soldier) {  // a notch bitten out of each ear
            cairo_rectangle(cr, 0, 0, 300, 300);
            circle(cr, x + s * 18, y - 14, 7);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr);
        }
        circle(cr, x, y, r.soldier ? 26 : 34);
        sphereGradient(cr, x, y, 34, mix(fur, hex(0xffffff), 0.2), scaled(fur, 0.6));
        cairo_fill(cr);
        circle(cr, x, y + 2, r.soldier ? 15 : 22);
        fill(cr, hex(0xe8a0a8));
        cairo_restore(cr);
    }
    // the head: broad cheeks narrowing to a snout
    symmetricOutline(cr, 62, {{{58, 60}, {74, 130}, {52, 172}}, {{36, 200}, {14, 206}, {0, 206}}});
    sphereGradient(cr, kCx, 130, 80, mix(fur, hex(0xffffff), 0.25), scaled(fur, 0.55));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    setColor(cr, withAlpha(scaled(fur, 0.6), 0.5));  // tufts of fur
    cairo_set_line_width(cr, 1.3);
    Rng rng(r.fur);
    for (int i = 0; i < 160; ++i) {
        const double x = rng.range(80, 220), y = rng.range(60, 210), a = rng.range(1.2, 1.9);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * 6, y + std::sin(a) * 6);
    }
    cairo_stroke(cr);
    ellipse(cr, kCx, 170, 40, 34);  // a pale muzzle
    fill(cr, withAlpha(belly, 0.9));
    cairo_restore(cr);
    // eyes: round, black and shining
    for (double s : {-1.0, 1.0}) {
        const double x = kCx + s * 26, y = 122;
        ellipse(cr, x, y, r.soldier ? 9 : 11, r.soldier ? 8 : 12);
        fill(cr, hex(0x0a0604));
        circle(cr, x + 3, y - 4, 3.2);
        fill(cr, hex(0xffffff));
        if (r.soldier) {  // brows drawn down hard
            cairo_move_to(cr, x - s * 12, y - 18);
            cairo_line_to(cr, x + s * 14, y - 10);
            stroke(cr, scaled(fur, 0.4), 4);
        } else {  // lifted, eager
            cairo_move_to(cr, x - 12, y - 18);
            cairo_curve_to(cr, x - 4, y - 24, x + 4, y - 24, x + 12, y - 18);
            stroke(cr, scaled(fur, 0.45), 3);
        }
    }
    // a pink nose, whiskers and the mouth below it
    polygonPath(cr, {{kCx - 9, 152}, {kCx + 9, 152}, {kCx, 162}});
    fill(cr, hex(0xe07888));
    cairo_move_to(cr, kCx, 162);
    cairo_line_to(cr, kCx, 170);
    if (r.soldier) {  // a snarl: the lip drawn back off the teeth
        cairo_move_to(cr, kCx - 18, 178);
        cairo_curve_to(cr, kCx - 10, 168, kCx + 10, 168, kCx + 18, 178);
    } else {  // a wide, hungry grin
        cairo_move_to(cr, kCx - 22, 168);
        cairo_curve_to(cr, kCx - 12, 182, kCx - 2, 178, kCx, 170);
        cairo_curve_to(cr, kCx + 2, 178, kCx + 12, 182, kCx + 22, 168);
    }
    stroke(cr, hex(0x3a2018), 2.5);
    for (double s : {-1.0, 1.0}) {  // the gnawing teeth
        roundedRect(cr, kCx + (s < 0 ? -9 : 0.5), 172, 8.5, r.soldier ? 12 : 15, 2);
        fill(cr, hex(0xfff4d8));
    }
    for (double s : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, kCx + s * 18, 160 + i * 5);
            cairo_line_to(cr, kCx + s * 78, 148 + i * 12 + (r.soldier ? 4 : -4));
        }
    stroke(cr, withAlpha(hex(0xf8f0e0), 0.8), 1.2);
    if (r.soldier) {  // a flying helmet strapped over the crown
        cairo_move_to(cr, kCx - 50, 110);
        cairo_curve_to(cr, kCx - 56, 50, kCx + 56, 50, kCx + 50, 110);
        cairo_curve_to(cr, kCx + 30, 96, kCx - 30, 96, kCx - 50, 110);
        verticalGradient(cr, 60, 110, hex(0x9aa070), hex(0x4a5030));
        cairo_fill(cr);
        roundedRect(cr, kCx - 34, 80, 68, 16, 7);
        fill(cr, withAlpha(hex(0xffc040), 0.75));
    } else {  // the ambassador's chain of office
        cairo_move_to(cr, kCx - 48, 218);
        cairo_curve_to(cr, kCx - 30, 250, kCx + 30, 250, kCx + 48, 218);
        stroke(cr, hex(0xe8c050), 4);
        circle(cr, kCx, 250, 11);
        sphereGradient(cr, kCx, 250, 11, hex(0xfff0a0), hex(0xa07820));
        cairo_fill(cr);
    }
}

// The Llaxon rose from the deep: a fish's head, blue-green above and pale below, round lidless
// eyes, rayed fins where ears would be, gill slits, barbels at the corners of a wide mouth of
// small peg teeth, and the glints of the water they still carry with them.
void llaxon(cairo_t* cr, std::uint32_t skinRgb, bool leader) {
    const Rgba skin = hex(skinRgb), belly = mix(skin, hex(0xf0f4e0), 0.6), fin = mix(skin, hex(0x60c0ff), 0.4);
    for (int i = 0; i < 9; ++i) {  // bubbles rising past them
        const double x = 30 + (i * 73) % 240, y = 250 - ((i * 97) % 220);
        circle(cr, x, y, 2.5 + (i % 3) * 1.5);
        stroke(cr, withAlpha(hex(0xc0f0ff), 0.35), 1.2);
    }
    bust(cr, Person{.skin = skinRgb, .hairColour = 0, .clothes = leader ? 0xc0a030u : 0x2a4a5au,
                    .backdrop = 0, .hair = Hair::None, .look = {},
                    .dress = leader ? Clothes::Robe : Clothes::FlightSuit, .build = 1.05});
    cairo_move_to(cr, kCx - 6, 30);  // the dorsal fin, its rays fanning back
    cairo_curve_to(cr, kCx + 34, 30, kCx + 44, 62, kCx + 30, 92);
    cairo_line_to(cr, kCx - 22, 92);
    cairo_curve_to(cr, kCx - 26, 64, kCx - 20, 40, kCx - 6, 30);
    verticalGradient(cr, 30, 92, withAlpha(fin, 0.85), scaled(skin, 0.6));
    cairo_fill(cr);
    for (int i = -2; i <= 3; ++i) {
        cairo_move_to(cr, kCx + i * 8, 90);
        cairo_line_to(cr, kCx + i * 11 + 4, 38 + std::abs(i - 1) * 5);
    }
    stroke(cr, withAlpha(scaled(skin, 0.4), 0.7), 1.5);
    for (double sd : {-1.0, 1.0}) {  // side fins where ears would be, rayed and see-through
        cairo_move_to(cr, kCx + sd * 60, 104);
        cairo_curve_to(cr, kCx + sd * 96, 84, kCx + sd * 112, 118, kCx + sd * 104, 150);
        cairo_curve_to(cr, kCx + sd * 90, 142, kCx + sd * 74, 140, kCx + sd * 62, 146);
        cairo_close_path(cr);
        setColor(cr, withAlpha(fin, 0.75));
        cairo_fill(cr);
        for (int i = 0; i < 5; ++i) {
            cairo_move_to(cr, kCx + sd * 62, 110 + i * 8);
            cairo_line_to(cr, kCx + sd * (96 + i * 2), 92 + i * 13);
        }
        stroke(cr, withAlpha(scaled(skin, 0.45), 0.8), 1.3);
    }
    cairo_move_to(cr, kCx, 62);  // a broad head running into the body without a neck
    cairo_curve_to(cr, kCx + 72, 62, kCx + 78, 150, kCx + 62, 196);
    cairo_curve_to(cr, kCx + 40, 222, kCx - 40, 222, kCx - 62, 196);
    cairo_curve_to(cr, kCx - 78, 150, kCx - 72, 62, kCx, 62);
    cairo_path_t* head = cairo_copy_path(cr);
    verticalGradient(cr, 62, 220, mix(skin, hex(0xffffff), 0.15), scaled(skin, 0.6));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, head);
    cairo_clip(cr);
    ellipse(cr, kCx, 200, 58, 46);  // the pale underside of a fish, from the mouth down
    verticalGradient(cr, 150, 240, withAlpha(belly, 0), belly);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);  // round fish scales over the crown
    setColor(cr, withAlpha(mix(skin, hex(0xd0f8ff), 0.5), 0.35));
    for (int row = 0; row < 5; ++row)
        for (int col = -4; col <= 4; ++col) {
            const double x = kCx + col * 14 + (row % 2) * 7, y = 70 + row * 10;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 7, 0.05 * M_PI, 0.95 * M_PI);
        }
    cairo_stroke(cr);
    ellipseGlow(cr, kCx - 26, 82, 26, 10, withAlpha(hex(0xffffff), 0.25));  // wet shine
    cairo_restore(cr);
    cairo_path_destroy(head);
    for (double sd : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {  // gill slits low on the cheeks
            cairo_move_to(cr, kCx + sd * (52 + i * 5), 150 + i * 4);
            cairo_curve_to(cr, kCx + sd * (58 + i * 5), 162 + i * 4, kCx + sd * (58 + i * 5), 176 + i * 4,
                           kCx + sd * (50 + i * 5), 186 + i * 3);
        }
        stroke(cr, withAlpha(scaled(skin, 0.35), 0.9), 2);
        const double x = kCx + sd * 34, y = 116;  // a round, lidless eye with a round black pupil
        circle(cr, x, y, 19);
        fill(cr, scaled(skin, 0.4));
        circle(cr, x, y, 16);
        sphereGradient(cr, x, y, 16, hex(0xf0f8d0), hex(0x8a9a50));
        cairo_fill(cr);
        circle(cr, x + sd * 1.5, y + 1, 8.5);
        fill(cr, hex(0x060808));
        circle(cr, x + 4, y - 5, 3);
        fill(cr, hex(0xffffff));
    }
    for (double sd : {-1.0, 1.0}) {  // nostrils
        circle(cr, kCx + sd * 9, 146, 2.5);
        fill(cr, scaled(skin, 0.3));
    }
    // the wide mouth, thick-lipped: a host's smile for the leader, a gape for the pilot
    const double corner = leader ? 168 : 176, middle = leader ? 186 : 184, open = leader ? 10 : 18;
    cairo_move_to(cr, kCx - 46, corner);
    cairo_curve_to(cr, kCx - 26, middle, kCx + 26, middle, kCx + 46, corner);
    cairo_curve_to(cr, kCx + 26, middle + open, kCx - 26, middle + open, kCx - 46, corner);
    cairo_close_path(cr);
    fill(cr, hex(0x2a0a14));
    for (int i = -4; i <= 4; ++i) {  // small peg teeth along the upper lip
        const double x = kCx + i * 9;
        roundedRect(cr, x - 2.2, middle - 2 - std::abs(i) * 1.1, 4.4, 5, 1.5);
        fill(cr, hex(0xe8ecd8));
    }
    cairo_move_to(cr, kCx - 48, corner);  // the lips
    cairo_curve_to(cr, kCx - 26, middle - 3, kCx + 26, middle - 3, kCx + 48, corner);
    cairo_curve_to(cr, kCx + 26, middle + open + 3, kCx - 26, middle + open + 3, kCx - 48, corner);
    stroke(cr, mix(skin, hex(0xff9080), 0.35), 3);
    for (double sd : {-1.0, 1.0}) {  // barbels hanging from the corners of the mouth
        cairo_move_to(cr, kCx + sd * 46, corner + 2);
        cairo_curve_to(cr, kCx + sd * 58, corner + 20, kCx + sd * 50, corner + 34, kCx + sd * 60, corner + 48);
        stroke(cr, scaled(skin, 0.55), 3);
    }
    if (leader) {
        crown(cr, 66, hex(0x2080d0));
    } else {  // the pilot's helmet, open over the crown
        cairo_move_to(cr, kCx - 74, 118);
        cairo_curve_to(cr, kCx - 76, 38, kCx + 76, 38, kCx + 74, 118);
        cairo_line_to(cr, kCx + 64, 116);
        cairo_curve_to(cr, kCx + 62, 60, kCx - 62, 60, kCx - 64, 116);
        cairo_close_path(cr);
        verticalGradient(cr, 48, 118, hex(0x9aaab8), hex(0x3a4a5a));
        cairo_fill(cr);
    }
}

// An Ant: chitin plates, compound eyes, feelers and mandibles, not a hair anywhere. The hive
// that speaks through it glows behind its head.
void ant(cairo_t* cr) {
    const Rgba chitin = hex(0x6a3a1a);
    glow(cr, 150, 90, 130, withAlpha(hex(0xc080ff), 0.35));
    for (int i = 1; i <= 3; ++i) {
        cairo_arc(cr, 150, 100, 62 + i * 18, M_PI * 1.15, M_PI * 1.85);
        stroke(cr, withAlpha(hex(0xd0a0ff), 0.5 / i), 3);
    }
    bust(cr, Person{.skin = 0x4a2a12, .hairColour = 0, .clothes = 0x4a2a12, .backdrop = 0,
                    .hair = Hair::None, .look = {}, .dress = Clothes::Tunic, .build = 0.9});
    for (double s : {-1.0, 1.0}) {  // segmented feelers
        cairo_move_to(cr, kCx + s * 20, 76);
        cairo_curve_to(cr, kCx + s * 30, 40, kCx + s * 60, 26, kCx + s * 92, 30);
        stroke(cr, scaled(chitin, 0.7), 5);
        for (int i = 1; i < 5; ++i) {
            circle(cr, kCx + s * (22 + i * 17), 60 - i * 7.5, 3.5);
            fill(cr, scaled(chitin, 0.9));
        }
    }
    // a heart-shaped head, narrow at the jaw
    symmetricOutline(cr, 66, {{{40, 50}, {78, 80}, {64, 130}}, {{54, 164}, {26, 192}, {0, 198}}});
    sphereGradient(cr, kCx, 120, 80, mix(chitin, hex(0xffffff), 0.35), scaled(chitin, 0.3));
    cairo_fill(cr);
    cairo_move_to(cr, kCx, 70);  // the seam between the head plates
    cairo_line_to(cr, kCx, 150);
    stroke(cr, withAlpha(scaled(chitin, 0.4), 0.8), 2);
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, kCx + s * 40, 118, 18, 26);
        sphereGradient(cr, kCx + s * 40, 118, 26, hex(0x5a5a5a), hex(0x040404));
        cairo_fill(cr);
        setColor(cr, withAlpha(hex(0xffffff), 0.18));
        for (int i = 0; i < 9; ++i) {
            circle(cr, kCx + s * 40 - 9 + (i % 3) * 9, 106 + (i / 3) * 11, 3);
            cairo_fill(cr);
        }
        polygonPath(cr, {{kCx + s * 8, 176}, {kCx + s * 40, 186}, {kCx + s * 22, 222}, {kCx + s * 6, 196}});
        fill(cr, scaled(chitin, 0.55));
    }
    glow(cr, kCx, 92, 16, withAlpha(hex(0xe0c0ff), 0.9));
}

// Yepp, newly hatched: a round, glossy larva's head, stub feelers and tiny mandibles, all smiles.
void yepp(cairo_t* cr) {
    const Rgba shell = hex(0xe89a4a);
    bust(cr, Person{.skin = 0xd08040, .hairColour = 0, .clothes = 0xd08040, .backdrop = 0,
                    .hair = Hair::None, .look = {}, .dress = Clothes::Bare, .build = 0.7});
    for (int i = 0; i < 3; ++i) {  // the ridges of a soft, segmented body
        cairo_move_to(cr, kCx - 70 + i * 6, 246 + i * 18);
        cairo_curve_to(cr, kCx - 20, 236 + i * 18, kCx + 20, 236 + i * 18, kCx + 70 - i * 6, 246 + i * 18);
        stroke(cr, withAlpha(scaled(shell, 0.6), 0.6), 2);
    }
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, kCx + s * 18, 74);
        cairo_curve_to(cr, kCx + s * 22, 44, kCx + s * 40, 34, kCx + s * 52, 40);
        stroke(cr, scaled(shell, 0.65), 5);
        circle(cr, kCx + s * 52, 40, 7);
        fill(cr, hex(0xfff0a0));
    }
    circle(cr, kCx, 132, 68);
    sphereGradient(cr, kCx, 132, 72, mix(shell, hex(0xffffff), 0.45), scaled(shell, 0.5));
    cairo_fill(cr);
    cairo_move_to(cr, kCx - 62, 110);  // the seam of the head plate
    cairo_curve_to(cr, kCx - 30, 96, kCx + 30, 96, kCx + 62, 110);
    stroke(cr, withAlpha(scaled(shell, 0.55), 0.7), 2.5);
    ellipseGlow(cr, kCx - 26, 86, 24, 12, withAlpha(hex(0xffffff), 0.5));  // the shine of new chitin
    for (double s : {-1.0, 1.0}) {
        circle(cr, kCx + s * 28, 124, 21);
        fill(cr, hex(0x1a0a04));
        circle(cr, kCx + s * 28 + 6, 116, 7);
        fill(cr, hex(0xffffff));
        circle(cr, kCx + s * 28 - 6, 132, 3);
        fill(cr, hex(0xffffff));
        polygonPath(cr, {{kCx + s * 6, 176}, {kCx + s * 22, 180}, {kCx + s * 12, 194}});
        fill(cr, scaled(shell, 0.55));
    }
    cairo_arc(cr, kCx, 160, 16, 0.15 * M_PI, 0.85 * M_PI);
    stroke(cr, hex(0x5a2a10), 4);
}

// The Ungiri trader: a smooth blue head with feeding tendrils, mineral studs on its brow, and
// the narrowed eyes and sidelong smile of a creature about to name its price.
void ungiri(cairo_t* cr) {
    const Rgba skin = hex(0x4a7ad0);
    bust(cr, Person{.skin = 0x4a7ad0, .hairColour = 0, .clothes = 0x1a3a6a, .backdrop = 0,
                    .hair = Hair::None, .look = {}, .dress = Clothes::HighCollar});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
        const double x = 105 + i * 18, out = i < 3 ? -1 : 1;
        cairo_move_to(cr, x, 100);
        cairo_curve_to(cr, x - 20, 150, x + out * 45, 170, x + out * 35, 236);
        stroke(cr, scaled(skin, 0.7), 9);
    }
    ellipse(cr, kCx, 120, 54, 72);
    sphereGradient(cr, kCx, 120, 76, mix(skin, hex(0xffffff), 0.3), scaled(skin, 0.4));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {  // crystals it has grown from what it eats
        const double x = kCx - 24 + i * 12, y = 70 + std::abs(i - 2) * 6;
        polygonPath(cr, {{x - 5, y + 4}, {x, y - 9}, {x + 5, y + 4}, {x, y + 8}});
        fill(cr, mix(hex(0xc0f0ff), hex(0xa060ff), i / 4.0));
    }
    for (double s : {-1.0, 1.0}) {
        const double x = kCx + s * 22, y = 118;
        ellipse(cr, x, y, 15, 9);
        fill(cr, hex(0x0a0a20));
        circle(cr, x + 5, y, 3.5);
        fill(cr, hex(0xa0f0ff));
        cairo_move_to(cr, x - 17, y - 6 + (s > 0 ? 3 : 0));  // heavy lids, half down
        cairo_curve_to(cr, x - 6, y - 12, x + 6, y - 12, x + 17, y - 6 + (s > 0 ? 0 : 3));
        cairo_line_to(cr, x + 17, y - 2);
        cairo_curve_to(cr, x + 6, y - 4, x - 6, y - 4, x - 17, y - 2);
        cairo_close_path(cr);
        fill(cr, scaled(skin, 0.8));
    }
    cairo_move_to(cr, kCx - 26, 166);  // the smile reaches one side only
    cairo_curve_to(cr, kCx - 10, 172, kCx + 12, 172, kCx + 28, 158);
    stroke(cr, hex(0x1a2a5a), 3);
}

// Lepus and Lilepus are living planets: a world whose seas and ranges make a face.
void livingPlanet(cairo_t* cr, bool daughter) {
    const double r = daughter ? 96 : 118, cy = 152;
    starField(cr, 300, 300, 90, daughter ? 17 : 23, false, 1.2);
    // the colours of the two worlds as the planet pictures show them
    glow(cr, kCx, cy, r * 1.2, withAlpha(hex(daughter ? 0xc8e0c0 : 0xb0ffd0), 0.4));
    circle(cr, kCx, cy, r);
    sphereGradient(cr, kCx, cy, r, hex(daughter ? 0xb8c8b0 : 0x8ac06a), hex(daughter ? 0x2a3428 : 0x0e2a16));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Rng rng(daughter ? 5 : 9);
    for (int i = 0; i < 9; ++i) {  // continents
        const double x = kCx + rng.range(-r, r) * 0.8, y = cy + rng.range(-r, r) * 0.8;
        ellipse(cr, x, y, rng.range(14, 40), rng.range(8, 22));
        setColor(cr, withAlpha(hex(daughter ? 0x6a7a68 : 0x1a4a2a), 0.45));
        cairo_fill(cr);
    }
    const double s = r / 118;  // the face, shaped by the land
    for (double side : {-1.0, 1.0}) {
        const double x = kCx + side * 40 * s, y = cy - 18 * s;
        if (daughter) {  // wide awake
            ellipse(cr, x, y, 15 * s, 17 * s);
            fill(cr, hex(0x0e2a22));
            circle(cr, x + 5 * s, y - 6 * s, 5 * s);
            fill(cr, hex(0xe8fff0));
        } else {  // lids low with age, the look of one who has seen a great deal
            cairo_move_to(cr, x - 22 * s, y);
            cairo_curve_to(cr, x - 8 * s, y + 12 * s, x + 8 * s, y + 12 * s, x + 22 * s, y);
            cairo_curve_to(cr, x + 8 * s, y + 4 * s, x - 8 * s, y + 4 * s, x - 22 * s, y);
            fill(cr, hex(0x0a1424));
            cairo_move_to(cr, x - 26 * s, y - 16 * s);  // brows of cloud
            cairo_curve_to(cr, x - 8 * s, y - 26 * s, x + 8 * s, y - 24 * s, x + 26 * s, y - 12 * s);
            stroke(cr, withAlpha(hex(0xffffff), 0.7), 7 * s);
        }
    }
    if (daughter) {
        cairo_arc(cr, kCx, cy + 28 * s, 26 * s, 0.15 * M_PI, 0.85 * M_PI);
        stroke(cr, hex(0x0e2a22), 6 * s);
    } else {
        cairo_move_to(cr, kCx - 30 * s, cy + 46 * s);
        cairo_curve_to(cr, kCx - 10 * s, cy + 52 * s, kCx + 10 * s, cy + 52 * s, kCx + 30 * s, cy + 46 * s);
        stroke(cr, hex(0x0a1424), 5 * s);
    }
    for (int i = 0; i < 3; ++i) {  // cloud bands
        cairo_move_to(cr, kCx - r, cy - 70 * s + i * 62 * s);
        cairo_curve_to(cr, kCx - 30, cy - 84 * s + i * 62 * s, kCx + 30, cy - 56 * s + i * 62 * s, kCx + r,
                       cy - 72 * s + i * 62 * s);
        stroke(cr, withAlpha(hex(0xffffff), 0.18), 9 * s);
    }
    cairo_restore(cr);
}

// Francis the goat peeks in from the lower left: a long face ending in a snout, horns curling
// back, slot-pupilled eyes and a beard.
void goat(cairo_t* cr) {
    const Rgba coat = hex(0xf0ece0), dark = hex(0xa09a8a);
    cairo_save(cr);
    cairo_translate(cr, 64, 190);  // high enough that the beard ends on the card
    cairo_rotate(cr, -0.18);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * 12, -26);  // horns
        cairo_curve_to(cr, s * 14, -50, s * 34, -56, s * 40, -40);
        stroke(cr, hex(0x8a7a5a), 7);
        ellipse(cr, s * 34, -14, 14, 6);  // ears
        fill(cr, scaled(coat, 0.88));
    }
    cairo_move_to(cr, -24, -18);  // the skull, long, tapering into the snout
    cairo_curve_to(cr, -26, -40, 26, -40, 24, -18);
    cairo_curve_to(cr, 22, 6, 16, 28, 12, 42);
    cairo_curve_to(cr, 6, 52, -6, 52, -12, 42);
    cairo_curve_to(cr, -16, 28, -22, 6, -24, -18);
    sphereGradient(cr, 0, -6, 40, hex(0xffffff), dark);
    cairo_fill(cr);
    ellipse(cr, 0, 38, 13, 11);  // muzzle
    fill(cr, hex(0xd8cabc));
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, s * 5, 38, 2.5, 3.5);  // nostrils
        fill(cr, hex(0x4a3a2a));
        ellipse(cr, s * 14, -10, 6, 4.5);  // eyes, with the goat's bar of a pupil
        fill(cr, hex(0xd8b040));
        cairo_rectangle(cr, s * 14 - 4.5, -11.2, 9, 2.4);
        fill(cr, hex(0x141008));
    }
    cairo_move_to(cr, -5, 47);
    cairo_curve_to(cr, -1, 50, 1, 50, 5, 47);
    stroke(cr, hex(0x5a4a3a), 1.5);
    polygonPath(cr, {{-8, 48}, {8, 48}, {3, 70}, {0, 80}, {-3, 70}});  // beard
    fill(cr, scaled(coat, 0.85));
    cairo_restore(cr);
}

// ------------------------------------------------------------------ the cast

const std::map<std::string, Person>& cast() {
    static const std::map<std::string, Person> table = [] {
        std::map<std::string, Person> t;
        // Charlie: the resistance's bomb-maker, blunt and quick to anger; a fighter's half grin.
        t["charlie"] = {.skin = 0xf0c4a4, .hairColour = 0xc8401e, .clothes = 0x2a5a8a,
                        .backdrop = 0x10243a, .hair = Hair::Undercut, .look = kFierce,
                        .headW = 50, .headH = 64, .jaw = 0.74, .chin = 0.28, .iris = 0x3a7a4a,
                        .nose = Nose::Button, .dress = Clothes::Vest, .build = 0.9, .shoulders = 0.6, .neck = 0.85, .ears = 0.9, .eyeOpen = 0.72,
                        .woman = true, .freckles = true, .scar = true};
        // Oleg: the captain's old friend and pilot, warm and hearty; a broad face and a beard.
        t["oleg"] = {.skin = 0xe8b890, .hairColour = 0x4a3220, .clothes = 0x3a3a5a,
                     .backdrop = 0x141a2a, .hair = Hair::Swept, .look = kWarm, .headW = 58,
                     .headH = 64, .jaw = 0.92, .chin = 0.42, .age = 0.4, .iris = 0x5a7a9a,
                     .nose = Nose::Broad, .facial = Facial::Beard, .dress = Clothes::Sweater,
                     .build = 1.1, .shoulders = 0.35, .neck = 1.3, .ears = 1.1, .eyeOpen = 0.8};
        // Clarence: changed by the radiation his people lived through; gentle, and never far
        // from his grief. With Francis he is wistful, without him bereft.
        t["clarenceWithGoat"] = {.skin = 0xc8c0a0, .hairColour = 0x6a6a5a, .clothes = 0x7a5a2a,
                                 .backdrop = 0x2a1e10, .hair = Hair::None, .look = kSombre,
                                 .headW = 57, .headH = 72, .jaw = 0.7, .chin = 0.3, .age = 0.55,
                                 .eyeSize = 1.25, .iris = 0x8a6a2a, .nose = Nose::Hooked,
                                 .noseLength = 1.1, .dress = Clothes::Overalls, .build = 0.9, .shoulders = 0.05, .neck = 0.78, .ears = 1.25, .eyeOpen = 0.95,
                                 .goggles = true, .blotches = true};
        t["clarenceWithoutGoat"] = t["clarenceWithGoat"];
        t["clarenceWithoutGoat"].look = kGrief;
        // Frank: thirty years a marine, gruff and unshakeable; a square jaw and a grey crop.
        t["frank"] = {.skin = 0xb07a58, .hairColour = 0x5a5048, .clothes = 0x4a5a3a,
                      .backdrop = 0x142014, .hair = Hair::Crew, .look = kStern, .headW = 58,
                      .headH = 66, .jaw = 1.0, .chin = 0.5, .age = 0.75, .iris = 0x3a2a1a,
                      .facial = Facial::Stubble, .dress = Clothes::Uniform, .build = 1.2, .shoulders = 1.0, .neck = 1.4, .ears = 0.95, .eyeOpen = 0.66,
                      .scar = true, .aider = true};
        t["frankNude"] = t["frank"];
        t["frankNude"].dress = Clothes::Bare;
        // The One World pilot: young, by the book, and not happy with his orders.
        t["humanPilot"] = {.skin = 0xd8a888, .hairColour = 0x2a2010, .clothes = 0x4a5a6a,
                           .backdrop = 0x1a2028, .hair = Hair::None, .look = kDutiful,
                           .headW = 50, .headH = 66, .jaw = 0.82, .chin = 0.36, .age = 0.05,
                           .iris = 0x4a6a8a, .dress = Clothes::FlightSuit, .shoulders = 0.8, .neck = 1.05, .helmet = true};
        // The Magistrate: law and faith in one person; old, austere, weighing every word.
        t["magistrate"] = {.skin = 0xe8c0a0, .hairColour = 0xd8d8d8, .clothes = 0x5a1a2a,
                           .backdrop = 0x2a0a10, .hair = Hair::None, .look = kStern,
                           .headW = 48, .headH = 68, .jaw = 0.66, .chin = 0.26, .age = 0.85,
                           .iris = 0x5a6a7a, .nose = Nose::Hooked, .dress = Clothes::Robe,
                           .build = 0.95, .shoulders = 0.15, .neck = 0.75, .ears = 1.15, .eyeOpen = 0.7, .woman = true, .headdress = true};
        // The Malvar: a people of thinkers with a ridge of bone over the eyes; in the long
        // winter hooded and sombre, in the returned sun at ease.
        t["malvarWithCoat"] = {.skin = 0x9aa8b8, .hairColour = 0, .clothes = 0x5a3a20,
                               .backdrop = 0x1a1a24, .hair = Hair::None, .look = kSombre,
                               .headW = 50, .headH = 74, .jaw = 0.6, .chin = 0.24, .age = 0.5,
                               .eyeSize = 1.35, .iris = 0x2a5a6a, .nose = Nose::Slits,
                               .dress = Clothes::Parka, .build = 1.05, .alien = true};
        Person warm = t["malvarWithCoat"];
        warm.look = kContent;
        warm.clothes = 0xc8b070;
        warm.dress = Clothes::Tunic;
        warm.backdrop = 0x3a2a10;
        t["malvarWithoutCoat"] = warm;
        // Mary: the station's head engineer, the only survivor; tired, relieved, kind.
        t["mary"] = {.skin = 0x8a5a3a, .hairColour = 0x1a1210, .clothes = 0x6a2a6a,
                     .backdrop = 0x200a20, .hair = Hair::Curls, .look = kFriendly, .headW = 52,
                     .headH = 64, .jaw = 0.78, .chin = 0.32, .age = 0.4, .iris = 0x3a2010,
                     .nose = Nose::Broad, .dress = Clothes::ZipJacket, .build = 0.9, .shoulders = 0.45, .neck = 0.9, .eyeOpen = 1.0,
                     .woman = true};
        // The pirate: "Names are for friends and for headstones." A sneer, a patch, a bandana.
        t["pirate"] = {.skin = 0xc08a68, .hairColour = 0x1a1a1a, .clothes = 0x7a2020,
                       .backdrop = 0x200a0a, .hair = Hair::Bandana, .look = kSneer,
                       .headW = 56, .headH = 66, .jaw = 0.96, .chin = 0.4, .age = 0.45,
                       .nose = Nose::Hooked, .facial = Facial::Beard, .dress = Clothes::Coat,
                       .build = 1.15, .shoulders = 0.85, .neck = 1.3, .ears = 1.05, .eyeOpen = 0.8, .eyepatch = true};
        // The pirate queen: proud and cold, a ruler who offers terms once.
        t["pirateQueen"] = {.skin = 0xe0a888, .hairColour = 0x1a0a1a, .clothes = 0x2a2a2a,
                            .backdrop = 0x2a0a14, .hair = Hair::Long, .look = kHaughty,
                            .headW = 50, .headH = 68, .jaw = 0.7, .chin = 0.26, .age = 0.3,
                            .iris = 0x6a2a4a, .dress = Clothes::Turtleneck, .shoulders = 0.55, .neck = 0.8, .ears = 0.85, .eyeOpen = 0.68, .woman = true,
                            .crown = true};
        // The Proctor: the colony's leader, a man worn thin by the years of the Ants in his head.
        t["proctor"] = {.skin = 0xd8b098, .hairColour = 0x8a8278, .clothes = 0x2a3a5a,
                        .backdrop = 0x0a1428, .hair = Hair::Receding, .look = kWorried,
                        .headW = 52, .headH = 70, .jaw = 0.8, .chin = 0.34, .age = 0.65,
                        .iris = 0x4a5a6a, .facial = Facial::Goatee, .dress = Clothes::HighCollar, .shoulders = 0.1, .neck = 0.85, .ears = 1.15, .eyeOpen = 0.8};
        // The Syrma consultant: a hologram of a saleswoman, cheerful to the last photon.
        t["syrmaConsultant"] = {.skin = 0xa8e8f0, .hairColour = 0x3ab0d0, .clothes = 0x2a6a8a,
                                .backdrop = 0x06202a, .hair = Hair::Bun, .look = kBeaming,
                                .headW = 50, .headH = 64, .jaw = 0.72, .chin = 0.28,
                                .iris = 0x1a6a8a, .nose = Nose::Button, .dress = Clothes::Jacket, .shoulders = 0.6, .neck = 0.85, .eyeOpen = 1.0,
                                .woman = true, .hologram = true};
        return t;
    }();
    return table;
}

const std::map<std::string, std::uint32_t>& alienBackdrops() {
    static const std::map<std::string, std::uint32_t> table = {
        {"jarvis", 0x2a1a30},  {"takatakaPilot", 0x2a1a0a}, {"llaxonLeader", 0x0a2030},
        {"llaxonPilot", 0x0a1a14}, {"antTelepathy", 0x2a1404}, {"yepp", 0x0a2a2a},
        {"ungiri", 0x0a1a2a},  {"lepus", 0x060a18},        {"lilepus", 0x081418}};
    return table;
}

}  // namespace

void paintPortraits(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const std::string& n = c.name;
    cairo_save(cr);
    cairo_scale(cr, c.width / 300.0, c.height / 300.0);
    const auto person = cast().find(n);
    card(cr, person != cast().end() ? person->second.backdrop : alienBackdrops().at(n));
    onCard(cr, [&] {
        if (person != cast().end()) {  // a person fills the card from the chest up
            cairo_translate(cr, 150, 170);
            cairo_scale(cr, 1.12, 1.12);
            cairo_translate(cr, -150, -170);
            human(cr, person->second);
        }
        else if (n == "jarvis") rodent(cr, {0xc89058, 0xf0d8b0, 0x7a2a5a, false});
        else if (n == "takatakaPilot") rodent(cr, {0x7a5a40, 0xc0a080, 0x5a6040, true});
        else if (n == "llaxonLeader") llaxon(cr, 0x2a7a8a, true);
        else if (n == "llaxonPilot") llaxon(cr, 0x3a8a9a, false);
        else if (n == "antTelepathy") ant(cr);
        else if (n == "yepp") yepp(cr);
        else if (n == "ungiri") ungiri(cr);
        else if (n == "lepus" || n == "lilepus") livingPlanet(cr, n == "lilepus");
        if (n == "clarenceWithGoat") goat(cr);
    });
    cardFrame(cr);
    cairo_restore(cr);
}

}  // namespace assetgen
