// Delivers the world's HTTP completions once per frame, in the async phase.
#pragma once

#include "engine/core/World.h"

namespace kibo {

// Pumps the world's HttpClient service each frame (nothing when none is provided). A client pumped by
// another owner as well (a bundle source with its own pumping) still delivers each reply once.
class HttpPump final : public engine::System {
public:
    explicit HttpPump(engine::World& world) : world_(world) {}
    void asyncStep() override;

private:
    engine::World& world_;
};

} // namespace kibo
