#pragma once
// The exhaust trail of a ship in battle: grey dots dropped every 50 units that the emitter is
// moved, each fading out over 2 s.
#include <memory>

namespace engine {
class DistanceEmitter;
class Layer;
class ParticleSystem;
}  // namespace engine

namespace distanceEmitters {

// An emitter bound to a new particle system of its own.
struct ExhaustEmitter {
    std::shared_ptr<engine::DistanceEmitter> emitter;
    // The layer owns the system: clearing the layer ends it, and the emitter then emits into
    // nothing.
    std::weak_ptr<engine::ParticleSystem> system;

    // Moves the emitter, dropping dots along the way once started.
    void setLoc(double x, double y);
    void start();
};

// Makes a particle system of 20 dots (frame "greyDot.png" of the particles atlas, sized 20 x 20
// units), started and inserted into `layer`, and an emitter feeding it that is not started yet.
// Needs the combat set to be loaded.
ExhaustEmitter exhaust(engine::Layer& layer);

}  // namespace distanceEmitters
