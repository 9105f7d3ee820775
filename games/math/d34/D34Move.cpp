/*
 * Moves an object 3 units right and back in cycles of 8 s: 2 s out, 2 s rest, 2 s back, 2 s rest.
 */
#include "games/math/d34/D34Move.h"

#include "engine/tween/Tween.h"

namespace kibo {
namespace {
constexpr float kDrift = 3;
constexpr float kMoveSeconds = 2;
constexpr double kRestSeconds = 2;
} // namespace

void D34Move::SetOldPos() {
    OldPos = transform().position().xy();
    startRoutine(Move());
}

engine::Routine D34Move::Move() {
    co_await engine::endOfFrame();
    co_await engine::tween::moveX(gameObject(), OldPos.x + kDrift, kMoveSeconds);
    co_await engine::wait(kRestSeconds);
    // The target comes from the stored start, so no error builds up over the cycles.
    co_await engine::tween::moveX(gameObject(), OldPos.x, kMoveSeconds);
    co_await engine::wait(kRestSeconds);
    startRoutine(Move());
}

} // namespace kibo
