/*
 * Turns movement into evenly spaced particles. setLoc measures each move, emits at every full
 * distance along it and carries the remainder in travelled_ to the next move, so spacing does not
 * depend on how a path is cut into steps.
 */
#include "engine/DistanceEmitter.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Random.h"

namespace engine {

DistanceEmitter::DistanceEmitter(std::shared_ptr<ParticleSystem> system, double distance,
                                 double angleMin, double angleMax, double magnitude)
    : system_(system),
      distance_(distance),
      angleMin_(angleMin),
      angleMax_(angleMax),
      magnitude_(magnitude) {}

void DistanceEmitter::start() {
    started_ = true;
    travelled_ = 0;
}

void DistanceEmitter::setLoc(double x, double y) {
    const Vec2 from = loc_;
    loc_ = {x, y};
    // The exchange comes first so that even a stopped emitter is marked as placed.
    if (!std::exchange(placed_, true) || !started_ || distance_ <= 0) return;
    const double dx = x - from.x;
    const double dy = y - from.y;
    const double length = std::hypot(dx, dy);
    const double firstAt = distance_ - travelled_;  // along this path
    if (length < firstAt) {
        travelled_ += length;
        return;
    }
    // With a distance of 50 and 30 already travelled, a move of 130 has firstAt 20 and count 3:
    // particles at 20, 70 and 120, leaving 10 travelled.
    const long count = long(std::floor((length - firstAt) / distance_)) + 1;
    // A jump longer than the system can hold emits only the particles that would survive.
    const std::shared_ptr<ParticleSystem> system = system_.lock();
    const long kept = system ? std::min<long>(count, long(system->capacity())) : 0;
    // Skips the earliest positions: a count of 3 with a capacity of 2 emits at 70 and 120 only.
    for (long i = count - kept; i < count; ++i) {
        const double along = (firstAt + double(i) * distance_) / length;
        emitAt({from.x + dx * along, from.y + dy * along});
    }
    travelled_ = length - (firstAt + double(count - 1) * distance_);
}

void DistanceEmitter::emitAt(Vec2 at) {
    const std::shared_ptr<ParticleSystem> system = system_.lock();
    if (!system) return;
    const double radians =
        random().realInRange(angleMin_, angleMax_) * std::numbers::pi / 180.0;
    system->emit(at, {magnitude_ * std::cos(radians), magnitude_ * std::sin(radians)});
}

}  // namespace engine
