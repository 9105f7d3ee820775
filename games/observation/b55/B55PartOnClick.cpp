/*
 * Turns a tap on a body part into an answer. The tap is compared with the first name left in the
 * controller's list, and a right one goes to Correct while words remain or to WinGame for the
 * last. Both run as routines that shut the parts, blink the target's highlight and play its word.
 * The controller is reached through the figure's B55Part, so B55Part::take must have run before a
 * tap can count.
 */
#include "games/observation/b55/B55PartOnClick.h"

#include <string_view>

#include "engine/physics/Collider.h"
#include "framework/core/LanguageScript.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b55/B55Controller.h"
#include "games/observation/b55/B55Part.h"

namespace kibo {
namespace {
// The highlight blinks in steps of this length.
constexpr double kBlinkStepSeconds = 0.35;
// The end report follows the last part's word by this much.
constexpr double kEndAfterWordSeconds = 2.5;

// Parts whose taps count for a target.
struct Covering {
    std::string_view target;
    std::string_view parts[2];
};
// The table is one-way unless a pair is listed twice: teeth count for mouth, but mouth is wrong
// for teeth, while hands and fingers count for each other. A row with one part leaves its second
// view empty, and covers skips it.
constexpr Covering kCoverings[] = {
    {"mouth", {"tongue", "teeth"}}, {"leg", {"thigh"}},     {"head", {"hair", "face"}},
    {"fingers", {"hands"}},         {"hands", {"fingers"}},
};

bool covers(std::string_view target, std::string_view part) {
    for (const Covering& c : kCoverings)
        if (c.target == target)
            for (std::string_view p : c.parts)
                if (!p.empty() && p == part) return true;
    return false;
}

// Show, hide, show, hide the highlight, a blink step each.
engine::Routine blink(engine::Ref<engine::GameObject> ob) {
    // Four steps of 0.35 s make 1.4 s and leave the highlight hidden, so a caller that wants it to
    // stay must show it again.
    for (bool shown : {true, false, true, false}) {
        if (ob) ob->setActive(shown);
        co_await engine::wait(kBlinkStepSeconds);
    }
}
} // namespace

void B55PartOnClick::remapReferences(const engine::Remap& r) {
    r(Human);
}

B55Controller* B55PartOnClick::controller() const {
    auto* figure = Human ? Human->getComponent<B55Part>() : nullptr;
    return figure && figure->B55 ? figure->B55->getComponent<B55Controller>() : nullptr;
}

void B55PartOnClick::begin(double openAfter) {
    Human = gameObject()->parent();
    setTappable(false);
    startRoutine(SetPolygon(openAfter));
}

ClipPtr B55PartOnClick::word() const {
    return usesVietnameseContent(LanguageScript::current()) ? soundVL : soundENG;
}

engine::GameObject* B55PartOnClick::highlight() const {
    return gameObject()->childCount() > 0 ? gameObject()->child(0) : nullptr;
}

void B55PartOnClick::setTappable(bool on) {
    if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(on);
}

engine::Routine B55PartOnClick::SetPolygon(double seconds) {
    co_await engine::wait(seconds);
    setTappable(true);
}

void B55PartOnClick::onTap() {
    B55Controller* game = controller();
    if (!game || game->PartNames.empty()) return;
    const std::string target = game->PartNames.front();
    engine::GameObject* found = nullptr;
    if (gameObject()->name() == target) {
        found = gameObject();
    } else if (covers(target, gameObject()->name())) {
        // Human needs no null test here, because controller() has already gone through it.
        auto* figure = Human->getComponent<B55Part>();
        found = figure ? figure->partNamed(target) : nullptr;
        // The figure lacks the target: the covering tap does nothing.
        if (!found) return;
    } else {
        SoundManager::Instance()->PlayInCorrectSound();
        return;
    }
    auto* part = found->getComponent<B55PartOnClick>();
    engine::Ref<engine::GameObject> ob = part ? part->highlight() : nullptr;
    // The word is taken after the target was found, so a covering tap that returned above uses up
    // nothing.
    if (game->takeWord()) {
        startRoutine(Correct(ob));
        return;
    }
    // The last word, found directly or through a covering part: the one end sequence.
    SoundManager::Instance()->PlayCorrectSound();
    startRoutine(WinGame(ob));
}

engine::Routine B55PartOnClick::Correct(engine::Ref<engine::GameObject> ob) {
    B55Controller* game = controller();
    if (!game) co_return;
    // Shut before the first wait, so that a second tap during the blink cannot take another word.
    game->setPartsTappable(false);
    SoundManager::Instance()->PlayCorrectSound();
    co_await blink(ob);
    if (ob) ob->setActive(true);
    // The word comes from the highlight's parent, which is the target and not necessarily the
    // tapped part: teeth tapped for mouth say "mouth".
    auto* part = ob && ob->parent() ? ob->parent()->getComponent<B55PartOnClick>() : nullptr;
    if (ClipPtr clip = part ? part->word() : nullptr) SoundManager::Instance()->PlaySound(clip);
    game->startRoutine(game->EffetText());
    if (game->PartNames.empty()) co_return;
    co_await engine::wait(game->openingSeconds());
    game->setPartsTappable(true);
}

engine::Routine B55PartOnClick::WinGame(engine::Ref<engine::GameObject> ob) {
    B55Controller* game = controller();
    if (!game) co_return;
    game->setPartsTappable(false);
    co_await blink(ob);
    auto* part = ob && ob->parent() ? ob->parent()->getComponent<B55PartOnClick>() : nullptr;
    if (ClipPtr clip = part ? part->word() : nullptr) {
        SoundManager::Instance()->PlaySound(clip);
        // Waiting for the clip's length keeps the end from cutting the word short: with a 0.8 s
        // clip the end comes 1.4 + 0.8 + 2.5 = 4.7 s after the tap.
        co_await engine::wait(clip->length);
    }
    if (ob) ob->setActive(true);
    co_await game->endAfter(kEndAfterWordSeconds);
}

} // namespace kibo
