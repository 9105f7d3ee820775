/*
 * Finds the app's own directory under each of the three per-user base directories and creates it
 * with private access. The public functions each pass a variable name and a fallback relative to
 * home to appDir, which asks absoluteEnv first and homeDir only when that gives nothing. An empty
 * path stands for "not found" all the way up to the caller.
 */
#include "engine/platform/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The XDG rules ignore unset, empty and relative values.
fs::path absoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value || value[0] != '/') return {};
    return fs::path(value);
}

fs::path homeDir() {
    fs::path home = absoluteEnv("HOME");
    if (!home.empty()) return home;
    // No usable $HOME (a service or a stripped environment): the account database still knows it.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // The strings in entry point into buffer, so the path is copied out before buffer goes away. A
    // found of null with a zero result means the user has no entry.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return fs::path(found->pw_dir);
    return {};
}

fs::path appDir(const char* variable, const char* homeRelative) {
    fs::path base = absoluteEnv(variable);
    if (base.empty()) {
        fs::path home = homeDir();
        if (home.empty()) {
            Log::error(std::string("paths: no home directory for ") + variable);
            return {};
        }
        base = home / homeRelative;
    }
    fs::path dir = base / kAppDirectoryName;
    // A failure here is only logged: the caller still gets the path, so a non-empty result does
    // not prove that the directory exists.
    if (!createPrivateDirectories(dir)) Log::error("paths: cannot create " + dir.string());
    return dir;
}

} // namespace

bool createPrivateDirectories(const fs::path& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    fs::path parent = dir.parent_path();
    // Parents come first, because mkdir makes one level only. The comparison with dir ends the
    // recursion at the root, whose parent is itself.
    if (!parent.empty() && parent != dir && !createPrivateDirectories(parent)) return false;
    // EEXIST is no failure yet, since another process may have made the directory after the check
    // above. The last is_directory call tells a directory from a file of that name.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return fs::is_directory(dir, ec);
}

fs::path dataDir() {
    return appDir("XDG_DATA_HOME", ".local/share");
}
fs::path cacheDir() {
    return appDir("XDG_CACHE_HOME", ".cache");
}
fs::path configDir() {
    return appDir("XDG_CONFIG_HOME", ".config");
}

} // namespace engine
