/*
 * Moves a strip of number items past a fixed pointer and keeps the number that comes within reach.
 * Each update runs ResetPosItem, which sets age and nudges the strip; AgeStripDrag passes finger
 * movement to dragStrip, which shifts the same strip and limits it. Next stores age and opens the
 * language picker. Cloud routines run beside this, gated by isSpawnCloud.
 */
#include "shell/firstrun/SelectAgeScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/text/Number.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "framework/core/PrefsExtra.h"
#include "shell/firstrun/SelectLangScript.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"
#include "shell/server/KiboAPI.h"

namespace kibo {
namespace {

engine::ui::Text* itemText(engine::GameObject& item) {
    if (auto* t = item.getComponent<engine::ui::Text>()) return t;
    auto texts = item.getComponentsInChildren<engine::ui::Text>();
    return texts.empty() ? nullptr : texts.front();
}

} // namespace

void SelectAgeScript::awake() {
    connectClick(btnMale, this, &SelectAgeScript::OnBtnMaleClick);
    connectClick(btnFemale, this, &SelectAgeScript::OnBtnFeMaleClick);
    connectClick(btnNext, this, &SelectAgeScript::OnbtnNextClick);
}

// Clearing first keeps a second call from listing items twice. The snap pass reads items, so it
// must follow the loop.
void SelectAgeScript::Initialize() {
    items.clear();
    if (engine::GameObject* parent = content.get())
        for (const auto& child : parent->children())
            items.emplace_back(child.get());
    ResetPosItem();
    OnBtnMaleClick();
}

void SelectAgeScript::Show() {
    View::Show();
    setMenuBar(false);
}

void SelectAgeScript::Hide() {
    View::Hide();
    setMenuBar(false);
}

void SelectAgeScript::showMark(bool boy) {
    if (auto* b = btnMale.get())
        if (engine::GameObject* mark = b->gameObject()->child(1)) mark->setActive(boy);
    if (auto* b = btnFemale.get())
        if (engine::GameObject* mark = b->gameObject()->child(1)) mark->setActive(!boy);
}

void SelectAgeScript::OnBtnMaleClick() {
    showMark(true);
}

void SelectAgeScript::OnBtnFeMaleClick() {
    showMark(false);
}

void SelectAgeScript::OnbtnNextClick() {
    // age keeps the last number reached while the pointer is between items, so this stops Next
    // only until a first item has been in reach.
    if (age <= 0) {
        engine::Log::info("age picker: no age under the pointer yet");
        return;
    }
    prefs().setInt(KiboAPI::AGE, age);
    if (ViewManager* vm = ViewManager::Find()) vm->Show<SelectLangScript>(false);
}

void SelectAgeScript::moveStrip(float dx) {
    if (engine::GameObject* strip = slider.get()) {
        engine::Vec3 p = strip->transform().position();
        p.x += dx;
        strip->transform().setPosition(p);
    }
}

void SelectAgeScript::ResetPosItem() {
    engine::GameObject* marker = pointer.get();
    if (!marker) return;
    // Positions are read afresh per item, as a pull shifts the strip in mid-loop. Spacing of at
    // least 110, twice kReach, keeps two items from being in reach together.
    for (const auto& ref : items) {
        engine::GameObject* item = ref.get();
        if (!item) continue;
        engine::ui::Text* label = itemText(*item);
        const float dx = item->transform().position().x - marker->transform().position().x;
        if (std::abs(dx) < kReach) {
            // A label that does not parse leaves age as it was, yet the item is still pulled: dx
            // 30 moves the strip by -0.15, dx 0.1 by just -0.1.
            if (auto number = label ? engine::parseInt(label->text()) : std::nullopt) age = *number;
            if (label) label->setColor(kChosenColor);
            item->transform().setLocalScale({1, 1, 1});
            // The last pull lands the item on the pointer instead of stepping past it.
            if (dx < 0)
                moveStrip(std::min(kSnapStep, -dx));
            else if (dx > 0)
                moveStrip(-std::min(kSnapStep, dx));
        } else {
            if (label) label->setColor(kOtherColor);
            item->transform().setLocalScale({kOtherScale, kOtherScale, kOtherScale});
        }
    }
    // The drift is rightward only and ends with the first age found. With the pointer at 0, an
    // item at -80 is at -54.75 after 101 steps, and the next pass takes it.
    if (age == 0) moveStrip(kDriftStep);
}

void SelectAgeScript::dragStrip(float dx) {
    moveStrip(dx);
    engine::GameObject* marker = pointer.get();
    if (!marker || items.empty()) return;
    float lowest = INFINITY, highest = -INFINITY;
    for (const auto& ref : items)
        if (engine::GameObject* item = ref.get()) {
            lowest = std::min(lowest, item->transform().position().x);
            highest = std::max(highest, item->transform().position().x);
        }
    // Both bounds are still infinite when no item is alive, so there is nothing to limit by.
    if (lowest > highest) return;
    // Some item stays at or left of the pointer's reach, so the drift always finds one.
    const float px = marker->transform().position().x;
    // One less than kReach, because the reach test is strict. With the pointer at 0 and the
    // rightmost item dragged to -4600, the strip moves back 4546 and that item stops at -54.
    const float margin = kReach - 1;
    if (lowest > px + margin) moveStrip(px + margin - lowest);
    if (highest < px - margin) moveStrip(px - margin - highest);
}

void SelectAgeScript::onEnable() {
    isSpawnCloud = true;
    for (int i = 0; i < kCloudRoutines; ++i)
        startRoutine(SpawnCloud());
}

engine::Routine SelectAgeScript::SpawnCloud() {
    engine::Rng& rng = engine::Random::shared();
    for (;;) {
        co_await engine::wait(rng.rangeIncl(0, kCloudWaitMaxSeconds));
        // Checked after the wait, since the picker may have closed meanwhile; a skipped round just
        // waits again.
        if (!isSpawnCloud || CloudList.empty() || CloudPosList.empty()) continue;
        const std::shared_ptr<engine::GameObject>& cloud =
            CloudList[rng.index(static_cast<int>(CloudList.size()))];
        engine::GameObject* place = CloudPosList[rng.index(static_cast<int>(CloudPosList.size()))].get();
        if (!cloud || !place) continue;
        engine::GameObject* copy = world()->instantiate(*cloud, place);
        const float seconds =
            static_cast<float>(rng.rangeIncl(kCloudFlightMinSeconds, kCloudFlightMaxSeconds));
        // A cloud that has crossed the screen goes, so clouds never pile up behind the picker.
        engine::Ref<engine::GameObject> flying(copy);
        // The end point is local to the start place. The callback tests a Ref because the copy may
        // be destroyed before the flight ends.
        engine::tween::moveX(copy, kCloudEndX, seconds).local().onComplete([flying] {
            if (flying) engine::destroy(flying.get());
        });
    }
}

void SelectAgeScript::remapReferences(const engine::Remap& r) {
    r(slider);
    r(items);
    r(content);
    r(pointer);
    r(btnMale);
    r(btnFemale);
    r(btnNext);
    r(CloudPosList);
}

void AgeStripDrag::drag(const engine::ui::UiPointerEvent& e) {
    // beginDrag must have set lastX_, or the first step would jump; going from 300 to 280 gives
    // -20.
    const float dx = e.world.x - lastX_;
    lastX_ = e.world.x;
    if (SelectAgeScript* p = picker.get()) p->dragStrip(dx);
}

} // namespace kibo
