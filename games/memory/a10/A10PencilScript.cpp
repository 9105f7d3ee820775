#include "games/memory/a10/A10PencilScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/sound/SoundManager.h"
#include "games/memory/a10/A10GameScript.h"

namespace kibo {
namespace {
// A chosen pencil stands this much above its place; it moves there (and back) in this time.
constexpr float kRaise = 0.5f;
constexpr float kRaiseSeconds = 0.1f;
// The opening: the pencils drop this far out of view and rise back in this time.
constexpr float kDrop = 5.0f;
constexpr float kRiseSeconds = 1.0f;
} // namespace

void A10PencilScript::Setup() {
    if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>())
        sprite->setColor(engine::fromColor32(color));
}

engine::Vec3 A10PencilScript::targetPlace() const {
    return raised_ ? restPlace + engine::Vec3{0, kRaise, 0} : restPlace;
}

engine::Tween A10PencilScript::moveTo(engine::Vec3 place, float seconds, engine::Ease ease) {
    engine::tween::kill(gameObject(), engine::tween::Channel::Position);
    return engine::tween::move(gameObject(), place, seconds).local().ease(ease);
}

void A10PencilScript::OnSelected() {
    raised_ = true;
    moveTo(targetPlace(), kRaiseSeconds, engine::Ease::OutCubic);
    SoundManager::Instance()->PlayEffect(clip);
}

void A10PencilScript::OnDeSelected() {
    raised_ = false;
    moveTo(targetPlace(), kRaiseSeconds, engine::Ease::OutCubic);
}

void A10PencilScript::hideBelow() {
    engine::tween::kill(gameObject(), engine::tween::Channel::Position);
    transform().setLocalPosition(targetPlace() - engine::Vec3{0, kDrop, 0});
}

engine::Tween A10PencilScript::riseBack() {
    return moveTo(targetPlace(), kRiseSeconds, engine::Ease::OutBack);
}

void A10PencilScript::onTap() {
    if (!a10Script) return;
    a10Script->selectedColor = engine::fromColor32(color);
    isSelected = true;
    a10Script->ChosePencil(this);
}

} // namespace kibo
