/*
 * Runs the basket game from level data to the end. SetupGameData checks the record, shuffles the
 * spots and asks the library for the number words; Solve stores their clips and reports ready.
 * SetupGame then starts FirstSetup, which hangs the apples and opens picking through loadDone. A
 * landed apple calls Correct, which raises currentApple and may set gameDone, and Check later
 * hides the apple and speaks its number. The check for the N-th apple starts DoneGamme.
 */
#include "games/math/d35/D35GameController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryItems.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/Sprites.h"
#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d35/D35Apple.h"

namespace kibo {
namespace {
constexpr double kAppleGap = 0.25;
// The last apple waits 0.5 s and then sways for 1 s, so picking opens just as it comes to rest;
// change this together with the apple's timings.
constexpr double kLastAppearing = 1.5;
constexpr int kMostExtra = 2;
constexpr double kCheckDelay = 0.5;
constexpr double kEndAfterCheer = 2.0;

enum Anim { kOpening = 0, kRight = 1, kIdle = 2 };

void play(engine::SkeletonAnimation* skeleton, int once) {
    if (!skeleton) return;
    skeleton->setAnimation(once, false);
    skeleton->addAnimation(kIdle, true);
}
} // namespace

void D35GameController::remapReferences(const engine::Remap& r) {
    r(ro);
    r(ani);
    r(tree);
    r(spawnPos);
    r(apple);
    r(cuoi);
    r(appear);
    r(apples);
}

void D35GameController::SetupVid(int level) {
    flow_.setupVideosFor(D35data.get(), level);
}

void D35GameController::SetupGameData(int level) {
    loadDone = false;
    gameDone = false;
    currentApple = 0;
    // This must come before the record is read, since the record is used below without a null
    // test.
    if (flow_.readyIfCannotPlay()) return;
    const D35CustomData* record = levelRecord<D35CustomData>(D35data.get(), level);
    numberOfApple = record->number;
    // The tree may carry N + 2 apples, one to a spot, so N = 3 needs five spots.
    if (numberOfApple < 1 || spawnPos.size() < static_cast<size_t>(numberOfApple + kMostExtra) || !apple ||
        !ro || xuathien.empty() || treeSprites.empty()) {
        flow_.cannotPlay("D35: the level needs N of at least 1 and N + 2 apple spots");
        return;
    }
    if (appear)
        appear->setClip(xuathien[static_cast<size_t>(flow_.ran.index(static_cast<int>(xuathien.size())))]);
    const Lang lang = LanguageScript::current();
    std::vector<std::string> keys;
    // The keys run from 0 to N, so a word's position is its number and the position logged by
    // Solve names the missing number.
    for (int n = 0; n <= numberOfApple; ++n)
        keys.push_back(numberWordKey(n, lang));
    if (engine::GameObject* num = ro->findChild("Num"))
        if (auto* text = num->getComponent<engine::TextRenderer>())
            text->setText(std::to_string(numberOfApple));
    // FirstSetup fills the spots from the front of the list, so the shuffle decides which ones
    // stay empty.
    randomKeyOrder(spawnPos, flow_.ran);
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        keys, [this](std::vector<LibraryItemPtr> item) { Solve(item); }));
}

void D35GameController::Solve(const std::vector<LibraryItemPtr>& item) {
    if (item.empty()) engine::Log::info("Khong co am");
    if (auto missing = firstMissing(item); missing || item.empty()) {
        flow_.cannotPlay(missing ? std::to_string(*missing) + " No Sprite Next Game" : "Khong co am");
        return;
    }
    const Lang lang = LanguageScript::current();
    for (const LibraryItemPtr& i : item) {
        ClipPtr clip = numberWordSound(i.get(), lang);
        // Stored under the clip's own name, because Check looks for the count written as text,
        // such as "2".
        words.add(std::string(engine::clipName(clip)), clip);
    }
    flow_.ready();
}

void D35GameController::SetupGame(int) {
    flow_.playOrEnd(*this, FirstSetup());
}

engine::Routine D35GameController::FirstSetup() {
    if (tree)
        setSpriteOf(tree.get(), treeSprites[static_cast<size_t>(
                                    engine::Random::shared().index(static_cast<int>(treeSprites.size())))]);
    play(ani.get(), kOpening);
    // The draw gives 0, 1 or 2 extras, so N = 3 hangs 3 to 5 apples.
    const int m = numberOfApple + flow_.ran.index(kMostExtra + 1);
    apples.clear();
    for (int k = 0; k < m; ++k) {
        if (k > 0) co_await engine::wait(kAppleGap);
        engine::GameObject* spot = spawnPos[static_cast<size_t>(k)].get();
        engine::GameObject* made = engine::instantiate(*apple, spot);
        made->transform().setLocalPosition({0, 0, 0});
        made->transform().setLocalRotation(engine::Quat::identity());
        auto* a = made->getComponent<D35Apple>();
        a->controller = this;
        // The delay is the time until the last apple is made: with m = 4 the first gets 0.75 s and
        // the last 0.
        a->startRoutine(a->Appearing(kAppleGap * (m - 1 - k)));
        apples.emplace_back(made);
    }
    co_await engine::wait(kLastAppearing);
    loadDone = true;
}

void D35GameController::Correct(D35Apple& a) {
    if (cuoi) cuoi->play();
    const int count = ++currentApple;
    // The last count closes the picks at once; every count is spoken once, by its own check.
    if (count >= numberOfApple) gameDone = true;
    play(ani.get(), kRight);
    startRoutine(Check(a, count));
}

engine::Routine D35GameController::Check(D35Apple& a, int count) {
    const engine::Ref<engine::GameObject> landed = a.gameObject();
    co_await engine::wait(kCheckDelay);
    if (landed) landed->setActive(false);
    SoundManager::Instance()->PlaySound(words.clipOf(std::to_string(count)));
    // The count passed in is compared, not currentApple: after two quick drops with N = 2,
    // currentApple is already 2 when the first check wakes, and the end would start twice.
    if (count == numberOfApple) startRoutine(DoneGamme());
}

engine::Routine D35GameController::DoneGamme() {
    const double cheer = ani ? ani->duration(kRight) : 0;
    co_await flow_.endAfter(cheer + kEndAfterCheer);
}

} // namespace kibo
