/*
 * Judges a tap by comparing the sprite's colour with the controller's trueColor; a wrong one
 * leaves the choices open, while a right one names the colour and ends the game 3 s after the tap.
 */
#include "games/observation/b56/B56ColorChoice.h"

#include "engine/render/Colors.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b56/B56GameColtroller.h"

namespace kibo {
namespace {
// The colour's name follows the right tap by this much, the end by as much again.
constexpr double kNameAfterTapSeconds = 1.5;
constexpr double kEndAfterNameSeconds = 1.5;
} // namespace

void B56ColorChoice::onTap() {
    if (!gControl) return;
    const auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>();
    if (sprite && engine::colorsEqual(sprite->color(), gControl->trueColor.color)) {
        startRoutine(DelaySound());
        return;
    }
    SoundManager::Instance()->PlayInCorrectSound();
    gControl->ChoseFalse();
}

engine::Routine B56ColorChoice::DelaySound() {
    SoundManager::Instance()->PlayCorrectSound();
    // Shut before the first wait, so that another tap cannot start this sequence a second time.
    gControl->shutChoices();
    co_await engine::wait(kNameAfterTapSeconds);
    SoundManager::Instance()->PlayEffect(gControl->clip);
    co_await engine::wait(kEndAfterNameSeconds);
    gControl->EndGame();
}

} // namespace kibo
