// Sharing a text with other apps.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Hands a subject and a text to the system's share sheet.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Offer the text for sharing; false when it could not be offered.
    virtual bool share(const std::string& subject, const std::string& text) = 0;
};

// The desktop has no share sheet: each share is written to a file under <data folder>/shared/ and its
// path is logged, so the user can pass it on.
class DesktopShareSheet final : public ShareSheet {
public:
    // Write shares under `dataFolder`.
    explicit DesktopShareSheet(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}
    bool share(const std::string& subject, const std::string& text) override;
    // The file of the last share, empty before the first.
    const std::filesystem::path& lastFile() const { return last_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path last_;
    int count_ = 0;
};

} // namespace engine
