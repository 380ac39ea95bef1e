/*
 * Checks how saved secrets and their key are kept on disk, in a key vault, or in the same database
 * as the preferences. A typical test writes through one store, closes it, opens another on the
 * same folder and compares what comes back, also looking at which files exist. An in-memory vault
 * stands in for the system's one, with switches for being out of reach and for refusing keys. The
 * last tests check that folders and files are private to their owner.
 */
#include "platform/io/CredentialStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "tests/support/app/TempDir.h"

using testsupport::TempDir;

using plat::CredentialStore;

namespace {
// Searches the raw contents of all regular files below the folder, so it also covers database and
// journal files whose names the caller does not know. Files that cannot be read are skipped.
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
    // Opened before the first store, so the check at the end sees whatever both stores log.
    plat::LogCapture log;
    {
        // The preference store shares the folder, as in the app.
        plat::Preferences prefs(dir / "prefs.db");
        prefs.SetString("ACCOUNT_USER", "mira");
        prefs.Flush();
        CredentialStore store(dir.path());
        EXPECT_FALSE(store.Has("ACCOUNT_PASSWORD"));
        ASSERT_TRUE(store.Set("ACCOUNT_PASSWORD", secret));
        // This entry contains the secret too and is deleted below, so the scan also covers what a
        // deleted or overwritten entry leaves behind.
        ASSERT_TRUE(store.Set("access_token", "tok-" + secret));
        ASSERT_TRUE(store.Set("ACCOUNT_PASSWORD", secret + "-2"));
        ASSERT_TRUE(store.Delete("access_token"));
        // Scanned here with both stores open and again after they are closed, since journal files
        // may exist at one time and not at the other.
        EXPECT_FALSE(AnyFileContains(dir.path(), secret));
    }
    CredentialStore store(dir.path());
    EXPECT_EQ(store.Get("ACCOUNT_PASSWORD"), secret + "-2");
    EXPECT_FALSE(store.Has("access_token"));
    EXPECT_FALSE(AnyFileContains(dir.path(), secret));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;

    struct stat st {};
    ASSERT_EQ(::stat((dir / "protected.key").c_str(), &st), 0);
    // Only the owner may read or write the key: whoever has it can open the entries beside it.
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
    // Opening the old entries with another key must give no value, rather than garbage or an
    // exception.
    EXPECT_FALSE(store.Get("PHONE_PASSWORD"));
    EXPECT_TRUE(log.Contains("moved aside"));
    EXPECT_TRUE(plat::Files::Exists(dir / "protected.bin.corrupt"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos);
    ASSERT_TRUE(store.Set("PHONE_PASSWORD", "new"));
    // A second store reads the value while the first is still open, so Set must have saved it
    // already. It also shows that the folder is usable again after the old entries were set aside.
    EXPECT_EQ(CredentialStore(dir.path()).Get("PHONE_PASSWORD"), "new");
}

namespace {

// A key vault in memory; `reachable` false answers as a vault that cannot be asked.
class FakeVault : public CredentialStore::KeyVault {
public:
    bool reachable = true;
    // When false, lookups still work but new keys are turned away, which is a different failure
    // from not being reachable.
    bool keeps = true;
    std::map<std::string, std::vector<unsigned char>> keys;

    Result Lookup(const std::string& id, std::vector<unsigned char>& key) override {
        // Unavailable must stay apart from Missing. Missing lets the store put a key into the
        // vault; Unavailable says nothing about whether a key exists, so existing entries have to
        // be left alone.
        if (!reachable) return Result::Unavailable;
        auto it = keys.find(id);
        if (it == keys.end()) return Result::Missing;
        key = it->second;
        return Result::Found;
    }
    bool Store(const std::string& id, const std::vector<unsigned char>& key) override {
        if (!reachable || !keeps) return false;
        keys[id] = key;
        return true;
    }
    // Reports whether a key was there to erase; neither switch affects it.
    bool Forget(const std::string& id) override { return keys.erase(id) > 0; }
};

}  // namespace

TEST(CredentialStoreVault, TheKeyLivesInTheVaultAndNeverInTheDataFolder) {
    TempDir dir;
    FakeVault vault;
    {
        // The second argument is the preference store, not used here. The vault is passed by
        // pointer and is declared first, so it outlives the stores.
        CredentialStore store(dir.path(), nullptr, &vault);
        ASSERT_TRUE(store.Set("ACCOUNT_PASSWORD", "pw-in-vault"));
        EXPECT_TRUE(store.KeyInVault());
    }
    EXPECT_FALSE(plat::Files::Exists(dir / "protected.key"));
    ASSERT_EQ(vault.keys.size(), 1u);
    // A new store has nothing but the vault to get the key from, as the check above found no key
    // file.
    EXPECT_EQ(CredentialStore(dir.path(), nullptr, &vault).Get("ACCOUNT_PASSWORD"), "pw-in-vault");

    // The vault away: the entries are neither readable nor replaced, and nothing is moved aside.
    vault.reachable = false;
    {
        plat::LogCapture log;
        CredentialStore store(dir.path(), nullptr, &vault);
        EXPECT_FALSE(store.Get("ACCOUNT_PASSWORD"));
        // Writing has to fail as well: a value saved under a new key would not fit the key that
        // still sits in the vault.
        EXPECT_FALSE(store.Set("ACCOUNT_PASSWORD", "other"));
        EXPECT_TRUE(log.Contains("cannot be reached"));
        EXPECT_FALSE(CredentialStore(dir.path()).Get("ACCOUNT_PASSWORD"));  // nor without any vault
    }
    EXPECT_FALSE(plat::Files::Exists(dir / "protected.key"));
    EXPECT_FALSE(plat::Files::Exists(dir / "protected.bin.corrupt"));
    vault.reachable = true;
    // Once the vault answers again the first value is back, so the failed Set and the store opened
    // without a vault did no damage.
    EXPECT_EQ(CredentialStore(dir.path(), nullptr, &vault).Get("ACCOUNT_PASSWORD"), "pw-in-vault");
}

TEST(CredentialStoreVault, AKeyFileMovesIntoTheVaultOrStaysWhenTheVaultCannotTakeIt) {
    struct Case {
        const char* what;
        bool reachable, keeps, keyFileAfter;
    };
    // The key file may go only after the vault has accepted the key. With reachable true and keeps
    // false, Lookup answers Missing and Store returns false, so the file must stay, or the entry
    // could never be opened again.
    for (Case c : {Case{"vault takes the key", true, true, false}, Case{"vault refuses it", true, false, true},
                   Case{"vault unreachable", false, true, true}}) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        {
            CredentialStore old(dir.path());  // an install from before the vault
            ASSERT_TRUE(old.Set("PHONE_PASSWORD", "kept"));
        }
        FakeVault vault;
        vault.reachable = c.reachable;
        vault.keeps = c.keeps;
        {
            CredentialStore store(dir.path(), nullptr, &vault);
            EXPECT_EQ(store.Get("PHONE_PASSWORD"), "kept");
            // The key is in one place at a time: in the vault exactly when the file is gone.
            EXPECT_EQ(store.KeyInVault(), !c.keyFileAfter);
        }
        EXPECT_EQ(plat::Files::Exists(dir / "protected.key"), c.keyFileAfter);
        // Opened once more after the move. In the first case no key file is left, so reading the
        // entry proves that the vault holds the right key.
        EXPECT_EQ(CredentialStore(dir.path(), nullptr, &vault).Get("PHONE_PASSWORD"), "kept");
    }
}

TEST(CredentialStoreJournal, SecretsCommitWithThePreferencesOfTheirFrame) {
    TempDir dir;
    {
        // An older install keeps its entries in protected.bin.
        CredentialStore old(dir.path());
        ASSERT_TRUE(old.Set("ACCOUNT_PASSWORD", "pw-0"));
    }
    {
        plat::Preferences prefs(dir / "prefs.db");
        // Given the preferences, the store writes its entries through them, so a secret and the
        // settings changed with it are committed together.
        CredentialStore store(dir.path(), &prefs);
        EXPECT_EQ(store.Get("ACCOUNT_PASSWORD"), "pw-0");  // taken over
        prefs.SetString("ACCOUNT_USER", "user-1");
        ASSERT_TRUE(store.Set("ACCOUNT_PASSWORD", "pw-1"));
        EXPECT_TRUE(prefs.HasPendingWrites());
        ASSERT_TRUE(prefs.CommitFrame());
    }
    {
        plat::Preferences prefs(dir / "prefs.db");
        CredentialStore store(dir.path(), &prefs);
        EXPECT_EQ(store.Get("ACCOUNT_PASSWORD"), "pw-1");
        EXPECT_FALSE(plat::Files::Exists(dir / "protected.bin"));  // the stale copy went
        // Uncommitted at close of a killed process: neither half lands.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // SIGKILL cannot be caught, so no destructor or exit handler gets to flush these two
            // writes.
            prefs.SetString("ACCOUNT_USER", "user-2");
            store.Set("ACCOUNT_PASSWORD", "pw-2");
            ::raise(SIGKILL);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
    }
    plat::Preferences prefs(dir / "prefs.db");
    CredentialStore store(dir.path(), &prefs);
    // User and password must come from the same commit. Finding user-2 with pw-1, or the reverse,
    // would mean that half a frame was saved.
    EXPECT_EQ(prefs.GetString("ACCOUNT_USER"), "user-1");
    EXPECT_EQ(store.Get("ACCOUNT_PASSWORD"), "pw-1");
    EXPECT_FALSE(AnyFileContains(dir.path(), "pw-1"));
}

TEST(CredentialStoreVault, TheDesktopSecretServiceKeepsAKey) {
    CredentialStore::KeyVault* vault = CredentialStore::SystemVault();
    if (!vault) GTEST_SKIP() << "no D-Bus session bus here: the secret service is used on a desktop session";
    TempDir dir;
    // Opened for its VaultId, which names this folder's key in the vault. The lookup then tells a
    // service that does not answer from one that merely has no such key.
    CredentialStore probe(dir.path(), nullptr, vault);
    std::vector<unsigned char> key;
    if (vault->Lookup(probe.VaultId(), key) == CredentialStore::KeyVault::Result::Unavailable)
        GTEST_SKIP() << "a session bus but no secret service answering on it";
    {
        CredentialStore store(dir.path(), nullptr, vault);
        ASSERT_TRUE(store.Set("ACCOUNT_PASSWORD", "desktop-pw"));
        EXPECT_TRUE(store.KeyInVault());
    }
    EXPECT_FALSE(plat::Files::Exists(dir / "protected.key"));
    EXPECT_EQ(CredentialStore(dir.path(), nullptr, vault).Get("ACCOUNT_PASSWORD"), "desktop-pw");
    // This is the real vault of the session and outlives the temporary folder, so the test takes
    // its key out again.
    EXPECT_TRUE(vault->Forget(probe.VaultId()));
}

namespace {
// Sets the umask for one scope.
class UmaskScope {
public:
    // umask returns the mask it replaces, so one call both sets and saves. The mask belongs to the
    // whole process, hence the restore in the destructor.
    explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskScope() { ::umask(old_); }

private:
    mode_t old_;
};

// Returns 0 when the path cannot be read, which matches neither expected mode and so fails the
// check. The mask 07777 also shows set-id and sticky bits.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}
}  // namespace

TEST(PrivateDataFolder, FoldersAre0700AndFilesAre0600WhateverTheUmask) {
    // Mask 0 removes nothing, so files would stay as open as they were requested. Mask 0277 takes
    // away even the owner's write bit: 0700 would become 0500 and 0600 would become 0400. Right
    // modes under both need more than the mode passed at creation.
    for (mode_t mask : {mode_t(0), mode_t(022), mode_t(0277)}) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask);
        TempDir root;
        const std::string data = root / "share/kelvaro";
        {
            UmaskScope scope(mask);
            ASSERT_TRUE(plat::Files::MakeDirs(data));
            plat::Preferences prefs(data + "/prefs.db");
            ASSERT_TRUE(prefs.IsOpen());
            prefs.SetString("ACCOUNT_USER", "mira");
            ASSERT_TRUE(prefs.Flush());
            CredentialStore store(data, &prefs);
            ASSERT_TRUE(store.Set("ACCOUNT_PASSWORD", "pw"));
            ASSERT_TRUE(prefs.Flush());
            ASSERT_TRUE(plat::Files::WriteAtomic(data + "/list.json", std::string_view("{}")));
            // The bundles folder does not exist yet, so this write creates it and the loop below
            // checks its mode too.
            ASSERT_TRUE(plat::Files::WriteAtomic(data + "/bundles/a.zip", std::string_view("zip")));
            // Checked while the store is open: its journal files exist now.
            EXPECT_TRUE(std::filesystem::exists(data + "/prefs.db-wal"));
            for (const auto& e : std::filesystem::recursive_directory_iterator(root.path())) {
                const std::string path = e.path().string();
                EXPECT_EQ(ModeOf(path), e.is_directory() ? 0700u : 0600u) << path;
            }
        }
    }
}

TEST(PrivateDataFolder, AnOlderWideOpenPreferenceFileIsNarrowed) {
    TempDir dir;
    const std::string path = dir / "prefs.db";
    {
        // Closed at the end of this block, so the mode is changed while no store has the file
        // open.
        plat::Preferences prefs(path);
        prefs.SetString("ACCOUNT_USER", "mira");
    }
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    plat::Preferences prefs(path);
    EXPECT_EQ(prefs.GetString("ACCOUNT_USER"), "mira");
    EXPECT_EQ(ModeOf(path), 0600u);
}
