#pragma once
// Where a layer looks: the world point at its viewport's centre and a scale. At scale s the
// viewport shows s times its world size (larger scale, more world, smaller on screen).
#include "engine/Geometry.h"

namespace engine {

class Camera {
public:
    void setLoc(double x, double y) { loc_ = {x, y}; }
    Vec2 loc() const { return loc_; }
    void setScale(double scale) { scale_ = scale; }
    double scale() const { return scale_; }

private:
    Vec2 loc_;
    double scale_ = 1;
};

}  // namespace engine
