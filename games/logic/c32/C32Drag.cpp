/*
 * Judges where a loose picture is let go: the controller is asked for a target by sprite name and
 * release point, and the answer decides between sliding home and settling on the target. SetOldPos
 * has to run before the first drop, since oldPos supplies the depth for both the slide and the
 * effect.
 */
#include "games/logic/c32/C32Drag.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c32/MatchPicturesController.h"

namespace kibo {
namespace {
// A placed picture slides onto its target and shrinks; a wrong one slides back.
constexpr float kPlaceSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kBackSeconds = 0.5f;
// The effect shows just in front of the picture.
constexpr float kEffectInFront = 1.0f;
} // namespace

void C32Drag::remapReferences(const engine::Remap& r) {
    DragItem::remapReferences(r);
    r(C32);
    r(Effect);
}

void C32Drag::SetOldPos() {
    oldPos = transform().position();
    home = oldPos;
    dragZ = oldPos.z;
}

void C32Drag::onDrop(const DragDrop& drop) {
    const auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>();
    const std::string name = sprite && sprite->sprite() ? sprite->sprite()->name : std::string();
    engine::GameObject* target = C32 ? C32->targetFor(name, drop.pointer) : nullptr;
    // A null controller counts as a wrong drop, so C32 is known to be set past this block.
    if (!target) {
        SoundManager::Instance()->PlayInCorrectSound();
        goBack(kBackSeconds);
        return;
    }
    const engine::Vec3 at = target->transform().position();
    engine::tween::move(gameObject(), engine::Vec3{at.x, at.y, oldPos.z}, kPlaceSeconds);
    engine::tween::scale(gameObject(), engine::Vec3{C32->placedScale, C32->placedScale, 1}, kShrinkSeconds);
    // With its collider off the placed picture takes no second press, so CheckWin counts it once.
    if (auto* box = gameObject()->getComponent<engine::BoxCollider>()) box->setEnabled(false);
    if (Effect) {
        const engine::Vec3 p = transform().position();
        Effect->transform().setPosition({p.x, p.y, oldPos.z - kEffectInFront});
        Effect->setActive(false);
        Effect->setActive(true);
    }
    startRoutine(C32->CheckWin(name));
}

} // namespace kibo
