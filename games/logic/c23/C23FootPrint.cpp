/*
 * A footprint schedules its own delayed destruction on waking, so whoever lays it need not track
 * it.
 */
#include "games/logic/c23/C23FootPrint.h"

#include "engine/core/World.h"

namespace kibo {
namespace {
constexpr double kFootprintSeconds = 1.0;
} // namespace

void C23FootPrint::awake() {
    Disappear();
}

void C23FootPrint::Disappear() {
    if (engine::World* w = world()) w->destroy(gameObject(), kFootprintSeconds);
}

} // namespace kibo
