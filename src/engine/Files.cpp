#include "engine/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale>

namespace engine {
namespace {

std::optional<std::size_t> injectedWriteFault;
std::optional<std::string> documentsOverride;
std::optional<std::string> assetOverride;

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

bool writeAll(int fd, std::string_view contents) {
    std::size_t limit = contents.size();
    const bool faulty = injectedWriteFault.has_value();
    if (faulty) {
        limit = std::min(limit, *injectedWriteFault);
        injectedWriteFault.reset();
    }
    std::size_t written = 0;
    while (written < limit) {
        const ssize_t n = ::write(fd, contents.data() + written, limit - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += std::size_t(n);
    }
    if (faulty) {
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
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return contents;
}

bool writeFileAtomically(const std::string& path, std::string_view contents, std::string* error) {
    const std::string temporary = path + ".tmp";
    auto fail = [&](const char* step) {
        const std::string reason = std::string(step) + " " + temporary + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        if (error) *error = reason;
        return false;
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create");
    if (!writeAll(fd, contents) || ::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return fail("cannot write");
    }
    if (::close(fd) != 0) return fail("cannot close");
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot rename");
    return true;
}

bool fileExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

const std::string& documentsDirectory() {
    static const std::string platformDirectory = [] {
        char* pref = SDL_GetPrefPath("", "varnholt");
        if (!pref) return std::string(".");
        std::string path = withoutTrailingSlash(pref);
        SDL_free(pref);
        return path;
    }();
    return documentsOverride ? *documentsOverride : platformDirectory;
}

void setDocumentsDirectory(std::string path) {
    ::mkdir(path.c_str(), 0755);
    documentsOverride = withoutTrailingSlash(std::move(path));
}

std::string assetPath(std::string_view relative) {
    static const std::string besideExecutable = [] {
        char* base = SDL_GetBasePath();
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
    const locale_t previous = uselocale(cLocale);
    char buffer[256];
    const std::size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    uselocale(previous);
    freelocale(cLocale);
    return std::string(buffer, n);
}

void failNextWriteAfter(std::size_t bytes) { injectedWriteFault = bytes; }

}  // namespace engine
