#pragma once
// Places a camera at a fit location and fit scale, keeping the view inside bounds: on an axis
// where the view is smaller than the bounds the view is clamped to them; where it is larger it is
// centred on them. Applied at once (no damping) whenever the fit changes while started, and again
// in every frame after the animations. The frame loop holds started fitters weakly, so dropping
// the last reference ends a fitter like stopping it.
#include "engine/Geometry.h"

#include <memory>
#include <optional>

namespace engine {

class Camera;
class Viewport;

class CameraFitter : public std::enable_shared_from_this<CameraFitter> {
public:
    CameraFitter(std::shared_ptr<Viewport> viewport, std::shared_ptr<Camera> camera);
    ~CameraFitter();

    void setBounds(double xMin, double yMin, double xMax, double yMax);
    void setFitLoc(double x, double y);
    void setFitScale(double scale);
    Vec2 fitLoc() const { return fitLoc_; }
    double fitScale() const { return fitScale_; }

    void start();
    void stop();
    bool isStarted() const { return started_; }

    // Moves the camera to the fitted place now.
    void apply();

    const std::shared_ptr<Camera>& camera() const { return camera_; }

private:
    std::shared_ptr<Viewport> viewport_;
    std::shared_ptr<Camera> camera_;
    std::optional<Rect> bounds_;
    Vec2 fitLoc_;
    double fitScale_ = 1;
    bool started_ = false;
};

// The frame loop's step: applies every started fitter that still exists.
void applyCameraFitters();

}  // namespace engine
