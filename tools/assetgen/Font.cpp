// The game's one font is Comfortaa (SIL Open Font License 1.1), installed from the Debian
// package fonts-comfortaa and copied unchanged to fonts/GR_Stylus.ttf.
#include <cstdio>
#include <system_error>

#include "AssetGen.h"

namespace assetgen {

namespace {

const std::filesystem::path kFontSource = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";

}  // namespace

bool installFont(const std::filesystem::path& assetRoot) {
    if (!std::filesystem::is_regular_file(kFontSource)) {
        std::fprintf(stderr, "assetgen: font %s is missing; install the package fonts-comfortaa (tools/install-deps.sh)\n",
                     kFontSource.c_str());
        return false;
    }
    const std::filesystem::path target = assetRoot / "fonts" / "GR_Stylus.ttf";
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (!error) {
        std::filesystem::copy_file(kFontSource, target, std::filesystem::copy_options::overwrite_existing, error);
    }
    if (error) {
        std::fprintf(stderr, "assetgen: cannot copy the font to %s: %s\n", target.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

}  // namespace assetgen
