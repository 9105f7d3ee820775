#include "games/memory/a6/A6OnClick.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/memory/a6/PairMemoryController.h"

namespace kibo {
namespace {
// A card is edge-on at this turn, and flat at rest.
constexpr engine::Vec3 kEdgeOn{0, 90, 0};
constexpr engine::Vec3 kFlat{0, 0, 0};
// Each half of a turn takes this long.
constexpr float kHalfTurnSeconds = 0.2f;
// The word follows the right sound after this pause.
constexpr double kWordAfterPairSeconds = 0.75;
// The level ends this long after the last pair.
constexpr double kEndAfterLastPairSeconds = 3.0;
// A wrong pair: open this long, the closing sound, and this long again before both turn down; the other
// cards take taps again this long after the turn began.
constexpr double kWrongOpenSeconds = 0.75;
constexpr double kWrongCloseSoundSeconds = 0.25;
constexpr double kWrongUnlockSeconds = 0.3;

void setCollider(engine::GameObject* card, bool on) {
    if (!card) return;
    if (auto* collider = card->getComponent<engine::Collider>()) collider->setEnabled(on);
}
} // namespace

void A6OnClick::remapReferences(const engine::Remap& r) {
    r(A6);
}

PairMemoryController* A6OnClick::controller() const {
    return A6 ? A6->getComponent<PairMemoryController>() : nullptr;
}

bool A6OnClick::acceptsTap() const {
    const PairMemoryController* c = controller();
    return c && !c->hasEnded() && !faceUp_;
}

void A6OnClick::onTap() {
    faceUp_ = true;
    startRoutine(OnCLick());
}

engine::Routine A6OnClick::turn(bool open) {
    engine::GameObject* card = gameObject();
    if (open) faceUp_ = true;
    engine::tween::rotate(card, kEdgeOn, kHalfTurnSeconds).local();
    co_await engine::wait(kHalfTurnSeconds);
    if (engine::GameObject* cover = card->child(0)) cover->setActive(!open);
    // Covered, the card may be opened again even while it still turns flat (the newer turn wins).
    if (!open) faceUp_ = false;
    engine::tween::rotate(card, kFlat, kHalfTurnSeconds).local();
    co_await engine::wait(kHalfTurnSeconds);
}

engine::Routine A6OnClick::EffectCardOpen() {
    return turn(true);
}

engine::Routine A6OnClick::EffectCardClose() {
    return turn(false);
}

engine::Routine A6OnClick::PlaySound(int index) {
    co_await engine::wait(kWordAfterPairSeconds);
    const PairMemoryController* c = controller();
    if (!c || index < 0 || index >= static_cast<int>(c->SoundCards.size())) co_return;
    if (const ClipPtr& word = c->SoundCards[static_cast<size_t>(index)])
        SoundManager::Instance()->PlaySound(word);
}

engine::Routine A6OnClick::OnCLick() {
    PairMemoryController* c = controller();
    if (!c) co_return;
    startRoutine(EffectCardOpen());
    SoundManager::Instance()->PlaySound(c->MoBai);
    co_await engine::nextFrame();
    engine::GameObject* self = gameObject();
    if (c->NumberOpen == 0) {
        c->nameOpen = self->name();
        c->NumberOpen = 1;
        c->GameObjOpen = self;
        co_return;
    }
    // The waiting card, held across the waits below.
    const engine::Ref<engine::GameObject> waiting = c->GameObjOpen;
    engine::GameObject* other = waiting.get();
    if (c->nameOpen == self->name()) {
        SoundManager::Instance()->PlayCorrectSound();
        startRoutine(PlaySound(c->WordIndex(self->name())));
        setCollider(self, false);
        setCollider(other, false);
        c->WinGame -= 2;
        c->NumberOpen = 0;
        std::erase_if(c->Cards, [&](const auto& card) { return card.get() == self || card.get() == other; });
        if (c->WinGame != 0) co_return;
        co_await engine::wait(kEndAfterLastPairSeconds);
        c->EndGame();
        co_return;
    }
    c->SetColliders(false);
    SoundManager::Instance()->PlayInCorrectSound();
    c->nameOpen.clear();
    c->NumberOpen = 0;
    co_await engine::wait(kWrongOpenSeconds);
    SoundManager::Instance()->PlaySound(c->UpBai);
    co_await engine::wait(kWrongCloseSoundSeconds);
    startRoutine(EffectCardClose());
    other = waiting.get();
    if (other)
        if (auto* partner = other->getComponent<A6OnClick>())
            partner->startRoutine(partner->EffectCardClose());
    if (c->GameObjOpen.get() == other) c->GameObjOpen = nullptr;
    co_await engine::wait(kWrongUnlockSeconds);
    c->SetColliders(true);
}

} // namespace kibo
