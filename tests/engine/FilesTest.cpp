/*
 * Runs the file functions against a real folder, with links, pipes, devices and competing
 * processes. Writing must leave either the whole old file or the whole new one, with no temporary
 * behind; reading must tell a missing file from one it refuses. The fixture gives each of its
 * tests an empty folder, and its helpers look at the results through the standard library instead
 * of the functions under test. It needs a POSIX system, and /proc for some of the reads.
 */
#include "engine/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The process id keeps test runs going on at the same time out of each other's files. Calling it
// again is harmless, since creating an existing folder is no error.
std::string scratchFolder() {
    auto folder = fs::temp_directory_path() / ("varnholt-files-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder.string();
}

// An empty folder of the test's own, gone after it.
class FilesFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::path(scratchFolder()) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A run that crashed may have left files under the same process id, and they would spoil
        // the exact lists of names.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string at(const std::string& name) const { return (folder_ / name).string(); }
    // Follows links and gives an empty string for a file that cannot be opened, so an absent file
    // and an empty one look alike here.
    static std::string contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    // The names in the folder.
    std::set<std::string> names() const {
        // Entries are listed by their own names without following links, and hidden ones are
        // included, so a leftover temporary shows up whatever it is called.
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_)) found.insert(entry.path().filename());
        return found;
    }

    fs::path folder_;
};

TEST_F(FilesFolder, AtomicWriteReplacesTheWholeFile) {
    const std::string path = at("record");
    // The first text is longer on purpose: writing "second" over it in place would leave
    // "secondversion, rather long".
    ASSERT_TRUE(engine::writeFileAtomically(path, "first version, rather long"));
    ASSERT_TRUE(engine::writeFileAtomically(path, "second"));
    EXPECT_EQ(engine::readFile(path), "second");
    EXPECT_EQ(names(), std::set<std::string>{"record"}) << "the temporary file is gone";
}

TEST_F(FilesFolder, WriteThatFailsMidwayLeavesTheOldFileWhole) {
    const std::string path = at("record");
    ASSERT_TRUE(engine::writeFileAtomically(path, "the old save"));
    // Armed after the good write above, because the fault strikes whichever write comes next.
    engine::failNextWriteAfter(3);
    std::string error;
    EXPECT_FALSE(engine::writeFileAtomically(path, "the new save that is cut short", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(engine::readFile(path), "the old save");
    EXPECT_EQ(names(), std::set<std::string>{"record"}) << "the temporary file is gone";
    // The fault was for one write only.
    EXPECT_TRUE(engine::writeFileAtomically(path, "later"));
}

// Whatever lies at the name an earlier version wrote its temporary to ("record.tmp"), or is left
// there by a crash or planted by someone else, is neither followed nor harmed, and never stands
// in the way of a save.
TEST_F(FilesFolder, WhatLiesWhereATemporaryMightBeIsNeitherFollowedNorInTheWay) {
    // Lies beside the test's folder, so it stays out of the lists of names, but the fixture does
    // not remove it and the test must do so itself.
    const fs::path outside = fs::path(scratchFolder()) / "outside-the-folder";
    // Each case plants something at the temporary's name and then checks what a careless write
    // would have damaged. The link to "other" is relative, so it resolves inside the test's
    // folder. A hard link shares its data with "other", so truncating it in place would empty that
    // slot too. The dangling link would let a write that follows it create a file outside, which
    // is why that case checks that none exists.
    const struct {
        const char* what;
        std::function<void(const fs::path& temporary)> plant;
        std::function<void()> expectUnharmed;
    } cases[] = {
        {"a link to another slot",
         [&](const fs::path& temporary) { fs::create_symlink("other", temporary); },
         [&] { EXPECT_EQ(contents(folder_ / "other"), "the other slot"); }},
        {"a link out of the folder",
         [&](const fs::path& temporary) {
             write(outside, "a file of someone else's");
             fs::create_symlink(outside, temporary);
         },
         [&] { EXPECT_EQ(contents(outside), "a file of someone else's"); }},
        {"a dangling link",
         [&](const fs::path& temporary) { fs::create_symlink(outside, temporary); },
         [&] { EXPECT_FALSE(fs::exists(fs::symlink_status(outside))) << "a file made outside"; }},
        {"a hard link to another slot",
         [&](const fs::path& temporary) { fs::create_hard_link(folder_ / "other", temporary); },
         [&] { EXPECT_EQ(contents(folder_ / "other"), "the other slot"); }},
        {"a directory", [&](const fs::path& temporary) { fs::create_directory(temporary); }, [] {}},
        {"a stale temporary",
         [&](const fs::path& temporary) { write(temporary, "half a sa"); },
         [&] { EXPECT_EQ(contents(folder_ / "record.tmp"), "half a sa"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same two files. The outside file goes as well, or the
        // dangling link would have a target left by the case before.
        fs::remove_all(folder_);
        fs::remove(outside);
        fs::create_directories(folder_);
        write(folder_ / "record", "the old save");
        write(folder_ / "other", "the other slot");
        const fs::path temporary = folder_ / "record.tmp";
        c.plant(temporary);
        // The type is read without following a link, so that a link replaced by a regular file is
        // noticed afterwards.
        const auto planted = fs::symlink_status(temporary).type();

        std::string error;
        ASSERT_TRUE(engine::writeFileAtomically(at("record"), "the new save", &error)) << error;
        // Had the planted link been renamed into place, the record would now be a link, though its
        // contents might still read correctly.
        EXPECT_EQ(fs::symlink_status(folder_ / "record").type(), fs::file_type::regular);
        EXPECT_EQ(contents(folder_ / "record"), "the new save");
        EXPECT_EQ(fs::symlink_status(temporary).type(), planted) << "the planted thing is left alone";
        c.expectUnharmed();
        EXPECT_EQ(names(), (std::set<std::string>{"other", "record", "record.tmp"}));
    }
    fs::remove(outside);
}

// Two copies of the game saving to one slot at once: every read finds one whole save, and the
// slot ends as the whole save of one of them.
TEST_F(FilesFolder, TwoWritersAtOnceLeaveOneWholeFile) {
    const std::string path = at("save1");
    // The records differ in letter and in length, 200001 and 150001 bytes, so a mixed or cut file
    // equals neither. Both stay below the reader's cap of 1048576 bytes.
    const std::vector<std::string> records = {std::string(200000, 'a') + "\n",
                                              std::string(150000, 'b') + "\n"};
    // The slot must exist before the loop begins, since the first read may come before either
    // child has written.
    ASSERT_TRUE(engine::writeFileAtomically(path, records[0]));
    struct Writer {
        pid_t pid;
        std::optional<int> status;  // once it has exited
    };
    std::vector<Writer> writers;
    for (const std::string& record : records) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, so it neither runs the rest of the test program nor
        // flushes output buffers copied from the parent. Its exit code is how a failed write
        // reaches the parent.
        if (child == 0) {
            for (int n = 0; n < 150; ++n)
                if (!engine::writeFileAtomically(path, record)) ::_exit(1);
            ::_exit(0);
        }
        writers.push_back({child, std::nullopt});
    }
    // Polls without blocking, so reading goes on while the children write. An exited child can be
    // waited for only once, so its status is kept and it is not asked about again.
    auto running = [&] {
        bool any = false;
        for (Writer& writer : writers) {
            int status = 0;
            if (!writer.status && ::waitpid(writer.pid, &status, WNOHANG) == writer.pid)
                writer.status = status;
            any = any || !writer.status;
        }
        return any;
    };
    int reads = 0;
    do {
        const engine::FileRead read = engine::readRegularFile(path, 1 << 20);
        ASSERT_EQ(read.status, engine::FileRead::Status::read) << read.reason;
        ASSERT_TRUE(read.contents == records[0] || read.contents == records[1])
            << "a mix of " << read.contents.size() << " bytes";
        ++reads;
    } while (running());
    // The loop ends only when each writer has a status, so reading the optional is valid here. A
    // child killed by a signal counts as a failure too.
    for (const Writer& writer : writers)
        EXPECT_TRUE(WIFEXITED(*writer.status) && WEXITSTATUS(*writer.status) == 0) << "a write failed";
    const std::string last = contents(path);
    // Either record may win, as nothing fixes which child writes last.
    EXPECT_TRUE(last == records[0] || last == records[1]);
    EXPECT_EQ(names(), std::set<std::string>{"save1"});
    // At least one read must have found a writer still running, or the test would have shown
    // nothing about competing writes.
    EXPECT_GT(reads, 1);
}

// Only a regular file is read, and only up to the cap: /proc files report no size and a pipe
// would keep the reader waiting.
TEST_F(FilesFolder, OnlyARegularFileIsReadAndOnlyUpToTheCap) {
    using Status = engine::FileRead::Status;
    write(folder_ / "save", "a saved game");
    fs::create_symlink(folder_ / "save", folder_ / "link");
    fs::create_symlink("/dev/zero", folder_ / "device");
    fs::create_symlink(folder_ / "gone", folder_ / "dangling");
    fs::create_directory(folder_ / "folder");
    // Opening a pipe that has no writer normally blocks, so a reader that did not guard against it
    // would hang the test here.
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
    // A path leading through a regular file counts as missing, like an absent name. A link is
    // refused even when its target is a good file, and so is a dangling one, because the link
    // itself is there.
    const struct {
        std::string path;
        Status status;
        std::string contents;
    } cases[] = {
        {at("save"), Status::read, "a saved game"},
        {at("absent"), Status::missing, ""},
        {at("save/inside"), Status::missing, ""},
        {at("link"), Status::refused, ""},
        {at("device"), Status::refused, ""},
        {at("dangling"), Status::refused, ""},
        {at("folder"), Status::refused, ""},
        {at("pipe"), Status::refused, ""},
        {"/dev/zero", Status::refused, ""},
        {"/proc/self/pagemap", Status::refused, ""},  // endless
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const engine::FileRead read = engine::readRegularFile(c.path, 1 << 20);
        EXPECT_EQ(read.status, c.status) << read.reason;
        EXPECT_EQ(read.contents, c.contents);
        // A reason comes with a refusal alone; a missing file is an ordinary answer and leaves it
        // empty.
        EXPECT_EQ(read.reason.empty(), c.status != Status::refused);
    }
    // A file of /proc that reports no size is read past it, to its end.
    const engine::FileRead status = engine::readRegularFile("/proc/self/status", 1 << 20);
    ASSERT_EQ(status.status, Status::read) << status.reason;
    EXPECT_NE(status.contents.find("Pid:"), std::string::npos);
    // Contents over the cap are refused outright, not handed back cut short.
    EXPECT_EQ(engine::readRegularFile("/proc/self/status", 16).status, Status::refused);
    // The cap is inclusive: "a saved game" has 12 bytes, so 11 refuses it and 12 reads it.
    EXPECT_EQ(engine::readRegularFile(at("save"), 11).status, Status::refused);
    EXPECT_EQ(engine::readRegularFile(at("save"), 12).status, Status::read);
}

TEST(Files, WriteIntoAMissingFolderFails) {
    std::string error;
    // The writer does not create missing parent folders; it fails and says what it could not
    // create.
    EXPECT_FALSE(engine::writeFileAtomically(scratchFolder() + "/no/such/folder/file", "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
}

TEST(Files, MissingFileReadsAsNothing) {
    EXPECT_FALSE(engine::readFile(scratchFolder() + "/absent").has_value());
    EXPECT_FALSE(engine::fileExists(scratchFolder() + "/absent"));
    EXPECT_FALSE(engine::fileExists(scratchFolder()));  // a folder is not a file
}

TEST(Files, DateIsFormattedInTheCLocale) {
    // Local time depends on the zone, and west of Greenwich time 0 falls on the last day of 1969.
    // The call to tzset makes the C library take up the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(engine::formatLocalDate("%a %b %d %H:%M:%S %Y", 0), "Thu Jan 01 00:00:00 1970");
}

}  // namespace
