/*
 * Turns a press on the send button into a check of the order, and swings the hint arrow between
 * two places without end. The controller starts that swing once its opening has finished.
 */
#include "games/math/d20/D20PhoneBut.h"

#include "engine/tween/Tween.h"
#include "games/math/d20/D20GameController.h"

namespace kibo {
namespace {
constexpr double kAgainAfter = 1;
constexpr float kArrowSeconds = 1;
} // namespace

void D20PhoneBut::remapReferences(const engine::Remap& r) {
    r(controller);
    r(muiTen);
    r(pos1);
    r(pos2);
}

void D20PhoneBut::onPointerDown(const engine::PointerEvent&) {
    // Before the order exists there is nothing to check.
    if (!isable || !controller || !controller->hasOrder()) return;
    startRoutine(Clicked());
}

engine::Routine D20PhoneBut::Clicked() {
    isable = false;
    const bool right = controller->Checking();
    co_await engine::wait(kAgainAfter);
    // A wrong order frees the button after 1 s; a right one leaves it locked, so the ending cannot
    // be started twice.
    if (!right) isable = true;
}

engine::Routine D20PhoneBut::MuiTenMoving() {
    if (!muiTen || !pos1 || !pos2) co_return;
    for (;;) {
        co_await engine::tween::move(muiTen.get(), pos1->transform().position(), kArrowSeconds)
            .ease(engine::Ease::Flash);
        co_await engine::tween::move(muiTen.get(), pos2->transform().position(), kArrowSeconds)
            .ease(engine::Ease::Flash);
    }
}

} // namespace kibo
