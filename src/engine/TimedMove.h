#pragma once
// Timed moves: a drawable's location, or a prop's scale, goes from where it stands to a
// target over a duration, along an ease. The value is set once per frame by
// advanceAnimations, so reading the prop gives where it is now; it reaches the target exactly
// when the duration has passed.
//
//   auto move = moveLocation(ship, {x, y}, distance / 200);
//   ...
//   move->stop();  // the ship stays where it stands
//
// A move keeps itself alive while it runs; it holds its drawable weakly, so a move whose
// drawable was dropped simply ends. A duration of 0 or less sets the target at once. A new
// move of the same value of the same drawable stops the one under way.
#include <memory>

#include "engine/Drawable.h"
#include "engine/Ease.h"
#include "engine/Geometry.h"
#include "engine/Prop.h"
#include "engine/Timer.h"

namespace engine {

class TimedMove;

namespace detail {
// Called by advanceAnimations: every running move sets its value for the current time.
void applyTimedMoves();
void dropTimedMoves();
}  // namespace detail

std::shared_ptr<TimedMove> moveLocation(const std::shared_ptr<Drawable>& target, Vec2 to,
                                        double seconds, Ease ease = Ease::easeInOut);
std::shared_ptr<TimedMove> moveScale(const std::shared_ptr<Prop>& target, Vec2 to,
                                     double seconds, Ease ease = Ease::easeInOut);

class TimedMove {
public:
    enum class Value { location, scale };

    // Leaves the value where it stands now.
    void stop() { done_ = true; }
    // Reached its target, stopped, or its drawable is gone.
    bool isDone() const { return done_ || target_.expired(); }

private:
    friend void detail::applyTimedMoves();
    friend std::shared_ptr<TimedMove> moveLocation(const std::shared_ptr<Drawable>&, Vec2, double,
                                                   Ease);
    friend std::shared_ptr<TimedMove> moveScale(const std::shared_ptr<Prop>&, Vec2, double, Ease);

    TimedMove(const std::shared_ptr<Drawable>& target, Value value, Vec2 from, Vec2 to,
              double seconds, Ease ease);
    // Sets the value at once for a zero duration, else lists the move for advanceAnimations.
    static std::shared_ptr<TimedMove> launch(std::shared_ptr<TimedMove> move);
    // Sets the value for the current time; false once the move has ended.
    bool apply();

    std::weak_ptr<Drawable> target_;
    Value value_;
    Vec2 from_;
    Vec2 to_;
    double seconds_;
    Ease ease_;
    Timer timer_;
    bool done_ = false;
};

}  // namespace engine
