#pragma once
// An animation drives a prop's frame index from an animation curve, at a speed, in
// continuous mode (the curve's last key holds once reached) or looping mode (the time wraps
// at the curve's loop length, see AnimationCurve::loopLength).
//
//   auto curve = std::make_shared<AnimationCurve>();
//   for (int i = 1; i <= 10; ++i) curve->addKey(0.1 * (i - 1), deckIndex(i));
//   auto anim = std::make_shared<Animation>();
//   anim->link(curve, prop);
//   anim->setMode(TimerMode::looping);
//   anim->start();
//
// Animations are made with std::make_shared. A running animation keeps itself alive: it runs for as long as its prop exists, whether or
// not its maker keeps the handle. It ends when stopped or when its prop is dropped, and never
// keeps the prop alive.
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Prop.h"
#include "engine/Timer.h"

namespace engine {

namespace detail {
// Called by advanceAnimations: every running animation sets its prop's frame.
void applyAnimations();
void dropAnimations();
}  // namespace detail

class Animation : public std::enable_shared_from_this<Animation> {
public:
    // The curve may be changed (re-keyed) while linked; the prop follows the new keys from
    // the next frame.
    void link(std::shared_ptr<AnimationCurve> curve, std::shared_ptr<Prop> prop);
    void setMode(TimerMode mode) { mode_ = mode; }

    // From time 0; the prop shows the curve's first frame at once.
    void start();
    // Holds the time and frame reached.
    void stop();
    bool isRunning() const;

    void setSpeed(double speed) { timer_.setSpeed(speed); }
    double speed() const { return timer_.speed(); }
    // The animation's own time: seconds times the speed, wrapped in looping mode.
    double time() const;

private:
    friend void detail::applyAnimations();
    friend void detail::dropAnimations();

    // Sets the prop's frame for the current time; false once the prop is gone.
    bool apply();

    std::shared_ptr<AnimationCurve> curve_;
    std::weak_ptr<Prop> prop_;
    TimerMode mode_ = TimerMode::continuous;
    Timer timer_;
    bool listed_ = false;  // among the running animations that advanceAnimations applies
};

}  // namespace engine
