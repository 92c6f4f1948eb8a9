#pragma once
// The game's log: diagnostic lines on stdout, errors on stderr. Tests capture both.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void log(std::string_view line);
void logError(std::string_view line);

// While one of these lives, every logged line (errors too) is also kept in `lines`.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    friend void log(std::string_view);
    friend void logError(std::string_view);
    std::vector<std::string> lines_;
    LogCapture* previous_;
};

}  // namespace engine
