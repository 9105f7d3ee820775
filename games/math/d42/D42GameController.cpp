/*
 * Runs one round of the number train, from checking the level's record to the departure.
 * SetupGameData comes first: it stores the level, shuffles the wagons, refuses a record that does
 * not fit and fetches the words. SetupGame then runs SetupLevel, which seats the wagons and opens
 * the lock `toaIsAble`. From there D42Toa drives play: a release asks placeFor for a place, and a
 * fit leads to sayWord and checkTrain. Once the fifth place is filled, checkTrain starts DoneGame,
 * which ends the flow. Whether a place is filled is read from its child count, not stored.
 */
#include "games/math/d42/D42GameController.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/Placement.h"
#include "framework/games/RandomOrder.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d42/D42Toa.h"

namespace kibo {
namespace {
constexpr size_t kTrainPlaces = 5;
// A release fits a place nearer than this on x and on y.
constexpr float kFitDistance = 0.5f;
// The loose plates grow after this wait, over this time; play opens after another wait.
constexpr double kPlatesAfterSeconds = 0.5;
constexpr float kPlateGrowSeconds = 0.5f;
constexpr double kOpenAfterSeconds = 0.5;
constexpr double kWordAfterSeconds = 0.75;
// The departure: a pause, then 6 s of driving 15 to the left with turning wheels.
constexpr double kDepartAfterSeconds = 1.0;
constexpr float kDriveSeconds = 6.0f;
constexpr float kDriveDistance = 15.0f;
constexpr float kWheelTurn = 180.0f;
// The engine's bob: a half step up, five full steps, a half step home.
constexpr float kBob = 0.05f;
constexpr float kHalfBobSeconds = 0.375f;
constexpr float kBobSeconds = 0.75f;
constexpr int kFullBobs = 5;

engine::GameObject* childNamed(engine::GameObject* obj, const char* name) {
    return obj ? obj->findChild(name) : nullptr;
}

// childNamed passes a null parent on as null, so a wagon lacking "Num", "txt" or the text renderer
// is left as it is.
void showNumber(engine::GameObject* wagon, const std::string& text) {
    if (auto* txt = childNamed(childNamed(wagon, "Num"), "txt"))
        if (auto* label = txt->getComponent<engine::TextRenderer>()) label->setText(text);
}
} // namespace

// These two fields refer to objects of the scene tree, so both go through the remap; another field
// of that kind needs its own line here.
void D42GameController::remapReferences(const engine::Remap& r) {
    r(train);
    r(toas);
}

// Without a train the list is empty, which SetupGameData then refuses as fewer than five places.
std::vector<engine::GameObject*> D42GameController::places() const {
    return train ? numberedChildren(*train, "Pos") : std::vector<engine::GameObject*>{};
}

// A missing zone gives an empty list. splitAtCommas returns at least one option, so SetupGameData
// refuses that case too.
std::vector<engine::GameObject*> D42GameController::loosePlaces() const {
    const engine::GameObject* zone = gameObject()->findChild("GameZone");
    return zone ? numberedChildren(*zone, "sPos") : std::vector<engine::GameObject*>{};
}

void D42GameController::SetupVid(int level) {
    flow_.setupVideosFor(D42data.get(), level);
}

void D42GameController::SetupGameData(int level) {
    gameLevel = level;
    toaIsAble = false;
    randomKeyOrder(toas, flow_.ran);
    if (flow_.readyIfCannotPlay()) return;
    const D42CustomData* record = levelRecord<D42CustomData>(D42data.get(), level);
    const std::vector<std::string> numbers = splitAtCommas(record->dayso);
    const std::vector<std::string> options = splitAtCommas(record->phuongan);
    const std::vector<std::string> answers = splitAtCommas(record->dapan);
    // Counts the numbers that need a fixed wagon. "1,2,3,4,5" with the answers "2,4" leaves 1, 3
    // and 5, so three; with three options the level takes six wagons.
    const auto fixed = std::count_if(numbers.begin(), numbers.end(), [&](const std::string& n) {
        return std::find(answers.begin(), answers.end(), n) == answers.end();
    });
    // SetupLevel indexes the wagons and the loose places without checks of its own, so these
    // limits are what keep it in range.
    if (numbers.size() != kTrainPlaces || places().size() < kTrainPlaces ||
        options.size() > loosePlaces().size() || static_cast<size_t>(fixed) + options.size() > toas.size()) {
        flow_.cannotPlay("D42: the record does not fit the train (five numbers, options within the loose "
                         "places, wagons within the train's)");
        return;
    }
    words.setTexts(answers);
    const Lang lang = LanguageScript::current();
    // The language is captured by value, so the items are read in the language their keys were
    // made for. ready() comes after takeLibraryWords, when `words` already has them.
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        words.keys(lang), [this, lang](const std::vector<LibraryItemPtr>& items) {
            words.takeLibraryWords(items, lang);
            flow_.ready();
        }));
}

// The level argument is unused: SetupLevel reads `gameLevel`, stored by SetupGameData.
void D42GameController::SetupGame(int) {
    flow_.playOrEnd(*this, SetupLevel());
}

engine::Routine D42GameController::SetupLevel() {
    const D42CustomData* record = levelRecord<D42CustomData>(D42data.get(), gameLevel);
    if (!record) co_return;
    dayso = splitAtCommas(record->dayso);
    std::vector<std::string> options = splitAtCommas(record->phuongan);
    const std::vector<std::string>& answers = words.NameSounds();
    const std::vector<engine::GameObject*> trainPlaces = places();
    size_t k = 0;
    for (size_t i = 0; i < dayso.size() && i < trainPlaces.size(); ++i) {
        // A missing number leaves its place without a child, which is what placeFor looks for. If
        // a number occurs twice and is an answer, both places stay empty.
        if (std::find(answers.begin(), answers.end(), dayso[i]) != answers.end()) continue;
        engine::GameObject* wagon = toas[k++].get();
        wagon->setParent(trainPlaces[i], false);
        wagon->transform().setLocalPosition({0, 0, 0});
        auto* toa = wagon->getComponent<D42Toa>();
        toa->data = dayso[i];
        toa->isAble = false;
        // Plates start at scale 0 in the template; a fixed wagon shows its number at once, while a
        // loose one waits for the tween below.
        if (auto* num = childNamed(wagon, "Num")) num->transform().setLocalScale({1, 1, 1});
        showNumber(wagon, dayso[i]);
        wagon->setActive(true);
    }
    randomKeyOrder(options, flow_.ran);
    const std::vector<engine::GameObject*> loose = loosePlaces();
    std::vector<engine::GameObject*> plates;
    for (size_t j = 0; j < options.size(); ++j) {
        // `k` now equals the number of fixed wagons, so the loose ones continue from there and no
        // wagon is used twice.
        engine::GameObject* wagon = toas[k + j].get();
        wagon->setParent(loose[j], false);
        wagon->transform().setLocalPosition({0, 0, 0});
        auto* toa = wagon->getComponent<D42Toa>();
        toa->data = options[j];
        toa->isAble = true;
        showNumber(wagon, options[j]);
        wagon->setActive(true);
        if (auto* num = childNamed(wagon, "Num")) plates.push_back(num);
    }
    co_await engine::wait(kPlatesAfterSeconds);
    if (!XuatHien.empty()) SoundManager::Instance()->PlaySound(pickOne(XuatHien, flow_.ran));
    for (engine::GameObject* plate : plates)
        engine::tween::scale(plate, engine::Vec3{1, 1, 1}, kPlateGrowSeconds);
    // The plates take these same 0.5 s to grow, so wagons can be taken 1 s after the layout, with
    // their numbers at full size.
    co_await engine::wait(kOpenAfterSeconds);
    toaIsAble = true;
}

// Compares world positions, because a dragged wagon is still a child of its loose place and not of
// the train. Numbers are compared as text, so " 4" does not match "4".
engine::GameObject* D42GameController::placeFor(const D42Toa& wagon) const {
    const engine::Vec3 at = wagon.gameObject()->transform().position();
    const std::vector<engine::GameObject*> trainPlaces = places();
    for (size_t i = 0; i < trainPlaces.size() && i < kTrainPlaces; ++i) {
        engine::GameObject* place = trainPlaces[i];
        const engine::Vec3 p = place->transform().position();
        if (place->childCount() == 0 && std::abs(p.x - at.x) < kFitDistance &&
            std::abs(p.y - at.y) < kFitDistance && i < dayso.size() && wagon.data == dayso[i])
            return place;
    }
    return nullptr;
}

// The text is taken by value, so the routine holds its own copy through the wait.
engine::Routine D42GameController::sayWord(std::string text) {
    co_await words.say(text, kWordAfterSeconds);
}

void D42GameController::checkTrain() {
    const std::vector<engine::GameObject*> trainPlaces = places();
    for (size_t i = 0; i < kTrainPlaces; ++i)
        if (i >= trainPlaces.size() || trainPlaces[i]->childCount() == 0) return;
    // Closes the lock that D42Toa::release has just reopened, so it must run after that.
    toaIsAble = false;
    if (departing_) return;
    departing_ = true;
    startRoutine(DoneGame());
}

engine::Routine D42GameController::DoneGame() {
    // The last wagon's 0.5 s slide finishes within this pause, and its word is due at 0.75 s.
    co_await engine::wait(kDepartAfterSeconds);
    if (tauChay) SoundManager::Instance()->PlaySound(tauChay);
    const float x = train->transform().localPosition().x;
    engine::tween::moveX(train.get(), x - kDriveDistance, kDriveSeconds).local();
    engine::GameObject* head = train->findChild("head");
    engine::GameObject* body = childNamed(head, "img");
    // Whatever hangs under the head besides "img" is turned as a wheel, whatever its name.
    if (head)
        for (const auto& part : head->children())
            if (part.get() != body)
                engine::tween::rotate(part.get(), engine::Vec3{0, 0, kWheelTurn}, kDriveSeconds);
    for (engine::GameObject* place : places())
        for (const auto& wagon : place->children())
            if (engine::GameObject* wheels = wagon->findChild("w"))
                engine::tween::rotate(wheels, engine::Vec3{0, 0, kWheelTurn}, kDriveSeconds);
    if (body) {
        // Starts the move and returns a wait of the same length, so awaiting each call plays the
        // steps one after another.
        auto bob = [&](float y, float seconds) {
            engine::tween::moveY(body, y, seconds).local().ease(engine::Ease::OutCubic);
            return engine::wait(seconds);
        };
        co_await bob(kBob, kHalfBobSeconds);
        // Targets are heights, not offsets: after +0.05 come -0.05, +0.05, -0.05, +0.05, -0.05,
        // and the last step returns to 0.
        for (int i = 0; i < kFullBobs; ++i)
            co_await bob(i % 2 == 0 ? -kBob : kBob, kBobSeconds);
        co_await bob(0, kHalfBobSeconds);
    } else {
        // The same 4.5 s as the bob (2 * 0.375 + 5 * 0.75), so the end comes at the same moment
        // without a body.
        co_await engine::wait(2 * kHalfBobSeconds + kFullBobs * kBobSeconds);
    }
    // This is 1.5 s before the 6 s drive is over, so the train is still moving when the flow ends.
    flow_.end();
}

} // namespace kibo
