#pragma once
// The error for an asset file (image, font, data) that is missing or cannot be read. The game's
// main catches it, prints its one line naming the file and exits non-zero.
#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& reason)
        : std::runtime_error("cannot load " + file + ": " + reason), file_(file) {}
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

}  // namespace engine
