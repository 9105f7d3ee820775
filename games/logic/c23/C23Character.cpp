#include "games/logic/c23/C23Character.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c23/C23GameControler.h"

namespace kibo {
namespace {
// The appearing's time unit: it grows over 4 of them while it wobbles by this angle.
constexpr double kAppearUnit = 0.5;
constexpr float kWobbleDegrees = 25;
constexpr int kMiddleWobbles = 3;
// The animal's depth while dragged.
constexpr float kDragDepth = -5;
// A footprint is laid once the animal is this far from the last one; a step counts along an axis beyond
// kStepAxis.
constexpr float kStrideLength = 0.7f;
constexpr float kStepAxis = 0.5f;
// Footprints lie just in front of their tile.
constexpr float kFootprintLift = 0.1f;
// The cheer: three hops of this height and time, each followed by a pause as long.
constexpr int kCheerHops = 3;
constexpr float kHopHeight = 1;
constexpr double kHopSeconds = 0.5;

engine::Tween rotateTo(engine::GameObject* obj, float degrees, double seconds) {
    return engine::tween::rotate(obj, engine::Vec3{0, 0, degrees}, static_cast<float>(seconds));
}
} // namespace

engine::GameObject* C23Character::img() const {
    return gameObject()->findChild("img");
}

engine::Routine C23Character::CharAppearing(float maxSize) {
    constexpr double d = kAppearUnit;
    engine::Ref<engine::GameObject> picture(img());
    if (!picture) co_return;
    if (controler && controler->xuatHien) controler->xuatHien->play();
    engine::tween::scale(picture, engine::Vec3{maxSize, maxSize, 1}, static_cast<float>(4 * d));
    rotateTo(picture.get(), kWobbleDegrees, 0.25 * d);
    co_await engine::wait(0.25 * d);
    rotateTo(picture.get(), -kWobbleDegrees, 0.5 * d);
    co_await engine::wait(0.5 * d);
    for (int i = 0; i < kMiddleWobbles; ++i) {
        rotateTo(picture.get(), kWobbleDegrees, 0.5 * d);
        co_await engine::wait(0.5 * d);
        rotateTo(picture.get(), -kWobbleDegrees, 0.5 * d);
        co_await engine::wait(0.5 * d);
    }
    rotateTo(picture.get(), 0, 0.25 * d);
    co_await engine::wait(0.25 * d);
    footPos = transform().position();
    appeared = true;
}

engine::Routine C23Character::Congratulation() {
    engine::Ref<engine::GameObject> picture(img());
    for (int i = 0; i < kCheerHops && picture; ++i) {
        engine::tween::jump(picture, picture->transform().position(), kHopHeight, 1,
                            static_cast<float>(kHopSeconds))
            .ease(engine::Ease::Flash);
        co_await engine::wait(kHopSeconds);
    }
}

void C23Character::Eatting() {
    if (engine::GameObject* burst = gameObject()->findChild("Particle System Eatting"))
        if (auto* effect = burst->getComponent<engine::ParticleEffect>()) effect->play();
}

void C23Character::onPointerDown(const engine::PointerEvent&) {
    if (controler && controler->everythingloaded) picked = true;
}

void C23Character::onPointerDrag(const engine::PointerEvent& e) {
    if (!picked || !controler || !controler->isInPath || isJumped || controler->gameDone) return;
    transform().setPosition({e.world.x, e.world.y, kDragDepth});
}

void C23Character::onPointerUp(const engine::PointerEvent&) {
    isJumped = false;
    picked = false;
}

void C23Character::update() {
    if (!controler) return;
    if (!controler->isInPath && !controler->gameDone) {
        SoundManager::Instance()->PlayInCorrectSound();
        transform().setPosition(prePos);
        isJumped = true;
    }
    if (!controler->isInPath || !appeared) return;
    const engine::Vec3 at = transform().position();
    const float dx = at.x - footPos.x;
    const float dy = at.y - footPos.y;
    if (std::sqrt(dx * dx + dy * dy) < kStrideLength) return;
    face(dx, dy);
    layFootprint();
    footPos = at;
}

void C23Character::face(float dx, float dy) {
    if (dx > kStepAxis || dx < -kStepAxis) {
        if (std::abs(dy) > std::abs(dx))
            direction = dy > 0 ? "up" : "down";
        else
            direction = dx > 0 ? "right" : "left";
        return;
    }
    // A mostly upward step faces "down" and a mostly downward one "up": with the footprint turned by the
    // facing (below), that is what points the print the way the animal walks.
    if (dy > kStepAxis)
        direction = "down";
    else if (dy < -kStepAxis)
        direction = "up";
}

void C23Character::layFootprint() {
    if (!controler) return;
    if (controler->buocChan) controler->buocChan->play();
    const C23GameControler::GameC23Item& theme = controler->itemSetup;
    engine::World* w = world();
    if (!w || !theme.foot || !pathIn) return;
    const float side = num == 1 ? footOffSet : -footOffSet;
    num = num == 1 ? -1 : 1;
    const engine::Vec3 tile = pathIn->transform().position();
    const engine::Vec3 at = transform().position();
    engine::Vec3 place{at.x, tile.y + side, tile.z - kFootprintLift};
    float turn = 0;
    if (direction == "right") {
        turn = 180;
    } else if (direction == "up" || direction == "down") {
        place = {tile.x + side, at.y, tile.z - kFootprintLift};
        turn = direction == "up" ? 90.0f : -90.0f;
    }
    engine::GameObject* print =
        w->instantiate(*theme.foot, controler->gameObject(), place, engine::Quat::euler({0, 0, turn}));
    print->setActive(true);
}

} // namespace kibo
