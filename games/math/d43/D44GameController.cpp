/*
 * Runs one level in which pictures are dragged off the boat until the number left on it equals the
 * record's `max`. SetupGameData reads the record and fetches picture and word; SetupGame then
 * starts SetupLevel and AfterVid side by side. SetupLevel fills the boat, opens the gate
 * `itemIsAble` and starts the hint and its timer. The button's press comes to Check, which either
 * lets play go on or closes the gate and hands over to DoneGame. update, HuongDan and CheckTimer
 * share `timeSinceLastClick`.
 */
#include "games/math/d43/D44GameController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tween.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/SlotContainer.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d43/NumberButton.h"

namespace kibo {
namespace {
// The boat sails in over this time at half its animation speed; it leaves by this much.
constexpr float kArriveSeconds = 2.0f;
constexpr float kArriveTimeScale = 0.5f;
constexpr float kLeaveDrop = 15.0f;
constexpr float kLeaveSeconds = 3.75f;
// The boat's animations: arriving once, then its third looped.
constexpr int kArriveAnimation = 0;
constexpr int kSailAnimation = 2;
// Caps both fitsScene and SetupLevel, so a count that is accepted is also the count that gets
// made.
constexpr int kMostPictures = 12;
constexpr double kItemStepSeconds = 0.25;
// A hint sweeps twice, each sweep this long; it comes back after this many idle seconds.
constexpr int kSweeps = 2;
constexpr float kSweepSeconds = 2.0f;
constexpr float kIdleSeconds = 5.0f;
constexpr float kHandInFront = 1.0f;
// The word after the right press, and the end after the boat starts to leave.
constexpr double kWordAfterPressSeconds = 0.75;
// Counted from the start of the leaving, so the end falls 1.5 s after the 3.75 s drop is over.
constexpr double kEndAfterLeavingSeconds = 5.25;

engine::SkeletonAnimation* figureOf(const engine::GameObject* obj) {
    const engine::GameObject* ani = obj ? obj->findChild("ani") : nullptr;
    return ani ? ani->getComponent<engine::SkeletonAnimation>() : nullptr;
}
} // namespace

void D44GameController::remapReferences(const engine::Remap& r) {
    MakeNumberController::remapReferences(r);
    r(bg);
    r(seaField);
    r(boat);
    r(but);
    r(tay);
    r(thuyenVao);
    r(thuyenRa);
}

engine::GameObject* D44GameController::slotHolder(const engine::Ref<engine::GameObject>& container) const {
    engine::GameObject* ani = container ? container->findChild("ani") : nullptr;
    return ani ? ani->findChild("bf") : nullptr;
}

void D44GameController::SetupVid(int level) {
    flow_.setupVideosFor(D44data.get(), level);
}

// With 8 pictures and the number 5, the boat needs 8 slots and the sea 3. A container without its
// holder counts as having 0 slots.
bool D44GameController::fitsScene(int pictures, int number) const {
    const engine::GameObject* onBoat = slotHolder(boat);
    const engine::GameObject* inSea = slotHolder(seaField);
    const int boatSlots = onBoat ? static_cast<int>(slotsOf(*onBoat).size()) : 0;
    const int seaSlots = inSea ? static_cast<int>(slotsOf(*inSea).size()) : 0;
    // Only pictures taken off the boat count, so `max` must not pass `coSan`.
    return pictures >= 0 && pictures <= std::min(boatSlots, kMostPictures) && number >= 0 &&
           number <= pictures && pictures - number <= seaSlots;
}

void D44GameController::SetupGameData(int level) {
    // Must come first: loadLevel reads the record at once.
    if (flow_.readyIfCannotPlay()) return;
    LevelGame = level;
    if (engine::SkeletonAnimation* figure = figureOf(but ? but->gameObject() : nullptr))
        figure->setAnimation(0, true);
    if (bg) bg->setAnimation(0, true);
    loadLevel(levelRecord<D44CustomData>(D44data.get(), level));
}

// Stricter than the base, which takes an item without an image. The word in items[1] stays
// optional.
void D44GameController::Solve(const std::vector<LibraryItemPtr>& items) {
    if (items.empty() || !items[0]) {
        flow_.cannotPlay("Not Found Item!");
        return;
    }
    if (!items[0]->image) {
        flow_.cannotPlay("Item don't have image!");
        return;
    }
    MakeNumberController::Solve(items);
}

void D44GameController::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    startRoutine(SetupLevel());
    startRoutine(AfterVid());
}

// A press during a hint resets the count but does not cut the sweeps short, as HuongDan never
// reads it.
void D44GameController::update() {
    engine::World* w = world();
    if (w && w->system<engine::InputSystem>().pressedThisFrame()) timeSinceLastClick = 0;
}

engine::Routine D44GameController::SetupLevel() {
    engine::SkeletonAnimation* figure = figureOf(boat.get());
    if (figure) {
        figure->setTimeScale(figure->timeScale() * kArriveTimeScale);
        figure->setAnimation(kArriveAnimation, false);
        figure->addAnimation(kSailAnimation, true);
    }
    play(thuyenVao);
    engine::tween::moveY(boat.get(), 0, kArriveSeconds).local();
    co_await engine::wait(kArriveSeconds);
    // Dividing by the same factor gives the figure back its own speed, whatever that was: 1
    // becomes 0.5 on arrival, then 1 again.
    if (figure) figure->setTimeScale(figure->timeScale() / kArriveTimeScale);
    const std::vector<engine::GameObject*> slots = slotsOf(*slotHolder(boat));
    for (int k = 0; k < std::min(coSan, kMostPictures) && k < static_cast<int>(slots.size()); ++k) {
        makeItem(slots[static_cast<size_t>(k)]);
        co_await engine::wait(kItemStepSeconds);
    }
    // With the wait after the last picture this makes 0.5 s, the time an item takes to grow, so
    // the gate opens on full-sized pictures.
    co_await engine::wait(kItemStepSeconds);
    itemIsAble = true;
    // The first hint runs beside the timer, not inside it. It takes 4 s and the timer fires after
    // 5, so the two never move the hand at once; keep the idle time longer than all sweeps
    // together.
    startRoutine(HuongDan());
    startRoutine(CheckTimer());
}

engine::Routine D44GameController::HuongDan() {
    // Must stay above the early exit: CheckTimer calls again as long as the count is at 5 s or
    // more, so leaving without this reset would keep it calling without a frame between.
    timeSinceLastClick = 0;
    const std::vector<engine::GameObject*> from = slotsOf(*slotHolder(boat));
    const std::vector<engine::GameObject*> to = slotsOf(*slotHolder(seaField));
    if (!tay || from.empty() || to.empty()) co_return;
    const engine::Vec3 inFront{0, 0, kHandInFront};
    tay->transform().setPosition(from[0]->transform().position() - inFront);
    tay->setActive(true);
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        engine::tween::move(tay.get(), to[0]->transform().position() - inFront, kSweepSeconds);
        co_await engine::wait(kSweepSeconds);
        // Puts the hand back at the boat for the next sweep.
        tay->transform().setPosition(from[0]->transform().position() - inFront);
    }
    tay->setActive(false);
}

engine::Routine D44GameController::CheckTimer() {
    // Tested only between hints, so a hint already running when the end begins still finishes its
    // sweeps.
    while (!EndGame) {
        if (timeSinceLastClick < kIdleSeconds) {
            timeSinceLastClick += static_cast<float>(world()->deltaTime());
            co_await engine::nextFrame();
        } else {
            co_await HuongDan();
        }
    }
}

void D44GameController::Check() {
    // Only the boat is counted. A wrong press leaves the gate open, and the child can go on moving
    // pictures.
    if (filledSlots(*slotHolder(boat)) != CorrectNum) {
        SoundManager::Instance()->PlayInCorrectSound();
        return;
    }
    // The button's own lock lasts just 0.5 s; this closed gate is what keeps out further presses
    // and drags during the ending.
    itemIsAble = false;
    SoundManager::Instance()->PlayCorrectSound();
    startRoutine(DoneGame());
}

engine::Routine D44GameController::DoneGame() {
    EndGame = true;
    co_await engine::wait(kWordAfterPressSeconds);
    if (audioNumber) {
        SoundManager::Instance()->PlaySound(audioNumber);
        // Lets the word finish before the leaving sound starts.
        co_await engine::wait(audioNumber->length);
    }
    play(thuyenRa);
    const float y = boat->transform().localPosition().y;
    engine::tween::moveY(boat.get(), y - kLeaveDrop, kLeaveSeconds).local();
    co_await flow_.endAfter(kEndAfterLeavingSeconds);
}

} // namespace kibo
