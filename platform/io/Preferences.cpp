#include "platform/io/Preferences.h"

#include <sqlite3.h>

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace plat {

namespace {

void BindKey(sqlite3_stmt* st, std::string_view key) {
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

Preferences& Preferences::Shared() {
    static Preferences prefs([] {
        Files::MakeDirs(Files::DataDir());
        return Files::Join(Files::DataDir(), "prefs.db");
    }());
    return prefs;
}

Preferences::Preferences(std::string path) : path_(std::move(path)) { Open(); }

Preferences::~Preferences() { Close(); }

bool Preferences::TryOpen(std::string& why) {
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // The first statement reads the header: a file that is not a database
    // fails here; quick_check walks the pages.
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
    bool healthy = rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
                   std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    if (!healthy) {
        why = sqlite3_errcode(db_) != SQLITE_OK ? sqlite3_errmsg(db_) : "integrity check failed";
        sqlite3_finalize(st);
        return false;
    }
    sqlite3_finalize(st);
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
        !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &get_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &set_, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &del_, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool Preferences::Open() {
    std::string why;
    if (TryOpen(why)) return true;
    Close();
    std::string aside = path_ + ".corrupt";
    Log("preferences: cannot read " + path_ + " (" + why + "); moved aside to " + aside);
    // The journal files belong to the broken database; keep them beside it.
    std::rename(path_.c_str(), aside.c_str());
    std::rename((path_ + "-wal").c_str(), (aside + "-wal").c_str());
    std::rename((path_ + "-shm").c_str(), (aside + "-shm").c_str());
    movedAside_ = aside;
    if (TryOpen(why)) return true;
    Log("preferences: cannot create " + path_ + " (" + why + ")");
    Close();
    return false;
}

void Preferences::Close() {
    if (db_ && inTransaction_) Flush();
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    sqlite3_finalize(del_);
    get_ = set_ = del_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool Preferences::Exec(const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        Log(std::string("preferences: ") + sql + ": " + (err ? err : sqlite3_errstr(rc)));
        sqlite3_free(err);
        return false;
    }
    return true;
}

bool Preferences::BeginWrite() {
    if (!db_) return false;
    if (!inTransaction_) inTransaction_ = Exec("BEGIN IMMEDIATE");
    return inTransaction_;
}

bool Preferences::Flush() {
    if (!db_) return false;
    if (!inTransaction_) return true;
    inTransaction_ = false;
    return Exec("COMMIT");
}

sqlite3_stmt* Preferences::Lookup(std::string_view key) {
    if (!db_) return nullptr;
    sqlite3_reset(get_);
    BindKey(get_, key);
    if (sqlite3_step(get_) != SQLITE_ROW) {
        sqlite3_reset(get_);
        return nullptr;
    }
    return get_;
}

bool Preferences::HasKey(std::string_view key) {
    bool found = Lookup(key) != nullptr;
    if (db_) sqlite3_reset(get_);
    return found;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    int out = defaultValue;
    if (auto* st = Lookup(key)) {
        if (sqlite3_column_type(st, 0) == SQLITE_INTEGER) out = sqlite3_column_int(st, 0);
        sqlite3_reset(st);
    }
    return out;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    float out = defaultValue;
    if (auto* st = Lookup(key)) {
        if (sqlite3_column_type(st, 0) == SQLITE_FLOAT) out = static_cast<float>(sqlite3_column_double(st, 0));
        sqlite3_reset(st);
    }
    return out;
}

std::optional<std::string> Preferences::FindString(std::string_view key) {
    std::optional<std::string> out;
    if (auto* st = Lookup(key)) {
        if (sqlite3_column_type(st, 0) == SQLITE_TEXT)
            out.emplace(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        sqlite3_reset(st);
    }
    return out;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    auto found = FindString(key);
    return found ? std::move(*found) : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    if (!BeginWrite()) return;
    sqlite3_reset(set_);
    BindKey(set_, key);
    sqlite3_bind_int(set_, 2, value);
    if (sqlite3_step(set_) != SQLITE_DONE) Log("preferences: write failed: " + std::string(sqlite3_errmsg(db_)));
    sqlite3_reset(set_);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!BeginWrite()) return;
    sqlite3_reset(set_);
    BindKey(set_, key);
    sqlite3_bind_double(set_, 2, static_cast<double>(value));
    if (sqlite3_step(set_) != SQLITE_DONE) Log("preferences: write failed: " + std::string(sqlite3_errmsg(db_)));
    sqlite3_reset(set_);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (!BeginWrite()) return;
    sqlite3_reset(set_);
    BindKey(set_, key);
    sqlite3_bind_text(set_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(set_) != SQLITE_DONE) Log("preferences: write failed: " + std::string(sqlite3_errmsg(db_)));
    sqlite3_reset(set_);
}

void Preferences::DeleteKey(std::string_view key) {
    if (!BeginWrite()) return;
    sqlite3_reset(del_);
    BindKey(del_, key);
    if (sqlite3_step(del_) != SQLITE_DONE) Log("preferences: delete failed: " + std::string(sqlite3_errmsg(db_)));
    sqlite3_reset(del_);
}

}  // namespace plat
