/*
 * Searches C++ source as plain text for calls to a fixed set of steps and gathers the string
 * literals in their arguments. For each table row, namedIds finds the call's name, cuts out the
 * text between its parentheses, splits that at top-level commas and takes the literals from the
 * arguments the row selects. Results are therefore grouped by table row first and by position in
 * the text second. referencesSource then prints the collected ids as a C++ table in the order it
 * receives them.
 */
#include "ScriptScan.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace scriptrefs {

namespace {

// The text inside the parentheses that open at `open`, or empty when they never close.
std::string callArguments(const std::string& text, std::size_t open) {
    // The parenthesis at `open` is itself counted, so depth is 1 inside the call and returns to 0
    // at its match: for "(a(1), 2)" the result is "a(1), 2". Parentheses within string literals
    // don't count.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" doesn't end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return text.substr(open + 1, i - open - 1);
        }
    }
    return {};
}

// The arguments split at their top-level commas.
std::vector<std::string> splitArguments(const std::string& arguments) {
    // Starting with one part means that empty input yields a single empty argument, which holds no
    // literals.
    std::vector<std::string> parts(1);
    int depth = 0;
    bool inString = false;
    for (const char c : arguments) {
        if (inString) {
            if (c == '"') inString = false;
        } else if (c == '"') {
            // Braces nest like parentheses, which keeps a list such as {"a", "b"} together as one
            // argument.
            inString = true;
        } else if (c == '(' || c == '{') {
            ++depth;
        } else if (c == ')' || c == '}') {
            --depth;
        } else if (c == ',' && depth == 0) {
            parts.emplace_back();
            continue;
        }
        parts.back() += c;
    }
    return parts;
}

std::vector<std::string> literals(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1)) {
        const std::size_t end = text.find('"', at + 1);
        if (end == std::string::npos) break;
        found.push_back(text.substr(at + 1, end - at - 1));
        // Moves to the closing quote, so the next search starts beyond it and doesn't take it for
        // an opening one.
        at = end;
    }
    return found;
}

// A step that names ids: which argument names them (-1: every argument) and as what.
struct Step {
    const char* call;
    int argument;
    const char* kind;
};

// A call whose arguments name different kinds of id has one row for each, as crewTalk does. The
// kind is pasted after "Kind::" in the generated source, so it must be spelled exactly like an
// enumerator.
constexpr Step STEPS[] = {
    {"music", 0, "music"},
    {"playMusic", 0, "music"},
    {"runDialog", -1, "dialog"},
    {"crewTalk", 0, "music"},
    {"crewTalk", 1, "dialog"},
    {"runCutScene", 1, "cutScene"},
    {"playCutScene", 1, "cutScene"},
    {"getTriggeredEncounter", -1, "encounter"},
    {"always", 0, "encounter"},
    {"offer", 0, "encounter"},
    {"reveal", -1, "starSystem"},
    {"crewPortrait", -1, "crewFrame"},
    {"characterPortrait", -1, "characterFrame"},
};

// The cast matters because std::isalnum is undefined for negative values, which a plain char may
// hold.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

int lineAt(const std::string& text, std::size_t at) {
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(at), '\n'));
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::vector<NamedId> namedIds(const std::string& text, const std::string& file) {
    std::vector<NamedId> found;
    for (const Step& step : STEPS) {
        const std::string call = std::string(step.call) + "(";
        for (std::size_t at = text.find(call); at != std::string::npos;
             at = text.find(call, at + 1)) {
            // Rejects a match that is only the tail of a longer name, such as "reveal(" within
            // "unreveal(", while "story.reveal(" still counts.
            if (at > 0 && isNameChar(text[at - 1])) continue;
            const std::vector<std::string> arguments =
                splitArguments(callArguments(text, at + call.size() - 1));
            const std::string where = file + ":" + std::to_string(lineAt(text, at));
            for (std::size_t i = 0; i < arguments.size(); ++i) {
                // The sign is tested first, so -1 lets every argument through and is never
                // converted to an unsigned index.
                if (step.argument >= 0 && std::size_t(step.argument) != i) continue;
                for (std::string& id : literals(arguments[i]))
                    found.push_back({step.kind, std::move(id), where});
            }
        }
    }
    return found;
}

std::string referencesSource(const std::vector<NamedId>& ids) {
    std::string out =
        "// Written by the build (tools/scriptrefs) from the story scripts' sources.\n"
        "#include \"model/references.h\"\n\n"
        "namespace model::references {\n\n"
        "const std::vector<ScriptReference>& scriptReferences() {\n"
        "    static const std::vector<ScriptReference> all = {\n";
    for (const NamedId& named : ids)
        out += "        {Kind::" + named.kind + ", \"" + escaped(named.id) + "\", \"" +
               escaped(named.where) + "\"},\n";
    out += "    };\n    return all;\n}\n\n}  // namespace model::references\n";
    return out;
}

}  // namespace scriptrefs
