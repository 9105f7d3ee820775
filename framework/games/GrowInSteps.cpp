#include "framework/games/GrowInSteps.h"

namespace kibo {
namespace {
// Scale added per step, and the wait before each step (about one frame at 60 frames per second).
constexpr float kGrowStep = 0.03f;
constexpr double kGrowStepSeconds = 0.01;
} // namespace

engine::Routine growInSteps(engine::Ref<engine::GameObject> obj, float target) {
    while (obj && obj->transform().localScale().x < target) {
        co_await engine::wait(kGrowStepSeconds);
        if (!obj) co_return;
        engine::Vec3 s = obj->transform().localScale();
        obj->transform().setLocalScale({s.x + kGrowStep, s.y + kGrowStep, s.z});
    }
    if (obj) obj->transform().setLocalScale({target, target, 1});
}

} // namespace kibo
