#pragma once
// A particle system (made with std::make_shared): up to `capacity` particles alive at once, each drawn as one sprite (a
// deck frame) at its place, drifting at its own velocity, fading from opaque at birth to
// clear at the end of its life along an ease. Insert it into a layer like a prop; the layer
// keeps it alive. Particles age with the frame clock: a new one is drawn fully opaque in the
// frame it is emitted, and advanceAnimations ends it in the frame its life is over.
//
// When the system is full, a new particle takes the place of the oldest one: a trail keeps
// its newest part, next to whatever emits it.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Deck.h"
#include "engine/Drawable.h"
#include "engine/Ease.h"
#include "engine/Geometry.h"

namespace engine {

class ParticleSystem;

namespace detail {
// Called by advanceAnimations: every started system ends the particles that have lived their life.
void advanceParticleSystems();
void dropParticleSystems();
}  // namespace detail

class ParticleSystem : public Drawable, public std::enable_shared_from_this<ParticleSystem> {
public:
    struct Particle {
        Vec2 start;     // where it was emitted, in the system's own units
        Vec2 velocity;  // units per second
        double bornAt;  // the frame clock's time at its emission

        double age() const;  // seconds since its emission
        Vec2 loc() const;    // where it is now
    };

    // `life` in seconds; `fade` shapes the opacity's fall from 1 to 0 over a particle's life.
    ParticleSystem(std::size_t capacity, std::shared_ptr<Deck> deck, int index, double life,
                   Ease fade = Ease::easeOut);

    // A system ages and draws its particles only while started; stopping it ends them all.
    void start();
    void stop();
    bool isStarted() const { return started_; }

    // Adds a particle at `loc` (the system's units); nothing while the system is stopped.
    void emit(Vec2 loc, Vec2 velocity);

    std::size_t capacity() const { return capacity_; }
    double life() const { return life_; }
    // Live particles, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }
    // The opacity of a particle of this age: 1 at birth, 0 at the end of its life.
    double opacityAt(double age) const;

    void draw(DrawContext& context) override;

private:
    friend void detail::advanceParticleSystems();
    friend void detail::dropParticleSystems();
    // Ends the particles that have lived their life.
    void endExpired();

    std::size_t capacity_;
    std::shared_ptr<Deck> deck_;
    int index_;
    double life_;
    Ease fade_;
    bool started_ = false;
    bool listed_ = false;
    std::vector<Particle> particles_;  // oldest first
};

}  // namespace engine
