/*
 * Plays one sticker presentation as a timed routine and then hands the screen over to the lesson
 * map. RewardStiker resets the sticker and starts Present, which shows the view, tweens the
 * sticker and ends in RewardStikerDone. The waits, not the tweens, set the pace: 2 + 2 + 0.6
 * seconds in all.
 */
#include "shell/rewards/RewardStikerScript.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "shell/menu/LessonReward.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/menuBarScript.h"
#include "shell/rewards/StikerLibScript.h"

namespace kibo {

void RewardStikerScript::RewardStiker(engine::SpriteRef stiker) {
    if (engine::GameObject* sticker = thisStiker.get()) {
        if (auto* image = stiker ? sticker->getComponent<engine::ui::Image>() : nullptr)
            image->setSprite(std::move(stiker));
        if (engine::GameObject* box = stikerContainer_box.get()) sticker->setParent(box, false);
        sticker->transform().setLocalPosition(stikerPos);
        sticker->transform().setLocalScale({0, 0, 0});
    }
    // A second call replaces a running presentation, so two routines never move the same sticker.
    presentation_.stop();
    presentation_ = startRoutine(Present());
}

engine::Routine RewardStikerScript::Present() {
    Show();
    if (engine::SkeletonAnimation* figure = skele.get()) figure->setAnimation(kActionAnimation, false);
    co_await engine::wait(kFigureSeconds);

    // The references are read again after each wait, since their objects may be gone by then.
    if (engine::GameObject* sticker = thisStiker.get()) {
        engine::tween::scale(sticker, 1.0f, kGrowSeconds).ease(engine::Ease::OutCubic);
        engine::tween::moveY(sticker, kRaisedY, kGrowSeconds).local().ease(engine::Ease::OutCubic);
    }
    // The tweens are not awaited, so this wait starts together with them: of its 2 seconds, 0.5
    // are growth and 1.5 are rest.
    co_await engine::wait(kStaySeconds);

    if (engine::SkeletonAnimation* figure = skele.get()) figure->setAnimation(kReleaseAnimation, false);
    engine::GameObject* sticker = thisStiker.get();
    if (engine::GameObject* box = stikerContainer_endBox.get(); sticker && box) {
        sticker->setParent(box, true);
        sticker->setSiblingIndex(0);
        // The arc keeps the whole sticker on the screen: no higher than the room above its higher end.
        const engine::Vec3 from = sticker->transform().position(), to = box->transform().position();
        float power = kJumpPower;
        if (engine::World* w = world()) {
            const engine::Rect r = engine::ui::RectTransform::of(*sticker).worldRect();
            const float top = w->system<engine::ui::UiSystem>().screenSize().y;
            // With a screen 1080 high, a sticker 200 high and the higher end at 700, the room is
            // 1080 - 100 - 700 = 280, which replaces 600. Negative room gives 0, a jump without an
            // arc.
            power = std::clamp(top - r.height / 2 - std::max(from.y, to.y), 0.0f, kJumpPower);
        }
        engine::tween::jump(sticker, to, power, 1, kJumpSeconds).ease(engine::Ease::Flash);
        engine::tween::rotateBy(sticker, {0, 0, kTurnDegrees}, kJumpSeconds);
    }
    co_await engine::wait(kJumpWaitSeconds);
    RewardStikerDone();
}

void RewardStikerScript::RewardStikerDone() {
    Hide();
    ViewManager* vm = ViewManager::Find();
    if (!vm) return;
    // The star routine runs here: this object stays active while the map is shown.
    finishLessonReward(*vm, this, menubar.get());
    if (auto* album = vm->GetView<StikerLibScript>()) {
        // Set before Initialize, which reads it: a complete cache would otherwise be shown again
        // without the new sticker.
        album->forceSetupViaInternet = true;
        album->Initialize();
    }
}

void RewardStikerScript::remapReferences(const engine::Remap& r) {
    r(skele);
    r(thisStiker);
    r(stikerContainer_box);
    r(stikerContainer_endBox);
    r(menubar);
}

} // namespace kibo
