// The desktop program's entry point: parse the command line and run.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/Scenes.h"
#include "engine/platform/AppControl.h"
#include "games/GameTable.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseOptions(args);
    // A bad command line prints the usage text to stderr and exits with kExitUsage; asking for
    // help prints the same text to stdout and succeeds.
    if (!parsed.ok()) {
        std::fprintf(stderr, "kibo: %s\n%s", parsed.error.c_str(), app::usageText().c_str());
        return app::kExitUsage;
    }
    // The tests run in order and each returns, so help wins over the lists when several are given,
    // and no App is built for them.
    if (parsed.options.help) {
        std::fputs(app::usageText().c_str(), stdout);
        return app::kExitOk;
    }
    if (parsed.options.listScenes) {
        for (const auto& name : app::sceneNames())
            std::printf("%s\n", name.c_str());
        return app::kExitOk;
    }
    if (parsed.options.listGames) {
        for (const kibo::GameRow& row : kibo::gameTable())
            std::printf("%s\n", std::string(kibo::gameTypeName(row.code)).c_str());
        return app::kExitOk;
    }
    std::error_code ec;
    // The link names the running binary whatever the current directory. Where it cannot be read,
    // argv[0] is resolved against the current directory instead.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv[0], ec);

    app::App program(parsed.options, exe);
    const int code = program.run();
    if (program.isRelaunchRequested()) {
        // Everything is shut down: start afresh with the same arguments.
        engine::DesktopAppControl::execSelf();
        // Reached only when execSelf returns, which means this process was not replaced.
        std::fputs("kibo: cannot start again\n", stderr);
        return app::kExitFailed;
    }
    return code;
}
