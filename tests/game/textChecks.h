#pragma once
// Shape checks for the game's texts: their paragraphs.
#include <cstddef>
#include <string>
#include <vector>

namespace textChecks {

// Paragraphs separated by exactly one empty line.
inline std::vector<std::string> splitParagraphs(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        auto end = text.find("\n\n", start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 2;
    }
}

inline int paragraphCount(const std::string& text) {
    return static_cast<int>(splitParagraphs(text).size());
}

// Non-empty paragraphs, no stray blank lines, no line feed at either end.
inline bool isParagraphText(const std::string& text) {
    if (text.empty() || text.front() == '\n' || text.back() == '\n') return false;
    if (text.find("\n\n\n") != std::string::npos) return false;
    for (const std::string& paragraph : splitParagraphs(text))
        if (paragraph.empty()) return false;
    return true;
}

}  // namespace textChecks
