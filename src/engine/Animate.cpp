#include "engine/Animate.h"

#include "engine/Animation.h"
#include "engine/ParticleSystem.h"
#include "engine/TimedMove.h"

namespace engine {

// Every kind reads its time from the frame clock, which the frame loop has already advanced,
// so `dt` itself is not needed here.
void advanceAnimations(double) {
    detail::applyAnimations();
    detail::applyTimedMoves();
    detail::advanceParticleSystems();
}

void dropAllAnimations() {
    detail::dropAnimations();
    detail::dropTimedMoves();
    detail::dropParticleSystems();
}

}  // namespace engine
