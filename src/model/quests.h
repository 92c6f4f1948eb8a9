#pragma once
// The quests that have a title and log entries. Their progress lives in gameState.quests;
// a quest's log entry reads it when asked.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "collections.h"

namespace model::quests {

struct Quest {
    std::string functionName;  // quest id, also the key of its flags in gameState.quests
    std::string name;
    std::function<std::string()> getLogEntry;  // the text for the current gameState
};

Quest theBeginning();
Quest repairs();

// The quest ids in log order, at positions 1 and 2.
const util::ArrayList<std::string>& allQuests();

// The quest with this id; logs the id and gives nothing when unknown.
std::optional<Quest> byId(std::string_view id);

}  // namespace model::quests
