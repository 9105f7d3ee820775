/*
 * Runs one D43 level as routines around a shared gate, `itemIsAble`. SetupGameData loads the
 * record; SetupGame then starts the arrival, the word and the button's pulse side by side.
 * SetupLevel opens the gate after the last picture is out and starts the hand hint. Check compares
 * the basket with CorrectNum: a wrong count only plays a sound, a right one stops the pulse,
 * closes the gate and starts DoneGame.
 */
#include "games/math/d43/D43GameController.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/SlotContainer.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d43/D43But.h"

namespace kibo {
namespace {
// The truck drives in over this time, and out by this much over the same time.
constexpr float kArriveSeconds = 2.0f;
constexpr float kLeaveRise = 8.0f;
// Extra pictures the truck brings (1 to 3), and the most it holds.
constexpr int kFewestExtra = 1;
constexpr int kMostExtra = 3;
constexpr int kTruckSlots = 12;
// Pictures appear this far apart, with this pause after each group.
constexpr double kItemStepSeconds = 0.25;
// The hand's sweep to the basket.
constexpr float kSweepSeconds = 1.0f;
// Depth of the hand in front of what it points at.
constexpr float kHandInFront = 1.0f;
// The word after the right press, and the end after it.
constexpr double kWordAfterPressSeconds = 0.75;
constexpr double kEndAfterWordSeconds = 4.0;
} // namespace

void D43GameController::remapReferences(const engine::Remap& r) {
    MakeNumberController::remapReferences(r);
    r(gio);
    r(truck);
    r(but);
    r(tay);
    r(xeVao);
    r(xeRa);
}

void D43GameController::SetupVid(int level) {
    flow_.setupVideosFor(D43data.get(), level);
}

// A missing basket or truck counts as 0 slots and so fails. SetupLevel, Check and DoneGame use
// both without a null check, so they rely on such a level not being started.
bool D43GameController::fitsScene(int pictures, int number) const {
    const int basket = gio ? static_cast<int>(slotsOf(*gio).size()) : 0;
    const int slots = truck ? static_cast<int>(slotsOf(*truck).size()) : 0;
    return pictures >= 0 && pictures <= basket && number >= 1 && number <= basket && slots >= kTruckSlots;
}

void D43GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    loadLevel(levelRecord<D43CustomData>(D43data.get(), level));
}

void D43GameController::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    startRoutine(SetupLevel());
    startRoutine(AfterVid());
    if (but) {
        // Cleared before the routine starts: a true left here would end the pulse after its first
        // swell.
        but->stop = false;
        startRoutine(but->PhapPhong());
    }
}

engine::Routine D43GameController::SetupLevel() {
    play(xeVao);
    engine::tween::moveY(truck.get(), 0, kArriveSeconds).local();
    co_await engine::wait(kArriveSeconds);
    const int extra = flow_.ran.rangeExcl(kFewestExtra, kMostExtra + 1);
    // The upper bound of rangeExcl is left out, hence the + 1 above. With 11 to make and 3 extra,
    // 14 is cut to 12.
    const int n = std::min(CorrectNum + extra, kTruckSlots);
    const std::vector<engine::GameObject*> truckSlots = slotsOf(*truck);
    for (int k = 0; k < n && k < static_cast<int>(truckSlots.size()); ++k) {
        makeItem(truckSlots[static_cast<size_t>(k)]);
        co_await engine::wait(kItemStepSeconds);
    }
    co_await engine::wait(kItemStepSeconds);
    const std::vector<engine::GameObject*> basketSlots = slotsOf(*gio);
    for (int k = 0; k < coSan && k < static_cast<int>(basketSlots.size()); ++k) {
        makeItem(basketSlots[static_cast<size_t>(k)]);
        co_await engine::wait(kItemStepSeconds);
    }
    co_await engine::wait(kItemStepSeconds);
    itemIsAble = true;
    startRoutine(HuongDan());
}

engine::Routine D43GameController::HuongDan() {
    const std::vector<engine::GameObject*> truckSlots = slotsOf(*truck);
    if (!tay || truckSlots.empty()) co_return;
    auto atFirstSlot = [&] {
        tay->transform().setPosition(truckSlots[0]->transform().position() -
                                     engine::Vec3{0, 0, kHandInFront});
    };
    atFirstSlot();
    tay->setActive(true);
    while (true) {
        engine::tween::move(tay.get(), gio->transform().position() - engine::Vec3{0, 0, kHandInFront},
                            kSweepSeconds);
        co_await engine::wait(kSweepSeconds);
        // Looked at only after a full sweep, so the routine can outlive the pick-up by up to a
        // second, with the hand already hidden.
        if (!tay->activeSelf()) co_return;
        atFirstSlot();
    }
}

void D43GameController::onItemPickedUp() {
    if (tay) tay->setActive(false);
}

void D43GameController::Check() {
    if (filledSlots(*gio) != CorrectNum) {
        SoundManager::Instance()->PlayInCorrectSound();
        return;
    }
    if (but) but->stop = true;
    itemIsAble = false;
    SoundManager::Instance()->PlayCorrectSound();
    startRoutine(DoneGame());
}

engine::Routine D43GameController::DoneGame() {
    play(xeRa);
    // moveY takes a target, not a distance, so the present height is read first: from local y 0
    // the truck goes to 8.
    const float y = truck->transform().localPosition().y;
    engine::tween::moveY(truck.get(), y + kLeaveRise, kArriveSeconds).local();
    // Without a word its 0.75 s pause is skipped too, and the level ends 4 s after the press
    // instead of 4.75 s.
    if (audioNumber) {
        co_await engine::wait(kWordAfterPressSeconds);
        SoundManager::Instance()->PlaySound(audioNumber);
    }
    co_await flow_.endAfter(kEndAfterWordSeconds);
}

} // namespace kibo
