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

// What readRegularFile found at a path.
struct FileRead {
    enum class Status { read, missing, refused };
    Status status = Status::missing;
    std::string contents;  // when read
    std::string reason;    // when refused: why, in words
};

// The contents of the regular file at `path` when it holds at most `maxBytes`. A link at `path`
// is not followed, and anything else that is no regular file (a folder, a pipe, a device) is
// refused without being read; the open file itself decides (fstat), and reading stops past
// `maxBytes` whatever size the file reports (files of /proc report none).
FileRead readRegularFile(const std::string& path, std::size_t maxBytes);

// Writes `contents` to `path` so that the file holds either its old contents or the new ones,
// never a mix: a temporary file of a fresh name in the same folder, created for this write alone
// (never an existing file or link), flushed to disk, renamed over `path`, then the folder flushed
// too. Writers in other processes each rename a whole file of their own, so `path` ends as the
// last one's. On failure the old file is untouched, the temporary file is removed and `error`
// (when given) says why. Temporaries left by a writer that was killed are left alone.
bool writeFileAtomically(const std::string& path, std::string_view contents,
                         std::string* error = nullptr);

bool fileExists(const std::string& path);

// The game's per-user data folder, without a trailing slash, created if missing; the working
// directory "." when the platform has none or it cannot be made (said once on stderr). Tests
// point it elsewhere with setDocumentsDirectory.
const std::string& documentsDirectory();
void setDocumentsDirectory(std::string path);

// Makes the documents directory again, with the folders above it, when it has gone since
// start-up. Returns false, with the reason in `error`, when it cannot be made.
bool makeDocumentsDirectory(std::string& error);

// The generated assets beside the executable: assetPath("fonts/GR_Stylus.ttf").
std::string assetPath(std::string_view relative);
void setAssetDirectory(std::string path);

// strftime of the local time in the C locale.
std::string formatLocalDate(const char* format, std::time_t when);

// Tests only: the next atomic write fails after writing this many bytes of its temporary file.
void failNextWriteAfter(std::size_t bytes);

}  // namespace engine
