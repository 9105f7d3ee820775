// A background picture whose texture window drifts slowly, optionally changing direction every 15 s.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"

namespace kibo {

class ScrollScript : public engine::Cloneable<ScrollScript> {
public:
    // Seconds between random drift changes, and the largest drift picked (texture units per second).
    static constexpr double kRandomPeriodSeconds = 15;
    static constexpr float kRandomDriftLimit = 0.04f;

    // The picture whose texture window drifts.
    engine::Ref<engine::ui::RawImage> _img;
    // Drift in texture units per second.
    float _x = 0, _y = 0;
    // Pick a new random drift every 15 s.
    bool isRandomScroll = false;

    // Every kRandomPeriodSeconds, a new random drift.
    engine::Routine RandomLoop();

    void start() override;
    void update() override;
    void remapReferences(const engine::Remap& r) override { r(_img); }
};

} // namespace kibo
