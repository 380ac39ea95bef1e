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
        Preferences prefs(path);
        EXPECT_FALSE(prefs.HasKey("MUSIC_VOL"));
        EXPECT_EQ(prefs.GetFloat("MUSIC_VOL", 1.0f), 1.0f);
        EXPECT_EQ(prefs.GetString("LOGIN_TYPE", "NULL"), "NULL");
        prefs.SetFloat("MUSIC_VOL", 0.25f);
        prefs.SetInt("BindAccState", 1);
        prefs.SetString("ACCOUNT_USER", "mira");
        prefs.SetString("RESLIST", "");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Flush());
    }
    Preferences prefs(path);
    EXPECT_FALSE(prefs.MovedAside());
    EXPECT_EQ(prefs.GetFloat("MUSIC_VOL"), 0.25f);
    EXPECT_EQ(prefs.GetInt("BindAccState"), 1);
    EXPECT_EQ(prefs.GetString("ACCOUNT_USER"), "mira");
    EXPECT_TRUE(prefs.HasKey("RESLIST"));  // an empty text is still a value
    EXPECT_EQ(prefs.FindString("RESLIST"), "");
    EXPECT_FALSE(prefs.HasKey("gone"));
    // Asking for another kind gives the default, not a conversion.
    EXPECT_EQ(prefs.GetInt("ACCOUNT_USER", -7), -7);
    EXPECT_EQ(prefs.GetFloat("BindAccState", 2.0f), 2.0f);
    EXPECT_FALSE(prefs.FindString("BindAccState"));
}

TEST(Preferences, KilledBeforeFlushKeepsEarlierValueAndReadableFile) {
    TempDir dir;
    const std::string path = dir / "prefs.db";
    {
        Preferences prefs(path);
        prefs.SetString("ACCOUNT_USER", "first");
        prefs.SetInt("version_a", 3);
        ASSERT_TRUE(prefs.Flush());
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Preferences prefs(path);
        prefs.SetString("ACCOUNT_USER", "second");
        prefs.SetInt("version_a", 4);
        prefs.SetInt("version_b", 1);
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    plat::LogCapture log;
    Preferences prefs(path);
    EXPECT_FALSE(prefs.MovedAside());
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

TEST(Preferences, CorruptFileIsReportedAndMovedAside) {
    TempDir dir;
    const std::string path = dir / "prefs.db";
    const std::string junk = "this is not a database, it is junk written over the preferences file";
    ASSERT_TRUE(plat::Files::WriteAtomic(path, junk));
    plat::LogCapture log;
    Preferences prefs(path);
    ASSERT_TRUE(prefs.MovedAside());
    EXPECT_TRUE(log.Contains("moved aside"));
    EXPECT_EQ(plat::Files::ReadText(*prefs.MovedAside()), junk);  // kept for inspection
    // The fresh store works and persists.
    EXPECT_FALSE(prefs.HasKey("x"));
    prefs.SetInt("x", 5);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(prefs.GetInt("x"), 5);
}
