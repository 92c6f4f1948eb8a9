/*
 * Builds a ship's exhaust trail from two engine objects: a particle system that holds and fades
 * the dots, and a distance emitter that feeds it as setLoc moves it. The caller must call start()
 * on the returned emitter itself.
 */
#include "particles/distanceEmitters.h"

#include "atlases.h"
#include "engine/DistanceEmitter.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/QuadDeck.h"

namespace distanceEmitters {

namespace {
constexpr std::size_t kCapacity = 20;
constexpr double kLife = 2;
constexpr double kEmissionDistance = 50;
constexpr double kAngleMin = 260;
constexpr double kAngleMax = 280;
constexpr double kMagnitude = 0.125;
}  // namespace

void ExhaustEmitter::setLoc(double x, double y) { emitter->setLoc(x, y); }

void ExhaustEmitter::start() { emitter->start(); }

ExhaustEmitter exhaust(engine::Layer& layer) {
    const int greyDot = frameIndex(particlesNames, "greyDot.png");
    // The rectangle runs from -10 to 10 both ways, so a dot is centred on its own position.
    if (particlesGfxQuads) particlesGfxQuads->setRect(greyDot, -10, -10, 10, 10);

    auto system = std::make_shared<engine::ParticleSystem>(kCapacity, particlesGfxQuads, greyDot,
                                                           kLife, engine::Ease::easeOut);
    system->start();
    layer.insert(system);
    auto emitter = std::make_shared<engine::DistanceEmitter>(system, kEmissionDistance, kAngleMin,
                                                             kAngleMax, kMagnitude);
    // The system narrows to a weak pointer here, while the emitter is handed over whole.
    return ExhaustEmitter{std::move(emitter), system};
}

}  // namespace distanceEmitters
