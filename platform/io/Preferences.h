#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

// Persistent key-value preferences in one SQLite file (WAL mode).
//
// Writes collect in an open transaction. The frame loop calls CommitFrame at
// the end of every frame, so each frame with changes is one transaction and
// nothing set in a completed frame is lost when the process is killed.
// Flush commits at once (for a batch outside the frame loop). Closing flushes.
//
// Beside the preferences the file holds named blobs that share the same
// transactions: the protected store keeps its sealed entries there, so a
// user name and its password are committed together.
//
// A file that is not a readable database is reported with a log line and
// moved aside (name + ".corrupt"), and an empty store starts in its place. A
// file or folder that cannot be opened or written is reported and left as
// it is; the store then stays closed (OpenError says why).
//
// Values keep their kind: GetInt of a key stored as a string gives the default.
class Preferences {
public:
    // The app's store, "prefs.db" in the data folder, opened on first use.
    static Preferences& Shared();
    // The shared store when something has opened it, else null.
    static Preferences* SharedIfOpened();

    explicit Preferences(std::string path);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key);
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // The stored text, or none when the key is absent or not a text.
    std::optional<std::string> FindString(std::string_view key);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    // Commits every write so far to disk. Returns false when the commit failed.
    bool Flush();
    // The end-of-frame hook: commits the frame's writes when there are any.
    bool CommitFrame() { return Flush(); }
    // Whether writes are waiting for a commit.
    bool HasPendingWrites() const { return inTransaction_; }

    // Named blobs outside the preference keys, in the same transactions.
    std::optional<std::string> GetBlob(std::string_view name);
    bool SetBlob(std::string_view name, std::string_view bytes);
    bool DeleteBlob(std::string_view name);

    const std::string& path() const { return path_; }
    bool IsOpen() const { return db_ != nullptr; }
    // Set when the file found at open was unreadable and was moved aside.
    const std::optional<std::string>& MovedAside() const { return movedAside_; }
    // Why the store could not be opened; empty while it is open.
    const std::string& OpenError() const { return openError_; }

private:
    enum class OpenResult { Ok, Unreadable, CannotOpen };
    bool Open();
    OpenResult TryOpen(std::string& why);
    bool Step(sqlite3_stmt* st, const char* what);
    void Close();
    bool Exec(const char* sql);
    bool BeginWrite();
    sqlite3_stmt* Lookup(std::string_view key);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    sqlite3_stmt* getBlob_ = nullptr;
    sqlite3_stmt* setBlob_ = nullptr;
    sqlite3_stmt* delBlob_ = nullptr;
    bool inTransaction_ = false;
    std::optional<std::string> movedAside_;
    std::string openError_;
};

}  // namespace plat
