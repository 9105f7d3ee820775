/*
 * Handles one wagon from press to rest. A press takes the controller's lock; the release either
 * moves the wagon into the place found by placeFor or sends it back, and settleBack then frees the
 * lock.
 */
#include "games/math/d42/D42Toa.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d42/D42GameController.h"

namespace kibo {
namespace {
// A dragged wagon follows the finger at this depth.
constexpr float kDragZ = -5.0f;
} // namespace

D42Toa::D42Toa() {
    follow = Follow::Centred;
    dragZ = kDragZ;
}

void D42Toa::remapReferences(const engine::Remap& r) {
    DragItem::remapReferences(r);
    r(controller);
}

bool D42Toa::acceptsPress() const {
    return controller && controller->toaIsAble && isAble && !isDrag && !settling_;
}

void D42Toa::onPress() {
    controller->toaIsAble = false;
    isDrag = true;
}

void D42Toa::release() {
    if (!isDrag || settling_ || !controller) return;
    if (engine::GameObject* place = controller->placeFor(*this)) {
        SoundManager::Instance()->PlayCorrectSound();
        // Keeping the world position here lets the tween slide the wagon from the finger to the
        // place's centre.
        gameObject()->setParent(place, true);
        engine::tween::move(gameObject(), engine::Vec3{0, 0, 0}, duration).local();
        if (auto* box = gameObject()->getComponent<engine::BoxCollider>()) box->setEnabled(false);
        // Must come before checkTrain, which closes the lock again when the train is full.
        controller->toaIsAble = true;
        controller->startRoutine(controller->sayWord(data));
        controller->checkTrain();
        return;
    }
    SoundManager::Instance()->PlayInCorrectSound();
    // The parent has not changed, so local zero is the loose place it came from.
    engine::tween::move(gameObject(), engine::Vec3{0, 0, 0}, duration).local();
    startRoutine(settleBack());
}

engine::Routine D42Toa::settleBack() {
    settling_ = true;
    co_await engine::wait(duration);
    settling_ = false;
    isDrag = false;
    if (controller) controller->toaIsAble = true;
}

} // namespace kibo
