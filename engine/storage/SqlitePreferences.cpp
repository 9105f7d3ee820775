#include "engine/storage/SqlitePreferences.h"

#include <climits>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Stored type tags; changing them orphans existing files.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeText = 2;

// How long a write waits for another process holding the file.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs ("
                                "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// sqlite3_bind_text treats a null pointer as SQL NULL, and an empty string_view may carry one.
const char* textData(std::string_view s) {
    return s.data() ? s.data() : "";
}

void logError(const fs::path& path, std::string_view what) {
    Log::error("preferences: " + path.string() + ": " + std::string(what));
}

// Create the database file readable by the user alone, and tighten a file (or journal) an older build left
// open to others. SQLite gives the journal files the mode of the database file.
void makePrivate(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        ::chmod((path.string() + suffix).c_str(), 0600);
}

} // namespace

SqlitePreferences::SqlitePreferences(fs::path path) : path_(std::move(path)) {
    std::string error;
    OpenResult result = open(error);
    if (result == OpenResult::Corrupt) {
        logError(path_, error + "; starting afresh, the old file is kept as .corrupt");
        close();
        std::error_code ec;
        fs::rename(path_, fs::path(path_.string() + ".corrupt"), ec);
        if (ec) fs::remove(path_, ec);
        fs::remove(fs::path(path_.string() + "-wal"), ec);
        fs::remove(fs::path(path_.string() + "-shm"), ec);
        cache_.deleteAll();
        recreated_ = true;
        result = open(error);
    }
    if (result != OpenResult::Ok) {
        logError(path_, error + "; changes stay in memory");
        close();
        cache_.deleteAll();
    }
}

SqlitePreferences::~SqlitePreferences() {
    close();
}

SqlitePreferences::OpenResult SqlitePreferences::open(std::string& error) {
    if (path_.has_parent_path()) createPrivateDirectories(path_.parent_path());
    makePrivate(path_);
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return OpenResult::Unavailable;
    }
    // Only a file SQLite rejects as a database, or one whose schema is not ours, is replaced; a busy,
    // locked or unreadable file is left alone.
    auto fail = [&](int code, bool schema = false) {
        error = sqlite3_errmsg(db_);
        bool corrupt = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || (schema && code == SQLITE_ERROR);
        return corrupt ? OpenResult::Corrupt : OpenResult::Unavailable;
    };
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    sqlite3_extended_result_codes(db_, 0);
    // A write-ahead journal with full sync: a commit is on disk when the call returns, and a torn write
    // is rolled back on the next open.
    if ((rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);
    if ((rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);
    // Deleted values are overwritten with zeros, not left in free pages (see forgetDeleted).
    if ((rc = sqlite3_exec(db_, "PRAGMA secure_delete=ON", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);

    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(check);
    const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    bool healthy = verdict && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
    if (!healthy) {
        error = "integrity check failed";
        return OpenResult::Corrupt;
    }

    if ((rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc, true);
    const unsigned flags = SQLITE_PREPARE_PERSISTENT;
    if ((rc =
             sqlite3_prepare_v3(db_,
                                "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                                -1, flags, &upsert_, nullptr)) != SQLITE_OK)
        return fail(rc, true);
    if ((rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, flags, &remove_, nullptr)) !=
        SQLITE_OK)
        return fail(rc, true);
    if ((rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, flags, &removeAll_, nullptr)) != SQLITE_OK)
        return fail(rc, true);
    if ((rc = load()) != SQLITE_DONE) return fail(rc, true);
    if (sqlite3_db_readonly(db_, "main") == 1) logError(path_, "file is read-only; changes will not be kept");
    return OpenResult::Ok;
}

int SqlitePreferences::load() {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (!key) continue;
        std::string_view name(key, static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_int(select, 1)) {
        case kTypeInt: {
            sqlite3_int64 v = sqlite3_column_int64(select, 2);
            if (v >= INT_MIN && v <= INT_MAX) cache_.setInt(name, static_cast<int>(v));
            break;
        }
        case kTypeFloat:
            cache_.setFloat(name, static_cast<float>(sqlite3_column_double(select, 2)));
            break;
        case kTypeText: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            int bytes = sqlite3_column_bytes(select, 2);
            cache_.setString(name,
                             text ? std::string_view(text, static_cast<size_t>(bytes)) : std::string_view());
            break;
        }
        default:
            break; // a row of an unknown type reads as missing
        }
    }
    sqlite3_finalize(select);
    return rc;
}

void SqlitePreferences::close() {
    for (sqlite3_stmt** stmt : {&upsert_, &remove_, &removeAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqlitePreferences::run(sqlite3_stmt* stmt, const char* what) {
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) logError(path_, std::string(what) + " failed: " + sqlite3_errmsg(db_));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

void SqlitePreferences::write(std::string_view key, const MemoryPreferences::Value& value) {
    if (!db_) return;
    sqlite3_bind_text(upsert_, 1, textData(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, kTypeInt);
        sqlite3_bind_int64(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert_, 2, kTypeFloat);
        sqlite3_bind_double(upsert_, 3, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(upsert_, 2, kTypeText);
        sqlite3_bind_text(upsert_, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    run(upsert_, "write");
}

int SqlitePreferences::getInt(std::string_view key, int defaultValue) const {
    return cache_.getInt(key, defaultValue);
}
float SqlitePreferences::getFloat(std::string_view key, float defaultValue) const {
    return cache_.getFloat(key, defaultValue);
}
std::string SqlitePreferences::getString(std::string_view key, std::string_view defaultValue) const {
    return cache_.getString(key, defaultValue);
}
bool SqlitePreferences::hasKey(std::string_view key) const {
    return cache_.hasKey(key);
}

void SqlitePreferences::setInt(std::string_view key, int value) {
    cache_.setInt(key, value);
    write(key, value);
}

void SqlitePreferences::setFloat(std::string_view key, float value) {
    cache_.setFloat(key, value);
    write(key, value);
}

void SqlitePreferences::setString(std::string_view key, std::string_view value) {
    MemoryPreferences::Value v{std::string(value)};
    write(key, v);
    cache_.put(key, std::move(v));
}

void SqlitePreferences::deleteKey(std::string_view key) {
    cache_.deleteKey(key);
    if (!db_) return;
    sqlite3_bind_text(remove_, 1, textData(key), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    run(remove_, "delete");
    forgetDeleted();
}

void SqlitePreferences::deleteAll() {
    cache_.deleteAll();
    if (!db_) return;
    run(removeAll_, "delete all");
    forgetDeleted();
}

void SqlitePreferences::forgetDeleted() {
    // Deleted values may be personal (the account data holds a phone number and an e-mail address): fold
    // the journal, whose older pages still hold them, into the file and empty it.
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) logError(path_, std::string("journal checkpoint failed: ") + sqlite3_errmsg(db_));
}

void SqlitePreferences::save() {
    // Commits are already durable; folding the journal back keeps the file small.
    if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

} // namespace engine
