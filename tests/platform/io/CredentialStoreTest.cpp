#include "platform/io/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "tests/support/app/TempDir.h"

using testsupport::TempDir;

using plat::CredentialStore;

namespace {
bool AnyFileContains(const std::string& dir, const std::string& needle) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        auto text = plat::Files::ReadText(e.path().string());
        if (text && text->find(needle) != std::string::npos) return true;
    }
    return false;
}
}  // namespace

TEST(CredentialStore, SecretsPersistButNeverAppearInClear) {
    TempDir dir;
    const std::string secret = "S3cret-p4ssw0rd-unique-marker";
    plat::LogCapture log;
    {
        // The preference store shares the folder, as in the app.
        plat::Preferences prefs(dir / "prefs.db");
        prefs.SetString("ACCOUNT_USER", "mira");
        prefs.Flush();
        CredentialStore store(dir.path());
        EXPECT_FALSE(store.Has("ACCOUNT_PASSWORD"));
        ASSERT_TRUE(store.Set("ACCOUNT_PASSWORD", secret));
        ASSERT_TRUE(store.Set("access_token", "tok-" + secret));
        ASSERT_TRUE(store.Set("ACCOUNT_PASSWORD", secret + "-2"));
        ASSERT_TRUE(store.Delete("access_token"));
        EXPECT_FALSE(AnyFileContains(dir.path(), secret));
    }
    CredentialStore store(dir.path());
    EXPECT_EQ(store.Get("ACCOUNT_PASSWORD"), secret + "-2");
    EXPECT_FALSE(store.Has("access_token"));
    EXPECT_FALSE(AnyFileContains(dir.path(), secret));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;

    struct stat st {};
    ASSERT_EQ(::stat((dir / "protected.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(CredentialStore, EntriesUnderAnotherKeyAreReportedAndMovedAside) {
    TempDir dir;
    {
        CredentialStore store(dir.path());
        ASSERT_TRUE(store.Set("PHONE_PASSWORD", "hunter2-marker"));
    }
    // A lost or replaced key: the entries cannot be opened any more.
    ASSERT_TRUE(plat::Files::Delete(dir / "protected.key"));
    plat::LogCapture log;
    CredentialStore store(dir.path());
    EXPECT_FALSE(store.Get("PHONE_PASSWORD"));
    EXPECT_TRUE(log.Contains("moved aside"));
    EXPECT_TRUE(plat::Files::Exists(dir / "protected.bin.corrupt"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos);
    ASSERT_TRUE(store.Set("PHONE_PASSWORD", "new"));
    EXPECT_EQ(CredentialStore(dir.path()).Get("PHONE_PASSWORD"), "new");
}
