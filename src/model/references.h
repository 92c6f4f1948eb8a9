#pragma once
// The reference check: every id that story content names (dialogs, cut scenes, encounters,
// music, portrait and still frames, star systems, ship types) must name something registered
// or generated, and every option link of a dialog must name one of its options. Start-up runs
// it in debug builds, after the modules have registered; a test runs it over everything.
#include <string>
#include <string_view>
#include <vector>

namespace model::references {

enum class Kind {
    dialog,
    cutScene,
    encounter,
    music,
    crewFrame,       // a portrait in the crew atlas
    characterFrame,  // a portrait in the characters atlas
    starSystem,
    shipType,
};

// "dialog", "cut scene", ...
std::string_view kindName(Kind kind);

// Whether `id` names a registered entry, a generated file or an atlas frame of `kind`.
bool isDefined(Kind kind, std::string_view id);

// One line per fault, "<where>: <kind> <id> is referred to, but not defined" or the like;
// empty when every reference holds. Reads the registries, the content's tables and the atlas
// descriptors; planet actions and portraits chosen by flags are read for the current gameState.
std::vector<std::string> faults();

// Logs every fault and throws std::logic_error naming the first when there is any.
void check();

}  // namespace model::references
