// Opening web, mail and telephone links in the system's handler.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Process.h"

namespace engine {

// Whether `url` may be handed to the system: an http, https, mailto or tel link (scheme in any case) with
// no control characters; a mailto link carries only the address and subject, body and cc fields.
bool isOpenableLink(std::string_view url);

// Opens links; a link that cannot be opened is ignored.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Open the link; false when it was refused or nothing could open it.
    virtual bool open(std::string_view url) = 0;
};

// The desktop: links that pass isOpenableLink go to xdg-open as its one argument, started without a shell.
class DesktopLinkOpener final : public LinkOpener {
public:
    // Start xdg-open through spawnProgram.
    DesktopLinkOpener() : DesktopLinkOpener(spawnProgram) {}
    // Start {"xdg-open", url} through `spawner` (tests pass a recorder).
    explicit DesktopLinkOpener(ProcessSpawner spawner) : spawner_(std::move(spawner)) {}
    bool open(std::string_view url) override;

private:
    ProcessSpawner spawner_;
};

} // namespace engine
