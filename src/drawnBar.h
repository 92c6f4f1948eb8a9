#pragma once
// A filled bar drawn by the game rather than from an atlas: dividers and header rules.
#include <memory>

#include "engine/Geometry.h"

namespace engine {
class Prop;
}

// A prop at (x, y) that fills `bar` (relative to the prop's location) in `color`; the bar is
// also its bounds.
std::shared_ptr<engine::Prop> drawnBar(double x, double y, const engine::Rect& bar,
                                       const engine::Color& color);
