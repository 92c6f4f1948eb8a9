#include "engine/Animate.h"

namespace engine {

void advanceAnimations(double) {}

void dropAllAnimations() {}

}  // namespace engine
