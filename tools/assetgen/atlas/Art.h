#pragma once
// Pictures that several atlases share: the cut scenes and tutorials show the same ships, planets
// and controls as the game screens, drawn by the same code. Each draws into the box from (0, 0)
// to (w, h) of the current user space unless it takes a centre.
#include <cairo.h>

#include <cstdint>
#include <string>

#include "atlas/Draw.h"

namespace assetgen::art {

// Palette of the interface.
inline const draw::Rgba kPanel = draw::hex(0x0d2a33);
inline const draw::Rgba kPanelDark = draw::hex(0x061219);
inline const draw::Rgba kAccent = draw::hex(0x46e0ff);
inline const draw::Rgba kAccentWarm = draw::hex(0xffb347);

void circuitPanel(cairo_t* cr, double x, double y, double w, double h, bool pressed,
                  std::uint64_t seed);
void arrowButton(cairo_t* cr, double w, double h, bool right, bool pressed);
void closestButton(cairo_t* cr, double w, double h, bool pressed);
void zoomButton(cairo_t* cr, double w, double h, bool pressed);
void steeringWheel(cairo_t* cr, double w, double h);
void wheelPointer(cairo_t* cr, double w, double h);
void reticle(cairo_t* cr, double w, double h);

// Ship kinds: "pcShip", "llaxonFighter", "llaxonDestroyer", "pirateFighter",
// "pirateMissleFighter", "pirateDestroyer", "takatakaFighter", "takatakaLargeFighter",
// "antHive", "humanDestroyer"; phase in [0, 1) runs the looping animation.
void ship(cairo_t* cr, const std::string& kind, double w, double h, double phase);

// A shaded planet of the named style (the planet frame names) centred on (x, y).
void planet(cairo_t* cr, const std::string& style, double x, double y, double r);
// A glowing star; colour is its surface tint.
void star(cairo_t* cr, double x, double y, double r, const draw::Rgba& colour, std::uint32_t seed);
// A fireball at stage t in [0, 1]: flash, growth, then smoke.
void explosion(cairo_t* cr, double x, double y, double r, double t, std::uint64_t seed);

}  // namespace assetgen::art
