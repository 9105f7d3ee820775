/*
 * Lays out a matching game and decides its win, with the loading left to derived controllers.
 * SetupGame hides the first two loose pictures and starts SetUpPos, which waits for loadPictures;
 * by then takePicture has to have run for each picture and showLoosePictures after it, which sets
 * loaded_. SetUpPos then spreads, mixes and finally opens the pictures to drags. From there a drop
 * asks targetFor, and a right one starts CheckWin, which counts wingame down to the end.
 */
#include "games/logic/c32/MatchPicturesController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c32/C32Drag.h"

namespace kibo {
namespace {
// The loose pictures grow into view in this time.
constexpr float kGrowSeconds = 1.0f;
// A three-picture level moves the first and second pictures and frames this far apart.
constexpr float kSpread = 1.5f;
// Rounds of the targets' mixing.
constexpr int kMixRounds = 2;
// A release takes a target nearer than this on each axis.
constexpr float kDropTolerance = 0.7f;
// The word follows the right sound, and the end the last word.
constexpr double kWordDelaySeconds = 1.0;
constexpr double kEndAfterWordSeconds = 2.0;

const std::string& spriteName(const engine::GameObject* obj) {
    static const std::string none;
    const auto* r = obj ? obj->getComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->name : none;
}

void setColliderOn(engine::GameObject* obj, bool on) {
    if (auto* box = obj ? obj->getComponent<engine::BoxCollider>() : nullptr) box->setEnabled(on);
}
} // namespace

void MatchPicturesController::remapReferences(const engine::Remap& r) {
    r(Items);
    r(Answers);
}

void MatchPicturesController::SetupGameData(int) {
    flow_.ready();
}

void MatchPicturesController::SetupGame(int lv) {
    if (flow_.endIfCannotPlay()) return;
    level = lv;
    engine::Log::info(thirdPictureLog(level));
    // Cutting off the third target keeps the mixing from swapping a used one to the hidden frame's
    // place.
    if (!hasThirdPicture(level) && Items.size() > 2) Items.resize(2);
    for (size_t i = 0; i < 2 && i < Answers.size(); ++i)
        if (Answers[i]) Answers[i]->transform().setLocalScale({0, 0, 1});
    startRoutine(SetUpPos());
}

// The index picks the target, but the sprite is appended to ItemsSprites, so calls have to come as
// 0, 1, 2. The word is filed under the sprite's name, the same key CheckWin gets from the drop.
void MatchPicturesController::takePicture(size_t i, const SpritePtr& sprite, ClipPtr word) {
    ItemsSprites.push_back(sprite);
    if (i < Items.size()) setSpriteOf(Items[i].get(), sprite);
    words.add(sprite ? sprite->name : std::string(), std::move(word));
}

void MatchPicturesController::showLoosePictures() {
    loaded_ = true;
    const engine::GameObject* pair = gameObject()->child(1);
    if (pair && ItemsSprites.size() >= 2)
        for (const auto& loose : pair->children()) {
            setSpriteOf(loose.get(), ItemsSprites[loose->name() == "1" ? 0 : 1]);
            engine::tween::scale(loose.get(), engine::Vec3{looseScale, looseScale, 1}, kGrowSeconds);
        }
    if (!AudioRandom.empty()) SoundManager::Instance()->PlaySound(pickOne(AudioRandom, flow_.ran));
}

engine::Routine MatchPicturesController::SetUpPos() {
    co_await loadPictures();
    // loaded_ is still false when no pictures came; going on would open empty pictures to drags.
    if (!loaded_ || flow_.hasEnded()) co_return;

    if (hasThirdPicture(level) && Answers.size() > 2 && Items.size() > 2 && ItemsSprites.size() > 2) {
        engine::GameObject* third = Answers[2].get();
        third->transform().setLocalScale({0, 0, 1});
        setSpriteOf(third, ItemsSprites[2]);
        engine::tween::scale(third, engine::Vec3{looseScale, looseScale, 1}, kGrowSeconds);
        auto spread = [](engine::GameObject* obj, float dx) {
            if (!obj) return;
            const engine::Vec3 p = obj->transform().position();
            obj->transform().setPosition({p.x + dx, p.y, 0});
        };
        // Spreading comes before the mixing: a target already swapped from Frame1 to Frame2 would
        // still move left with its parent and miss its new frame by 3.
        spread(Answers[0].get(), -kSpread);
        spread(Answers[1].get(), kSpread);
        third->setActive(true);
        spread(Items[0]->parent(), -kSpread);
        spread(Items[1]->parent(), kSpread);
        if (engine::GameObject* frame = Items[2]->parent()) frame->setActive(true);
        wingame = 3;
    }

    // Each round swaps the positions of Items[0] and a drawn target, where 0 changes nothing; list
    // order and parents stay. With places A, B, C, drawing 1 and then 2 leaves the targets at C,
    // A, B.
    for (int round = 0; round < kMixRounds && !Items.empty(); ++round) {
        const int k = flow_.ran.rangeIncl(0, static_cast<int>(Items.size()) - 1);
        engine::Transform& a = Items[static_cast<size_t>(k)]->transform();
        engine::Transform& b = Items[0]->transform();
        const engine::Vec3 pa = a.position();
        a.setPosition(b.position());
        b.setPosition(pa);
    }

    // The places are stored after the layout; only then do the pictures take drags.
    for (const auto& answer : Answers) {
        if (!answer || !answer->activeSelf()) continue;
        if (auto* drag = answer->getComponent<C32Drag>()) drag->SetOldPos();
        setColliderOn(answer.get(), true);
    }
    laidOut_ = true;
}

// Goes on past a target of the same name that is out of reach, so a picture shown twice can land
// on either frame.
engine::GameObject* MatchPicturesController::targetFor(const std::string& pictureName,
                                                       engine::Vec2 point) const {
    for (const auto& target : Items) {
        if (!target || spriteName(target.get()) != pictureName) continue;
        const engine::Vec3 p = target->transform().position();
        if (std::abs(p.x - point.x) < kDropTolerance && std::abs(p.y - point.y) < kDropTolerance)
            return target.get();
    }
    return nullptr;
}

// The name is taken by value because the routine outlives the caller's local string.
engine::Routine MatchPicturesController::CheckWin(std::string NameObj) {
    SoundManager::Instance()->PlayCorrectSound();
    co_await words.say(NameObj, kWordDelaySeconds);
    // Counted after the word, so the last picture ends the game 1 + 2 = 3 seconds after its drop.
    // Routines of quick drops overlap, and the one that brings wingame to 0 ends the game.
    if (--wingame == 0) co_await flow_.endAfter(kEndAfterWordSeconds);
}

} // namespace kibo
