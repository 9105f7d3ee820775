// Number order (D5 and D11): the child places the items in the order of the level's list, by a tap (the
// item jumps onto the next free place) or a drag; a wrong item shakes (tap) or jumps back (drag). D5 reads
// tokens from a line of text and ends by opening a chest; D11 places five numbered cards with faces drawn
// at random and ends after a pause. One implementation; the two differ by their rules.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "framework/games/WordBank.h"
#include "games/math/d5/D5Level.h"

namespace kibo {

class NumberOrderItem;

// What D5 and D11 do differently.
struct NumberOrderRules {
    // Logged for a level beyond the set ("" logs nothing).
    std::string_view outLog;
    // A right move plays the right-answer clip, and its word this much later.
    bool cheerOnRight = false;
    double wordDelay = 0;
    // Drawing order of a placed card once it has landed (none: the pressed order stays).
    std::optional<int> placedOrder;
    // Drawing order after a wrong drag's jump back, and while dragged (none: kept).
    int wrongDragOrder = 3;
    std::optional<int> draggedOrder;
};

// The shared controller; D5Controller and D11Controller set its rules, read their records and end.
class NumberOrderController : public KiboGame {
public:
    // The items, in the shuffled order of SetupGameData (authored: token tiles or cards).
    std::vector<engine::Ref<engine::GameObject>> Answers;
    // World positions of the places still free, in placing order; the first is the next target.
    std::vector<engine::Vec3> PosTG;
    // The tokens still to be placed (D11: the numbers as text); the first is the next expected one.
    std::vector<std::string> str;
    // The appearance sounds.
    std::vector<ClipPtr> audioClips;
    // The items' texts and spoken words (`NameSounds`, `Sounds`).
    WordBank words;

    bool checkGame() const { return flow_.checkGame(); }
    bool hasEnded() const { return flow_.hasEnded(); }
    const NumberOrderRules& rules() const { return rules_; }

    void SetupGame(int level) override;
    // The checks of a released item, run as routines on the item.
    engine::Routine CheckAnswerClick(engine::Ref<NumberOrderItem> item);
    engine::Routine CheckAnswerDrag(engine::Ref<NumberOrderItem> item, engine::Vec3 OldPos);
    // An item has begun to follow the finger.
    void draggedItem(NumberOrderItem& item);

    void remapReferences(const engine::Remap& r) override;

protected:
    NumberOrderController() = default;
    explicit NumberOrderController(NumberOrderRules rules) : rules_(rules) {}

    // Lay out the level: `order` the texts in placing order, `places` the targets' world positions; the
    // items are shuffled, named and hidden, and the words fetched (then the ready report).
    void prepare(std::vector<std::string> order, std::vector<engine::Vec3> places, engine::Vec3 hiddenScale);
    // The appearance routine (D5 Effect, D11 SetUpScale).
    virtual engine::Routine appearance() = 0;
    // A right move has taken its place; `byTap` tells a tap from a drag.
    virtual engine::Routine placed(engine::Ref<NumberOrderItem> item, bool byTap) = 0;
    // The item shows `text` (its text child) and is named after it.
    static void showText(engine::GameObject* obj, const std::string& text);

    GameFlow flow_;

private:
    engine::Routine rightMove(engine::Ref<NumberOrderItem> item, bool byTap);

    NumberOrderRules rules_;
};

// D5: the slots of `Questions` show the tokens of the record's Question; the tiles are placed on them; the
// chest opens at the end.
class D5Controller : public engine::Cloneable<D5Controller, NumberOrderController> {
public:
    D5Controller();

    std::shared_ptr<D5Level> data;
    // The slots, in placing order; each shows its token on its first child.
    std::vector<engine::Ref<engine::GameObject>> Questions;
    // The chest lid: an animator with the state "Open" and a sprite renderer.
    engine::Ref<engine::GameObject> Napruong;
    ClipPtr moruong;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void remapReferences(const engine::Remap& r) override;

    // The tiles grow one by one in random order, each with a sound before it.
    engine::Routine Effect();

protected:
    engine::Routine appearance() override { return Effect(); }
    engine::Routine placed(engine::Ref<NumberOrderItem> item, bool byTap) override;

private:
    engine::Routine EndSequence();
    bool ending_ = false;
};

// D11: five cards with faces drawn without repeats, placed on the five targets of `pos`; the end comes
// 2.5 s after the last card is counted placed.
class D11Controller : public engine::Cloneable<D11Controller, NumberOrderController> {
public:
    D11Controller();

    std::shared_ptr<D11Level> data;
    // The targets, in placing order.
    std::vector<engine::Ref<engine::GameObject>> pos;
    // The numbers still to be placed (the first is next).
    std::vector<int> numbers;
    // The card faces (at least five).
    std::vector<SpritePtr> sprites;
    // The cards not yet placed.
    int currind = 0;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void remapReferences(const engine::Remap& r) override;

    // Five cards grow in random order, each followed by a sound.
    engine::Routine SetUpScale();

protected:
    engine::Routine appearance() override { return SetUpScale(); }
    engine::Routine placed(engine::Ref<NumberOrderItem> item, bool byTap) override;

private:
    void countPlaced();
};

} // namespace kibo
