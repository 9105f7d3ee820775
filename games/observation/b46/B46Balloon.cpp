/*
 * Moves a balloon round its loop points until it is dragged, then judges where it was let go. The
 * per-frame event first runs updateOffset, which puts updateFloating in its place. Picking up
 * stops the floating and remembers the position; letting go either fixes the balloon to a free
 * hand or sends it back and restores the speed. The controller is told of both results, and a held
 * balloon redraws its string in each update.
 */
#include "games/observation/b46/B46Balloon.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "games/observation/b46/B46GameController.h"

namespace kibo {
namespace {
// World z of a dragged balloon.
constexpr float kDragZ = -1.0f;
// A place takes a balloon released nearer than this in x and y.
constexpr float kHoldDistance = 1.5f;
// A loop point counts as reached nearer than this in x and y.
constexpr float kReachedDistance = 0.1f;
// The string's ends sit this much behind the knot and the hand.
constexpr engine::Vec3 kKnotOffset{0, 0, 0.15f};
constexpr engine::Vec3 kHandOffset{0, 0, 0.01f};
// Floating speeds are drawn in hundredths of a unit per second from this range.
constexpr int kSlowestSpeed = 50;
// The upper end is excluded, so speeds run from 0.50 to 1.49 units per second.
constexpr int kFastestSpeed = 150;

float distanceXY(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

B46Balloon::B46Balloon() {
    follow = Follow::Centred;
    dragZ = kDragZ;
}

void B46Balloon::remapReferences(const engine::Remap& r) {
    DragItem::remapReferences(r);
    r(controller);
    r(correctPos);
    r(wayPoints);
    r(handPos);
}

void B46Balloon::start() {
    if (controller) floatSpeed = controller->ran().rangeExcl(kSlowestSpeed, kFastestSpeed) / 100.0f;
    engine::GameObject* loopParent = controller ? controller->gameObject() : nullptr;
    // The loop points move to the controller's object because a point that stayed a child of the
    // balloon would travel along with it and could not be reached.
    for (auto& point : wayPoints)
        if (point && loopParent) point->setParent(loopParent, true);
}

void B46Balloon::update() {
    frameEvent.invoke();
    if (isCorrect) drawRope();
}

void B46Balloon::updateOffset() {
    frameEvent.replace([this] { updateFloating(); });
}

// Moves at most one step towards the current point and lands on it when it is nearer than that. At
// speed 1 and 60 frames per second a step is about 0.017, so a point 0.5 away is approached by a
// thirtieth of the way. After the last point the index wraps to 0; with no points, or a missing
// one, the balloon stands still.
void B46Balloon::updateFloating() {
    if (wayPoints.empty()) return;
    if (wayPointIdx >= static_cast<int>(wayPoints.size())) wayPointIdx = 0;
    engine::GameObject* point = wayPoints[static_cast<size_t>(wayPointIdx)].get();
    if (!point) return;
    engine::Transform& t = gameObject()->transform();
    const engine::Vec3 from = t.position();
    const engine::Vec3 to = point->transform().position();
    const engine::Vec3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float step = floatSpeed * static_cast<float>(world() ? world()->deltaTime() : 0);
    t.setPosition(length <= step || length == 0 ? to : from + d * (step / length));
    if (distanceXY(t.position(), to) < kReachedDistance)
        wayPointIdx = (wayPointIdx + 1) % static_cast<int>(wayPoints.size());
}

// Runs once per drag: a second call would store the speed already set to 0 in tmp, and the balloon
// would not float again.
void B46Balloon::pickUp() {
    if (pickedUp_) return;
    pickedUp_ = true;
    tmp = floatSpeed;
    floatSpeed = 0;
    backPos = gameObject()->transform().position();
}

void B46Balloon::letGo() {
    // A tap arrives without a drag start, so the speed and position are saved here; after a real
    // drag this does nothing.
    pickUp();
    pickedUp_ = false;
    if (isCorrect) return;
    const engine::Vec3 here = gameObject()->transform().position();
    for (auto& place : correctPos) {
        // A hand that already has a child holds a balloon, and inactive hands are not used in this
        // level.
        if (!place || !place->activeSelf() || place->childCount() > 0) continue;
        // The distance is straight, not per axis: 1 off in both x and y is 1.41 and holds, 1.2 off
        // in both is 1.70 and does not. The first hand in list order wins, not the nearest.
        if (distanceXY(place->transform().position(), here) >= kHoldDistance) continue;
        holdAt(*place);
        return;
    }
    if (controller) controller->Wrong(type);
    engine::tween::jump(gameObject(), backPos, jumpPower, 1, duration).ease(engine::Ease::Flash);
    floatSpeed = tmp;
}

// The floating handler keeps running after this, but pickUp left the speed at 0, so it cannot pull
// the balloon out of the hand.
void B46Balloon::holdAt(engine::GameObject& place) {
    isCorrect = true;
    if (controller) controller->Right(type);
    engine::GameObject* self = gameObject();
    self->setParent(&place, false);
    self->transform().setLocalPosition({0, 0, 0});
    self->transform().setLocalRotation(engine::Quat{});
    // The placeholder's renderer goes off, not the place: the balloon is its child now.
    if (auto* placeholder = place.getComponent<engine::SpriteRenderer>()) placeholder->setEnabled(false);
    if (engine::GameObject* img = self->findChild("img")) img->setActive(false);
    if (engine::GameObject* held = self->findChild("imgCorrect")) held->setActive(true);
    if (engine::GameObject* rope = self->findChild("rope")) rope->setActive(true);
    handPos = place.parent();
    drawRope();
}

// Repeated in each update while held, so the string follows the knot and the hand's parent as they
// move. It draws nothing if a part is missing.
void B46Balloon::drawRope() {
    engine::GameObject* rope = gameObject()->findChild("rope");
    engine::GameObject* nut = gameObject()->findChild("nut");
    auto* line = rope ? rope->getComponent<engine::LineRenderer>() : nullptr;
    if (!line || !nut || !handPos) return;
    line->setPositions(
        {nut->transform().position() + kKnotOffset, handPos->transform().position() + kHandOffset});
}

} // namespace kibo
