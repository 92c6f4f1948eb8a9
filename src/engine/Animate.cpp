#include "engine/Animate.h"

namespace engine {

void advanceAnimations(double) {}

}  // namespace engine
