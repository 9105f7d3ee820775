/*
 * Gives each object its own directory, named from the process id and a counter, and deletes it in
 * the destructor.
 */
#include "engine/testing/TempDirectory.h"

#include <atomic>
#include <unistd.h>

namespace engine::testing {
namespace fs = std::filesystem;

TempDirectory::TempDirectory() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    for (;;) {
        path_ = base / ("kibo-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // create_directories returns false for a directory that already exists, so a leftover name
        // moves on to the next number.
        if (fs::create_directories(path_, ec)) break;
    }
}

TempDirectory::~TempDirectory() {
    std::error_code ec;
    // Deleting entries needs write permission on the directory, which a test may have taken away.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string TempDirectory::fileUrl() const {
    return "file://" + path_.string() + "/";
}

} // namespace engine::testing
