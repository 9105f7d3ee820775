// A temporary directory for tests.
#pragma once

#include <filesystem>
#include <string>

namespace engine::testing {

// A fresh directory under the system's temporary directory, removed with its contents when destroyed.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    // The directory.
    const std::filesystem::path& path() const { return path_; }
    // A path inside it.
    std::filesystem::path operator/(const std::filesystem::path& rel) const { return path_ / rel; }
    // "file://" + the directory + "/", a content base for bundles written into it.
    std::string fileUrl() const;

private:
    std::filesystem::path path_;
};

} // namespace engine::testing
