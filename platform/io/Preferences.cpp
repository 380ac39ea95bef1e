/*
 * Stores typed key-value pairs and named blobs in SQLite through one connection and six statements
 * prepared at open. The constructor tries to open the file, moves an unreadable one aside and
 * tries once more; on failure db_ stays null, so reads give defaults and writes do nothing.
 * Setters go through BeginWrite, which opens a transaction that stays open until Flush or Close
 * commits it. Reads use the same connection, so they see writes not yet committed. Each use of a
 * statement follows the order reset, bind, step, reset.
 */
#include "platform/io/Preferences.h"

#include <sqlite3.h>

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace plat {

namespace {

// The key is parameter 1 in all six statements. The length is passed because a string_view need
// not end in a zero byte, and SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer
// may go away after the call.
void BindKey(sqlite3_stmt* st, std::string_view key) {
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

namespace {
Preferences* sharedStore = nullptr;
}  // namespace

// The lambda runs once, as part of initializing the static, so the data folder exists before the
// constructor opens the file in it.
Preferences& Preferences::Shared() {
    static Preferences prefs([] {
        Files::MakeDirs(Files::DataDir());
        return Files::Join(Files::DataDir(), "prefs.db");
    }());
    sharedStore = &prefs;
    return prefs;
}

// Non-null means the shared object was constructed, not that its file opened; IsOpen tells that.
Preferences* Preferences::SharedIfOpened() { return sharedStore; }

Preferences::Preferences(std::string path) : path_(std::move(path)) { Open(); }

Preferences::~Preferences() {
    Close();
    // The static store is destroyed at exit; clearing the pointer makes later SharedIfOpened calls
    // give null instead of a dead object. Other instances leave it alone.
    if (sharedStore == this) sharedStore = nullptr;
}

// Makes one attempt and does not clean up after itself: on failure db_ and some statements may
// still be set, and Open must call Close before it retries or gives up.
Preferences::OpenResult Preferences::TryOpen(std::string& why) {
    // SQLite would create the file 0644; made 0600 first, the journal files
    // it creates beside the file take the same mode.
    if (path_ != ":memory:" && !path_.empty()) Files::MakePrivateFile(path_);
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        // SQLite normally hands back a handle even when opening fails, and that handle carries the
        // detailed message. Without one, the text has to come from the bare result code.
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return OpenResult::CannotOpen;
    }
    sqlite3_extended_result_codes(db_, 1);
    // A lock held by another connection is waited for up to 2000 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 2000);
    // Only a file whose content is not a database is moved aside; a file or
    // folder that cannot be opened or written is not the file's fault.
    auto failure = [&](const char* fallback) {
        // Extended codes keep the primary code in the low byte, so the mask folds variants
        // together: 267 & 0xff is 11, SQLITE_CORRUPT.
        int code = sqlite3_errcode(db_) & 0xff;
        why = code != SQLITE_OK ? sqlite3_errmsg(db_) : fallback;
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_OK ? OpenResult::Unreadable
                                                                                    : OpenResult::CannotOpen;
    };
    // The first statement reads the header: a file that is not a database
    // fails here; quick_check walks the pages.
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
    bool stepped = rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW;
    bool healthy = stepped && std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    if (!healthy) {
        // Taken before the finalize below, since a later SQLite call can replace the connection's
        // error code and message.
        OpenResult result = failure("integrity check failed");
        sqlite3_finalize(st);
        return result;
    }
    sqlite3_finalize(st);
    // The value column of prefs has no declared type, so SQLite converts nothing on insert: a
    // float 2.0 stays a float and the text "12" stays text. The type checks in the getters depend
    // on this. The tables must exist before the statements below are prepared against them.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
        !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID") ||
        !Exec("CREATE TABLE IF NOT EXISTS blobs (name TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID"))
        return failure("cannot prepare the file");
    // WAL mode on a file that cannot be written reads back as another mode.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        why = "the file is read-only";
        return OpenResult::CannotOpen;
    }
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&get_, "SELECT value FROM prefs WHERE key = ?1"},
        {&set_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
        {&del_, "DELETE FROM prefs WHERE key = ?1"},
        {&getBlob_, "SELECT value FROM blobs WHERE name = ?1"},
        {&setBlob_, "INSERT OR REPLACE INTO blobs (name, value) VALUES (?1, ?2)"},
        {&delBlob_, "DELETE FROM blobs WHERE name = ?1"},
    };
    // A failure midway leaves the earlier slots filled and the rest null; Close copes with both.
    for (const auto& [slot, sql] : statements)
        if (sqlite3_prepare_v2(db_, sql, -1, slot, nullptr) != SQLITE_OK) return failure("cannot prepare the file");
    return OpenResult::Ok;
}

bool Preferences::Open() {
    std::string why;
    OpenResult result = TryOpen(why);
    if (result == OpenResult::Ok) return true;
    // Releases the half-open connection before the file is renamed, and leaves db_ null so that
    // IsOpen reports false.
    Close();
    if (result == OpenResult::CannotOpen) {
        openError_ = "cannot open " + path_ + " (" + why + ")";
        Log("preferences: " + openError_);
        return false;
    }
    // For "prefs.db" this gives "prefs.db.corrupt", and the journal becomes
    // "prefs.db.corrupt-wal". The results of the journal renames are ignored because those files
    // may not exist.
    std::string aside = path_ + ".corrupt";
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        openError_ = "cannot read " + path_ + " (" + why + ") and cannot move it aside";
        Log("preferences: " + openError_);
        return false;
    }
    Log("preferences: cannot read " + path_ + " (" + why + "); moved aside to " + aside);
    // The journal files belong to the broken database; keep them beside it.
    std::rename((path_ + "-wal").c_str(), (aside + "-wal").c_str());
    std::rename((path_ + "-shm").c_str(), (aside + "-shm").c_str());
    // Set before the second attempt, so MovedAside reports the move even when creating the new
    // file fails.
    movedAside_ = aside;
    if (TryOpen(why) == OpenResult::Ok) return true;
    openError_ = "cannot create " + path_ + " (" + why + ")";
    Log("preferences: " + openError_);
    Close();
    return false;
}

// The order matters: commit first, then finalize, then close, because sqlite3_close refuses a
// connection that still has statements. Finalizing null does nothing, so this also works after a
// partial open or a second call.
void Preferences::Close() {
    if (db_ && inTransaction_) Flush();
    for (sqlite3_stmt** st : {&get_, &set_, &del_, &getBlob_, &setBlob_, &delBlob_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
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

// The first write of a batch begins the transaction and later ones join it: three SetInt calls and
// a Flush run one BEGIN and one COMMIT. IMMEDIATE takes the write lock here, so a busy database
// shows up before any row is changed. On false the setters drop their write.
bool Preferences::BeginWrite() {
    if (!db_) return false;
    if (!inTransaction_) inTransaction_ = Exec("BEGIN IMMEDIATE");
    return inTransaction_;
}

// With nothing pending this is a success, while a closed store gives false.
bool Preferences::Flush() {
    if (!db_) return false;
    if (!inTransaction_) return true;
    bool ok = Exec("COMMIT");
    // A commit that failed may leave the transaction open (busy) or gone
    // (rolled back by SQLite); the next commit retries what is still open.
    inTransaction_ = sqlite3_get_autocommit(db_) == 0;
    return ok;
}

// Returns the shared get_ statement standing on its row, or null when the key is absent, the step
// failed or the store is closed. The caller must copy what it needs and then reset the statement,
// which ends the validity of its column pointers.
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
        // The type is checked first because sqlite3_column_int would convert: the text "12" would
        // read as 12 rather than give the default.
        if (sqlite3_column_type(st, 0) == SQLITE_INTEGER) out = sqlite3_column_int(st, 0);
        sqlite3_reset(st);
    }
    return out;
}

// An integer does not count as a float: after SetInt(key, 3), GetFloat(key, 0.5f) gives 0.5.
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    float out = defaultValue;
    if (auto* st = Lookup(key)) {
        if (sqlite3_column_type(st, 0) == SQLITE_FLOAT) out = static_cast<float>(sqlite3_column_double(st, 0));
        sqlite3_reset(st);
    }
    return out;
}

// The length comes from SQLite, so text with zero bytes inside is returned whole. It is copied
// into the result before the reset.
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
    // SQLite refuses to bind to a statement that has been stepped and not reset. The insert
    // replaces an existing row, whatever kind of value it held.
    sqlite3_reset(set_);
    BindKey(set_, key);
    sqlite3_bind_int(set_, 2, value);
    if (sqlite3_step(set_) != SQLITE_DONE) Log("preferences: write failed: " + std::string(sqlite3_errmsg(db_)));
    sqlite3_reset(set_);
}

// Widening to double is exact, so GetFloat returns the same number. SQLite stores NaN as NULL,
// which GetFloat answers with its default.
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

// Deleting an absent key succeeds without a log line, though it still opens a transaction.
void Preferences::DeleteKey(std::string_view key) {
    if (!BeginWrite()) return;
    sqlite3_reset(del_);
    BindKey(del_, key);
    if (sqlite3_step(del_) != SQLITE_DONE) Log("preferences: delete failed: " + std::string(sqlite3_errmsg(db_)));
    sqlite3_reset(del_);
}

// Runs a bound blob write and reads the error message before the reset. True means the statement
// ran; the change is durable once Flush succeeds.
bool Preferences::Step(sqlite3_stmt* st, const char* what) {
    bool ok = sqlite3_step(st) == SQLITE_DONE;
    if (!ok) Log(std::string("preferences: ") + what + " failed: " + sqlite3_errmsg(db_));
    sqlite3_reset(st);
    return ok;
}

std::optional<std::string> Preferences::GetBlob(std::string_view name) {
    if (!db_) return std::nullopt;
    std::optional<std::string> out;
    sqlite3_reset(getBlob_);
    BindKey(getBlob_, name);
    if (sqlite3_step(getBlob_) == SQLITE_ROW) {
        const void* bytes = sqlite3_column_blob(getBlob_, 0);
        int size = sqlite3_column_bytes(getBlob_, 0);
        // SQLite returns a null pointer for a zero-length blob, so a stored empty blob comes back
        // as an empty string, distinct from the nullopt of an absent name.
        out.emplace(static_cast<const char*>(bytes), bytes ? static_cast<size_t>(size) : 0u);
    }
    sqlite3_reset(getBlob_);
    return out;
}

bool Preferences::SetBlob(std::string_view name, std::string_view bytes) {
    if (!BeginWrite()) return false;
    sqlite3_reset(setBlob_);
    BindKey(setBlob_, name);
    // Binding a null pointer would store NULL, which the NOT NULL column rejects; an empty view
    // may hold one, so a zero-length blob is bound instead.
    if (bytes.empty())
        sqlite3_bind_zeroblob(setBlob_, 2, 0);
    else
        sqlite3_bind_blob(setBlob_, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return Step(setBlob_, "blob write");
}

bool Preferences::DeleteBlob(std::string_view name) {
    if (!BeginWrite()) return false;
    sqlite3_reset(delBlob_);
    BindKey(delBlob_, name);
    return Step(delBlob_, "blob delete");
}

}  // namespace plat
