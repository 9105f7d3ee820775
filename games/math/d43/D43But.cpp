/*
 * Runs the button's pulse as a coroutine: each tween is started and then waited out for its own
 * length before the next one begins. `stop` is read only between steps, so a step under way still
 * finishes.
 */
#include "games/math/d43/D43But.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace kibo {
namespace {
constexpr float kLarge = 1.05f;
constexpr float kSmall = 0.95f;
// The first swell, then every later step.
constexpr float kFirstSeconds = 0.5f;
constexpr float kStepSeconds = 1.0f;
} // namespace

engine::Routine D43But::PhapPhong() {
    engine::GameObject* self = gameObject();
    engine::tween::scale(self, engine::Vec3{kLarge, kLarge, 1}, kFirstSeconds);
    co_await engine::wait(kFirstSeconds);
    for (bool small = true; !stop; small = !small) {
        const float s = small ? kSmall : kLarge;
        engine::tween::scale(self, engine::Vec3{s, s, 1}, kStepSeconds);
        co_await engine::wait(kStepSeconds);
    }
}

} // namespace kibo
