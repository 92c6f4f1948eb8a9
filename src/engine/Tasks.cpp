#include "engine/Tasks.h"

namespace engine {

void runTaskPass() {}

}  // namespace engine
