/*
 * Reads the digits that end a frame name, by which painters tell an animation's frames apart.
 */
#include "atlas/Painters.h"

#include <cctype>

namespace assetgen {

int trailingNumber(const std::string& name) {
    std::size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    return i == name.size() ? 0 : std::stoi(name.substr(i));
}

bool isRun(const std::string& name, const std::string& prefix) {
    // The bare prefix fails too, since at least one digit must follow: "hit" is no run of "hit".
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace assetgen
