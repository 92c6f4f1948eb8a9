/*
 * Runs particle effects without per-frame movement: a particle stores only its start, velocity and
 * birth time, and its place and opacity are computed from its age. start() enters the system in a
 * shared list of weak pointers, which advanceParticleSystems() walks to end old particles and to
 * drop systems that were stopped or destroyed.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>

#include "engine/FrameClock.h"
#include "engine/Timer.h"

namespace engine {
namespace {
std::vector<std::weak_ptr<ParticleSystem>>& started() {
    static std::vector<std::weak_ptr<ParticleSystem>> list;
    return list;
}
}  // namespace

double ParticleSystem::Particle::age() const { return secondsSince(bornAt); }

Vec2 ParticleSystem::Particle::loc() const {
    const double t = age();
    // Start x 10 with velocity 4 gives 12 after half a second.
    return {start.x + velocity.x * t, start.y + velocity.y * t};
}

ParticleSystem::ParticleSystem(std::size_t capacity, std::shared_ptr<Deck> deck, int index,
                               double life, Ease fade)
    : capacity_(capacity), deck_(std::move(deck)), index_(index), life_(life), fade_(fade) {
    particles_.reserve(capacity_);
}

void ParticleSystem::start() {
    started_ = true;
    // stop() leaves the system listed until the next advance, so this test prevents a second entry
    // when it restarts sooner. The system must already be owned by a shared_ptr, or the weak
    // pointer stored is empty.
    if (!listed_) {
        started().push_back(weak_from_this());
        listed_ = true;
    }
}

void ParticleSystem::stop() {
    started_ = false;
    particles_.clear();
}

void ParticleSystem::emit(Vec2 loc, Vec2 velocity) {
    // A capacity of zero must leave here, since the erase below needs a particle to remove.
    if (!started_ || capacity_ == 0) return;
    if (particles_.size() == capacity_) particles_.erase(particles_.begin());
    particles_.push_back({loc, velocity, frameClock().now()});
}

double ParticleSystem::opacityAt(double age) const {
    // Avoids dividing by a zero life.
    if (life_ <= 0) return 0;
    return 1 - eased(fade_, age / life_);
}

void ParticleSystem::endExpired() {
    std::erase_if(particles_, [this](const Particle& p) { return p.age() >= life_; });
}

void ParticleSystem::draw(DrawContext& context) {
    if (!started_ || !deck_) return;
    // Particles are placed relative to the system, so moving it carries the live ones along.
    const Vec2 origin = loc();
    for (const Particle& p : particles_) {
        Color tint = color();
        tint.a *= opacityAt(p.age());
        const Vec2 at = p.loc();
        const Affine toWindow =
            context.worldToWindow() * Affine::placed(origin.x + at.x, origin.y + at.y, 0, 1, 1);
        deck_->draw(index_, toWindow, tint, context);
    }
}

void detail::advanceParticleSystems() {
    std::erase_if(started(), [](const std::weak_ptr<ParticleSystem>& weak) {
        const std::shared_ptr<ParticleSystem> system = weak.lock();
        if (!system) return true;
        if (!system->started_) {
            system->listed_ = false;
            return true;
        }
        system->endExpired();
        return false;
    });
}

// Clearing listed_ lets a later start() enter the system again; until then its particles no longer
// expire.
void detail::dropParticleSystems() {
    for (auto& weak : started())
        if (auto system = weak.lock()) system->listed_ = false;
    started().clear();
}

}  // namespace engine
