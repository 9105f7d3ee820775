/*
 * Restarts the program in place by reading its own argument list back from /proc and executing the
 * running binary over the current process.
 */
#include "engine/platform/AppControl.h"

#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

bool DesktopAppControl::execSelf() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string cmdline((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    // Each argument ends in a NUL, so "app\0-x\0" gives "app" and "-x"; an empty argument between
    // two NULs is kept.
    for (size_t start = 0; start < cmdline.size();) {
        size_t end = cmdline.find('\0', start);
        if (end == std::string::npos) end = cmdline.size();
        args.emplace_back(cmdline, start, end - start);
        start = end + 1;
    }
    if (args.empty()) args.emplace_back("kibo");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    // execve finds the end of the list by this null; the pointers borrow from args, which must
    // stay unchanged until the call.
    argv.push_back(nullptr);
    execve("/proc/self/exe", argv.data(), environ);
    Log::error("relaunch failed");
    return false;
}

} // namespace engine
