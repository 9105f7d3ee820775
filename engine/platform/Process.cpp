/*
 * Finds programs and starts them with posix_spawn, handing over the argument vector without a
 * shell. spawnProgram looks the name up and passes the resolved path to spawnDetached, which
 * leaves the waiting to a background thread. runAndCapture instead reads the child's output
 * through a pipe and waits for it before returning.
 */
#include "engine/platform/Process.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace engine {
namespace fs = std::filesystem;

namespace {

std::vector<char*> argvOf(const std::vector<std::string>& args) {
    // The pointers borrow the strings of args, which must stay alive and unchanged until the spawn
    // call is done. The closing null marks the end of the list.
    std::vector<char*> out;
    for (const std::string& a : args)
        out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

bool isExecutable(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && access(p.c_str(), X_OK) == 0;
}

} // namespace

fs::path findProgram(std::string_view program) {
    if (program.empty()) return {};
    if (program.find('/') != std::string_view::npos)
        return isExecutable(fs::path(program)) ? fs::path(program) : fs::path();
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        size_t colon = dirs.find(':');
        std::string_view dir = dirs.substr(0, colon);
        // Without a colon this was the last entry, and an empty rest ends the loop. For "/a:/b"
        // the first pass takes "/a" and leaves "/b".
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        if (dir.empty() || dir.front() != '/') continue; // relative entries would depend on the working dir
        fs::path candidate = fs::path(dir) / program;
        if (isExecutable(candidate)) return candidate;
    }
    return {};
}

bool spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args = argvOf(argv);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // A child that nobody waits for would remain as a zombie until the app ends. The thread takes
    // pid by value because this function returns before it is done.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool spawnProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    fs::path program = findProgram(argv[0]);
    if (program.empty()) return false;
    std::vector<std::string> resolved = argv;
    resolved[0] = program.string();
    return spawnDetached(resolved);
}

std::optional<std::string> runAndCapture(const std::vector<std::string>& argv, int* exitCode,
                                         size_t maxBytes) {
    if (exitCode) *exitCode = -1;
    if (argv.empty()) return std::nullopt;
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the started program; the copy that dup2 makes as
    // its standard output does not carry the flag.
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> args = argvOf(argv);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read loop would never see the end of the output.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return std::nullopt;
    }
    std::string out;
    char buffer[4096];
    for (;;) {
        ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        // Output past maxBytes is read and dropped, since a child facing a full pipe would block
        // and never exit.
        if (out.size() < maxBytes)
            out.append(buffer, std::min(static_cast<size_t>(got), maxBytes - out.size()));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

} // namespace engine
