/*
 * Runs one card: Flipping() turns it face up and sets revealed_, which acceptsTap() requires
 * before onTap() may judge the answer. The right tap shows the outline, stops further taps through
 * the controller's shared flags and stamps the end time. From then on Checking(), called through
 * frameEvent every frame, walks the outline round its waypoints.
 */
#include "games/observation/b54/B54Block.h"

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b54/B54GameController.h"

namespace kibo {
namespace {
// Each half of the flip.
constexpr float kHalfFlipSeconds = 0.2f;
// The outline counts as at a waypoint this near.
constexpr float kAtWaypoint = 0.001f;
constexpr double kEndAfterRightSeconds = 2.0;
} // namespace

void B54Block::remapReferences(const engine::Remap& r) {
    r(controller);
    r(outLine);
    r(movingPos);
}

void B54Block::awake() {
    outLine = gameObject()->findChild("OutLine");
    frameEvent.add([this] { Checking(); });
}

engine::Routine B54Block::Flipping(double delay) {
    co_await engine::wait(delay);
    engine::GameObject* bg = gameObject()->findChild("bg");
    if (!bg) co_return;
    // At 90 degrees the card is edge-on, so its picture and front can change unseen before it
    // turns back to 0.
    engine::tween::rotate(bg, engine::Vec3{0, 90, 0}, kHalfFlipSeconds).local().ease(engine::Ease::Flash);
    co_await engine::wait(kHalfFlipSeconds);
    if (engine::GameObject* pic = bg->findChild("Pic")) pic->setActive(true);
    revealed_ = true;
    if (controller) setSpriteOf(bg, controller->defaultImg);
    engine::tween::rotate(bg, engine::Vec3{0, 0, 0}, kHalfFlipSeconds).local().ease(engine::Ease::Flash);
}

bool B54Block::acceptsTap() const {
    return controller && revealed_ && !controller->disable;
}

void B54Block::onTap() {
    if (!isDifferent) {
        SoundManager::Instance()->PlayInCorrectSound();
        return;
    }
    SoundManager::Instance()->PlayCorrectSound();
    chooseCorrect = true;
    if (outLine) outLine->setActive(true);
    controller->gameDone = true;
    controller->disable = true;
    controller->timeDoneGame = static_cast<float>(world()->time() + kEndAfterRightSeconds);
}

void B54Block::Checking() {
    if (!chooseCorrect || !outLine || movingPos.empty()) return;
    // Wraps the loop: from its start at 1, with four waypoints, idx runs 1, 2, 3, 0, 1.
    if (idx >= static_cast<int>(movingPos.size())) idx = 0;
    const engine::GameObject* waypoint = movingPos[static_cast<size_t>(idx)].get();
    if (!waypoint) return;
    const engine::Vec3 at = outLine->transform().position();
    const engine::Vec3 target = waypoint->transform().position();
    const engine::Vec3 d = target - at;
    const float distance = d.length();
    if (distance <= kAtWaypoint) {
        ++idx;
        return;
    }
    const float step = speed * static_cast<float>(world()->deltaTime());
    // Keeps a step from overshooting: at speed 6 and 60 frames a second a step is 0.1, so with
    // 0.05 left the outline lands exactly on the waypoint.
    outLine->transform().setPosition(step >= distance ? target : at + d * (step / distance));
}

} // namespace kibo
