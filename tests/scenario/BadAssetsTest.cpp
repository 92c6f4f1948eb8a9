// Bad asset files: the game binary, run headless against a scratch copy of its assets with one
// file missing, cut short or replaced by garbage, ends with one line naming the file and exit
// status 1, and never crashes. (Sounds that cannot be played are silent: tests/engine.)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct GameRun {
    bool exited = false;  // on its own, within the time
    int status = -1;      // exit status, when it exited
    std::string stderrText;
    std::string stdoutText;
};

// A scratch game: the built binary (hard-linked, since the game finds its assets beside its own
// executable) beside a tree of links to the built assets, in which single files are replaced.
class ScratchGame {
public:
    ScratchGame() {
        const fs::path built = fs::path(VARNHOLT_ASSET_DIR).parent_path();
        root_ = built / ("bad-assets-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        fs::create_hard_link(built / "varnholt", root_ / "varnholt");
        for (const auto& entry : fs::recursive_directory_iterator(VARNHOLT_ASSET_DIR)) {
            const fs::path to = root_ / "assets" / fs::relative(entry.path(), VARNHOLT_ASSET_DIR);
            if (entry.is_directory()) fs::create_directories(to);
            else fs::create_symlink(entry.path(), to);
        }
    }
    ~ScratchGame() { fs::remove_all(root_); }

    fs::path asset(const std::string& relative) const { return root_ / "assets" / relative; }
    std::string original(const std::string& relative) const {
        return readAll(fs::path(VARNHOLT_ASSET_DIR) / relative);
    }
    // Replaces the asset by `bytes`, or removes it when `bytes` is null; restore() undoes it.
    void spoil(const std::string& relative, const std::string* bytes) {
        fs::remove(asset(relative));
        if (bytes) writeAll(asset(relative), *bytes);
    }
    void restore(const std::string& relative) {
        fs::remove(asset(relative));
        fs::create_symlink(fs::path(VARNHOLT_ASSET_DIR) / relative, asset(relative));
    }

    fs::path root() const { return root_; }

    // Runs the game headless, in the scratch folder, for at most `seconds`, or until its stdout
    // holds `until`; a game still running then is stopped. `home` stands in for the scratch home.
    GameRun run(double seconds, const std::string& until = "", const fs::path& home = {}) const {
        const fs::path errors = root_ / "stderr.txt";
        const fs::path output = root_ / "stdout.txt";
        const pid_t child = ::fork();
        if (child == 0) {
            std::freopen(errors.c_str(), "w", stderr);
            std::freopen(output.c_str(), "w", stdout);
            if (::chdir(root_.c_str()) != 0) ::_exit(126);
            ::setenv("HOME", (home.empty() ? root_ / "home" : home).c_str(), 1);
            ::unsetenv("XDG_DATA_HOME");
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::execl((root_ / "varnholt").c_str(), "varnholt", nullptr);
            ::_exit(127);
        }
        GameRun result;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(child, &status, WNOHANG) == child) {
                result.exited = true;
                break;
            }
            if (!until.empty() && readAll(output).find(until) != std::string::npos) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!result.exited) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        } else if (WIFEXITED(status)) {
            result.status = WEXITSTATUS(status);
        }
        result.stderrText = readAll(errors);
        result.stdoutText = readAll(output);
        return result;
    }

private:
    fs::path root_;
};

// The descriptor with its first frame changed by `change`.
std::string withFirstFrame(const std::string& descriptor,
                           const std::function<void(nlohmann::json&)>& change) {
    auto json = nlohmann::json::parse(descriptor);
    change(json["frames"][0]);
    return json.dump();
}

// The descriptor without the frame called `name`.
std::string withoutFrame(const std::string& descriptor, const std::string& name) {
    auto json = nlohmann::json::parse(descriptor);
    auto& frames = json["frames"];
    for (auto frame = frames.begin(); frame != frames.end(); ++frame) {
        if ((*frame)["name"] == name) {
            frames.erase(frame);
            break;
        }
    }
    return json.dump();
}

TEST(BadAssets, EachEndsTheGameWithOneLineNamingTheFileAndStatusOne) {
    ScratchGame game;
    const std::string sharedImage = "texturePacks/shared/sharedPack.png";
    const std::string shipsImage = "texturePacks/ships/shipsPack.png";
    const std::string splashImage = "texturePacks/splash/splashPack.png";
    const std::string sharedDescriptor = "texturePacks/shared/sharedPack.json";
    const std::string starsDescriptor = "texturePacks/stars/starsPack.json";
    const std::string shipsDescriptor = "texturePacks/ships/shipsPack.json";
    const std::string font = "fonts/GR_Stylus.ttf";
    const std::string png = game.original(shipsImage);
    const std::string descriptor = game.original(sharedDescriptor);
    const std::string garbage(5000, '\x5a');

    const struct {
        const char* what;
        std::string file;
        std::optional<std::string> bytes;  // none: the file is missing
    } cases[] = {
        {"a missing image", sharedImage, std::nullopt},
        {"a cut-short image", shipsImage, png.substr(0, png.size() / 2)},
        {"an image cut after its header", splashImage, game.original(splashImage).substr(0, 64)},
        {"a garbage image", shipsImage, garbage},
        {"an empty image", sharedImage, ""},
        {"a missing descriptor", starsDescriptor, std::nullopt},
        {"a descriptor of the wrong shape", sharedDescriptor, "[{\"frames\": []}]"},
        {"a cut-short descriptor", sharedDescriptor, descriptor.substr(0, descriptor.size() / 3)},
        {"a frame without its rectangle", sharedDescriptor,
         withFirstFrame(descriptor, [](nlohmann::json& frame) { frame.erase("uvRect"); })},
        {"a frame outside the image", sharedDescriptor,
         withFirstFrame(descriptor, [](nlohmann::json& frame) { frame["uvRect"]["u1"] = 1.5; })},
        // Frames that screens show, missing from the permanent atlases.
        {"a shared descriptor without frames", sharedDescriptor, "{\"frames\": []}"},
        {"a shared descriptor without the start screen's background", sharedDescriptor,
         withoutFrame(descriptor, "startScreenBackground.png")},
        {"a stars descriptor without a dust tile", starsDescriptor,
         withoutFrame(game.original(starsDescriptor), "dust2.png")},
        {"a ships descriptor without a frame of the player's ship", shipsDescriptor,
         withoutFrame(game.original(shipsDescriptor), "pcShipForBattle20.png")},
        {"a missing font", font, std::nullopt},
        {"a cut-short font", font, game.original(font).substr(0, 2000)},
        {"a garbage font", font, garbage},
        // Loaded by the start-game task once the splash is over.
        {"a cut-short image loaded by a task", "texturePacks/crew/crewPack.png",
         game.original("texturePacks/crew/crewPack.png").substr(0, 3000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.spoil(c.file, c.bytes ? &*c.bytes : nullptr);
        const GameRun run = game.run(60);
        game.restore(c.file);
        ASSERT_TRUE(run.exited) << "the game went on: " << run.stderrText;
        EXPECT_EQ(run.status, 1) << run.stderrText;
        // One line of the game's, naming the file; nothing from the sanitizers. (The image
        // library may add a line of its own.)
        const std::string line = "varnholt: cannot load " + game.asset(c.file).string() + ": ";
        EXPECT_NE(run.stderrText.find(line), std::string::npos) << run.stderrText;
        EXPECT_EQ(run.stderrText.find("varnholt:"), run.stderrText.rfind("varnholt:")) << run.stderrText;
        EXPECT_EQ(run.stderrText.find("Sanitizer"), std::string::npos) << run.stderrText;
        EXPECT_EQ(run.stderrText.find("runtime error"), std::string::npos) << run.stderrText;
    }
}

// With no documents folder to be had (a home where none can be made: a file, since root may
// write anywhere else), saved games go to the working directory, and the game says so once.
TEST(NoDocumentsFolder, SavesGoToTheWorkingDirectoryAndTheGameSaysSoOnce) {
    ScratchGame game;
    const fs::path home = game.root() / "home-that-is-a-file";
    writeAll(home, "");
    // Start-up logs the documents directory, then loads its first texture set.
    const GameRun run = game.run(60, "unloadAll", home);
    ASSERT_FALSE(run.exited) << run.stderrText;
    EXPECT_NE(("\n" + run.stdoutText).find("\n.\n"), std::string::npos) << run.stdoutText;
    const std::string line = "saved games go to the working directory " + game.root().string();
    const auto at = run.stderrText.find(line);
    EXPECT_NE(at, std::string::npos) << run.stderrText;
    EXPECT_EQ(at, run.stderrText.rfind(line)) << run.stderrText;
}

}  // namespace
