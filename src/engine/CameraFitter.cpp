/*
 * Keeps cameras at their fitted place, both when a setter changes a started fitter and once more
 * in each pass of applyCameraFitters. start enters the fitter in a shared list of weak pointers;
 * the pass applies the live, started ones and drops the rest.
 */
#include "engine/CameraFitter.h"

#include "engine/Camera.h"
#include "engine/Viewport.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<std::weak_ptr<CameraFitter>>& startedFitters() {
    static std::vector<std::weak_ptr<CameraFitter>> fitters;
    return fitters;
}

// The camera's coordinate on one axis: the fit clamped so that the view stays inside the bounds,
// or the bounds' centre when the view is the larger.
double fitAxis(double fit, double halfView, double low, double high) {
    // With bounds 0 to 100 and a half view of 30, a fit of 10 becomes 30 and one of 90 becomes 70;
    // a half view of 60 gives 50. This test also keeps clamp's lower limit from passing its upper
    // one.
    if (2 * halfView >= high - low) return (low + high) / 2;
    return std::clamp(fit, low + halfView, high - halfView);
}

}  // namespace

CameraFitter::CameraFitter(std::shared_ptr<Viewport> viewport, std::shared_ptr<Camera> camera)
    : viewport_(std::move(viewport)), camera_(std::move(camera)) {}

CameraFitter::~CameraFitter() = default;

void CameraFitter::setBounds(double xMin, double yMin, double xMax, double yMax) {
    bounds_ = Rect{xMin, yMin, xMax, yMax}.normalised();
    if (started_) apply();
}

void CameraFitter::setFitLoc(double x, double y) {
    fitLoc_ = {x, y};
    if (started_) apply();
}

void CameraFitter::setFitScale(double scale) {
    fitScale_ = scale;
    if (started_) apply();
}

void CameraFitter::start() {
    if (started_) return;
    started_ = true;
    // weak_from_this is empty unless a shared_ptr owns the fitter, and the next pass drops an
    // empty entry.
    startedFitters().push_back(weak_from_this());
    apply();
}

// The camera stays where it is; the list entry goes at the next pass.
void CameraFitter::stop() { started_ = false; }

void CameraFitter::apply() {
    if (!camera_ || !viewport_) return;
    double x = fitLoc_.x;
    double y = fitLoc_.y;
    if (bounds_) {
        x = fitAxis(x, viewport_->worldWidth() * fitScale_ / 2, bounds_->xMin, bounds_->xMax);
        y = fitAxis(y, viewport_->worldHeight() * fitScale_ / 2, bounds_->yMin, bounds_->yMax);
    }
    camera_->setLoc(x, y);
    camera_->setScale(fitScale_);
}

void applyCameraFitters() {
    auto& fitters = startedFitters();
    std::erase_if(fitters, [](const std::weak_ptr<CameraFitter>& weak) {
        const std::shared_ptr<CameraFitter> fitter = weak.lock();
        if (!fitter || !fitter->isStarted()) return true;
        fitter->apply();
        return false;
    });
}

}  // namespace engine
