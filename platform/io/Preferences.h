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
// Writes collect in an open transaction; Flush commits it, and a write is
// durable once Flush returns. A killed process loses at most the writes after
// the last Flush, never the file. Closing flushes.
//
// A corrupt or unreadable file is reported with a log line and moved aside
// (name + ".corrupt"), and an empty store starts in its place.
//
// Values keep their kind: GetInt of a key stored as a string gives the default.
class Preferences {
public:
    // The app's store, "prefs.db" in the data folder, opened on first use.
    static Preferences& Shared();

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

    const std::string& path() const { return path_; }
    bool IsOpen() const { return db_ != nullptr; }
    // Set when the file found at open was unreadable and was moved aside.
    const std::optional<std::string>& MovedAside() const { return movedAside_; }

private:
    bool Open();
    bool TryOpen(std::string& why);
    void Close();
    bool Exec(const char* sql);
    bool BeginWrite();
    sqlite3_stmt* Lookup(std::string_view key);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    bool inTransaction_ = false;
    std::optional<std::string> movedAside_;
};

}  // namespace plat
