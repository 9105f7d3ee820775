/*
 * Runs a dressing level from its setup to its end. SetupGameData picks and checks the case for
 * num_humans, then gathers the characters and shirts and draws the outfits. SetupLevel hands out
 * the pictures, slides the shirts in and opens answerIsAble for dragging. After a right drop
 * B65Answer starts Check, and the count that reaches num_humans leads to DoneGame. Character i and
 * shirt i both take their picture from usedItems[i], which is what makes them match.
 */
#include "games/observation/b65/B65GameController.h"

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/Sprites.h"
#include "games/observation/b65/B65Answer.h"

namespace kibo {
namespace {
// The shirts slide down this far in this time, the next one a third of it later.
constexpr float kSlideDrop = 4;
constexpr float kSlideSeconds = 1.0f;
constexpr double kSlideStepSeconds = 1.0 / 3;
// After the last shirt's step, it lands this much later.
constexpr double kLastLandsAfterSeconds = 2.0 / 3;
// The end report follows the cheer of every character by this much.
constexpr double kEndAfterCheerSeconds = 2.0;

// The match is case-sensitive and may lie anywhere in the name.
bool isCharacter(const engine::GameObject& obj) {
    return obj.name().find("Nv") != std::string::npos;
}
bool hasSprite(const engine::GameObject* obj) {
    return obj && obj->getComponent<engine::SpriteRenderer>();
}
} // namespace

void playCharacter(engine::GameObject* character, const char* name, bool loop) {
    if (auto* skeleton = character ? character->getComponent<engine::SkeletonAnimation>() : nullptr)
        skeleton->setAnimation(name, loop);
}

void B65GameController::remapReferences(const engine::Remap& r) {
    r(answers);
    r(nvs);
    r(gz);
}

void B65GameController::SetupVid(int level) {
    flow_.setupVideosFor(B65data.get(), level);
}

// Returns the reason the level cannot be played, or an empty string if it can. It changes nothing,
// so a refused level leaves the scene as it was.
std::string B65GameController::whyUnplayable(const engine::GameObject* zone) const {
    const std::string caseName = "Case" + std::to_string(num_humans);
    if (num_humans < 1) return "B65: num_humans " + std::to_string(num_humans) + " dresses nobody";
    if (!zone) return "B65: the template has no " + caseName;
    // Counts below 1 have already been turned away, so the cast cannot wrap a negative number.
    if (levelItems.size() < static_cast<size_t>(num_humans) + 1)
        return "B65: " + std::to_string(num_humans) + " characters need " + std::to_string(num_humans + 1) +
               " outfits";
    int characters = 0;
    int shirts = 0;
    for (const auto& child : zone->children()) {
        if (isCharacter(*child)) {
            ++characters;
            if (!child->getComponent<engine::SkeletonAnimation>() || !hasSprite(child->findChild("ao")) ||
                !hasSprite(child->findChild("quan")))
                return "B65: a character of " + caseName + " lacks its skeleton, \"ao\" or \"quan\"";
        } else if (child->name() == "An") {
            for (const auto& shirt : child->children()) {
                ++shirts;
                if (!shirt->getComponent<B65Answer>() || !hasSprite(shirt.get()))
                    return "B65: a shirt of " + caseName + " lacks its picture or B65Answer";
            }
        }
    }
    // Three characters may have three or four shirts. The upper limit also keeps SetupLevel within
    // usedItems, which holds num_humans + 1 outfits.
    if (characters != num_humans || (shirts != num_humans && shirts != num_humans + 1))
        return "B65: " + caseName + " holds " + std::to_string(characters) + " characters and " +
               std::to_string(shirts) + " shirts";
    return {};
}

void B65GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    answerIsAble.close();
    num_humans = levelRecord<B65CustomData>(B65data.get(), level)->num_humans;
    const engine::GameObject* zones = gameObject()->findChild("GameZone");
    engine::GameObject* zone = zones ? zones->findChild("Case" + std::to_string(num_humans)) : nullptr;
    // Accepts the case only as a direct child of GameZone, not as a match deeper in the tree.
    if (zone && zone->parent() != zones) zone = nullptr;
    if (const std::string why = whyUnplayable(zone); !why.empty()) {
        flow_.cannotPlay(why);
        return;
    }
    gz = zone;
    zone->setActive(true);
    for (const auto& child : zone->children()) {
        if (isCharacter(*child)) {
            nvs.emplace_back(child.get());
            if (auto* skeleton = child->getComponent<engine::SkeletonAnimation>())
                skeleton->setAnimation(0, true);
        } else if (child->name() == "An") {
            for (const auto& shirt : child->children())
                answers.emplace_back(shirt.get());
        }
    }
    // Shuffling the shirts separates their places on screen from the order of the characters,
    // since the pictures are dealt out by index. Both shuffles draw on flow_.ran, so swapping them
    // changes the layout that a given seed produces.
    randomKeyOrder(answers, flow_.ran);
    randomKeyOrder(levelItems, flow_.ran);
    usedItems.assign(levelItems.begin(), levelItems.begin() + num_humans + 1);
    flow_.ready();
}

void B65GameController::SetupGame(int) {
    flow_.playOrEnd(*this, SetupLevel());
}

engine::Routine B65GameController::SetupLevel() {
    for (size_t i = 0; i < nvs.size(); ++i) {
        setSpriteOf(nvs[i]->findChild("ao"), usedItems[i].ao);
        setSpriteOf(nvs[i]->findChild("quan"), usedItems[i].quan);
    }
    // With three characters and four shirts, the last shirt gets usedItems[3], an outfit that no
    // character has.
    for (size_t i = 0; i < answers.size(); ++i) {
        engine::GameObject* shirt = answers[i].get();
        auto* answer = shirt->getComponent<B65Answer>();
        const engine::Vec3 start = shirt->transform().localPosition();
        // The resting place is where the slide ends, not where it starts; a wrong drop jumps back
        // to it.
        answer->defaltPos = {start.x, start.y - kSlideDrop, start.z};
        setSpriteOf(shirt, usedItems[i].ao);
        engine::tween::moveY(shirt, answer->defaltPos.y, kSlideSeconds).local();
        co_await engine::wait(kSlideStepSeconds);
    }
    // The loop has already waited 1/3 s after the last shirt set off, so this completes its 1 s
    // slide before the lock opens. A change to the slide time has to be matched here.
    co_await engine::wait(kLastLandsAfterSeconds);
    answerIsAble.open();
}

engine::Routine B65GameController::Check() {
    co_await engine::nextFrame();
    ++currentcorrect;
    // The win is taken only when the count is complete: of three characters, the first two end
    // here without touching the lock.
    if (currentcorrect == num_humans && answerIsAble.takeWin()) co_await DoneGame();
}

engine::Routine B65GameController::DoneGame() {
    for (const auto& character : nvs)
        playCharacter(character.get(), "win", false);
    co_await flow_.endAfter(kEndAfterCheerSeconds);
}

} // namespace kibo
