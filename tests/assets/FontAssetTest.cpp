// The game's one font file is present and draws every character the game prepares in advance.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(GameFont, ProvidesEveryPreloadCharacter) {
    const std::string preload = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?()&/-";
    ASSERT_EQ(preload.size(), 74u);
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const std::filesystem::path path = std::filesystem::path(VARNHOLT_ASSET_DIR) / "fonts" / "GR_Stylus.ttf";
    TTF_Font* font = TTF_OpenFont(path.c_str(), 24);
    ASSERT_NE(font, nullptr) << path << ": " << TTF_GetError();
    for (char c : preload) EXPECT_NE(TTF_GlyphIsProvided(font, static_cast<Uint16>(c)), 0) << "missing '" << c << "'";
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
