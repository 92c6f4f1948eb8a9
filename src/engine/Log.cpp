/*
 * Writes each line to its stream, flushing at once, and copies it into the active capture if there
 * is one.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* activeCapture = nullptr;

void write(std::FILE* stream, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}
}  // namespace

void log(std::string_view line) {
    write(stdout, line);
    if (activeCapture) activeCapture->lines_.emplace_back(line);
}

void logError(std::string_view line) {
    write(stderr, line);
    if (activeCapture) activeCapture->lines_.emplace_back(line);
}

// Captures nest through previous_: only the newest receives lines, and they must be destroyed in
// reverse order of construction for the pointer to be restored correctly.
LogCapture::LogCapture() : previous_(activeCapture) { activeCapture = this; }
LogCapture::~LogCapture() { activeCapture = previous_; }

bool LogCapture::contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
