/*
 * Runs a level in which strip items are matched to two pictures. SetupGameData draws two of the
 * record's topics, copies them under Pic1 and Pic2, and SetupItem keeps the strip items named
 * after the copies' children. SetupGame then slides the pictures and the strip into view before
 * items may be used. In play, lateUpdate limits touch to items inside the strip's view, Pushing
 * closes the gap an item leaves, and Check counts placements and starts the end. Slot numbers,
 * resting positions and the strip's width have to change together.
 */
#include "games/observation/b52/B52GameController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/RandomOrder.h"
#include "games/observation/b52/B52Item.h"

namespace kibo {
namespace {
// Strip slots lie this far apart; the strip is as wide as its items.
constexpr float kSlotWidth = 2.5f;
// How far past the strip's view an item may reach and still be touched.
constexpr float kViewSlack = 0.05f;
// The pictures wait above and the strip below their places for the opening.
constexpr float kPicsOffY = 5;
constexpr float kCanvasOffY = -3;
// Each slide of the opening, and the wait after it.
constexpr float kSlideSeconds = 1.5f;
// The strip's gap closes in this time.
constexpr float kPushSeconds = 0.5f;
// The end report follows the last placement by this much.
constexpr double kEndAfterLastSeconds = 2.0;

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The topic itself is left as it is. The copy sits at its holder's origin and is switched on even
// when the topic is off.
engine::GameObject* copyUnder(engine::World& w, const engine::GameObject& topic, engine::GameObject* holder) {
    engine::GameObject* copy = w.instantiate(topic, holder);
    copy->transform().setLocalPosition({0, 0, 0});
    copy->setActive(true);
    return copy;
}
} // namespace

void B52GameController::remapReferences(const engine::Remap& r) {
    r(topics);
    r(items);
    r(slider);
    r(bang1);
    r(bang2);
}

// An item out of play has an empty type and therefore no holder.
engine::GameObject* B52GameController::holder(const std::string& type) const {
    return type.empty() ? nullptr : gameObject()->findChild("GameZone/Pics/" + type);
}

// Null when the slider or its content is missing. SetupGameData turns such a level down, which is
// why SetupItem can use both without checking.
engine::GameObject* B52GameController::content() const {
    engine::ui::RectTransform* r = slider ? slider->content() : nullptr;
    return r ? r->gameObject() : nullptr;
}

void B52GameController::SetupVid(int level) {
    flow_.setupVideosFor(B52data.get(), level);
}

void B52GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const B52CustomData* record = levelRecord<B52CustomData>(B52data.get(), level);
    engine::GameObject* pics = gameObject()->findChild("GameZone/Pics");
    engine::GameObject* canvas = gameObject()->findChild("GameZone/Canvas");
    engine::World* w = world();
    if (!record || !pics || !canvas || !w || !content()) {
        flow_.cannotPlay("B52: the level cannot be played: the template lacks its zone");
        return;
    }
    itemIsAble = false;
    items.clear();
    // The resting positions are saved before the shift, because Opening slides back to them.
    PicsPos = pics->transform().localPosition();
    CanPos = canvas->transform().localPosition();
    pics->transform().setLocalPosition(PicsPos + engine::Vec3{0, kPicsOffY, 0});
    canvas->transform().setLocalPosition(CanPos + engine::Vec3{0, kCanvasOffY, 0});
    // Shuffling first makes the pick below random: with topics shuffled to C, A, B and a record
    // naming A and B, A goes to Pic1 and B to Pic2.
    randomKeyOrder(topics, flow_.ran);
    int found = 0;
    for (const auto& topic : topics) {
        if (!topic || !contains(record->topicNames, topic->name())) continue;
        const char* holderName = found == 0 ? "Pic1" : "Pic2";
        engine::GameObject* copy = copyUnder(*w, *topic, holder(holderName));
        std::vector<std::string>& shadows = found == 0 ? shadows1 : shadows2;
        // The names of the copy's children are the keys by which strip items find their picture.
        for (const auto& child : copy->children())
            shadows.push_back(child->name());
        if (++found == 2) break;
    }
    if (found < 2) {
        flow_.cannotPlay("Not found Topic!");
        return;
    }
    SetupItem();
    if (items.empty()) {
        // No strip item belongs to either topic: the strip would never empty.
        flow_.cannotPlay("B52: the level cannot be played: no strip item matches its topics");
        return;
    }
    flow_.ready();
}

void B52GameController::SetupItem() {
    engine::GameObject* strip = content();
    engine::GameObject* pos1 = strip->findChild("Pos1");
    // Without a "Pos1" marker the first slot lies at the strip's origin.
    const engine::Vec3 first = pos1 ? pos1->transform().localPosition() : engine::Vec3{};
    for (const auto& child : strip->children()) {
        auto* item = child->getComponent<B52Item>();
        if (!item) continue;
        // Pic1 is tried first, so a name found in both topics belongs to Pic1.
        item->type = contains(shadows1, child->name())   ? "Pic1"
                     : contains(shadows2, child->name()) ? "Pic2"
                                                         : "";
        // Items out of play are switched off: one left on would look for a holder of no type.
        child->setActive(!item->type.empty());
        if (!item->type.empty()) items.emplace_back(item);
    }
    // Shuffled after the filter, so that the slots are filled without gaps.
    randomKeyOrder(items, flow_.ran);
    slider->setContentSize({static_cast<float>(items.size()) * kSlotWidth, slider->contentSize().y});
    for (size_t i = 0; i < items.size(); ++i) {
        engine::Transform& t = items[i]->gameObject()->transform();
        // Slot 2 lies 5 to the right of the first. The item keeps its own depth.
        const engine::Vec3 p{first.x + kSlotWidth * static_cast<float>(i), first.y, t.localPosition().z};
        t.setLocalPosition(p);
        // Slot number and resting place are set as a pair; Pushing relies on both being in step.
        items[i]->idxItems = static_cast<int>(i);
        items[i]->defaultPos = p;
        items[i]->home = std::nullopt;
    }
}

void B52GameController::lateUpdate() {
    engine::ui::ScrollRect* view = slider.get();
    engine::ui::RectTransform* viewport = view ? view->viewport() : nullptr;
    if (!viewport) return;
    const engine::Rect shown = viewport->worldRect();
    for (auto& item : items) {
        // Placed and dragged items are left alone: a dragged one leaves the view, and switching
        // off its collider would interfere with the drag.
        if (!item || item->correct || item->isDragging) continue;
        auto* collider = item->gameObject()->getComponent<engine::Collider>();
        if (!collider) continue;
        const engine::Rect r = collider->worldBounds();
        // Both sides must be in view, so a half-scrolled item cannot be touched. With the view's
        // left edge at -5, an item starting at -5.04 still counts and one at -5.06 does not.
        // Height is not tested.
        collider->setEnabled(r.x >= shown.x - kViewSlack &&
                             r.x + r.width <= shown.x + shown.width + kViewSlack);
    }
}

void B52GameController::SetupGame(int) {
    flow_.playOrEnd(*this, Opening());
}

engine::Routine B52GameController::Opening() {
    engine::GameObject* pics = gameObject()->findChild("GameZone/Pics");
    engine::GameObject* canvas = gameObject()->findChild("GameZone/Canvas");
    if (bang1) bang1->play();
    // Local, because the saved position is relative to the parent.
    engine::tween::move(pics, PicsPos, kSlideSeconds).local();
    co_await engine::wait(kSlideSeconds);
    if (bang2) bang2->play();
    engine::tween::move(canvas, CanPos, kSlideSeconds).local();
    co_await engine::wait(kSlideSeconds);
    // Set last, 3 s in, so the flag is not raised while the strip is still sliding.
    itemIsAble = true;
}

// Each item behind the gap takes the resting place of the one before it. With slots at 0, 2.5, 5
// and 7.5 and slot 1 leaving, the item at 5 moves to 2.5 and the one at 7.5 to 5. Call it once per
// item: with the slot already at -1, all remaining items would shift.
void B52GameController::Pushing(B52Item& obj) {
    const int k = obj.idxItems;
    engine::Vec3 place = obj.defaultPos;
    std::vector<B52Item*> after;
    for (auto& item : items)
        if (item && item->idxItems > k) after.push_back(item.get());
    // Places are handed down the line, so the items must be visited in slot order; the list itself
    // is not reordered as slots change.
    std::sort(after.begin(), after.end(), [](B52Item* a, B52Item* b) { return a->idxItems < b->idxItems; });
    for (B52Item* item : after) {
        const engine::Vec3 next = item->defaultPos;
        item->defaultPos = place;
        --item->idxItems;
        // A dragged item gets its new slot and resting place but no slide, which would pull it
        // away from the finger.
        if (!item->isDragging) engine::tween::move(item->gameObject(), place, kPushSeconds).local();
        place = next;
    }
    // Below each real slot, so later pushes pass over this item.
    obj.idxItems = -1;
}

// Expects one call per placement, as the count alone decides the end. Placed items stay in the
// list: with six items, the second placement leaves 4 * 2.5 = 10 of width.
void B52GameController::Check() {
    ++currentCorrect;
    const int left = static_cast<int>(items.size()) - currentCorrect;
    slider->setContentSize({static_cast<float>(left) * kSlotWidth, slider->contentSize().y});
    if (currentCorrect == static_cast<int>(items.size())) startRoutine(DoneGame());
}

engine::Routine B52GameController::DoneGame() {
    return flow_.endAfter(kEndAfterLastSeconds);
}

} // namespace kibo
