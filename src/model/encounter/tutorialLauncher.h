#pragma once
// A tutorial launched from a crew talk: the cut scene plays over the dialog screen, then the
// dialog screen is shown again, which starts the talk over from its opening line while the talk
// encounter goes on waiting for it to end. No music of its own: the talk's music plays on.
#include <string>

#include "engine/Tasks.h"

namespace model::dialog {
class Dialog;
}

namespace model::encounter {

engine::Task<> playTutorial(std::string cutScene);

// The condition of a talk's ending option: a conversation in which the `tutorial` option was
// chosen never ends, because the tutorial starts the talk over once it has played, and an ending
// chosen while the tutorial's fade runs would close the talk under the cut scene.
bool talkCanEnd(const model::dialog::Dialog& talk);

}  // namespace model::encounter
