#pragma once
// A distance emitter feeds a particle system one particle for every `distance` units that the
// emitter is moved while started. Particles are placed along the straight path between two
// placements, so a fast mover leaves them evenly spaced: moved 200 units with a distance of
// 50, it emits 4, at 50, 100, 150 and 200 units from where it set off. An emitter that stands
// still emits nothing. Each particle drifts at `magnitude` units per second in a random
// direction between `angleMin` and `angleMax` degrees, counter-clockwise from +x. An emitter
// stands nowhere until it is first placed: that placement only puts it there, started or not,
// so a trail begins where its mover is and not at the origin.
//
// The emitter holds its system weakly: once the layer that showed the system drops it, the
// emitter goes on being moved and emits into nothing.
#include <memory>

#include "engine/Geometry.h"
#include "engine/ParticleSystem.h"

namespace engine {

class DistanceEmitter {
public:
    DistanceEmitter(std::shared_ptr<ParticleSystem> system, double distance, double angleMin,
                    double angleMax, double magnitude);

    // Moves the emitter (in the system's units) and emits along the way while started.
    void setLoc(double x, double y);
    Vec2 loc() const { return loc_; }

    // Starts counting the distance afresh from where the emitter stands (or, if it was never
    // placed, from its first placement).
    void start();
    void stop() { started_ = false; }
    bool isStarted() const { return started_; }

private:
    void emitAt(Vec2 at);

    std::weak_ptr<ParticleSystem> system_;
    double distance_;
    double angleMin_;
    double angleMax_;
    double magnitude_;
    Vec2 loc_;
    bool placed_ = false;
    double travelled_ = 0;  // since the last emission, or since the start
    bool started_ = false;
};

}  // namespace engine
