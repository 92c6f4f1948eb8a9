/*
 * Sets props' frame indices from curves, driven by one shared list of started animations. Starting
 * enters an animation in the list, and each frame's pass applies it there; stopping only halts its
 * timer, and the next pass takes it out. The list owns its animations, while each holds its prop
 * weakly.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {
std::vector<std::shared_ptr<Animation>>& running() {
    static std::vector<std::shared_ptr<Animation>> list;
    return list;
}
}  // namespace

void Animation::link(std::shared_ptr<AnimationCurve> curve, std::shared_ptr<Prop> prop) {
    curve_ = std::move(curve);
    prop_ = prop;
}

void Animation::start() {
    timer_.start();
    // A restart before the next pass finds the animation still listed, so the flag prevents a
    // second entry.
    if (!listed_) {
        running().push_back(shared_from_this());
        listed_ = true;
    }
    apply();
}

void Animation::stop() { timer_.stop(); }

bool Animation::isRunning() const { return timer_.isRunning() && !prop_.expired(); }

double Animation::time() const {
    const double t = timer_.time();
    const double loop = curve_ ? curve_->loopLength() : 0;
    // With a loop of 1.0, a timer at 2.35 reads the curve at 0.35.
    if (mode_ == TimerMode::looping && loop > 0) return std::fmod(t, loop);
    return t;
}

bool Animation::apply() {
    const std::shared_ptr<Prop> prop = prop_.lock();
    if (!prop) return false;
    if (curve_ && !curve_->empty()) prop->setIndex(int(std::lround(curve_->valueAt(time()))));
    return true;
}

void detail::applyAnimations() {
    auto& list = running();
    // Stopped animations and those whose prop is gone leave the list (and may then be freed).
    std::erase_if(list, [](const std::shared_ptr<Animation>& anim) {
        const bool keep = anim->isRunning() && anim->apply();
        if (!keep) anim->listed_ = false;
        return !keep;
    });
}

void detail::dropAnimations() {
    for (auto& anim : running()) anim->listed_ = false;
    running().clear();
}

}  // namespace engine
