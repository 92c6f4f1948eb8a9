#pragma once
// A talk with a crew member, started by the crew details screen's "Talk": the member's music,
// the dialog to its end, then "background" and the crew details again (crewDetailsViewing is
// unchanged, so the same member shows).
#include <string>

#include "engine/Tasks.h"

namespace model::encounter {

engine::Task<> crewTalk(std::string track, std::string dialogId);

}  // namespace model::encounter
