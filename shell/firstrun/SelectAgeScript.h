// The first-run age picker: a strip of ages that snaps to a fixed pointer, the boy and girl toggles and
// clouds drifting across; Next stores the age under the pointer.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Selectable.h"
#include "shell/menu/View.h"

namespace kibo {

class SelectAgeScript : public engine::Cloneable<SelectAgeScript, View> {
public:
    // An item nearer the pointer than this (horizontally) is the chosen one.
    static constexpr float kReach = 55;
    // The strip's pull towards the pointer per frame, and its drift per frame while no item is in reach.
    static constexpr float kSnapStep = 0.15f;
    static constexpr float kDriftStep = 0.25f;
    // Looks of the chosen item and of the others.
    static constexpr engine::Color kChosenColor = engine::Color::rgba8(128, 33, 189, 250);
    static constexpr engine::Color kOtherColor = engine::Color::rgba8(128, 33, 189, 80);
    static constexpr float kOtherScale = 0.6f;
    // Clouds: routines at once, the wait before each cloud (whole seconds), its flight time and where it
    // ends.
    static constexpr int kCloudRoutines = 3;
    static constexpr int kCloudWaitMaxSeconds = 4;
    static constexpr int kCloudFlightMinSeconds = 5, kCloudFlightMaxSeconds = 9;
    static constexpr float kCloudEndX = -1500;

    // The age under the pointer; 0 until an item has come within reach.
    int age = 0;
    // The strip that moves; the age items move with it.
    engine::Ref<engine::GameObject> slider;
    // The age items (children of content, each with a text that is an age number).
    std::vector<engine::Ref<engine::GameObject>> items;
    engine::Ref<engine::GameObject> content;
    // The fixed marker the strip snaps to.
    engine::Ref<engine::GameObject> pointer;
    // The boy and girl toggles (child 1 of each is its selection mark) and Next.
    engine::Ref<engine::ui::Button> btnMale, btnFemale, btnNext;
    // Cloud templates, and the places where clouds start (a new cloud becomes their child).
    std::vector<std::shared_ptr<engine::GameObject>> CloudList;
    std::vector<engine::Ref<engine::GameObject>> CloudPosList;
    // Clouds are made while set.
    bool isSpawnCloud = false;

    // Take the items, snap once and choose the boy.
    void Initialize() override;
    // Own object off, menu bar off.
    void Hide() override;
    // Own object on, menu bar off.
    void Show() override;
    void OnBtnMaleClick();
    void OnBtnFeMaleClick();
    // Store the age and open the language picker; nothing while no age is under the pointer.
    void OnbtnNextClick();
    // One snap pass: highlight the item in reach, take its age and pull it onto the pointer.
    void ResetPosItem();
    // Move the strip by `dx` (a drag), keeping an item within reach of the pointer on either side.
    void dragStrip(float dx);
    // Make clouds while the picker is active.
    engine::Routine SpawnCloud();

    void awake() override;
    // Snap while active.
    void update() override { ResetPosItem(); }
    // Clouds start with the picker and end with it.
    void onEnable() override;
    void onDisable() override { isSpawnCloud = false; }
    void remapReferences(const engine::Remap& r) override;

private:
    void moveStrip(float dx);
    void showMark(bool boy);
};

// The touch control of the age strip: a drag on it moves the strip.
class AgeStripDrag : public engine::Cloneable<AgeStripDrag>, public engine::ui::PointerHandler {
public:
    engine::Ref<SelectAgeScript> picker;

    bool handlesDrag() const override { return isActiveAndEnabled(); }
    void beginDrag(const engine::ui::UiPointerEvent& e) override { lastX_ = e.world.x; }
    void drag(const engine::ui::UiPointerEvent& e) override;
    void remapReferences(const engine::Remap& r) override { r(picker); }

private:
    float lastX_ = 0;
};

} // namespace kibo
