#pragma once
// Reads the ids that the story scripts' steps name (runDialog("..."), music("..."), ...) out of
// their sources, so that the game can check them against its registries at start-up. Plain C++,
// no game code: the build runs it over src/ and compiles what it writes into the game.
#include <string>
#include <vector>

namespace scriptrefs {

struct NamedId {
    std::string kind;   // the enumerator of model::references::Kind: "dialog", "music", ...
    std::string id;
    std::string where;  // "<file>:<line>"
};

// Every literal id that a step of `text` names; `file` names the text in `where`.
std::vector<NamedId> namedIds(const std::string& text, const std::string& file);

// A C++ source defining model::references::scriptReferences() with the ids in order.
std::string referencesSource(const std::vector<NamedId>& ids);

}  // namespace scriptrefs
