#pragma once
// Joining the game's multi-paragraph texts: paragraphs are separated by one empty line.
#include <initializer_list>
#include <string>
#include <string_view>

namespace model {

inline std::string paragraphs(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        if (!text.empty()) text += "\n\n";
        text += part;
    }
    return text;
}

}  // namespace model
