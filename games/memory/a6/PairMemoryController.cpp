/*
 * Builds, lays out and shows the cards of a pair memory level, and keeps the state that the cards'
 * own tap routine works on. A leaf controller fills SpriteCards and SoundCards, then calls
 * DealCards, which makes the pairs with taps off, and finally runs EffectStartGame, which turns
 * the taps on. From there A6OnClick compares names, removes matched cards from Cards and counts
 * WinGame down to the end.
 */
#include "games/memory/a6/PairMemoryController.h"

#include <set>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "framework/games/Placement.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/memory/a6/A6OnClick.h"

namespace kibo {
namespace {
// Up to this many cards lie in one row; more take two.
constexpr size_t kMostCardsInOneRow = 4;
// Cards of the single row stand this far apart; the second of two rows this far below the first.
constexpr float kRowSpacing = 3.0f;
constexpr float kRowGap = 3.3f;
// With exactly six cards each end of the two rows moves in this far.
constexpr size_t kNarrowedCards = 6;
// Brings the markers 1.5 closer in all: a width of 9.2 becomes 7.7.
constexpr float kSixCardInset = 0.75f;
// The show: the pause between two cards turning, and how long the last card waits before closing begins.
constexpr double kShowStepSeconds = 0.35;
constexpr double kShowOpenSeconds = 2.0;
// A fresh card is laid flat (no depth), as authored.
constexpr engine::Vec3 kCardScale{1, 1, 0};

void setCollider(engine::GameObject* card, bool on) {
    if (!card) return;
    if (auto* collider = card->getComponent<engine::Collider>()) collider->setEnabled(on);
}
void placeAt(engine::GameObject* card, engine::Vec3 p) {
    if (card) card->transform().setPosition({p.x, p.y, 0});
}
} // namespace

// Each object reference of this class is passed on here; a new Ref member needs its own line.
void PairMemoryController::remapReferences(const engine::Remap& r) {
    r(TemplateCard);
    r(Cards);
    r(Pos1);
    r(Pos2);
    r(GameObjOpen);
}

// Names must differ because a pair is recognised by name alone: two pictures sharing one would
// match each other's cards, and WordIndex would find only the first. Extra words are allowed.
std::string PairMemoryController::whyUnplayable(const std::vector<SpritePtr>& pictures, size_t words) {
    if (pictures.empty()) return "no pictures";
    if (words < pictures.size()) return "fewer words than pictures";
    std::set<std::string> names;
    for (const SpritePtr& s : pictures) {
        if (!s) return "a picture is missing";
        if (!names.insert(s->name).second) return "two pictures named " + s->name;
    }
    return {};
}

// Two pictures give four cards and one row; three give six cards and two narrowed rows. WinGame
// starts at the number of cards and drops by two with each pair.
void PairMemoryController::DealCards() {
    engine::World* w = world();
    engine::GameObject* holder = gameObject()->child(2);
    if (!w || !TemplateCard || !holder) {
        flow_.markCannotPlay("Pair memory: the template has no card or no card holder");
        return;
    }
    for (const SpritePtr& picture : SpriteCards)
        for (int copy = 0; copy < 2; ++copy) {
            engine::GameObject* card = w->instantiateKeepWorld(*TemplateCard, holder);
            setSpriteOf(card->child(1), picture);
            card->setName(picture->name);
            card->transform().setLocalScale(kCardScale);
            setCollider(card, false);
            card->setActive(true);
            Cards.emplace_back(card);
        }
    WinGame = static_cast<int>(Cards.size());
    if (Cards.size() <= kMostCardsInOneRow) {
        SetUpPos1();
        return;
    }
    if (Cards.size() == kNarrowedCards && Pos2) {
        engine::GameObject* end = Pos2->child(0);
        // Read before Pos2 moves, because the end marker is its child and is carried along. With
        // the markers at -4.6 and 4.6, Pos2 goes to -3.85 and the end is then set to 3.85 rather
        // than left at 5.35.
        const engine::Vec3 right = end ? end->transform().position() : engine::Vec3{};
        Pos2->transform().setPosition(Pos2->transform().position() + engine::Vec3{kSixCardInset, 0, 0});
        if (end) end->transform().setPosition(right - engine::Vec3{kSixCardInset, 0, 0});
    }
    SetUpPos2();
}

void PairMemoryController::Shuffle() {
    std::vector<engine::Ref<engine::GameObject>> copy = Cards;
    engine::swapShuffle(copy, flow_.ran);
    Cards = std::move(copy);
}

void PairMemoryController::SetUpPos1() {
    Shuffle();
    if (!Pos1) return;
    const engine::Vec3 start = Pos1->transform().position();
    for (size_t i = 0; i < Cards.size(); ++i)
        placeAt(Cards[i].get(), start + engine::Vec3{kRowSpacing * static_cast<float>(i), 0, 0});
}

void PairMemoryController::SetUpPos2() {
    Shuffle();
    engine::GameObject* end = Pos2 ? Pos2->child(0) : nullptr;
    if (!end) return;
    // Cards come in twos, so the halves are equal.
    const int perRow = static_cast<int>(Cards.size() / 2);
    const engine::Vec3 left = Pos2->transform().position();
    // Takes its height from Pos2, which keeps the row level wherever the end marker stands.
    const engine::Vec3 right{end->transform().position().x, left.y, 0};
    const std::vector<engine::Vec3> row = spreadBetween(left, right, perRow);
    for (size_t i = 0; i < Cards.size(); ++i) {
        // With ten cards, five to a row, card 7 lands in the second row at place 2, counted from
        // 0.
        const size_t r = i / static_cast<size_t>(perRow);
        placeAt(Cards[i].get(), row[i % static_cast<size_t>(perRow)] - engine::Vec3{0, kRowGap * r, 0});
    }
}

engine::Routine PairMemoryController::EffectStartGame() {
    // A copy of its own, so the walk up and the walk back cover the same cards across the waits.
    // For six cards the show lasts 6 × 0.35 + 2 + 6 × 0.35 = 6.2 s.
    const std::vector<engine::Ref<engine::GameObject>> cards = Cards;
    for (const auto& card : cards) {
        SoundManager::Instance()->PlaySound(MoBai);
        if (A6OnClick* c = card ? card->getComponent<A6OnClick>() : nullptr)
            c->startRoutine(c->EffectCardOpen());
        co_await engine::wait(kShowStepSeconds);
    }
    co_await engine::wait(kShowOpenSeconds);
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        SoundManager::Instance()->PlaySound(UpBai);
        if (A6OnClick* c = *it ? (*it)->getComponent<A6OnClick>() : nullptr)
            c->startRoutine(c->EffectCardClose());
        co_await engine::wait(kShowStepSeconds);
    }
    // Last, since the colliders are what keeps taps out during the show.
    SetColliders(true);
}

// Matched cards have left Cards, so switching back on after a wrong pair does not revive them.
void PairMemoryController::SetColliders(bool on) {
    for (const auto& card : Cards)
        setCollider(card.get(), on);
}

int PairMemoryController::WordIndex(const std::string& name) const {
    for (size_t i = 0; i < SpriteCards.size(); ++i)
        if (SpriteCards[i] && SpriteCards[i]->name == name) return static_cast<int>(i);
    // A6OnClick's PlaySound takes a negative index as no word to play.
    return -1;
}

} // namespace kibo
