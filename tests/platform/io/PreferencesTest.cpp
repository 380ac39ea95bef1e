/*
 * Checks a typed key-value store kept in one file: which writes last, and what happens when the
 * file cannot be opened or is not a store. Data goes in through setters and becomes lasting at
 * Flush, at CommitFrame or when the object is closed. Several tests fork a child that writes and
 * dies by SIGKILL, so its destructors do not run and nothing is committed on the way out. The
 * parent waits for the child's end before it opens the same path, and then sees just what had been
 * committed.
 */
#include "platform/io/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "tests/support/app/TempDir.h"

using testsupport::TempDir;

using plat::Preferences;

TEST(Preferences, ValuesKeepTheirKindAndSurviveReopening) {
    TempDir dir;
    const std::string path = dir / "prefs.db";
    {
        // The inner scope closes this store, so the checks below read values back from the file
        // rather than from memory.
        Preferences prefs(path);
        EXPECT_FALSE(prefs.HasKey("MUSIC_VOL"));
        EXPECT_EQ(prefs.GetFloat("MUSIC_VOL", 1.0f), 1.0f);
        EXPECT_EQ(prefs.GetString("LOGIN_TYPE", "NULL"), "NULL");
        // 0.25 is exact in binary, which is why the test can compare it with EXPECT_EQ after the
        // round trip.
        prefs.SetFloat("MUSIC_VOL", 0.25f);
        prefs.SetInt("BindAccState", 1);
        prefs.SetString("ACCOUNT_USER", "mira");
        prefs.SetString("RESLIST", "");
        prefs.SetString("gone", "x");
        // Set and deleted before the first flush; the key must not turn up after reopening.
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Flush());
        prefs.SetString("LOGIN_TYPE", "QUICK");  // closing commits it
    }
    Preferences prefs(path);
    EXPECT_FALSE(prefs.MovedAside());
    EXPECT_EQ(prefs.GetFloat("MUSIC_VOL"), 0.25f);
    EXPECT_EQ(prefs.GetInt("BindAccState"), 1);
    EXPECT_EQ(prefs.GetString("ACCOUNT_USER"), "mira");
    EXPECT_TRUE(prefs.HasKey("RESLIST"));  // an empty text is still a value
    EXPECT_EQ(prefs.FindString("RESLIST"), "");
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_EQ(prefs.GetString("LOGIN_TYPE"), "QUICK");
    // Asking for another kind gives the default, not a conversion.
    EXPECT_EQ(prefs.GetInt("ACCOUNT_USER", -7), -7);
    EXPECT_EQ(prefs.GetFloat("BindAccState", 2.0f), 2.0f);
    // The key exists but holds an int, so there is no text to find.
    EXPECT_FALSE(prefs.FindString("BindAccState"));
}

TEST(Preferences, KilledBeforeFlushKeepsEarlierValueAndReadableFile) {
    TempDir dir;
    const std::string path = dir / "prefs.db";
    {
        // Closed before the fork, so the child does not inherit an open store.
        Preferences prefs(path);
        prefs.SetString("ACCOUNT_USER", "first");
        prefs.SetInt("version_a", 3);
        ASSERT_TRUE(prefs.Flush());
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Preferences prefs(path);
        // None of these writes is flushed. A normal close would commit them, as the test above
        // shows, so the child has to die without running the destructor.
        prefs.SetString("ACCOUNT_USER", "second");
        prefs.SetInt("version_a", 4);
        prefs.SetInt("version_b", 1);
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the child was ended by a signal and did not exit in the ordinary way.
    ASSERT_TRUE(WIFSIGNALED(status));

    plat::LogCapture log;
    Preferences prefs(path);
    EXPECT_FALSE(prefs.MovedAside());
    // A writer killed halfway must not look like a damaged file: nothing is moved aside and
    // nothing is logged.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(prefs.GetString("ACCOUNT_USER"), "first");
    EXPECT_EQ(prefs.GetInt("version_a"), 3);
    EXPECT_FALSE(prefs.HasKey("version_b"));
}

TEST(Preferences, FlushedWriteSurvivesAKill) {
    TempDir dir;
    const std::string path = dir / "prefs.db";
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Preferences prefs(path);
        prefs.SetString("MP4LIST", "a,b");
        // The result is not checked in the child, whose test failures the parent would not see;
        // the value read back at the end is the check.
        prefs.Flush();
        prefs.SetString("MP4LIST", "a,b,c");  // never flushed
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    Preferences prefs(path);
    EXPECT_EQ(prefs.GetString("MP4LIST"), "a,b");
}

TEST(Preferences, EveryCompletedFrameSurvivesAKill) {
    TempDir dir;
    const std::string path = dir / "prefs.db";
    // The child sends a frame's number after its commit, so a number read by the parent stands for
    // a frame that is already committed.
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(done[0]);
        Preferences prefs(path);
        // A frame writes a few values; the end of the frame commits them.
        for (int frame = 1;; ++frame) {
            // Both values derive from the frame number, so a half-committed frame would show as a
            // mismatch: frame 512 goes with 0.5.
            prefs.SetFloat("MUSIC_VOL", static_cast<float>(frame) / 1024.0f);
            prefs.SetInt("frame", frame);
            // Written in one early frame alone, to show that later commits keep older values.
            if (frame == 3) prefs.SetString("IS_LOADING_FIRST", "1");
            prefs.CommitFrame();
            if (::write(done[1], &frame, sizeof frame) != sizeof frame) ::_exit(1);
        }
    }
    ::close(done[1]);
    // Reads until frame 20 is reported. The parent has closed its own write end, so if the child
    // dies early the read returns 0 and the ASSERT fails instead of blocking.
    int last = 0;
    while (last < 20) ASSERT_EQ(::read(done[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
    ::kill(child, SIGKILL);  // somewhere inside a later frame
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(done[0]);

    Preferences prefs(path);
    EXPECT_FALSE(prefs.MovedAside());
    int frame = prefs.GetInt("frame");
    // The child may have committed more frames between the last number read and the kill, so this
    // is a lower bound.
    EXPECT_GE(frame, last);
    EXPECT_EQ(prefs.GetFloat("MUSIC_VOL"), static_cast<float>(frame) / 1024.0f);  // one frame, whole
    EXPECT_EQ(prefs.FindString("IS_LOADING_FIRST"), "1");
}

TEST(Preferences, BlobsCommitWithTheValuesOfTheirFrame) {
    TempDir dir;
    const std::string path = dir / "prefs.db";
    {
        Preferences prefs(path);
        EXPECT_FALSE(prefs.GetBlob("protected"));
        prefs.SetString("ACCOUNT_USER", "old");
        // The length is given because the text holds a zero byte: 3 + 1 + 5 = 9. Built from the
        // literal alone, the string would stop at "old".
        ASSERT_TRUE(prefs.SetBlob("protected", std::string("old\0bytes", 9)));
        ASSERT_TRUE(prefs.SetBlob("empty", ""));
        ASSERT_TRUE(prefs.CommitFrame());
        EXPECT_FALSE(prefs.HasPendingWrites());
        EXPECT_FALSE(prefs.HasKey("protected"));  // blobs are not preference keys
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Preferences prefs(path);
        prefs.SetString("ACCOUNT_USER", "new");
        // A value and a blob change in the same unfinished frame, and neither change may survive.
        prefs.SetBlob("protected", "new");
        ::raise(SIGKILL);  // before the frame ends
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    Preferences prefs(path);
    EXPECT_EQ(prefs.GetString("ACCOUNT_USER"), "old");
    EXPECT_EQ(prefs.GetBlob("protected"), std::string("old\0bytes", 9));
    // An empty blob is a stored value, unlike a missing one, which gives no result.
    EXPECT_EQ(prefs.GetBlob("empty"), "");
    ASSERT_TRUE(prefs.DeleteBlob("protected"));
    prefs.Flush();
    EXPECT_FALSE(prefs.GetBlob("protected"));
}

TEST(Preferences, AFolderThatCannotBeWrittenIsNotReportedAsMovedAside) {
    TempDir dir;
    // A file where the folder should be: nothing can be created under it (also as root).
    ASSERT_TRUE(plat::Files::WriteAtomic(dir / "data", std::string_view("x")));
    plat::LogCapture log;
    Preferences prefs(dir / "data/prefs.db");
    EXPECT_FALSE(prefs.IsOpen());
    EXPECT_FALSE(prefs.MovedAside());
    EXPECT_FALSE(log.Contains("moved aside"));
    EXPECT_NE(prefs.OpenError().find("cannot open"), std::string::npos) << prefs.OpenError();
    // The setter reports nothing on a store that did not open; the failure shows at Flush.
    prefs.SetInt("x", 1);
    EXPECT_FALSE(prefs.Flush());
}

TEST(Preferences, CorruptFileIsReportedAndMovedAside) {
    TempDir dir;
    const std::string path = dir / "prefs.db";
    const std::string junk = "this is not a database, it is junk written over the preferences file";
    ASSERT_TRUE(plat::Files::WriteAtomic(path, junk));
    plat::LogCapture log;
    Preferences prefs(path);
    // An ASSERT because the path inside is dereferenced below.
    ASSERT_TRUE(prefs.MovedAside());
    EXPECT_TRUE(log.Contains("moved aside"));
    EXPECT_EQ(plat::Files::ReadText(*prefs.MovedAside()), junk);  // kept for inspection
    // The fresh store works and persists.
    EXPECT_FALSE(prefs.HasKey("x"));
    prefs.SetInt("x", 5);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(prefs.GetInt("x"), 5);
}
