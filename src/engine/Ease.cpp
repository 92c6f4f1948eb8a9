/*
 * Shapes clamped progress by the chosen curve: at 0.5, easeIn gives 0.25, easeOut 0.75 and
 * easeInOut 0.5.
 */
#include "engine/Ease.h"

#include <algorithm>

namespace engine {

double eased(Ease ease, double progress) {
    const double p = std::clamp(progress, 0.0, 1.0);
    switch (ease) {
        case Ease::linear: return p;
        case Ease::easeIn: return p * p;
        case Ease::easeOut: return 1 - (1 - p) * (1 - p);
        case Ease::easeInOut: return p * p * (3 - 2 * p);
    }
    return p;
}

}  // namespace engine
