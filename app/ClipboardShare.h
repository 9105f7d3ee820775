// Sharing on the desktop: the text goes to the clipboard, ready to paste, as well as to a file.
#pragma once

#include <memory>

#include "engine/platform/ShareSheet.h"

namespace app {

// Puts "subject, blank line, text" on the clipboard, then hands the share to `files` (the engine's share
// to a file); it succeeds when either took it.
class ClipboardShareSheet final : public engine::ShareSheet {
public:
    explicit ClipboardShareSheet(std::shared_ptr<engine::ShareSheet> files) : files_(std::move(files)) {}
    bool share(const std::string& subject, const std::string& text) override;

private:
    std::shared_ptr<engine::ShareSheet> files_;
};

} // namespace app
