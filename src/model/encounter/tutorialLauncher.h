#pragma once
// A tutorial launched from a crew talk: the cut scene plays over the dialog screen, then the
// dialog screen is shown again, which starts the talk over from its opening line while the talk
// encounter goes on waiting for it to end. No music of its own: the talk's music plays on.
#include <string>

#include "engine/Tasks.h"

namespace model::encounter {

engine::Task<> playTutorial(std::string cutScene);

}  // namespace model::encounter
