/*
 * Switches the looks of a lesson map point and carries out a tap on it. The button connected in
 * awake leads to OnThisPointClick, which passes the selection to the map, saves the lesson name
 * and records in KiboGameManager where the lesson was started from. A separate routine animates
 * the three reward stars, and map decorations start in a random animation state.
 */
#include "shell/menu/ChoseLessonPoint.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "framework/core/PrefsExtra.h"
#include "framework/lesson/KiboGameManager.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/MenuPrefs.h"

namespace kibo {
namespace {

// The stars' pop: up to kPopScale, back to 1.
constexpr double kStarsAppearDelaySeconds = 1;
constexpr float kPopScale = 2;
constexpr float kPopUpSeconds = 0.15f;
constexpr float kPopDownSeconds = 0.05f;

void setActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.get()) o->setActive(on);
}

} // namespace

void ChoseLessonPoint::Unlock() {
    setActive(unLocked, true);
}
void ChoseLessonPoint::Rewarded() {
    setActive(starReward, true);
}
void ChoseLessonPoint::NonRewarded() {
    setActive(starReward, false);
}
void ChoseLessonPoint::Selected() {
    setActive(unLockedChosen, true);
}
void ChoseLessonPoint::Nonselected() {
    setActive(unLockedChosen, false);
}
void ChoseLessonPoint::SetNum(int number) {
    if (auto* t = text.get()) t->setText(std::to_string(number));
}
void ChoseLessonPoint::DeAvtivepoint() {
    gameObject()->setActive(false);
}

void ChoseLessonPoint::awake() {
    if (auto* button = gameObject()->getComponent<engine::ui::Button>()) {
        // The handler holds a Ref instead of a bare this pointer and looks the point up at each
        // tap, so a point that no longer exists is skipped.
        engine::Ref<ChoseLessonPoint> self(this);
        button->onClick().add([self] {
            if (auto* point = self.get()) point->OnThisPointClick();
        });
    }
}

void ChoseLessonPoint::OnThisPointClick() {
    ChoseLessonScript* map = choseLesScr.get();
    // One hand-over at a time: a second tap while the first lesson is on its way changes nothing.
    if (!map || map->isHandingOver()) return;
    if (engine::GameObject* label = num.get())
        label->transform().setLocalScale({kTappedNumberScale, kTappedNumberScale, kTappedNumberScale});
    map->SelectAPointMove(this, index, true);
    prefs().setString(currentLessonMapKeys().lastLesson, LessonName);
    map->SaveState(LessonName);
    if (KiboGameManager* gm = KiboGameManager::Instance()) {
        // These flags describe the way back: a lesson started here returns to the level selection,
        // not to the library.
        gm->isCallFromLibraryView = false;
        gm->isBackToLibrary = false;
        gm->isBackToLevelSelection = true;
        gm->currentLessonName = LessonName;
    }
}

engine::Routine ChoseLessonPoint::RewardThisLesson() {
    engine::GameObject* stars = starReward.get();
    if (!stars) co_return;
    // The stars are shrunk to nothing before their parent is shown, otherwise they would appear at
    // full size ahead of their pop.
    for (int i = 0; i < 3; ++i)
        if (engine::GameObject* s = stars->child(i)) s->transform().setLocalScale({0, 0, 1});
    co_await engine::wait(kStarsAppearDelaySeconds);
    stars->setActive(true);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* s = stars->child(i);
        if (!s) continue;
        engine::tween::scale(s, engine::Vec3{kPopScale, kPopScale, 1}, kPopUpSeconds);
        // The wait matches the length of the growing tween, so shrinking starts after it. Each
        // star takes 0.15 + 0.05 = 0.2 seconds, and the whole routine about 1.6 with the opening
        // delay.
        co_await engine::wait(kPopUpSeconds);
        engine::tween::scale(s, engine::Vec3{1, 1, 1}, kPopDownSeconds);
        co_await engine::wait(kPopDownSeconds);
    }
}

void ChoseLessonPoint::remapReferences(const engine::Remap& r) {
    r(unLocked);
    r(unLockedChosen);
    r(starReward);
    r(text);
    r(num);
    r(choseLesScr);
}

void ChoseLessonPlanet::start() {
    // The range includes both ends, hence the minus one: six states give names "0" to "5".
    if (auto* animator = gameObject()->getComponent<engine::Animator>())
        animator->play(std::to_string(engine::Random::shared().rangeIncl(0, kStateCount - 1)));
}

} // namespace kibo
