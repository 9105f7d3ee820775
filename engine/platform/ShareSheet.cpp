/*
 * Writes each shared text to a new file in the "shared" folder and logs its path. The remembered
 * path changes only after the whole write has succeeded.
 */
#include "engine/platform/ShareSheet.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

bool DesktopShareSheet::share(const std::string& subject, const std::string& text) {
    std::filesystem::path dir = folder_ / "shared";
    // With an empty folder_, dir would be the relative path "shared" under the working directory.
    if (folder_.empty() || !createPrivateDirectories(dir)) {
        Log::warning("share: no folder to write to");
        return false;
    }
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The counter keeps two shares within the same second apart.
    std::filesystem::path file =
        dir / ("share-" + std::string(stamp) + "-" + std::to_string(++count_) + ".txt");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << subject << "\n\n" << text << "\n";
    // Closing flushes the buffer, so a late write error also shows in the check below.
    out.close();
    if (!out) {
        Log::warning("share: cannot write " + file.string());
        return false;
    }
    last_ = file;
    Log::info("share: written to " + file.string());
    return true;
}

} // namespace engine
