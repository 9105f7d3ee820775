/*
 * Runs the counting game from level check to end. SetupGameData() checks the record, draws the
 * answer and loads the number words; SetupGame() then labels the bags, drops the fruits and opens
 * play. update() first waits for a tap on the right bag, which unlocks the fruits and starts the
 * hint timer. From there the fruits drive the game through dragging() and landed(), and the
 * routine that speaks the last number ends it.
 */
#include "games/math/d18/D18GameController.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryItems.h"
#include "framework/games/RandomOrder.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d18/D18Fruit.h"

namespace kibo {
namespace {
constexpr int kMaxFruits = 10;
// Matches the five back and five front spots in indexFruit, so a full cloth of ten fruits does not
// run out of pictures in either row.
constexpr size_t kPicturesPerRow = 5;
constexpr float kBackZ = -1.5f;
constexpr float kFrontZ = -2;
constexpr float kFallHeight = 8;
// A press counts for a bag at most this far from it (x and y).
constexpr float kBagReach = 1.0f;
constexpr double kBagWordDelay = 0.75;
constexpr double kCountDelay = 0.5;
constexpr double kEndAfterCount = 2.5;
constexpr double kShakeSeconds = 0.25;
constexpr float kHandZ = -6;
constexpr float kHandMoveSeconds = 1.5f;
constexpr double kHandCycle = 1.5;
constexpr float kLevelOneHint = 3;
constexpr float kHint = 8;

// These are positions in the mascot's animation list, so they must keep the order of
// kMascotAnimations in the template.
enum Anim { kOpening = 0, kRight = 1, kIdle = 2, kWrong = 3 };

// Plays one animation through, then queues idle as a loop, so the mascot does not freeze on its
// last frame.
void play(engine::SkeletonAnimation* skeleton, int once) {
    if (!skeleton) return;
    skeleton->setAnimation(once, false);
    skeleton->addAnimation(kIdle, true);
}

void setFlag(engine::GameObject* bag, const char* flag, bool value) {
    if (auto* a = bag ? bag->getComponent<engine::Animator>() : nullptr) a->setBool(flag, value);
}

// Depth is left out, because the pointer, the bags and the fruits do not share one z.
float planeDistance(engine::Vec3 a, engine::Vec3 b) {
    return (a.xy() - b.xy()).length();
}
} // namespace

void D18GameController::remapReferences(const engine::Remap& r) {
    r(mascot);
    r(bags);
    r(khan);
    r(correctBag);
    r(wrongBag);
    r(fruits);
    r(item);
    r(tay);
    r(tayPos);
}

float D18GameController::nowf() const {
    return static_cast<float>(world() ? world()->time() : 0);
}

void D18GameController::SetupVid(int level) {
    flow_.setupVideosFor(D18data.get(), level);
}

void D18GameController::SetupGameData(int level) {
    inWaittime = level == 1 ? kLevelOneHint : kHint;
    play(mascot.get(), kOpening);
    // Must come before the record is read: the pointer from levelRecord() is used below without a
    // null check.
    if (flow_.readyIfCannotPlay()) return;
    const D18CustomData* record = levelRecord<D18CustomData>(D18data.get(), level);
    const auto fits = [](int n) { return n >= 1 && n <= kMaxFruits; };
    // The two numbers must differ, or both bags would be right. Lists such as {4}, {4, 4} or {0,
    // 3} are refused here, before anything is indexed or spawned.
    if (record->result.size() != 2 || record->result[0] == record->result[1] || !fits(record->result[0]) ||
        !fits(record->result[1]) || bags.size() != 2 || !item || !khan ||
        spritesTo.size() < kPicturesPerRow || spritesBe.size() < kPicturesPerRow) {
        flow_.cannotPlay("D18: the level needs two different bag numbers from 1 to 10");
        return;
    }
    trueResult =
        record->result[static_cast<size_t>(flow_.ran.index(static_cast<int>(record->result.size())))];
    engine::Log::info("Answer: " + std::to_string(trueResult));
    result = record->result;
    // Shuffled apart from the draw above, so neither the order in the record nor the draw tells
    // which bag is right.
    randomKeyOrder(result, flow_.ran);
    std::vector<std::string> texts;
    // For an answer of 4 this asks for the words "1" to "4", one for each landing.
    for (int n = 1; n <= trueResult; ++n)
        texts.push_back(std::to_string(n));
    words.setTexts(texts);
    const Lang lang = LanguageScript::current();
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        words.keys(lang), [this, lang](std::vector<LibraryItemPtr> a) {
            // One missing word makes the whole level unplayable, since the count would have a gap.
            // Either branch settles the flow, and play itself waits for SetupGame().
            if (auto missing = firstMissing(a)) {
                flow_.cannotPlay(std::to_string(*missing) + " No Sprite Next Game");
                return;
            }
            words.takeLibraryWords(a, lang);
            flow_.ready();
        }));
}

void D18GameController::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    for (size_t i = 0; i < result.size() && i < bags.size(); ++i) {
        engine::GameObject* bag = bags[i].get();
        // With result {7, 4} and an answer of 4, bag 0 shows 7 and becomes wrongBag, while bag 1
        // shows 4 and becomes correctBag.
        if (engine::GameObject* label = bag ? bag->findChild("Number") : nullptr)
            if (auto* text = label->getComponent<engine::TextRenderer>())
                text->setText(std::to_string(result[i]));
        (result[i] == trueResult ? correctBag : wrongBag) = bag;
    }
    // Comes after the loop because each fruit copies correctBag as its drop target.
    RenderAllFruit();
    playing_ = true;
}

void D18GameController::RenderAllFruit() {
    std::vector<FruitPos> spots(indexFruit.begin(), indexFruit.end());
    // The first trueResult spots get used, so shuffling all ten spreads a small count over the
    // cloth at random.
    randomKeyOrder(spots, flow_.ran);
    std::copy(spots.begin(), spots.end(), indexFruit.begin());
    randomKeyOrder(spritesTo, flow_.ran);
    randomKeyOrder(spritesBe, flow_.ran);
    size_t nextTo = 0, nextBe = 0;
    const engine::Vec3 cloth = khan->transform().position();
    fruits.clear();
    for (int i = 0; i < trueResult; ++i) {
        const FruitPos spot = indexFruit[static_cast<size_t>(i)];
        // The row is told by the spot's offset, not its world height: 0.3 is back and -0.15 is
        // front. It decides both the picture list and the depth, with front fruits nearer.
        const bool back = spot.posY >= kBackRowY;
        const SpritePtr picture = back ? spritesTo[nextTo++] : spritesBe[nextBe++];
        const engine::Vec3 at{cloth.x + spot.posX, cloth.y + spot.posY, back ? kBackZ : kFrontZ};
        engine::GameObject* fruit = world()->instantiate(*item, khan.get(), at, khan->transform().rotation());
        if (auto* sprite = fruit->getComponent<engine::SpriteRenderer>()) sprite->setSprite(picture);
        const engine::Vec2 size = picture ? picture->worldSize() : engine::Vec2{1, 1};
        if (auto* box = fruit->getComponent<engine::BoxCollider>()) box->setSize(size);
        auto* f = fruit->getComponent<D18Fruit>();
        f->controller = this;
        f->correctBag = correctBag;
        f->namedTarget = correctBag;
        // The rest position is the spot moved left and up by half the picture: a 1 by 1 picture at
        // (0, 0) rests at (-0.5, 0.5). home takes the same value.
        f->defaultPos = {at.x - size.x / 2, at.y + size.y / 2, at.z};
        f->home = f->defaultPos;
        // Lifted only after the rest position is stored, and before fall(), which starts from
        // where the fruit stands.
        fruit->transform().setPosition({at.x, at.y + kFallHeight, at.z});
        SoundManager::Instance()->PlaySound(amthanhRoi);
        f->fall();
        fruits.emplace_back(fruit);
    }
    // nextFruit() takes the first fruit that qualifies, so this shuffle is what makes the hint's
    // choice random.
    randomKeyOrder(fruits, flow_.ran);
}

void D18GameController::update() {
    if (!playing_ || flow_.hasEnded()) return;
    tapBags();
    if (loadTay && nowf() >= timer) {
        if (!hintShown() && tay) {
            tay->setActive(true);
            startRoutine(Instruction(++hintRound_));
        }
        // Set again even when the hand is already visible, so the check comes back once per
        // waiting time instead of every frame.
        timer = nowf() + inWaittime;
    }
}

// Handles presses until the right bag is chosen; a wrong press leaves the choice open. A press
// further than kBagReach from both bags does nothing.
void D18GameController::tapBags() {
    if (chooseCorrect || !correctBag || !wrongBag) return;
    const auto& input = world()->system<engine::InputSystem>();
    if (!input.pressedThisFrame()) return;
    const engine::Vec3 p = input.worldPosition();
    if (planeDistance(p, correctBag->transform().position()) <= kBagReach) {
        SoundManager::Instance()->PlayCorrectSound();
        play(mascot.get(), kRight);
        setFlag(correctBag.get(), "isCorrect", true);
        setFlag(wrongBag.get(), "isRemove", true);
        // The hint shows how to drag a fruit, so its clock starts here, when fruits can first be
        // taken.
        loadTay = true;
        timer = nowf() + inWaittime;
        startRoutine(PlaySound(words.indexOf(std::to_string(trueResult))));
        chooseCorrect = true;
    } else if (planeDistance(p, wrongBag->transform().position()) <= kBagReach) {
        SoundManager::Instance()->PlayInCorrectSound();
        play(mascot.get(), kWrong);
        setFlag(wrongBag.get(), "isWrong", true);
        startRoutine(animationGio());
    }
}

engine::Routine D18GameController::animationGio() {
    co_await engine::wait(kShakeSeconds);
    // Lowered after the shake, so that another wrong tap can raise the flag again.
    setFlag(wrongBag.get(), "isWrong", false);
}

engine::Routine D18GameController::PlaySound(int index) {
    co_await engine::wait(kBagWordDelay);
    // An index outside the word list ends the routine in silence, after the delay.
    if (index < 0 || static_cast<size_t>(index) >= words.size()) co_return;
    const ClipPtr clip = words.Sounds()[static_cast<size_t>(index)];
    SoundManager::Instance()->PlaySound(clip);
    co_await engine::wait(engine::clipLength(clip));
}

engine::Routine D18GameController::PlaySound(std::string NameSound) {
    co_await engine::wait(kCountDelay);
    const ClipPtr clip = words.clipOf(NameSound);
    SoundManager::Instance()->PlaySound(clip);
    // Compares the number this routine was started with, not currentFruit, which may have moved on
    // during the wait. So the end belongs to the last number alone: with a clip of 1 s it comes
    // 0.5 + 1 + 2.5 = 4 s after the last landing.
    if (NameSound != std::to_string(trueResult)) co_return;
    co_await engine::wait(engine::clipLength(clip));
    co_await flow_.endAfter(kEndAfterCount);
}

void D18GameController::dragging() {
    timer = nowf() + inWaittime;
    if (hintShown()) {
        // The running move is stopped before the hand is hidden, so it does not go on shifting a
        // hidden hand.
        engine::tween::kill(tay.get());
        tay->setActive(false);
    }
}

void D18GameController::landed(D18Fruit&) {
    ++currentFruit;
    startRoutine(PlaySound(std::to_string(currentFruit)));
    if (currentFruit < trueResult) return;
    // With everything in the bag there is nothing left to show: the timer is switched off, and
    // dragging() hides a hand that is still out.
    loadTay = false;
    dragging();
}

engine::GameObject* D18GameController::nextFruit() const {
    for (const auto& f : fruits)
        if (f && f->activeInHierarchy() && !f->getComponent<D18Fruit>()->inBag) return f.get();
    return nullptr;
}

engine::Routine D18GameController::Instruction(int round) {
    engine::GameObject* fruit = nextFruit();
    if (!fruit || !tayPos) {
        tay->setActive(false);
        co_return;
    }
    engine::Vec3 from = fruit->transform().position();
    from.z = kHandZ;
    engine::Vec3 to = tayPos->transform().position();
    to.z = kHandZ;
    const engine::Ref<engine::GameObject> hand = tay;
    // The round number ends an old routine when the hand was hidden and shown again during its
    // wait: round 1 wakes, sees hintRound_ at 2 and stops, so two routines do not move one hand.
    while (hintShown() && round == hintRound_) {
        hand->transform().setPosition(from);
        engine::tween::move(hand.get(), to, kHandMoveSeconds).ease(engine::Ease::Flash);
        SoundManager::Instance()->PlaySound(amthanhRoi);
        // As long as the move itself, so the hand reaches the target just as the next pass puts it
        // back at the fruit.
        co_await engine::wait(kHandCycle);
    }
}

} // namespace kibo
