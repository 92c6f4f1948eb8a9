// Head-and-shoulders portraits of the crew and the characters met on the way: one palette and
// silhouette each, built from a few shared shapes.
#include <cmath>
#include <map>

#include "atlas/Art.h"
#include "atlas/Painters.h"

namespace assetgen {

using namespace draw;

namespace {

enum class Species { Human, Llaxon, Takataka, Lepus, Ant, Ungiri, Yepp };
enum class Hair { None, Short, Long, Bun, Mohawk, Curly };

struct Look {
    Species species;
    std::uint32_t skin, hair, clothes, backdrop;
    Hair hairStyle = Hair::None;
    bool beard = false, eyepatch = false, helmet = false, coat = false, collar = false,
         glasses = false, crown = false, goat = false, bare = false, hood = false,
         smallHead = false, robe = false;
};

const std::map<std::string, Look>& looks() {
    static const std::map<std::string, Look> table = [] {
        std::map<std::string, Look> t;
        auto human = [](std::uint32_t skin, std::uint32_t hair, std::uint32_t clothes,
                        std::uint32_t backdrop, Hair style) {
            return Look{Species::Human, skin, hair, clothes, backdrop, style};
        };
        t["charlie"] = human(0xe8b898, 0xc0402a, 0x2a5a8a, 0x10243a, Hair::Long);
        t["clarenceWithGoat"] = human(0xc89070, 0x6a6a6a, 0x7a5a2a, 0x2a1e10, Hair::Short);
        t["clarenceWithGoat"].beard = true;
        t["clarenceWithGoat"].goat = true;
        t["clarenceWithoutGoat"] = t["clarenceWithGoat"];
        t["clarenceWithoutGoat"].goat = false;
        t["frank"] = human(0xa87050, 0x1a1410, 0x3a4a3a, 0x142014, Hair::Short);
        t["frankNude"] = t["frank"];
        t["frankNude"].bare = true;
        t["jarvis"] = {Species::Llaxon, 0x4aa070, 0, 0x8a2a5a, 0x1a1030};
        t["jarvis"].robe = true;
        t["jarvis"].collar = true;
        t["oleg"] = human(0xf0c8a8, 0xd8d0c0, 0x3a3a5a, 0x141a2a, Hair::Short);
        t["oleg"].beard = true;
        t["yepp"] = {Species::Yepp, 0xf08a3a, 0, 0x2a8a8a, 0x0a2a2a};
        t["antTelepathy"] = {Species::Ant, 0x8a4a1a, 0, 0x5a2a0a, 0x2a1404};
        t["humanPilot"] = human(0xd8a888, 0x2a2010, 0x4a5a6a, 0x1a2028, Hair::Short);
        t["humanPilot"].helmet = true;
        t["lepus"] = {Species::Lepus, 0xd8d0c8, 0, 0x4a6a3a, 0x1a2a14};
        t["lilepus"] = {Species::Lepus, 0xf0e8e0, 0, 0x8a5a8a, 0x2a1a2a};
        t["lilepus"].smallHead = true;
        t["llaxonLeader"] = {Species::Llaxon, 0x3a8a5a, 0, 0xc0a030, 0x1a2010};
        t["llaxonLeader"].crown = true;
        t["llaxonLeader"].robe = true;
        t["llaxonPilot"] = {Species::Llaxon, 0x5ab07a, 0, 0x3a4a3a, 0x0a1a10};
        t["llaxonPilot"].helmet = true;
        t["magistrate"] = human(0xe0b090, 0xe0e0e0, 0x5a1a2a, 0x2a0a10, Hair::Curly);
        t["magistrate"].robe = true;
        t["magistrate"].collar = true;
        t["malvarWithCoat"] = human(0xb88060, 0x3a2010, 0x5a3a20, 0x1a120a, Hair::Mohawk);
        t["malvarWithCoat"].coat = true;
        t["malvarWithoutCoat"] = human(0xb88060, 0x3a2010, 0x8a8070, 0x1a120a, Hair::Mohawk);
        t["mary"] = human(0xf0c8b0, 0xe8c060, 0x6a2a6a, 0x200a20, Hair::Bun);
        t["pirate"] = human(0xc89070, 0x1a1a1a, 0x7a2020, 0x200a0a, Hair::Short);
        t["pirate"].eyepatch = true;
        t["pirate"].beard = true;
        t["pirateQueen"] = human(0xe0a888, 0x1a0a1a, 0x2a2a2a, 0x2a0a14, Hair::Long);
        t["pirateQueen"].crown = true;
        t["pirateQueen"].coat = true;
        t["proctor"] = human(0xd8b098, 0x8a8a8a, 0x2a3a5a, 0x0a1428, Hair::Short);
        t["proctor"].hood = true;
        t["proctor"].collar = true;
        t["syrmaConsultant"] = human(0x8a5a3a, 0x1a1a1a, 0x3a3a3a, 0x101820, Hair::Bun);
        t["syrmaConsultant"].glasses = true;
        t["syrmaConsultant"].collar = true;
        t["takatakaPilot"] = {Species::Takataka, 0x7a4aa0, 0, 0xc0a040, 0x1a0a2a};
        t["ungiri"] = {Species::Ungiri, 0x4a7ad0, 0, 0x1a3a6a, 0x0a1a2a};
        return t;
    }();
    return table;
}

void eyes(cairo_t* cr, double y, double spread, double r, const Rgba& iris, bool slit = false) {
    for (double s : {-1.0, 1.0}) {
        const double x = 150 + s * spread;
        ellipse(cr, x, y, r * 1.3, r);
        setColor(cr, hex(0xf4f0ea));
        cairo_fill(cr);
        if (slit)
            ellipse(cr, x, y, r * 0.25, r * 0.9);
        else
            circle(cr, x, y, r * 0.6);
        setColor(cr, iris);
        cairo_fill(cr);
        circle(cr, x + r * 0.25, y - r * 0.25, r * 0.2);
        setColor(cr, hex(0xffffff));
        cairo_fill(cr);
    }
}

void shoulders(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 20, 300);
    cairo_curve_to(cr, 30, 230, 90, 215, 150, 212);
    cairo_curve_to(cr, 210, 215, 270, 230, 280, 300);
    cairo_close_path(cr);
    const Rgba clothes = look.bare ? hex(look.skin) : hex(look.clothes);
    verticalGradient(cr, 210, 300, mix(clothes, hex(0xffffff), 0.15), scaled(clothes, 0.55));
    cairo_fill(cr);
    if (look.bare) {  // collarbones
        cairo_set_line_width(cr, 2);
        setColor(cr, withAlpha(scaled(hex(look.skin), 0.6), 0.7));
        cairo_move_to(cr, 95, 240);
        cairo_curve_to(cr, 120, 236, 135, 240, 145, 246);
        cairo_move_to(cr, 205, 240);
        cairo_curve_to(cr, 180, 236, 165, 240, 155, 246);
        cairo_stroke(cr);
    }
    if (look.coat || look.robe) {  // lapels
        setColor(cr, scaled(hex(look.clothes), look.robe ? 1.3 : 0.7));
        polygonPath(cr, {{118, 214}, {150, 290}, {182, 214}, {165, 212}, {150, 255}, {135, 212}});
        cairo_fill(cr);
    }
    if (look.collar) {
        setColor(cr, look.robe ? hex(0xe8d070) : hex(0xf0f0f0));
        polygonPath(cr, {{125, 212}, {150, 240}, {175, 212}, {160, 222}, {150, 230}, {140, 222}});
        cairo_fill(cr);
    }
}

// The hair that covers the crown of the head: an outer line over the skull down to the temples
// at sideY and a hairline whose middle lies at hairlineY.
void hairCap(cairo_t* cr, double sideY, double hairlineY) {
    cairo_move_to(cr, 93, sideY);
    cairo_curve_to(cr, 90, 30, 210, 30, 207, sideY);
    cairo_curve_to(cr, 200, hairlineY - 18, 170, hairlineY + 4, 150, hairlineY);
    cairo_curve_to(cr, 128, hairlineY - 4, 100, hairlineY - 12, 93, sideY);
    cairo_close_path(cr);
}

// Hair lit from above, with a few strands drawn into it.
void hairFill(cairo_t* cr, const Rgba& c) {
    verticalGradient(cr, 40, 130, mix(c, hex(0xffffff), 0.22), scaled(c, 0.7));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, withAlpha(scaled(c, 0.6), 0.45));
    for (int i = 0; i < 7; ++i) {
        const double x = 108 + i * 14;
        cairo_move_to(cr, x, 50);
        cairo_curve_to(cr, x - 4, 75, x + 2, 95, x - 6, 125);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void hair(cairo_t* cr, const Look& look, bool back) {
    const Rgba c = hex(look.hair);
    switch (look.hairStyle) {
        case Hair::Long:
            if (back) {
                roundedRect(cr, 86, 80, 128, 162, 42);
                verticalGradient(cr, 80, 242, c, scaled(c, 0.6));
                cairo_fill(cr);
            } else {
                hairCap(cr, 135, 92);
                hairFill(cr, c);
            }
            break;
        case Hair::Short:
            if (!back) {
                hairCap(cr, 120, 86);
                hairFill(cr, c);
            }
            break;
        case Hair::Curly:
            if (!back) {
                hairCap(cr, 122, 88);
                hairFill(cr, c);
                for (int i = 0; i < 9; ++i) {
                    const double x = 96 + i * 13.5, y = 94 - std::sin(i / 8.0 * M_PI) * 30;
                    circle(cr, x, y, 12);
                    sphereGradient(cr, x, y, 12, mix(c, hex(0xffffff), 0.3), scaled(c, 0.75));
                    cairo_fill(cr);
                }
            }
            break;
        case Hair::Bun:
            if (back) {
                circle(cr, 150, 50, 24);
                sphereGradient(cr, 150, 50, 24, mix(c, hex(0xffffff), 0.25), scaled(c, 0.7));
                cairo_fill(cr);
            } else {
                hairCap(cr, 118, 84);
                hairFill(cr, c);
            }
            break;
        case Hair::Mohawk:
            if (!back) {  // a crest from the brow over the crown, the rest shaved
                cairo_move_to(cr, 140, 84);
                cairo_curve_to(cr, 134, 50, 140, 28, 150, 18);
                cairo_curve_to(cr, 160, 28, 166, 50, 160, 84);
                cairo_curve_to(cr, 154, 80, 146, 80, 140, 84);
                cairo_close_path(cr);
                hairFill(cr, c);
            }
            break;
        case Hair::None: break;
    }
}

// A full beard along the jaw and chin: sideburns from the ears down, its upper edge passing
// under the mouth so that cheeks, nose and lips stay clear.
void beard(cairo_t* cr, const Rgba& c) {
    cairo_move_to(cr, 95, 138);
    cairo_curve_to(cr, 96, 200, 122, 224, 150, 226);
    cairo_curve_to(cr, 178, 224, 204, 200, 205, 138);
    cairo_line_to(cr, 198, 140);
    cairo_curve_to(cr, 196, 168, 176, 188, 150, 188);
    cairo_curve_to(cr, 124, 188, 104, 168, 102, 140);
    cairo_close_path(cr);
    verticalGradient(cr, 140, 226, mix(c, hex(0xffffff), 0.12), scaled(c, 0.7));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, withAlpha(scaled(c, 0.6), 0.4));
    for (int i = 0; i < 11; ++i) {  // strands fall towards the chin
        const double x = 104 + i * 9.2;
        cairo_move_to(cr, x, 160);
        cairo_curve_to(cr, x + (150 - x) * 0.05, 190, x + (150 - x) * 0.15, 205, x + (150 - x) * 0.2, 228);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void humanHead(cairo_t* cr, const Look& look) {
    const Rgba skin = hex(look.skin);
    hair(cr, look, true);
    roundedRect(cr, 132, 170, 36, 50, 10);  // neck
    setColor(cr, scaled(skin, 0.8));
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {  // ears
        ellipse(cr, 150 + s * 55, 135, 10, 16);
        setColor(cr, scaled(skin, 0.9));
        cairo_fill(cr);
    }
    ellipse(cr, 150, 130, 56, 68);
    sphereGradient(cr, 150, 130, 70, mix(skin, hex(0xffffff), 0.2), scaled(skin, 0.6));
    cairo_fill(cr);
    eyes(cr, 128, 21, 8, hex(0x3a5a7a));
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, scaled(hex(look.hair == 0 ? 0x3a2a1a : look.hair), 0.8));
    for (double s : {-1.0, 1.0}) {  // brows
        cairo_move_to(cr, 150 + s * 10, 112);
        cairo_line_to(cr, 150 + s * 32, 110);
    }
    cairo_stroke(cr);
    setColor(cr, scaled(skin, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 150, 132);
    cairo_line_to(cr, 146, 152);
    cairo_line_to(cr, 152, 154);
    cairo_stroke(cr);
    if (look.beard) beard(cr, hex(look.hair));
    setColor(cr, look.beard ? hex(0x5a2020) : hex(0x8a3a3a));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 134, 172);
    cairo_curve_to(cr, 142, 179, 158, 179, 166, 172);
    cairo_stroke(cr);
    hair(cr, look, false);
    if (look.eyepatch) {
        setColor(cr, hex(0x101010));
        ellipse(cr, 129, 128, 15, 12);
        cairo_fill(cr);
        cairo_set_line_width(cr, 3);  // the strap runs over the brow to the far temple
        cairo_move_to(cr, 96, 134);
        cairo_line_to(cr, 116, 126);
        cairo_move_to(cr, 138, 119);
        cairo_curve_to(cr, 160, 100, 185, 96, 206, 100);
        cairo_stroke(cr);
    }
    if (look.glasses) {
        cairo_set_line_width(cr, 3);
        setColor(cr, hex(0x101820));
        roundedRect(cr, 112, 118, 32, 22, 5);
        roundedRect(cr, 156, 118, 32, 22, 5);
        cairo_move_to(cr, 144, 126);
        cairo_line_to(cr, 156, 126);
        cairo_stroke(cr);
    }
    if (look.helmet) {
        cairo_set_line_width(cr, 12);
        setColor(cr, hex(0xc8d0d8));
        cairo_arc(cr, 150, 128, 70, M_PI * 0.95, M_PI * 2.05);
        cairo_stroke(cr);
        roundedRect(cr, 100, 108, 100, 34, 14);
        setColor(cr, withAlpha(hex(0x46e0ff), 0.45));
        cairo_fill(cr);
    }
    if (look.hood) {
        cairo_move_to(cr, 70, 230);
        cairo_curve_to(cr, 60, 20, 240, 20, 230, 230);
        cairo_line_to(cr, 205, 225);
        cairo_curve_to(cr, 215, 60, 85, 60, 95, 225);
        cairo_close_path(cr);
        setColor(cr, scaled(hex(look.clothes), 0.8));
        cairo_fill(cr);
    }
}

void crown(cairo_t* cr, double y, const Rgba& c) {
    polygonPath(cr, {{110, y}, {115, y - 35}, {130, y - 15}, {150, y - 42}, {170, y - 15},
                     {185, y - 35}, {190, y}});
    setColor(cr, c);
    cairo_fill(cr);
    circle(cr, 150, y - 12, 6);
    setColor(cr, hex(0xd02040));
    cairo_fill(cr);
}

void llaxonHead(cairo_t* cr, const Look& look) {
    const Rgba skin = hex(look.skin);
    roundedRect(cr, 130, 165, 40, 55, 12);
    setColor(cr, scaled(skin, 0.7));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {  // the crest of spines
        const double x = 110 + i * 20;
        polygonPath(cr, {{x - 9, 80}, {x + (i - 2) * 6.0, 20.0 + std::abs(i - 2) * 14}, {x + 9, 80}});
        setColor(cr, scaled(skin, 0.6));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 150, 55);
    cairo_curve_to(cr, 225, 55, 215, 150, 185, 185);
    cairo_curve_to(cr, 165, 200, 135, 200, 115, 185);
    cairo_curve_to(cr, 85, 150, 75, 55, 150, 55);
    sphereGradient(cr, 150, 120, 80, mix(skin, hex(0xffffff), 0.25), scaled(skin, 0.45));
    cairo_fill(cr);
    setColor(cr, withAlpha(scaled(skin, 0.5), 0.6));  // scales
    for (int i = 0; i < 12; ++i) {
        circle(cr, 112 + (i % 4) * 25, 70 + (i / 4) * 14, 5);
        cairo_fill(cr);
    }
    eyes(cr, 118, 30, 11, hex(0xe0c020), true);
    cairo_set_line_width(cr, 3);
    setColor(cr, scaled(skin, 0.35));
    cairo_move_to(cr, 125, 172);
    cairo_curve_to(cr, 140, 180, 160, 180, 175, 172);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        circle(cr, 150 + s * 8, 150, 3);
        cairo_fill(cr);
    }
    if (look.crown) crown(cr, 70, hex(0xe8c040));
    if (look.helmet) {
        cairo_set_line_width(cr, 10);
        setColor(cr, hex(0x8a9a8a));
        cairo_arc(cr, 150, 125, 78, M_PI * 1.05, M_PI * 1.95);
        cairo_stroke(cr);
        roundedRect(cr, 105, 104, 90, 28, 12);
        setColor(cr, withAlpha(hex(0x9aff5a), 0.4));
        cairo_fill(cr);
    }
}

void takatakaHead(cairo_t* cr, const Look& look) {
    const Rgba shell = hex(look.skin);
    cairo_set_line_width(cr, 4);
    setColor(cr, scaled(shell, 0.6));
    for (double s : {-1.0, 1.0}) {  // antennae
        cairo_move_to(cr, 150 + s * 20, 70);
        cairo_curve_to(cr, 150 + s * 40, 20, 150 + s * 80, 20, 150 + s * 95, 35);
        cairo_stroke(cr);
        circle(cr, 150 + s * 95, 35, 6);
        setColor(cr, hex(0xffe080));
        cairo_fill(cr);
        setColor(cr, scaled(shell, 0.6));
    }
    polygonPath(cr, {{150, 60}, {215, 95}, {200, 170}, {150, 205}, {100, 170}, {85, 95}});
    sphereGradient(cr, 150, 120, 85, mix(shell, hex(0xffffff), 0.3), scaled(shell, 0.4));
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {  // compound eyes
        ellipse(cr, 150 + s * 36, 118, 26, 32);
        sphereGradient(cr, 150 + s * 36, 118, 32, hex(0xff80ff), hex(0x2a0030));
        cairo_fill(cr);
        setColor(cr, withAlpha(hex(0xffffff), 0.25));
        for (int i = 0; i < 5; ++i) {
            circle(cr, 150 + s * 36 - 12 + i * 6, 105 + (i % 2) * 8, 3);
            cairo_fill(cr);
        }
    }
    setColor(cr, scaled(shell, 0.5));  // mandibles
    for (double s : {-1.0, 1.0}) {
        polygonPath(cr, {{150 + s * 8, 175}, {150 + s * 30, 185}, {150 + s * 14, 215}, {150 + s * 4, 195}});
        cairo_fill(cr);
    }
}

void lepusHead(cairo_t* cr, const Look& look) {
    const Rgba fur = hex(look.skin);
    const double k = look.smallHead ? 0.82 : 1.0;
    cairo_save(cr);
    cairo_translate(cr, 150, 200);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -150, -200);
    for (double s : {-1.0, 1.0}) {  // long ears, splayed a little so that they stay in the frame
        cairo_save(cr);
        cairo_translate(cr, 150 + s * 26, 95);
        cairo_rotate(cr, s * 0.22);
        ellipse(cr, 0, -42, 16, 50);
        verticalGradient(cr, -92, 8, mix(fur, hex(0xffffff), 0.3), scaled(fur, 0.75));
        cairo_fill(cr);
        ellipse(cr, 0, -38, 8, 38);
        setColor(cr, hex(0xf0a8b8));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    ellipse(cr, 150, 135, 58, 60);
    sphereGradient(cr, 150, 135, 65, mix(fur, hex(0xffffff), 0.4), scaled(fur, 0.6));
    cairo_fill(cr);
    ellipse(cr, 150, 160, 30, 22);
    setColor(cr, mix(fur, hex(0xffffff), 0.5));
    cairo_fill(cr);
    eyes(cr, 125, 26, 10, hex(0x5a3a1a));
    polygonPath(cr, {{142, 148}, {158, 148}, {150, 158}});
    setColor(cr, hex(0xe07890));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, withAlpha(hex(0x5a5a5a), 0.7));
    for (double s : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 150 + s * 18, 160 + i * 4);
            cairo_line_to(cr, 150 + s * 60, 152 + i * 9);
        }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void antHead(cairo_t* cr, const Look& look) {
    const Rgba chitin = hex(look.skin);
    glow(cr, 150, 80, 120, withAlpha(hex(0xc080ff), 0.35));  // the telepath's aura
    cairo_set_line_width(cr, 3);
    for (int i = 1; i <= 3; ++i) {
        setColor(cr, withAlpha(hex(0xd0a0ff), 0.5 / i));
        cairo_arc(cr, 150, 95, 60 + i * 18, M_PI * 1.15, M_PI * 1.85);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 5);
    setColor(cr, scaled(chitin, 0.6));
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, 150 + s * 25, 75);
        cairo_line_to(cr, 150 + s * 50, 30);
        cairo_line_to(cr, 150 + s * 85, 22);
        cairo_stroke(cr);
    }
    ellipse(cr, 150, 125, 62, 58);
    sphereGradient(cr, 150, 125, 70, mix(chitin, hex(0xffffff), 0.3), scaled(chitin, 0.35));
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, 150 + s * 40, 115, 14, 20);
        sphereGradient(cr, 150 + s * 40, 115, 20, hex(0x6a6a6a), hex(0x050505));
        cairo_fill(cr);
        polygonPath(cr, {{150 + s * 10, 170}, {150 + s * 45, 185}, {150 + s * 20, 220}, {150 + s * 8, 195}});
        setColor(cr, scaled(chitin, 0.5));
        cairo_fill(cr);
    }
    glow(cr, 150, 92, 18, withAlpha(hex(0xe0c0ff), 0.9));
}

void ungiriHead(cairo_t* cr, const Look& look) {
    const Rgba skin = hex(look.skin);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, scaled(skin, 0.7));
    for (int i = 0; i < 6; ++i) {  // head tendrils
        const double x = 105 + i * 18;
        cairo_move_to(cr, x, 90);
        cairo_curve_to(cr, x - 20, 140, x + (i < 3 ? -45 : 45), 170, x + (i < 3 ? -35 : 35), 230);
        cairo_stroke(cr);
    }
    ellipse(cr, 150, 120, 52, 72);
    sphereGradient(cr, 150, 120, 75, mix(skin, hex(0xffffff), 0.3), scaled(skin, 0.4));
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, 150 + s * 22, 118, 15, 9);
        setColor(cr, hex(0x0a0a20));
        cairo_fill(cr);
        circle(cr, 150 + s * 22 + 4, 116, 3);
        setColor(cr, hex(0xa0f0ff));
        cairo_fill(cr);
    }
    setColor(cr, hex(0x1a2a5a));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 138, 168);
    cairo_line_to(cr, 162, 168);
    cairo_stroke(cr);
    glow(cr, 150, 85, 10, hex(0xa0f0ff));
}

void yeppHead(cairo_t* cr, const Look& look) {
    const Rgba skin = hex(look.skin);
    cairo_set_line_width(cr, 4);
    setColor(cr, scaled(skin, 0.7));
    cairo_move_to(cr, 150, 70);
    cairo_curve_to(cr, 145, 40, 170, 30, 175, 20);
    cairo_stroke(cr);
    glow(cr, 175, 20, 12, hex(0xfff080));
    circle(cr, 150, 130, 70);
    sphereGradient(cr, 150, 130, 75, mix(skin, hex(0xffffff), 0.3), scaled(skin, 0.5));
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        circle(cr, 150 + s * 28, 118, 22);
        setColor(cr, hex(0xffffff));
        cairo_fill(cr);
        circle(cr, 150 + s * 28 + 4, 120, 12);
        setColor(cr, hex(0x1a3a2a));
        cairo_fill(cr);
        circle(cr, 150 + s * 28 + 8, 114, 4);
        setColor(cr, hex(0xffffff));
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 4);
    setColor(cr, hex(0x6a2a10));
    cairo_arc(cr, 150, 160, 18, 0.15 * M_PI, 0.85 * M_PI);
    cairo_stroke(cr);
}

void goat(cairo_t* cr) {
    // Francis peeks in from the lower left.
    const Rgba coat = hex(0xf0ece0);
    ellipse(cr, 58, 238, 34, 26);
    sphereGradient(cr, 58, 238, 36, hex(0xffffff), hex(0xa09a8a));
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {  // horns and ears
        cairo_set_line_width(cr, 6);
        setColor(cr, hex(0x8a7a5a));
        cairo_move_to(cr, 58 + s * 12, 216);
        cairo_curve_to(cr, 58 + s * 16, 196, 58 + s * 30, 192, 58 + s * 34, 200);
        cairo_stroke(cr);
        ellipse(cr, 58 + s * 36, 228, 12, 6);
        setColor(cr, scaled(coat, 0.9));
        cairo_fill(cr);
    }
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, 58 + s * 13, 233, 5, 3.5);
        setColor(cr, hex(0x3a2a10));
        cairo_fill(cr);
    }
    polygonPath(cr, {{50, 258}, {66, 258}, {58, 285}});  // beard
    setColor(cr, scaled(coat, 0.85));
    cairo_fill(cr);
}

}  // namespace

void paintPortraits(const FrameCanvas& c) {
    cairo_t* cr = c.cr;
    const Look& look = looks().at(c.name);
    cairo_save(cr);
    cairo_scale(cr, c.width / 300.0, c.height / 300.0);
    cairo_pattern_t* p = cairo_pattern_create_radial(150, 110, 20, 150, 150, 220);
    const Rgba light = mix(hex(look.backdrop), hex(0xffffff), 0.18), dark = scaled(hex(look.backdrop), 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, withAlpha(art::kAccent, 0.12));
    for (int i = 1; i < 5; ++i) {
        circle(cr, 150, 130, 40.0 * i + 30);
        cairo_stroke(cr);
    }
    shoulders(cr, look);
    switch (look.species) {
        case Species::Human: humanHead(cr, look); break;
        case Species::Llaxon: llaxonHead(cr, look); break;
        case Species::Takataka: takatakaHead(cr, look); break;
        case Species::Lepus: lepusHead(cr, look); break;
        case Species::Ant: antHead(cr, look); break;
        case Species::Ungiri: ungiriHead(cr, look); break;
        case Species::Yepp: yeppHead(cr, look); break;
    }
    if (look.crown && look.species == Species::Human) crown(cr, 72, hex(0xe8c040));
    if (look.goat) goat(cr);
    cairo_set_line_width(cr, 4);  // frame
    setColor(cr, withAlpha(art::kAccent, 0.6));
    cairo_rectangle(cr, 2, 2, 296, 296);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace assetgen
