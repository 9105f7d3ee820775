/*
 * Runs a level in which each found spot lights the next star and the last find ends the level.
 * SetupGameData checks the record, copies its picture into the world and shows one star per
 * difference. The spots then start correct, which advances the shared index, flies the one effect
 * and lights the star after a wait. GameFlow carries the state between the steps: a level refused
 * in SetupGameData is ended by SetupGame.
 */
#include "games/observation/b32/B32Controller.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"

namespace kibo {
namespace {
// The effect's flight to the star, and when the star lights.
constexpr float kFlightSeconds = 0.6f;
constexpr double kStarLightsAfter = 0.7;
constexpr double kEndAfterLastSeconds = 3.0;
// Degrees per radian as the effect's turn counts them.
constexpr float kDegreesPerRadian = 180.0f / 3.14f;
} // namespace

void B32Controller::remapReferences(const engine::Remap& r) {
    r(ngoiSao);
    r(spam);
    r(HieuUng);
}

void B32Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void B32Controller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const B32CustomData* record = levelRecord<B32CustomData>(data.get(), level);
    if (!record->Spam) {
        flow_.cannotPlay("B32: the level has no picture");
        return;
    }
    const engine::GameObject* spots = record->Spam->child(0);
    const int count = spots ? spots->childCount() : 0;
    // Without spots no find could ever end the level, and with more spots than stars correct would
    // index past ngoiSao, so both are refused before anything is made.
    if (count == 0 || count > static_cast<int>(ngoiSao.size())) {
        flow_.cannotPlay(count == 0 ? "B32: the picture has no differences"
                                    : "B32: more differences than stars");
        return;
    }
    // Made as a child of this object, which puts each spot exactly three levels below it, where
    // B32OnClick::awake looks for the controller.
    spam = world()->instantiate(*record->Spam, gameObject());
    Differences = count;
    for (int i = 0; i < Differences; ++i)
        ngoiSao[static_cast<size_t>(i)]->setActive(true);
    flow_.ready();
}

void B32Controller::SetupGame(int) {
    flow_.endIfCannotPlay();
}

void B32Controller::onPointerDown(const engine::PointerEvent&) {
    SoundManager::Instance()->PlayInCorrectSound();
}

engine::Routine B32Controller::correct(engine::Vec2 point) {
    // Taken before the wait and kept in k, so finds that overlap light different stars: the first
    // holds 1, the second 2.
    const int k = ++index;
    if (k == Differences) {
        // After the last find a tap beside the spots must no longer sound wrong while the level
        // waits to end.
        if (auto* area = gameObject()->getComponent<engine::Collider>()) area->setEnabled(false);
        startRoutine(DoneGame());
    }
    engine::GameObject* star = ngoiSao[static_cast<size_t>(k - 1)].get();
    const engine::Vec3 target = star->transform().position();
    const float dx = target.x - point.x;
    const float dy = target.y - point.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A tap exactly on the star would divide by zero. The absolute dx keeps the angle between 0
    // and 90 degrees, and the turn about y below tells left from right: dx = 3, dy = 4 gives
    // acos(0.6), about 53 degrees.
    const float theta = length > 0 ? std::acos(std::fabs(dx) / length) : 0.0f;
    if (engine::GameObject* turned = HieuUng ? HieuUng->child(0) : nullptr)
        turned->transform().setLocalEulerAngles(
            {theta * kDegreesPerRadian, point.x <= target.x ? -90.0f : 90.0f, 0});
    if (HieuUng) {
        HieuUng->transform().setPosition({point.x, point.y, 0});
        HieuUng->setActive(true);
        engine::tween::move(HieuUng.get(), target, kFlightSeconds).ease(engine::Ease::Flash);
    }
    co_await engine::wait(kStarLightsAfter);
    if (HieuUng) HieuUng->setActive(false);
    setSpriteOf(star, SpCorrect);
}

engine::Routine B32Controller::DoneGame() {
    return flow_.endAfter(kEndAfterLastSeconds);
}

} // namespace kibo
