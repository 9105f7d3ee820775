/*
 * Builds and runs a round in which three groups of items are dragged to the characters they are
 * children of. SetupGameData checks the record and the scene, then fetches the number words and
 * reports ready; SetupGame fills the groups, lays them out, swaps their places and pops them up in
 * turn. After that each group's D6Move judges its own release and reports a feed through checkWin
 * and PlaySound.
 */
#include "games/math/d6/D6Controller.h"

#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/GroupLayout.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryItems.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d6/D6Move.h"

namespace kibo {
namespace {
constexpr int kGroups = 3;
constexpr const char* kLabels[kGroups] = {"One", "Two", "Three"};
constexpr const char* kPlaces[kGroups] = {"0", "1", "2"};
constexpr double kBeforePop = 0.3;
constexpr float kPopSeconds = 0.3f;
constexpr double kPopGap = 0.3;
constexpr double kBeforeWord = 0.75;
constexpr double kEndAfterLast = 4;
} // namespace

void D6Controller::remapReferences(const engine::Remap& r) {
    r(Items);
    r(Collapse);
}

void D6Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void D6Controller::SetupGameData(int level) {
    numberData = level;
    if (flow_.readyIfCannotPlay()) return;
    record_ = levelRecord<D6Customdata>(data.get(), level);
    // These tests protect later steps: SetupGame and CreateItems use each group's D6Move and each
    // label's object directly, a release is measured against the group's parent, and createEffect
    // draws an index into audioRandom. A count of 0, which is also what a non-integer entry is
    // read as, is refused.
    bool fits = record_->Number.size() == kGroups && Items.size() == kGroups && Collapse.size() == kGroups &&
                !audioRandom.empty();
    for (int n : record_->Number)
        fits = fits && n >= 1;
    for (const char* label : kLabels)
        fits = fits && gameObject()->findDescendant(label);
    for (const auto& g : Collapse)
        fits = fits && g && g->parent() && g->getComponent<D6Move>();
    if (!fits) {
        flow_.cannotPlay("D6: the level needs three counts of at least 1");
        return;
    }
    std::vector<std::string> texts;
    for (int n : record_->Number)
        texts.push_back(std::to_string(n));
    words.setTexts(texts);
    // Read once, so the keys asked for and the words stored share one language even if the setting
    // changes during the fetch.
    const Lang lang = LanguageScript::current();
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        words.keys(lang), [this, lang](std::vector<LibraryItemPtr> a) {
            if (auto missing = firstMissing(a)) {
                flow_.cannotPlay(std::to_string(*missing) + " No Sprite Next Game");
                return;
            }
            words.takeLibraryWords(a, lang);
            flow_.ready();
        }));
}

void D6Controller::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    // The order matters: the layout needs the items to exist, and OldPos must run after the swaps,
    // or a refused group would return to the place it had before them.
    CreateItems(numberData);
    CreatePostion();
    createRandomPostionDaDy();
    for (auto& g : Collapse)
        g->getComponent<D6Move>()->OldPos();
    startRoutine(createEffect());
}

void D6Controller::CreateItems(int) {
    // One kind is drawn for the whole round, so the groups differ by count and not by kind of
    // item.
    const int kind = engine::Random::shared().index(kGroups);
    for (int i = 0; i < kGroups; ++i) {
        const std::string text = words.NameSounds()[static_cast<size_t>(i)];
        if (auto* label = gameObject()->findDescendant(kLabels[i])->getComponent<engine::TextRenderer>())
            label->setText(text);
        engine::GameObject* group = Collapse[static_cast<size_t>(i)].get();
        group->getComponent<D6Move>()->Sound = words.clipOf(text);
        const engine::Vec3 at = group->transform().position();
        for (int k = 0; k < record_->Number[static_cast<size_t>(i)]; ++k) {
            // The items start piled on the group's position, and CreatePostion lays them out;
            // orders 1, 2, 3 draw later ones in front.
            engine::GameObject* made =
                world()->instantiate(*Items[static_cast<size_t>(kind)], group, at, engine::Quat::identity());
            if (auto* sprite = made->getComponent<engine::SpriteRenderer>()) sprite->setSortingOrder(k + 1);
        }
    }
}

void D6Controller::CreatePostion() {
    for (auto& g : Collapse)
        layOutGroup(g.get(), wideGroups());
    for (auto& g : Collapse)
        g->transform().setLocalScale({0, 0, 1});
}

// Two random swaps of position and name; equal picks change nothing. The name travels with the
// place, so after swapping groups "0" and "2" the first group is named "2" and pops up last. The
// parent stays, so each group still belongs to its own character.
void D6Controller::createRandomPostionDaDy() {
    for (int swap = 0; swap < 2; ++swap) {
        const int a = engine::Random::shared().index(kGroups);
        const int b = engine::Random::shared().index(kGroups);
        engine::GameObject* ga = Collapse[static_cast<size_t>(a)].get();
        engine::GameObject* gb = Collapse[static_cast<size_t>(b)].get();
        const engine::Vec3 at = ga->transform().position();
        ga->transform().setPosition(gb->transform().position());
        gb->transform().setPosition(at);
        std::string name = ga->name();
        ga->setName(gb->name());
        gb->setName(std::move(name));
    }
}

engine::GameObject* D6Controller::groupNamed(std::string_view name) const {
    for (const auto& g : Collapse)
        if (g && g->name() == name) return g.get();
    return nullptr;
}

engine::Routine D6Controller::createEffect() {
    co_await engine::wait(kBeforePop);
    for (const char* place : kPlaces) {
        if (engine::GameObject* g = groupNamed(place))
            engine::tween::scale(g, engine::Vec3{1, 1, 0}, kPopSeconds);
        SoundManager::Instance()->PlaySound(audioRandom[static_cast<size_t>(
            engine::Random::shared().index(static_cast<int>(audioRandom.size())))]);
        co_await engine::wait(kPopGap);
    }
}

void D6Controller::checkWin() {
    // The value before the decrement is compared: starting from 3, the calls see 3, 2 and 1, so
    // the third starts the end and a further one would not.
    if (WinGame-- == 1) startRoutine(Sleep());
}

engine::Routine D6Controller::Sleep() {
    co_await flow_.endAfter(kEndAfterLast);
}

engine::Routine D6Controller::PlaySound(ClipPtr soundobj) {
    co_await engine::wait(kBeforeWord);
    if (soundobj) SoundManager::Instance()->PlaySound(soundobj);
}

} // namespace kibo
