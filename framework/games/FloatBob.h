// The endless float up and down of a game's floating things (food on a path tile, a bubble).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace kibo {

// Seconds of the float's first rise: k / 300 with k drawn uniformly from 300 to 499 (1 s to about 1.66 s).
double floatRiseSeconds(engine::Rng& ran);
// From the object's world position p when the routine starts: up to p + 0.1 on y in `riseSeconds`, then for
// ever down to p - 0.1 and back up to p + 0.1 in twice that each, every move eased in and out along a sine.
// Start it on a component that lives as long as the object; it ends when the object goes.
engine::Routine floatUpAndDown(engine::Ref<engine::GameObject> obj, double riseSeconds);
// The same with the rise drawn from `ran` at once (floatRiseSeconds).
inline engine::Routine floatUpAndDown(engine::Ref<engine::GameObject> obj, engine::Rng& ran) {
    return floatUpAndDown(std::move(obj), floatRiseSeconds(ran));
}

} // namespace kibo
