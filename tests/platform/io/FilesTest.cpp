/*
 * Checks the file helpers: which names are accepted as path segments, how the folders are set, and
 * what the queries and Delete answer for missing files. The second half covers atomic writes,
 * where new contents go to a temporary that replaces the target only once the write is complete.
 * Those tests stop a write halfway, by a refusing writer or a killed process, and expect the old
 * file unchanged.
 */
#include "platform/io/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "tests/support/app/TempDir.h"

using testsupport::TempDir;

using plat::Files;

TEST(Files, NameCheckAcceptsOneSafeSegmentOnly) {
    struct Case {
        const char* name;
        bool ok;
    };
    // A name must be a single segment of plain characters, so separators of both kinds, spaces and
    // non-ASCII bytes are refused. The names "." and ".." are refused as a whole; "..hidden"
    // merely starts with dots and is an ordinary name.
    const Case cases[] = {
        {"../x", false},         {"a/b", false},     {"", false},    {".", false},
        {"..", false},           {"a\\b", false},    {"a b", false}, {"\xe9t\xe9", false},
        {"ok_name-1.mp4", true}, {"..hidden", true},
    };
    for (const auto& c : cases) {
        // A new capture per name, so a line logged for an earlier refusal cannot satisfy this
        // check.
        plat::LogCapture log;
        EXPECT_EQ(Files::IsSafeName(c.name, "test"), c.ok) << '"' << c.name << '"';
        // Every refusal leaves a line that says where the name came from.
        EXPECT_EQ(log.Contains("refused unsafe name from test"), !c.ok) << '"' << c.name << '"';
    }
}

TEST(Files, PathsAreBuiltOnlyFromSafeNames) {
    TempDir dir;
    Files::SetDataDir(dir.path());
    plat::LogCapture log;
    EXPECT_EQ(Files::DataPath("clip.mp4"), dir / "clip.mp4");
    EXPECT_FALSE(Files::DataPath("../../etc/passwd"));
    EXPECT_FALSE(Files::PackedPath("a/b"));
}

TEST(Files, FlagsSetBothFolders) {
    // Covers both spellings, a value in the next argument and a value after '='. Flags that do not
    // concern the folders are passed over.
    const char* argv[] = {"kelvaro", "--headless", "--data-dir", "/tmp/d1", "--packed-dir=/tmp/p1", "--fps", "30"};
    Files::ApplyFlags(7, argv);
    EXPECT_EQ(Files::DataDir(), "/tmp/d1");
    EXPECT_EQ(Files::PackedDir(), "/tmp/p1");
}

TEST(Files, ExistsLengthReadDelete) {
    TempDir dir;
    const std::string path = dir / "f.bin";
    EXPECT_FALSE(Files::Exists(path));
    // A missing file gives -1.
    EXPECT_EQ(Files::Length(path), -1);
    EXPECT_FALSE(Files::Read(path));
    // The length is spelled out because the text holds a zero byte: without it the view would end
    // after "hello", at 5 bytes instead of 11.
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("hello\0world", 11)));
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::Length(path), 11);
    EXPECT_EQ(Files::ReadText(path), std::string("hello\0world", 11));
    EXPECT_FALSE(Files::Exists(dir.path()));  // a folder is not a file
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
    // Delete promises that the file is absent, not that it removed one, so a second call succeeds.
    EXPECT_TRUE(Files::Delete(path));  // already gone
    // The first write into a folder not made yet.
    ASSERT_TRUE(Files::WriteAtomic(dir / "new/deeper/f.bin", std::string_view("x")));
    EXPECT_EQ(Files::Length(dir / "new/deeper/f.bin"), 1);
}

namespace {
// Looks at the folder itself and not below it, which is enough because temporaries are made beside
// their target.
int TempFilesIn(const std::string& dir) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find(".tmp.") != std::string::npos) ++n;
    return n;
}
}  // namespace

TEST(Files, AbortedWriteKeepsOldFileAndLeavesNoTemporary) {
    TempDir dir;
    const std::string path = dir / "table.json";
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("old contents")));
    // Returning false abandons the write even though nine bytes have already gone to the sink.
    bool ok = Files::WriteAtomic(path, [](const Files::Sink& sink) {
        sink("new, half", 9);
        return false;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Files::ReadText(path), "old contents");
    EXPECT_EQ(TempFilesIn(dir.path()), 0);
}

TEST(Files, ProcessKilledInsideWriteLeavesOldFileIntact) {
    TempDir dir;
    const std::string path = dir / "video.mp4";
    // Longer than the 65536 bytes the child writes, so an overwrite in place would leave a visible
    // mix of 'n' and 'o'.
    const std::string old(100000, 'o');
    ASSERT_TRUE(Files::WriteAtomic(path, old));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Files::WriteAtomic(path, [](const Files::Sink& sink) {
            std::string chunk(65536, 'n');
            sink(chunk.data(), chunk.size());
            ::raise(SIGKILL);  // dies half way, before the rename
            return true;
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Makes sure the child died inside the writer. Had it reached _exit, the comparison below
    // would say nothing about an interrupted write.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Files::ReadText(path), old);
    // The next complete write replaces it.
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("new")));
    EXPECT_EQ(Files::ReadText(path), "new");
}
