/*
 * Moves the texture window by drift times frame time, so the speed does not depend on the frame
 * rate.
 */
#include "shell/menu/ScrollScript.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace kibo {

void ScrollScript::start() {
    if (isRandomScroll) startRoutine(RandomLoop());
}

void ScrollScript::update() {
    engine::ui::RawImage* img = _img.get();
    if (!img) return;
    const float dt = static_cast<float>(world()->deltaTime());
    engine::Rect uv = img->uvRect();
    uv.x += _x * dt;
    uv.y += _y * dt;
    img->setUvRect(uv);
}

engine::Routine ScrollScript::RandomLoop() {
    for (;;) {
        // Waiting first lets the drift set on the component hold for one full period before a
        // random one replaces it.
        co_await engine::wait(kRandomPeriodSeconds);
        engine::Rng& rng = engine::Random::shared();
        _x = rng.rangeFloat(-kRandomDriftLimit, kRandomDriftLimit);
        _y = rng.rangeFloat(-kRandomDriftLimit, kRandomDriftLimit);
    }
}

} // namespace kibo
