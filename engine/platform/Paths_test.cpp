/*
 * Checks where the per-user directories end up and with what access they are made. Each test
 * points HOME or the XDG variables into a temporary directory through EnvGuard, which puts the old
 * values back when it goes out of scope. The directory functions read the environment on each
 * call, so a change takes effect at once.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "engine/testing/TempDirectory.h"
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or unsets environment variables for one test and restores them afterwards.
class EnvGuard {
public:
    ~EnvGuard() {
        for (auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    void set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied before the change, because setenv may invalidate the pointer
        // getenv returned. No value records that the variable was unset, which differs from being
        // empty.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

using TempDir = engine::testing::TempDirectory;

TEST(Paths, FollowsXdgVariablesAndFallsBackToHome) {
    TempDir tmp;
    const std::string home = (tmp / "home").string();
    const std::string xdg = (tmp / "xdg").string();
    struct Case {
        const char* value; // the XDG variable; null for unset
        bool fromXdg;
    };
    // Only the absolute path is used; unset, empty and relative values must all lead to the
    // directory under HOME.
    const Case cases[] = {{xdg.c_str(), true}, {nullptr, false}, {"", false}, {"relative/dir", false}};
    struct Dir {
        const char* variable;
        const char* homeRelative;
        fs::path (*get)();
    };
    const Dir dirs[] = {{"XDG_DATA_HOME", ".local/share", &dataDir},
                        {"XDG_CACHE_HOME", ".cache", &cacheDir},
                        {"XDG_CONFIG_HOME", ".config", &configDir}};
    for (const Dir& d : dirs)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(d.variable) + "=" + (c.value ? c.value : "(unset)"));
            // A new guard for each case, so the variables are restored before the next one starts.
            EnvGuard env;
            env.set("HOME", home.c_str());
            env.set(d.variable, c.value);
            const fs::path expected = (c.fromXdg ? fs::path(xdg) : fs::path(home) / d.homeRelative) / "kibo";
            EXPECT_EQ(d.get(), expected);
            EXPECT_TRUE(fs::is_directory(expected));
        }
}

TEST(Paths, CreatesMissingDirectoriesPrivately) {
    TempDir tmp;
    EnvGuard env;
    env.set("XDG_DATA_HOME", (tmp / "made" / "here").c_str());
    // With the mask cleared, the modes seen below are exactly those passed to mkdir; a usual mask
    // could hide a mode that is too open.
    const mode_t oldMask = ::umask(0);
    const fs::path dir = dataDir();
    ::umask(oldMask);
    // From the innermost outwards these are made/here/kibo, made/here and made, all three missing
    // before the call, so the parents are checked as well as the last directory.
    for (const fs::path& p : {dir, dir.parent_path(), dir.parent_path().parent_path()}) {
        struct stat st {};
        ASSERT_EQ(::stat(p.c_str(), &st), 0) << p;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
    }
    EXPECT_FALSE(createPrivateDirectories(""));
}

} // namespace
} // namespace engine
