#pragma once
// Files and the environment: data files, atomic writes, the documents directory, asset paths
// and the local date.
#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

// Writes `contents` to `path` so that the file holds either its old contents or the new ones,
// never a mix: a temporary file in the same folder, flushed to disk, then renamed over `path`.
// On failure the old file is untouched, the temporary file is removed and `error` (when given)
// says why.
bool writeFileAtomically(const std::string& path, std::string_view contents,
                         std::string* error = nullptr);

bool fileExists(const std::string& path);

// The game's per-user data folder, without a trailing slash, created if missing; "." when the
// platform has none. Tests point it elsewhere with setDocumentsDirectory.
const std::string& documentsDirectory();
void setDocumentsDirectory(std::string path);

// The generated assets beside the executable: assetPath("fonts/GR_Stylus.ttf").
std::string assetPath(std::string_view relative);
void setAssetDirectory(std::string path);

// strftime of the local time in the C locale.
std::string formatLocalDate(const char* format, std::time_t when);

// Tests only: the next atomic write fails after writing this many bytes of its temporary file.
void failNextWriteAfter(std::size_t bytes);

}  // namespace engine
