/*
 * Turns a tap on an answer button into the win or a short lock. Taps pass a gate kept in the
 * controller and shared by its buttons, so one wrong press holds back the others too. The right
 * tap hands the spoken count and the ending to the controller and leaves the button down.
 */
#include "games/math/d28/D28Button.h"

#include "engine/render/ParticleEffect.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d28/D28GameController.h"

namespace kibo {
namespace {
constexpr float kNumberLift = 0.1f;
constexpr double kPressedSeconds = 0.5;
} // namespace

bool D28Button::acceptsTap() const {
    return controller && controller->answerIsAble.isOpen();
}

void D28Button::onTap() {
    if (isAnswer) {
        SoundManager::Instance()->PlayCorrectSound();
        ChooseRight();
    } else {
        SoundManager::Instance()->PlayInCorrectSound();
        startRoutine(ChooseWrong());
    }
}

void D28Button::SetupColor() {
    setSpriteOf(gameObject()->findChild("Up"), butImg.nonPress);
    setSpriteOf(gameObject()->findChild("Down"), butImg.press);
}

// The shift is relative, so Popup and Popdown must alternate: two Popups in a row would leave the
// number 0.2 higher instead of 0.1.
void D28Button::moveNumber(float dy) {
    if (engine::GameObject* num = gameObject()->findChild("Num")) {
        engine::Vec3 p = num->transform().localPosition();
        p.y += dy;
        num->transform().setLocalPosition(p);
    }
}

void D28Button::Popup() {
    if (engine::GameObject* down = gameObject()->findChild("Down")) down->setActive(false);
    if (engine::GameObject* up = gameObject()->findChild("Up")) up->setActive(true);
    moveNumber(kNumberLift);
}

void D28Button::Popdown() {
    if (engine::GameObject* down = gameObject()->findChild("Down")) down->setActive(true);
    if (engine::GameObject* up = gameObject()->findChild("Up")) up->setActive(false);
    moveNumber(-kNumberLift);
}

void D28Button::ChooseRight() {
    if (controller->bam) controller->bam->play();
    // Runs as the controller's routine, since it goes on to end the game.
    controller->startRoutine(controller->PlaySound());
    if (engine::GameObject* sparkle = controller->partiSys.get()) {
        const engine::Vec3 at = transform().position();
        // Moves to the button in x and y but keeps its own z, so its depth in the scene does not
        // change.
        sparkle->transform().setPosition({at.x, at.y, sparkle->transform().position().z});
        if (auto* effect = sparkle->getComponent<engine::ParticleEffect>()) effect->play();
    }
    controller->answerIsAble.takeWin();
    Popdown();
}

engine::Routine D28Button::ChooseWrong() {
    controller->answerIsAble.close();
    Popdown();
    co_await engine::wait(kPressedSeconds);
    Popup();
    controller->answerIsAble.reopen();
}

} // namespace kibo
