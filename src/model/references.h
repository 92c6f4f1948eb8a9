#pragma once
// The reference check: every id that story content names (dialogs, cut scenes, encounters,
// music, portrait and still frames, star systems, ship types) must name something registered
// or generated, and every option link of a dialog must name one of its options; so must every
// literal id a script's step names (runDialog("..."), music("..."), ...). Start-up runs it in
// debug builds, after the modules have registered; a test runs it over everything.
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

// An id that a step of a story script names, as the build read it from the sources:
// runDialog("hailCursaI") in hailCursa.cpp is {Kind::dialog, "hailCursaI", "hailCursa.cpp:12"}.
struct ScriptReference {
    Kind kind;
    std::string_view id;
    std::string_view where;  // "<file>:<line>"
};

// Every id that the scripts' steps name, in source order (written by the build).
const std::vector<ScriptReference>& scriptReferences();

// One line per reference of `references` that names nothing, "<where>: <kind> <id> is named
// by a step, but not defined".
std::vector<std::string> scriptFaults(const std::vector<ScriptReference>& references);

// One line per fault, "<where>: <kind> <id> is referred to, but not defined" or the like;
// empty when every reference holds. Reads the registries, the content's tables, the atlas
// descriptors and the ids the scripts name; planet actions and portraits chosen by flags are
// read for the current gameState.
std::vector<std::string> faults();

// Logs every fault and throws std::logic_error naming the first when there is any.
void check();

}  // namespace model::references
