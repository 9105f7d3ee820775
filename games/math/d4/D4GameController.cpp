/*
 * Runs a counting game in which three groups of pictures pop up and one of them holds the wanted
 * number. SetupGameData checks the level, fills and places the groups, then fetches the spoken
 * number; the level reports ready only once that word has arrived. SetupGame then shows the number
 * and pops the groups up, and Sleep handles the right group and leads to the end. The group at
 * index 2 of Collapse is always the right one, wherever it stands on screen.
 */
#include "games/math/d4/D4GameController.h"

#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/GroupLayout.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryFetch.h"
#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d4/D4Scripts.h"

namespace kibo {
namespace {
constexpr int kGroups = 3;
constexpr int kRight = 2;
constexpr double kBeforePop = 0.3;
constexpr float kPopSeconds = 0.3f;
constexpr double kPopGap = 0.3;
constexpr double kRemoveAfter = 0.05;
constexpr double kBeforeWord = 0.75;
constexpr double kAfterWord = 2.0;
} // namespace

void D4GameController::remapReferences(const engine::Remap& r) {
    r(item);
    r(Collapse);
    r(goNum);
}

void D4GameController::SetupVid(int level) {
    if (!kibo::setupVideosFor(data.get(), level, emptyWhenZero<D4Customdata, &D4Customdata::num>()))
        flow_.markCannotPlay();
}

engine::GameObject* D4GameController::basket() const {
    return gameObject()->findDescendant("Gio");
}

void D4GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    numberData = levelRecord<D4Customdata>(data.get(), level)->num;
    // The size checks come first because the later ones index Collapse[kRight].
    if (numberData < 1 || item.size() != kGroups || Collapse.size() != kGroups || !Collapse[kRight] ||
        Collapse[kRight]->name() != "2" || !basket() || audioRandom.empty()) {
        flow_.cannotPlay("D4: the level needs N of at least 1");
        return;
    }
    CreateItems(numberData);
    CreatePostion();
    createOder();
    startRoutine(fetchWord(numberData));
    // Comes after CreateItems, whose swap may have moved two groups.
    for (auto& g : Collapse)
        g->getComponent<D4Scripts>()->OldPos();
}

void D4GameController::CreateItems(int n) {
    kind = engine::Random::shared().index(kGroups);
    // Wrong counts go up for small numbers and down for large ones: 5 gives 6, 7 and 5, while 6
    // gives 5, 4 and 6. They stay positive and differ from n and from each other.
    const int counts[kGroups] = {n <= 5 ? n + 1 : n - 1, n <= 5 ? n + 2 : n - 2, n};
    for (int g = 0; g < kGroups; ++g)
        for (int i = 0; i < counts[g]; ++i)
            engine::instantiate(*item[static_cast<size_t>(kind)], Collapse[static_cast<size_t>(g)].get());
    // The draw that chose the picture also chooses the right group's place: 0 or 1 swaps it with
    // that group, 2 leaves it. Only positions change, so the indexes keep their meaning.
    if (kind < kRight) {
        engine::Transform& a = Collapse[kRight]->transform();
        engine::Transform& b = Collapse[static_cast<size_t>(kind)]->transform();
        const engine::Vec3 at = a.position();
        a.setPosition(b.position());
        b.setPosition(at);
    }
}

void D4GameController::CreatePostion() {
    for (auto& g : Collapse)
        layOutGroup(g.get(), narrowGroups());
    // Zero width and height hide the groups until createEffect scales them up.
    for (auto& g : Collapse)
        g->transform().setLocalScale({0, 0, 1});
}

// Later pictures draw over earlier ones within a group; the numbering restarts at 1 for each
// group.
void D4GameController::createOder() {
    for (auto& g : Collapse)
        for (int i = 0; i < g->childCount(); ++i)
            if (auto* sprite = g->child(i)->getComponent<engine::SpriteRenderer>())
                sprite->setSortingOrder(i + 1);
}

engine::Routine D4GameController::fetchWord(int n) {
    const Lang lang = LanguageScript::current();
    LibraryItemPtr found = co_await fetchLibraryItem(this, numberWordKey(n, lang));
    if (!found) {
        flow_.cannotPlay("0 No Sprite Next Game");
        co_return;
    }
    Sounds = numberWordSound(found.get(), lang);
    flow_.ready();
}

void D4GameController::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    if (auto* text = goNum ? goNum->getComponent<engine::TextRenderer>() : nullptr)
        text->setText(std::to_string(numberData));
    startRoutine(createEffect());
}

engine::Routine D4GameController::createEffect() {
    co_await engine::wait(kBeforePop);
    // The gap equals the pop's length, so each group is full size as the next starts: pops begin
    // 0.3, 0.6 and 0.9 s after SetupGame.
    for (auto& g : Collapse) {
        engine::tween::scale(g.get(), engine::Vec3{1, 1, 0}, kPopSeconds);
        SoundManager::Instance()->PlaySound(audioRandom[static_cast<size_t>(
            engine::Random::shared().index(static_cast<int>(audioRandom.size())))]);
        co_await engine::wait(kPopGap);
    }
}

void D4GameController::Sleep(D4Scripts& group) {
    SoundManager::Instance()->PlayCorrectSound();
    engine::GameObject* g = group.gameObject();
    // The delayed removal leaves the child count and indexes unchanged while this loop runs.
    for (int i = 0; i < g->childCount(); ++i)
        world()->destroy(g->child(i), kRemoveAfter);
    startRoutine(NextGame());
}

engine::Routine D4GameController::NextGame() {
    co_await engine::wait(kBeforeWord);
    SoundManager::Instance()->PlaySound(Sounds);
    // Counted from the start of the word, so the game ends 2.75 s after the right answer.
    co_await flow_.endAfter(kAfterWord);
}

} // namespace kibo
