// A promotion tile: a tap opens its campaign's link, after the parent gate.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace kibo {

class OtherAppItemScript : public engine::Cloneable<OtherAppItemScript> {
public:
    // The campaign's link (from the remote configuration).
    std::string url;

    // The parent gate, then the link when it is an http or https one; any other is logged and dropped.
    void OnClick();

    // Connects the tile's button.
    void awake() override;
};

} // namespace kibo
