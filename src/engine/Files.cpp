/*
 * Reads and writes files through C and POSIX calls and finds the game's folders through SDL.
 * Failed reads and writes come back as return values, with a reason built from errno where the
 * caller can receive one. The platform's folders are looked up once and kept; an override, once
 * set, takes their place in later calls. Atomic writes go through writeAll, which is also where a
 * fault injected by a test takes effect.
 */
#include "engine/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <locale>

#include "engine/Log.h"

namespace engine {
namespace {

// Set by failNextWriteAfter and cleared by the next writeAll, so one fault fails one write.
std::optional<std::size_t> injectedWriteFault;
std::optional<std::string> documentsOverride;
std::optional<std::string> assetOverride;

// "/saves//" becomes "/saves", while "/" alone stays as the root.
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

bool writeAll(int fd, std::string_view contents) {
    std::size_t limit = contents.size();
    const bool faulty = injectedWriteFault.has_value();
    if (faulty) {
        // A fault set beyond the end of the contents still fails the write, after all of it is
        // written.
        limit = std::min(limit, *injectedWriteFault);
        injectedWriteFault.reset();
    }
    std::size_t written = 0;
    while (written < limit) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd, contents.data() + written, limit - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += std::size_t(n);
    }
    if (faulty) {
        // The caller builds its message from errno, which no real call has set here.
        errno = EIO;
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string contents;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, n);
    // fread returns 0 at the end and on an error alike; without this check a partly read file
    // would pass as whole.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return contents;
}

FileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    auto refuse = [&](std::string reason) {
        result.status = FileRead::Status::refused;
        result.reason = std::move(reason);
        return result;
    };
    auto unreadable = [&] {
        return refuse(std::string("cannot read the file: ") + std::strerror(errno));
    };
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) {
        // ENOTDIR means that a folder in the path is really a file, so nothing can lie at the
        // path; the result keeps its initial status, missing.
        if (errno == ENOENT || errno == ENOTDIR) return result;  // nothing there
        return unreadable();
    }
    if (S_ISLNK(info.st_mode)) return refuse("a link, which is not followed");
    if (!S_ISREG(info.st_mode)) return refuse("not a file");
    // Opened without waiting, should a pipe have taken the file's place since the look above;
    // what was opened is looked at again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return unreadable();
    // Closes the descriptor on each return below, refusals included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &info) != 0) return unreadable();
    if (!S_ISREG(info.st_mode)) return refuse("not a file");
    const std::string tooLarge = "far too large (over " + std::to_string(maxBytes) + " bytes)";
    if (std::uintmax_t(info.st_size) > maxBytes) return refuse(tooLarge);
    std::string contents;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return unreadable();
        }
        if (n == 0) break;
        contents.append(buffer, std::size_t(n));
        // Checked after each block, so contents can pass the limit by at most one buffer before
        // the refusal. With a limit of 100000, two full blocks make 131072 and are refused;
        // exactly 100000 bytes are accepted.
        if (contents.size() > maxBytes) return refuse(tooLarge);
    }
    result.status = FileRead::Status::read;
    result.contents = std::move(contents);
    return result;
}

bool writeFileAtomically(const std::string& path, std::string_view contents, std::string* error) {
    // A fresh name that no other writer, and no file left from an earlier run, has: mkostemp
    // creates it exclusively, so whatever already lies at a name (a link above all) is never
    // opened.
    std::string temporary = path + ".tmp-XXXXXX";
    auto fail = [&](const char* step, bool created) {
        // The reason is built before unlink, which may change errno.
        const std::string reason = std::string(step) + " " + temporary + ": " + std::strerror(errno);
        if (created) ::unlink(temporary.c_str());
        if (error) *error = reason;
        return false;
    };
    // mkostemp replaces the X's in place, so from here temporary holds the real name that the
    // rename and the clean-up need.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return fail("cannot create", false);
    // The data must be on disk before the rename, or a power cut could leave the new name on an
    // incomplete file.
    if (!writeAll(fd, contents) || ::fsync(fd) != 0) {
        // close may overwrite errno, and fail has to report the write or flush error.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return fail("cannot write", true);
    }
    if (::close(fd) != 0) return fail("cannot close", true);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot rename", true);
    // The rename lasts through a power cut only once the folder is on disk too. The new file is
    // in place by now, so a folder that cannot be flushed fails nothing.
    const std::string parent = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent path, which stands for the working directory.
    const std::string folder = parent.empty() ? std::string(".") : parent;
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

bool fileExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

const std::string& documentsDirectory() {
    // Runs at the first call only, so a missing folder is logged once.
    static const std::string platformDirectory = [] {
        char* pref = SDL_GetPrefPath("", "varnholt");
        if (!pref) {
            std::error_code ignored;
            const std::filesystem::path here = std::filesystem::current_path(ignored);
            logError("no documents folder (" + std::string(SDL_GetError()) +
                     "): saved games go to the working directory " + here.string());
            return std::string(".");
        }
        std::string path = withoutTrailingSlash(pref);
        SDL_free(pref);
        return path;
    }();
    return documentsOverride ? *documentsOverride : platformDirectory;
}

bool makeDocumentsDirectory(std::string& error) {
    // As the platform makes it at start-up: each missing folder of the path, for this user only.
    const std::string& folder = documentsDirectory();
    // For "/a/b" this makes "/a", then "/a/b". The search starts at 1 to pass over the root slash,
    // and the last round, with no slash left, takes the whole path.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        // EEXIST is the usual case for the upper folders and does not stop the walk.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create the folder " + part + ": " + std::strerror(errno);
            return false;
        }
        if (end == std::string::npos) return true;
    }
}

void setDocumentsDirectory(std::string path) {
    ::mkdir(path.c_str(), 0755);
    documentsOverride = withoutTrailingSlash(std::move(path));
}

std::string assetPath(std::string_view relative) {
    static const std::string besideExecutable = [] {
        char* base = SDL_GetBasePath();
        // SDL's base path ends in a separator, so "assets" is added without one.
        std::string path = base ? std::string(base) + "assets" : std::string("assets");
        SDL_free(base);
        return path;
    }();
    return (assetOverride ? *assetOverride : besideExecutable) + "/" + std::string(relative);
}

void setAssetDirectory(std::string path) { assetOverride = withoutTrailingSlash(std::move(path)); }

std::string formatLocalDate(const char* format, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    // strftime follows LC_TIME: switch to the C locale for the call, whatever the player's is.
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // uselocale changes the calling thread only, so other threads keep their locale. The previous
    // one must be back in place before cLocale is freed.
    const locale_t previous = uselocale(cLocale);
    char buffer[256];
    const std::size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    uselocale(previous);
    freelocale(cLocale);
    // strftime returns 0 when the text does not fit the buffer, which gives an empty string here.
    return std::string(buffer, n);
}

void failNextWriteAfter(std::size_t bytes) { injectedWriteFault = bytes; }

}  // namespace engine
