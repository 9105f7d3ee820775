// A protected store for credentials, kept apart from the preferences and never logged.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One credential-like value per key. Implementations never write a value to the log.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The value under `key`, or nothing when none is stored.
    virtual std::optional<std::string> get(std::string_view key) const = 0;
    // Store `value` under `key`, replacing any value; returns whether it was kept durably.
    virtual bool set(std::string_view key, std::string_view value) = 0;
    // Remove `key`; returns whether the store no longer holds it durably.
    virtual bool remove(std::string_view key) = 0;
    // Remove every key; returns whether the store is empty durably.
    virtual bool clear() = 0;
};

// Keys and values as a FileSecretStore keeps them.
using SecretValues = std::map<std::string, std::string, std::less<>>;
// The contents of a secrets file for `values`.
std::string encodeSecretFile(const SecretValues& values);
// The values written in a secrets file's contents, or none when they are damaged.
std::optional<SecretValues> decodeSecretFile(std::string_view bytes);

// Secrets in memory only, for tests.
class MemorySecretStore final : public SecretStore {
public:
    std::optional<std::string> get(std::string_view key) const override;
    bool set(std::string_view key, std::string_view value) override;
    bool remove(std::string_view key) override;
    bool clear() override;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> values_;
};

// Secrets in a file readable by the user alone (0600, in a directory created 0700). Every change
// rewrites the file atomically (temporary file, fsync, rename), so a crash leaves the old or the new
// contents. An unreadable or damaged file reads as empty.
class FileSecretStore final : public SecretStore {
public:
    // A store kept in `path`, read now.
    explicit FileSecretStore(std::filesystem::path path);

    std::optional<std::string> get(std::string_view key) const override;
    bool set(std::string_view key, std::string_view value) override;
    bool remove(std::string_view key) override;
    bool clear() override;

    // The file.
    const std::filesystem::path& path() const { return path_; }

private:
    bool persist(const std::map<std::string, std::string, std::less<>>& values) const;

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace engine
