/*
 * Keeps secrets as key and value strings, in memory or in one file. FileSecretStore reads its file
 * once, at construction, and answers get from its map; set, remove and clear change the map first
 * and then let persist rewrite or unlink the file, so their result tells about the file. Both
 * stores hold their mutex through the whole operation, file work included. encode and decode share
 * one byte layout and must be changed together.
 */
#include "engine/storage/SecretStore.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// File layout: a header line, then per entry "<key bytes> <value bytes>\n<key><value>\n".
constexpr std::string_view kHeader = "kibo-secrets 1\n";
// Anything larger is not a file we wrote.
constexpr size_t kMaxFileBytes = 1 << 20;

// Log lines name the file and the failure, never a key's value.
void logError(const fs::path& path, std::string_view what) {
    Log::error("secrets: " + path.string() + ": " + std::string(what) + ": " + std::strerror(errno));
}

std::string encode(const Values& values) {
    std::string out(kHeader);
    for (const auto& [key, value] : values) {
        // Sizes count bytes and come before the data, so keys and values may contain spaces and
        // newlines: key "id" with value "a\nb" becomes "2 3\nida\nb\n".
        out += std::to_string(key.size()) + ' ' + std::to_string(value.size()) + '\n';
        out += key;
        out += value;
        out += '\n';
    }
    return out;
}

bool readSize(std::string_view& in, char terminator, size_t& size) {
    size_t end = in.find(terminator);
    // At most nine digits are taken, so the number cannot overflow, and the sum of two sizes plus
    // one still fits in 32 bits. An empty number is refused.
    if (end == std::string_view::npos || end == 0 || end > 9) return false;
    size = 0;
    for (char c : in.substr(0, end)) {
        if (c < '0' || c > '9') return false;
        size = size * 10 + static_cast<size_t>(c - '0');
    }
    in.remove_prefix(end + 1);
    return true;
}

// On failure, values may already hold the entries read before the damage; both callers discard
// them.
bool decode(std::string_view in, Values& values) {
    if (in.substr(0, kHeader.size()) != kHeader) return false;
    in.remove_prefix(kHeader.size());
    while (!in.empty()) {
        size_t keySize = 0, valueSize = 0;
        // Each call consumes its number and terminator, so the key's size has to be read first.
        if (!readSize(in, ' ', keySize) || !readSize(in, '\n', valueSize)) return false;
        // The length test must come first, as it keeps the index in range. For sizes 2 and 3 it
        // needs 6 bytes, with the newline at index 5.
        if (in.size() < keySize + valueSize + 1 || in[keySize + valueSize] != '\n') return false;
        values.insert_or_assign(std::string(in.substr(0, keySize)),
                                std::string(in.substr(keySize, valueSize)));
        in.remove_prefix(keySize + valueSize + 1);
    }
    return true;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // A write may take only part of the data, so the loop goes on from where it stopped; an
        // interrupted call is repeated.
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes a rename or unlink in `dir` durable.
void syncDirectory(const fs::path& dir) {
    // A bare file name has an empty parent path, which stands for the current directory.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

Values readFile(const fs::path& path) {
    Values values;
    // O_NOFOLLOW makes the open fail when the path itself is a symbolic link; the store then
    // starts empty.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno != ENOENT) logError(path, "cannot read");
        return values;
    }
    struct stat st {};
    // fstat asks about the opened descriptor, not the path, so the checks hold for the very file
    // that is read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        static_cast<size_t>(st.st_size) > kMaxFileBytes) {
        Log::error("secrets: " + path.string() + ": not a private file of this user; ignored");
        ::close(fd);
        return values;
    }
    // The mask keeps the group and other bits: 0640 leaves 040 and is tightened, 0600 leaves 0.
    if ((st.st_mode & 077) != 0) {
        Log::warning("secrets: " + path.string() + ": was readable by others; made private");
        ::fchmod(fd, 0600);
    }
    std::string data;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR) continue;
        // The limit is checked again because the file can grow after fstat.
        if (n < 0 || data.size() + static_cast<size_t>(n) > kMaxFileBytes) {
            logError(path, "cannot read");
            data.clear();
            break;
        }
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    // Empty data, from an empty file or a failed read, gives an empty map without the report of
    // damage.
    if (!data.empty() && !decode(data, values)) {
        Log::error("secrets: " + path.string() + ": damaged; read as empty");
        values.clear();
    }
    return values;
}

std::optional<std::string> lookup(const Values& values, std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void erase(Values& values, std::string_view key) {
    auto it = values.find(key);
    if (it != values.end()) values.erase(it);
}

} // namespace

std::string encodeSecretFile(const SecretValues& values) {
    return encode(values);
}

std::optional<SecretValues> decodeSecretFile(std::string_view bytes) {
    Values values;
    if (!decode(bytes, values)) return std::nullopt;
    return values;
}

std::optional<std::string> MemorySecretStore::get(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return lookup(values_, key);
}

bool MemorySecretStore::set(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), std::string(value));
    return true;
}

bool MemorySecretStore::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    erase(values_, key);
    return true;
}

bool MemorySecretStore::clear() {
    std::lock_guard lock(mutex_);
    values_.clear();
    return true;
}

// The path has been moved from the parameter, so the file is read through path_; this relies on
// path_ being declared before values_.
FileSecretStore::FileSecretStore(fs::path path) : path_(std::move(path)), values_(readFile(path_)) {}

std::optional<std::string> FileSecretStore::get(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return lookup(values_, key);
}

bool FileSecretStore::set(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), std::string(value));
    // The map already has the new value here, so get returns it even when this gives false.
    return persist(values_);
}

bool FileSecretStore::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    erase(values_, key);
    return persist(values_);
}

bool FileSecretStore::clear() {
    std::lock_guard lock(mutex_);
    values_.clear();
    return persist(values_);
}

bool FileSecretStore::persist(const Values& values) const {
    fs::path dir = path_.parent_path();
    if (values.empty()) {
        // Nothing to keep: unlinking cannot fail half-way and leaves no old secret behind.
        if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
            logError(path_, "cannot remove");
            return false;
        }
        syncDirectory(dir);
        return true;
    }
    if (!dir.empty() && !createPrivateDirectories(dir)) {
        logError(dir, "cannot create directory");
        return false;
    }
    // The temporary file is put beside the target, because rename replaces a file atomically only
    // within one file system. mkostemp fills in the six X characters.
    std::string temp = path_.string() + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC); // created 0600
    if (fd < 0) {
        logError(path_, "cannot create temporary file");
        return false;
    }
    std::string contents = encode(values);
    // fsync comes before the rename, so the final name never refers to contents that have not been
    // flushed.
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, contents) && ::fsync(fd) == 0;
    // Wipes the encoded copy of the secrets from memory; unlike a plain memset, this call is not
    // optimised away.
    explicit_bzero(contents.data(), contents.size());
    // close stands first so that it runs even after a failure.
    ok = ::close(fd) == 0 && ok;
    // After a failure the rename is skipped, so the old file stays as it was.
    if (!ok || ::rename(temp.c_str(), path_.c_str()) != 0) {
        logError(path_, "cannot write");
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(dir);
    return true;
}

} // namespace engine
