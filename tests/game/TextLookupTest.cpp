/*
 * Checks the texts that textLookup holds after a language is chosen: which language fills the
 * tables, the exact wording of some of them, and the form of the splash and credits texts. The
 * tables are globals shared by all the tests, so each test fills them through useEnglish before it
 * reads a text.
 */
#include "textLookup/textLookup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The language must be selected before the call, which takes no argument and works from that
// global.
void useEnglish() {
    textLookup::selectedLanguage = textLookup::ENGLISH;
    textLookup::initializeLanguage();
}

TEST(TextLookup, OnlyEnglishFillsTheTable) {
    EXPECT_STREQ(textLookup::ENGLISH, "english");
    // Filling the tables in English first means the empty texts below were cleared by the switch,
    // not merely never filled.
    useEnglish();
    textLookup::selectedLanguage = "deutsch";
    textLookup::initializeLanguage();
    EXPECT_EQ(textLookup::general.back, "");
    EXPECT_EQ(textLookup::creditsScreen.touch, "");
    useEnglish();
    EXPECT_EQ(textLookup::general.back, "Back");
    EXPECT_EQ(textLookup::creditsScreen.touch, "Touch to end.");
}

TEST(TextLookup, TextsThatScreensShare) {
    useEnglish();
    using namespace textLookup;
    // The text is a reference into the live tables, so they must already be filled when the cases
    // are compared.
    struct Case {
        const std::string& text;
        const char* expected;
    } cases[] = {
        {optionsScreen.title, "Menu"},
        {starMapScreen.options, "Menu"},
        {saveScreen.empty, "--Empty--"},
        {loadScreen.empty, "--Empty--"},
        {defeatScreen.yes, "Try Again"},
        {defeatScreen.again, "Try Again"},
        {general.gameTitle, "Varnholt"},
        {general.gameSubTitle, "Act 1"},
        {createCharacterScreen.doctor, "Doctor: +2 to Attack, Defense, Diplomacy and Sheild Recharge"},
        {quitConfirmScreen.message, "Return to Life?"},
        {loadConfirmScreen.message, "Load Saved Game?"},
        {prepareBattleScreen.battle, "Battle!"},
        {victoryScreen.victory, "Victory!"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(TextLookup, SplashCardHasExactlyOneLineBreak) {
    useEnglish();
    const std::string& text = textLookup::splashScreen.dimLight;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    EXPECT_EQ(text, "Designed for Dim Lighting\n(Turn down the lights)");
}

TEST(TextLookup, CreditsNameAPlaceholderSite) {
    useEnglish();
    EXPECT_FALSE(textLookup::creditsScreen.site.empty());
    EXPECT_NE(textLookup::creditsScreen.site.find("example"), std::string::npos);
}

}  // namespace
