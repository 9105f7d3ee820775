/*
 * Runs a level in which one of four shapes has the colour to find. SetupGameData checks that there
 * are enough colours and pictures, and SetupGame relies on those counts when it deals them out to
 * the slots. Two routines then run side by side, one growing the shapes and one speaking the
 * colour's name near the tutorial's end. A right tap comes back through EndGame, which starts a
 * burst of shapes, colours the backdrop, slides the masks and reports the end. The colour and clip
 * chosen at setup are shared by the taps and the end sequence.
 */
#include "games/observation/b56/B56GameColtroller.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/games/TutorialEnd.h"
#include "framework/sound/SoundManager.h"
#include "framework/video/GameSceneVideoManager.h"
#include "games/observation/b56/B56ColorChoice.h"

namespace kibo {
namespace {
// The colour's name is spoken this long before the tutorial ends.
constexpr double kNameBeforeTutorialEnd = 0.5;
// The choices' places under their parent, in slot order.
constexpr engine::Vec3 kSlots[] = {{-2.5f, 0.5f, 0}, {1.0f, 0.5f, 0}, {-1.0f, -1.5f, 0}, {2.5f, -1.5f, 0}};
// How many pictures and other colours a level needs.
constexpr size_t kLeastPictures = 4;
// Four slots need four different pictures, one right colour and three others. With fewer, the
// draws in SetupGame, which remove what they take, would run out.
constexpr size_t kLeastFalseColours = 3;
// Each choice grows after this pause, taking this long.
constexpr double kGrowPauseSeconds = 0.2;
constexpr float kGrowSeconds = 0.5f;
// The end burst: shapes, the pause between them, their range of places (whole units, both ends included).
constexpr int kBurstShapes = 20;
constexpr double kBurstStepSeconds = 0.05;
constexpr int kBurstMinX = -5, kBurstMaxX = 4, kBurstMinY = -3, kBurstMaxY = 2;
// The burst draws over the choices.
constexpr int kBurstOrder = 5;
// The masks slide to this local y in this time; the end report follows the slide's start by this much.
constexpr float kMasksEndY = -15;
constexpr float kMasksSlideSeconds = 6;
// Shorter than the 6 s slide, so the end is reported while the masks still have 2 s to go.
constexpr double kEndAfterMasksSeconds = 4;

void setColorOf(engine::GameObject* obj, engine::Color c) {
    if (auto* sprite = obj ? obj->getComponent<engine::SpriteRenderer>() : nullptr) sprite->setColor(c);
}
} // namespace

void B56GameColtroller::remapReferences(const engine::Remap& r) {
    r(goB56);
    r(goBackgroundColor);
    r(goColorOption);
    r(goColorAdd);
    r(goMasks);
    r(text);
    r(goOptions);
}

void B56GameColtroller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void B56GameColtroller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    // The record is used without a null test, so the guard above has to come first.
    const B56CustomData* record = levelRecord<B56CustomData>(data.get(), level);
    if (record->falseColor.size() < kLeastFalseColours) {
        flow_.cannotPlay("Fewer than three other colours");
        return;
    }
    if (randomSpriteList.size() < kLeastPictures) {
        flow_.cannotPlay("Fewer than four shape pictures");
        return;
    }
    flow_.ready();
}

// Choices and burst shapes are copies of the same object, goB56, which must be set. The copy is
// switched on here whatever state the original is in.
engine::GameObject* B56GameColtroller::makeShape(engine::GameObject* parent) {
    engine::GameObject* shape = world()->instantiate(*goB56, parent);
    shape->setActive(true);
    return shape;
}

void B56GameColtroller::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    const B56CustomData* record = levelRecord<B56CustomData>(data.get(), level);
    goOptions.clear();
    // Kept in members because the taps compare against the colour and the burst paints with it
    // long after this method has returned.
    trueColor = record->trueColor;
    const bool vietnamese = usesVietnameseContent(LanguageScript::current());
    clip = vietnamese ? record->trueClipVi : record->trueClipEng;
    if (auto* label = text ? text->getComponent<engine::TextRenderer>() : nullptr)
        label->setText(vietnamese ? trueColor.nameVi : trueColor.nameEng);

    // Both lists are copied because the loop removes what it draws, so no picture or colour entry
    // is used twice. The record stays whole for another play, and randomSpriteList for the burst.
    falseColorList = record->falseColor;
    std::vector<SpritePtr> pool = randomSpriteList;
    bool rightGiven = false;
    for (size_t slot = 0; slot < std::size(kSlots); ++slot) {
        engine::GameObject* choice = makeShape(goColorOption.get());
        choice->transform().setLocalPosition(kSlots[slot]);
        const size_t picture = static_cast<size_t>(flow_.ran.index(static_cast<int>(pool.size())));
        setSpriteOf(choice, pool[picture]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(picture));
        const bool last = slot + 1 == std::size(kSlots);
        // Gives the right colour to exactly one slot: a draw of 1 places it, and the last slot
        // takes it if the first three draws were 0. Draws of 0, 1 put it in the second slot, and
        // no further draw is made for it. Changing the order of these tests would change the
        // random sequence.
        if (!rightGiven && (last || flow_.ran.index(2) == 1)) {
            setColorOf(choice, trueColor.color);
            rightGiven = true;
        } else {
            // This branch runs three times, and SetupGameData asked for at least three colours, so
            // the list is not empty here.
            const size_t other =
                static_cast<size_t>(flow_.ran.index(static_cast<int>(falseColorList.size())));
            setColorOf(choice, falseColorList[other].color);
            falseColorList.erase(falseColorList.begin() + static_cast<std::ptrdiff_t>(other));
        }
        if (auto* behaviour = choice->getComponent<B56ColorChoice>()) behaviour->gControl = this;
        goOptions.emplace_back(choice);
    }

    const GameSceneVideoManager* videos = GameSceneVideoManager::Instance();
    const float tutorial = videos && videos->tutPlayer ? static_cast<float>(videos->tutPlayer->length()) : 0;
    engine::Log::info("Tutorial length: " + std::to_string(tutorial));
    startRoutine(IEInGame());
    startRoutine(AfterVid(untilTutorialEnd(kNameBeforeTutorialEnd)));
}

engine::Routine B56GameColtroller::IEInGame() {
    if (goOptions.empty() || !goOptions.front()) co_return;
    // The size must be read before the loop below sets it to zero. The first choice's x scale
    // serves all axes of every choice, since they are copies of one object.
    const float s = goOptions.front()->transform().localScale().x;
    for (const auto& choice : goOptions)
        if (choice) choice->transform().setLocalScale({0, 0, 0});
    for (const auto& choice : goOptions) {
        co_await engine::wait(kGrowPauseSeconds);
        if (!choice) continue;
        // The growth is not waited for, so the shapes overlap: they start at 0.2, 0.4, 0.6 and 0.8
        // s, and the last is full size at about 1.3 s.
        engine::tween::scale(choice, engine::Vec3{s, s, s}, kGrowSeconds);
        SoundManager::Instance()->PlayEffect(clipStart);
    }
}

engine::Routine B56GameColtroller::AfterVid(double wait) {
    // Without a clip nothing is spoken. A wait of zero or less means that the moment has passed,
    // and the name is spoken at once.
    if (!clip) co_return;
    if (wait > 0) co_await engine::wait(wait);
    SoundManager::Instance()->PlaySound(clip);
}

// May be called again without harm: a right tap shuts the choices at once, and the end sequence
// repeats it.
void B56GameColtroller::shutChoices() {
    for (const auto& choice : goOptions)
        if (auto* box = choice ? choice->getComponent<engine::BoxCollider>() : nullptr)
            box->setEnabled(false);
}

void B56GameColtroller::EndGame() {
    engine::Log::info("True");
    startRoutine(IEEndGame());
}

void B56GameColtroller::ChoseFalse() {
    engine::Log::info("False");
}

engine::Routine B56GameColtroller::IEEndGame() {
    SoundManager::Instance()->PlayEffect(clipEnd);
    shutChoices();
    for (int i = 0; i < kBurstShapes; ++i) {
        // The first shape comes at once and the other 19 follow at 0.05 s. With the pause after
        // the loop, the backdrop changes 1 s after the burst began and the end is reported at
        // about 5 s.
        if (i > 0) co_await engine::wait(kBurstStepSeconds);
        engine::GameObject* shape = makeShape(goColorAdd.get());
        // The copy brings its collider along; shut, it cannot catch taps.
        if (auto* box = shape->getComponent<engine::BoxCollider>()) box->setEnabled(false);
        setColorOf(shape, trueColor.color);
        if (auto* sprite = shape->getComponent<engine::SpriteRenderer>())
            sprite->setSortingOrder(kBurstOrder);
        // Unlike the choices, the burst draws from the full list every time, so pictures may
        // repeat over the 20 shapes.
        setSpriteOf(shape, pickOne(randomSpriteList, flow_.ran));
        const int x = flow_.ran.rangeIncl(kBurstMinX, kBurstMaxX);
        const int y = flow_.ran.rangeIncl(kBurstMinY, kBurstMaxY);
        shape->transform().setLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
    }
    co_await engine::wait(kBurstStepSeconds);
    if (auto* backdrop =
            goBackgroundColor ? goBackgroundColor->getComponent<engine::SpriteRenderer>() : nullptr) {
        const engine::Color c = trueColor.color;
        backdrop->setColor({c.r, c.g, c.b, 0});
        engine::tween::color(backdrop, c, 0);
    }
    if (goMasks)
        engine::tween::moveY(goMasks, kMasksEndY, kMasksSlideSeconds).local().ease(engine::Ease::OutQuart);
    co_await engine::wait(kEndAfterMasksSeconds);
    flow_.end();
}

} // namespace kibo
