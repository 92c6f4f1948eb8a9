// The game's one font is Comfortaa (SIL Open Font License 1.1), installed from the Debian
// package fonts-comfortaa and copied unchanged to fonts/GR_Stylus.ttf. The pictures use it too.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <mutex>
#include <system_error>

#include "AssetGen.h"
#include "GameFont.h"

namespace assetgen {

const std::filesystem::path& gameFontSource() {
    static const std::filesystem::path source =
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
    return source;
}

cairo_font_face_t* gameFontFace() {
    static std::once_flag loaded;
    static cairo_font_face_t* face = nullptr;
    std::call_once(loaded, [] {
        FT_Library library = nullptr;
        FT_Face ftFace = nullptr;
        if (FT_Init_FreeType(&library) != 0 ||
            FT_New_Face(library, gameFontSource().c_str(), 0, &ftFace) != 0) {
            std::fprintf(stderr, "assetgen: cannot read the font %s\n", gameFontSource().c_str());
            return;
        }
        // The face lives as long as the generator: the library and face are never freed.
        face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    });
    return face;
}

bool installFont(const std::filesystem::path& assetRoot) {
    if (!std::filesystem::is_regular_file(gameFontSource())) {
        std::fprintf(stderr, "assetgen: font %s is missing; install the package fonts-comfortaa (tools/install-deps.sh)\n",
                     gameFontSource().c_str());
        return false;
    }
    const std::filesystem::path target = assetRoot / "fonts" / "GR_Stylus.ttf";
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (!error) {
        std::filesystem::copy_file(gameFontSource(), target,
                                   std::filesystem::copy_options::overwrite_existing, error);
    }
    if (error) {
        std::fprintf(stderr, "assetgen: cannot copy the font to %s: %s\n", target.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

}  // namespace assetgen
