#include "engine/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string scratchFolder() {
    auto folder = std::filesystem::temp_directory_path() /
                  ("varnholt-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder.string();
}

TEST(Files, AtomicWriteReplacesTheWholeFile) {
    const std::string path = scratchFolder() + "/record";
    ASSERT_TRUE(engine::writeFileAtomically(path, "first version, rather long"));
    ASSERT_TRUE(engine::writeFileAtomically(path, "second"));
    EXPECT_EQ(engine::readFile(path), "second");
    EXPECT_FALSE(engine::fileExists(path + ".tmp"));
}

TEST(Files, WriteThatFailsMidwayLeavesTheOldFileWhole) {
    const std::string path = scratchFolder() + "/record";
    ASSERT_TRUE(engine::writeFileAtomically(path, "the old save"));
    engine::failNextWriteAfter(3);
    std::string error;
    EXPECT_FALSE(engine::writeFileAtomically(path, "the new save that is cut short", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(engine::readFile(path), "the old save");
    EXPECT_FALSE(engine::fileExists(path + ".tmp"));
    // The fault was for one write only.
    EXPECT_TRUE(engine::writeFileAtomically(path, "later"));
}

TEST(Files, WriteIntoAMissingFolderFails) {
    std::string error;
    EXPECT_FALSE(engine::writeFileAtomically(scratchFolder() + "/no/such/folder/file", "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
}

TEST(Files, MissingFileReadsAsNothing) {
    EXPECT_FALSE(engine::readFile(scratchFolder() + "/absent").has_value());
    EXPECT_FALSE(engine::fileExists(scratchFolder() + "/absent"));
    EXPECT_FALSE(engine::fileExists(scratchFolder()));  // a folder is not a file
}

TEST(Files, DateIsFormattedInTheCLocale) {
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(engine::formatLocalDate("%a %b %d %H:%M:%S %Y", 0), "Thu Jan 01 00:00:00 1970");
}

}  // namespace
