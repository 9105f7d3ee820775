/*
 * Bobs a floe's picture and number around their rest heights and passes taps to the controller.
 * takeRestPositions must run before the moves that use those heights. A chosen floe's loop ends by
 * itself, and startBobbing begins a new one.
 */
#include "games/math/d24/D24Path.h"

#include "engine/tween/Tween.h"
#include "games/math/d24/D24GameController.h"

namespace kibo {
namespace {
constexpr float kBob = 0.05f;
constexpr float kBobMoveSeconds = 1.0f;
constexpr double kBobRestSeconds = 1.0;
constexpr const char* kMovingParts[] = {"icePic", "num"};

// Counts a bob loop while its routine lives (stopping a routine ends it).
struct LiveLoop {
    explicit LiveLoop(int& n) : count(n) { ++count; }
    ~LiveLoop() { --count; }
    // A copy would lower the count a second time.
    LiveLoop(const LiveLoop&) = delete;
    LiveLoop& operator=(const LiveLoop&) = delete;
    int& count;
};
} // namespace

void D24Path::takeRestPositions() {
    if (engine::GameObject* pic = gameObject()->findChild("icePic"))
        icePicPos = pic->transform().localPosition();
    if (engine::GameObject* n = gameObject()->findChild("num")) numPos = n->transform().localPosition();
}

void D24Path::moveToRest(float offset, float seconds) {
    if (engine::GameObject* pic = gameObject()->findChild("icePic"))
        engine::tween::moveY(pic, icePicPos.y + offset, seconds).local().ease(engine::Ease::Flash);
    if (engine::GameObject* n = gameObject()->findChild("num"))
        engine::tween::moveY(n, numPos.y + offset, seconds).local().ease(engine::Ease::Flash);
}

// Works from the present height, not the rest height, so repeated calls add up.
void D24Path::moveBy(float by, float seconds) {
    for (const char* name : kMovingParts)
        if (engine::GameObject* part = gameObject()->findChild(name))
            engine::tween::moveY(part, part->transform().localPosition().y + by, seconds)
                .local()
                .ease(engine::Ease::Flash);
}

void D24Path::startBobbing(double delay) {
    // One loop per floe: a floe left and chosen again between two looks of its loop would run two.
    bob_.stop();
    bob_ = startRoutine(Bobbing(delay));
}

engine::Routine D24Path::Bobbing(double delay) {
    LiveLoop live(bobLoops_);
    co_await engine::wait(delay);
    // One round is down, rest, up, rest; at 1 s of motion and 1 s of pause each it takes 8 s.
    const float offsets[] = {-kBob, 0, kBob, 0};
    while (true) {
        for (int i = 0; i < 4; ++i) {
            // Tested only before leaving rest, so the loop of a floe chosen in mid-bob still
            // brings it back to rest.
            if (offsets[i] != 0 && isChoosed) co_return;
            moveToRest(offsets[i], kBobMoveSeconds);
            co_await engine::wait(kBobMoveSeconds);
            co_await engine::wait(kBobRestSeconds);
        }
    }
}

bool D24Path::acceptsTap() const {
    return controller && controller->pathIsAble && controller->canChoose;
}

// Needs controller to be set, which acceptsTap tests.
void D24Path::onTap() {
    controller->tapFloe(*this);
}

} // namespace kibo
