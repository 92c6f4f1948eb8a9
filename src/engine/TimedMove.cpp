/*
 * Running moves sit in one shared list. moveLocation and moveScale take the drawable's present
 * value as the start and hand the new move to launch, which lists it. Each applyTimedMoves pass
 * then sets the values and erases the moves that have ended.
 */
#include "engine/TimedMove.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<std::shared_ptr<TimedMove>>& running() {
    static std::vector<std::shared_ptr<TimedMove>> list;
    return list;
}

void set(Drawable& target, TimedMove::Value value, Vec2 v) {
    if (value == TimedMove::Value::location)
        target.setLoc(v.x, v.y);
    else
        static_cast<Prop&>(target).setScale(v.x, v.y);  // scale moves are made for props only
}

}  // namespace

TimedMove::TimedMove(const std::shared_ptr<Drawable>& target, Value value, Vec2 from, Vec2 to,
                     double seconds, Ease ease)
    : target_(target), value_(value), from_(from), to_(to), seconds_(seconds), ease_(ease) {
    timer_.start();
}

std::shared_ptr<TimedMove> TimedMove::launch(std::shared_ptr<TimedMove> move) {
    const std::shared_ptr<Drawable> target = move->target_.lock();
    // stop() only flags the other move; it stays listed until the next applyTimedMoves pass erases
    // it, so this loop never changes the list it walks.
    for (const auto& other : running())
        if (other->value_ == move->value_ && other->target_.lock() == target) other->stop();
    if (move->seconds_ <= 0) {
        set(*target, move->value_, move->to_);
        move->done_ = true;
    } else {
        running().push_back(move);
    }
    return move;
}

bool TimedMove::apply() {
    if (done_) return false;
    const std::shared_ptr<Drawable> target = target_.lock();
    if (!target) return false;
    // launch never lists a duration of 0 or less, so this cannot divide by zero. The cap holds a
    // late frame at the end: 2.3 s into a 2 s move gives 1, not 1.15.
    const double progress = std::min(timer_.time() / seconds_, 1.0);
    const double p = eased(ease_, progress);
    set(*target, value_, {from_.x + (to_.x - from_.x) * p, from_.y + (to_.y - from_.y) * p});
    // Flagged after the value is set, so the pass that reaches the target also drops the move from
    // the list.
    if (progress >= 1) done_ = true;
    return !done_;
}

std::shared_ptr<TimedMove> moveLocation(const std::shared_ptr<Drawable>& target, Vec2 to,
                                        double seconds, Ease ease) {
    return TimedMove::launch(std::shared_ptr<TimedMove>(new TimedMove(
        target, TimedMove::Value::location, target->loc(), to, seconds, ease)));
}

std::shared_ptr<TimedMove> moveScale(const std::shared_ptr<Prop>& target, Vec2 to, double seconds,
                                     Ease ease) {
    return TimedMove::launch(std::shared_ptr<TimedMove>(
        new TimedMove(target, TimedMove::Value::scale, target->scale(), to, seconds, ease)));
}

void detail::applyTimedMoves() {
    std::erase_if(running(), [](const std::shared_ptr<TimedMove>& move) { return !move->apply(); });
}

void detail::dropTimedMoves() { running().clear(); }

}  // namespace engine
