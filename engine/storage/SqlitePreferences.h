// Preferences persisted in an SQLite file, each write its own durable transaction.
#pragma once

#include <filesystem>

#include "engine/storage/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences in an SQLite database (write-ahead journal, full sync): every set or delete is committed
// before it returns, so a process killed at any moment leaves each key with its old or its new value.
// Reads come from an in-memory copy loaded at open. A corrupt file is moved aside to "<path>.corrupt"
// and recreated; a file that cannot be opened at all leaves a store that keeps changes in memory only.
// Failures are logged, never thrown. The file, its journal and its directory are private to the user
// (0600, 0700), and a deleted value leaves no copy in either file.
class SqlitePreferences final : public Preferences {
public:
    // Open or create the store at `path`, creating missing parent directories.
    explicit SqlitePreferences(std::filesystem::path path);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    int getInt(std::string_view key, int defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    void save() override;

    // Whether changes reach the file (false when it could be neither opened nor recreated).
    bool isPersistent() const { return db_ != nullptr; }
    // Whether opening found a corrupt file and started afresh.
    bool wasRecreated() const { return recreated_; }
    // The database file.
    const std::filesystem::path& path() const { return path_; }

private:
    enum class OpenResult { Ok, Corrupt, Unavailable };
    OpenResult open(std::string& error);
    int load();
    void close();
    void write(std::string_view key, const MemoryPreferences::Value& value);
    void run(sqlite3_stmt* stmt, const char* what);
    void forgetDeleted();

    std::filesystem::path path_;
    MemoryPreferences cache_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    bool recreated_ = false;
};

} // namespace engine
