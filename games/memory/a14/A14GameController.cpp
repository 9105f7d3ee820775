/*
 * Runs the chest round from its data to its end. SetupGameData checks the template and record,
 * opens the tap lock, may swap the frames and fetches two picture lists, which Solve puts into
 * imgcorrect and imgincorrect. SetupGame then plays the chest scene, whose end starts LoadAnswer
 * to fill both frames and slide the pictures out. Taps are handled in A14Answer, which uses
 * answerIsAble and runs Donegame after the right frame. Each stage reads fields the one before has
 * filled, so the order matters.
 */
#include "games/memory/a14/A14GameController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryItems.h"
#include "framework/games/Sprites.h"
#include "games/memory/a14/A14Answer.h"

namespace kibo {
namespace {
// The frames exchange places when a draw in [0, kSwapDraws) is even.
constexpr int kSwapDraws = 10;
// The chest scene.
constexpr float kRowScale = 0.8f;
// For two pictures the first end moves 2 units right and the gap loses 3: with ends 8 apart they
// stand 2 and 7 units from the old first end.
constexpr float kTwoPictureShift = 2;
constexpr float kTwoPictureNarrowing = 3;
constexpr double kShowSeconds = 2.0;
constexpr float kJumpPower = 2;
constexpr int kJumps = 1;
constexpr float kJumpSeconds = 0.75f;
// Shorter than the jump, so the pictures vanish 0.1 s before it would end.
constexpr double kInChestAfterSeconds = 0.65;
constexpr double kLidFrameSeconds = 0.07;
constexpr float kChestSlideSeconds = 1.0f;
// The frames' rows: with two pictures the spacing narrows, the row starts further in and the pictures
// are smaller.
constexpr float kTwoPictureSpacingCut = 0.5f;
constexpr float kTwoPictureOffset = 0.3f;
constexpr float kTwoPictureScale = 0.6f;
// The slide-out: a step every kSlideStepSeconds (in effect every frame) at kSlideSpeed units per second;
// a picture within kArrived of its place has arrived.
constexpr double kSlideStepSeconds = 0.001;
constexpr float kSlideSpeed = 5;
constexpr float kArrived = 0.1f;
constexpr double kEndAfterRightSeconds = 2.0;

// Leaves z out, so a picture at another depth than its target can still arrive.
float planarDistance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
void setAlpha(engine::GameObject* obj, float alpha) {
    if (auto* sprite = obj->getComponent<engine::SpriteRenderer>()) {
        engine::Color c = sprite->color();
        c.a = std::min(alpha, 1.0f);
        sprite->setColor(c);
    }
}
float alphaOf(const engine::GameObject* obj) {
    const auto* sprite = obj->getComponent<engine::SpriteRenderer>();
    return sprite ? sprite->color().a : 1;
}
} // namespace

void A14GameController::remapReferences(const engine::Remap& r) {
    r(templateObject);
    r(homruong);
    r(homPos);
    r(khungAnswers);
    r(napHom);
    r(spawnPoint1);
    r(bayvao);
    r(banra);
}

void A14GameController::SetupVid(int lvl) {
    flow_.setupVideosFor(A14data.get(), lvl);
}

// Returns the first reason found. Later code relies on these checks: it indexes both frames and
// three points, takes napHom.size() - 1, and divides by the number of pictures less one.
std::string A14GameController::whyUnplayable(const A14CustomData& record) const {
    if (!templateObject || !homruong || !homPos || khungAnswers.size() != 2 || spawnPoint1.size() != 3 ||
        napHom.empty())
        return "A14: the template lacks a chest part or a frame";
    for (const auto& frame : khungAnswers)
        if (!frame || !frame->findChild("SpawnPoint") || !frame->findChild("Moving1") ||
            !frame->findChild("Moving2"))
            return "A14: a frame lacks its spawn point or row ends";
    if (record.answerNameKeys.size() < 2 || record.wrongAnswerNameKeys.size() != record.answerNameKeys.size())
        return "A14: a level needs two lists of the same length, at least 2";
    return {};
}

void A14GameController::SetupGameData(int lvl) {
    if (flow_.readyIfCannotPlay()) return;
    const A14CustomData* record = levelRecord<A14CustomData>(A14data.get(), lvl);
    if (const std::string why = whyUnplayable(*record); !why.empty()) {
        flow_.cannotPlay(why);
        return;
    }
    level = lvl;
    answerIsAble.open();
    for (const auto& frame : khungAnswers)
        frame->getComponent<A14Answer>()->controller = this;
    // Five of the ten draws are even, so the chance is one half. Only positions are exchanged:
    // khungAnswers[0] stays the right frame wherever it stands.
    if (engine::Random::shared().index(kSwapDraws) % 2 == 0) {
        const engine::Vec3 p0 = khungAnswers[0]->transform().position();
        khungAnswers[0]->transform().setPosition(khungAnswers[1]->transform().position());
        khungAnswers[1]->transform().setPosition(p0);
    }
    startRoutine(DowloadData());
}

// Requests the lists one after the other, because Solve tells them apart only by checkcorrect.
engine::Routine A14GameController::DowloadData() {
    const A14CustomData* record = levelRecord<A14CustomData>(A14data.get(), level);
    std::vector<std::string> right = record->answerNameKeys;
    std::vector<std::string> wrong = record->wrongAnswerNameKeys;
    checkcorrect = true;
    co_await LibraryManager::Instance()->GetLibraryItems(std::move(right),
                                                         [this](std::vector<LibraryItemPtr> a) { Solve(a); });
    if (flow_.checkGame()) co_return;
    co_await LibraryManager::Instance()->GetLibraryItems(std::move(wrong),
                                                         [this](std::vector<LibraryItemPtr> a) { Solve(a); });
    flow_.ready();
}

// Stores the pictures ahead of the first missing item, then gives up: for picture, null, picture,
// one is stored, index 1 is logged and the level cannot be played.
void A14GameController::Solve(const std::vector<LibraryItemPtr>& items) {
    if (flow_.checkGame()) return;
    const std::optional<int> missing = firstMissing(items);
    const size_t count = missing ? static_cast<size_t>(*missing) : items.size();
    for (size_t i = 0; i < count; ++i)
        (checkcorrect ? imgcorrect : imgincorrect).push_back(items[i]->image);
    if (missing) {
        engine::Log::error(std::to_string(*missing));
        flow_.cannotPlay();
        return;
    }
    // Reached only when the list was complete, so the next call fills the wrong list.
    checkcorrect = false;
}

void A14GameController::SetupGame(int) {
    flow_.playOrEnd(*this, LoadItemTresure());
}

engine::Routine A14GameController::LoadItemTresure() {
    engine::World* w = world();
    if (!w) co_return;
    const int n = static_cast<int>(imgcorrect.size());
    engine::GameObject* first = spawnPoint1[0].get();
    // n pictures have n - 1 gaps: four pictures between ends 6 apart stand 2 apart. Measured
    // before the first point is shifted below, which would change the result.
    float spacing = std::abs(first->transform().position().x - spawnPoint1[1]->transform().position().x) /
                    static_cast<float>(n - 1);
    if (n == 2) {
        first->transform().setPosition(first->transform().position() + engine::Vec3{kTwoPictureShift, 0, 0});
        spacing -= kTwoPictureNarrowing;
    }
    std::vector<engine::GameObject*> row;
    for (int i = 0; i < n; ++i) {
        const engine::Vec3 at =
            first->transform().position() + engine::Vec3{static_cast<float>(i) * spacing, 0, 0};
        engine::GameObject* picture =
            w->instantiate(*templateObject, homruong.get(), at, first->transform().rotation());
        picture->transform().setLocalScale({kRowScale, kRowScale, 1});
        setSpriteOf(picture, imgcorrect[static_cast<size_t>(i)]);
        picture->setActive(true);
        row.push_back(picture);
    }
    co_await engine::wait(kShowSeconds);
    if (bayvao) bayvao->play();
    const engine::Vec3 inChest = spawnPoint1[2]->transform().position();
    for (engine::GameObject* picture : row)
        engine::tween::jump(picture, inChest, kJumpPower, kJumps, kJumpSeconds);
    co_await engine::wait(kInChestAfterSeconds);
    for (engine::GameObject* picture : row)
        picture->setActive(false);
    // Walks the lid from its last frame to its first: with three frames, 2 gives way to 1, then 1
    // to 0. Stopping at i = 1 keeps i - 1 in range, and a single frame needs no step.
    for (size_t i = napHom.size() - 1; i >= 1; --i) {
        co_await engine::wait(kLidFrameSeconds);
        if (napHom[i]) napHom[i]->setActive(false);
        if (napHom[i - 1]) napHom[i - 1]->setActive(true);
    }
    // The move runs on its own, so the wait of the same length holds the frames back until the
    // chest is away.
    engine::tween::move(homruong, homPos->transform().position(), kChestSlideSeconds);
    co_await engine::wait(kChestSlideSeconds);
    // From here a tap can count, even while the pictures are still sliding, because the lock has
    // been open since SetupGameData.
    for (const auto& frame : khungAnswers)
        frame->setActive(true);
    startRoutine(LoadAnswer());
}

// The list is a copy that is emptied as pictures are drawn, so each entry is used once; `count`
// keeps the original length for the loop.
std::vector<A14GameController::AnswerA14> A14GameController::fillFrame(engine::GameObject* frame,
                                                                       std::vector<SpritePtr> pictures,
                                                                       float spacing, bool small) {
    engine::World* w = world();
    const engine::GameObject* spawn = frame->findChild("SpawnPoint");
    const engine::Vec3 start = frame->findChild("Moving1")->transform().position();
    const size_t count = pictures.size();
    std::vector<AnswerA14> out;
    float a = count == 2 ? kTwoPictureOffset : 0;
    for (size_t i = 0; i < count; ++i, a += spacing) {
        engine::GameObject* picture = w->instantiate(*templateObject, frame, spawn->transform().position(),
                                                     spawn->transform().rotation());
        // Starts fully transparent; slideFirst raises the alpha on the way.
        if (auto* sprite = picture->getComponent<engine::SpriteRenderer>()) sprite->setColor({1, 1, 1, 0});
        const size_t k =
            static_cast<size_t>(engine::Random::shared().index(static_cast<int>(pictures.size())));
        setSpriteOf(picture, pictures[k]);
        pictures.erase(pictures.begin() + static_cast<std::ptrdiff_t>(k));
        if (small) picture->transform().setLocalScale({kTwoPictureScale, kTwoPictureScale, 1});
        picture->setActive(true);
        // Rows run left from Moving1: two pictures with spacing 3 aim 0.3 and 3.3 units left of
        // it.
        out.push_back({picture, start - engine::Vec3{a, 0, 0}});
    }
    return out;
}

engine::Routine A14GameController::LoadAnswer() {
    khungAnswers[0]->getComponent<A14Answer>()->isAnswer = true;
    const size_t r = imgcorrect.size();
    const engine::GameObject* frame0 = khungAnswers[0].get();
    // Measured on the first frame and used for both.
    float spacing = std::abs(frame0->findChild("Moving2")->transform().position().x -
                             frame0->findChild("Moving1")->transform().position().x) /
                    static_cast<float>(r - 1);
    if (r == 2) spacing -= kTwoPictureSpacingCut;
    rightRow = fillFrame(khungAnswers[0].get(), imgcorrect, spacing, r == 2);
    wrongRow = fillFrame(khungAnswers[1].get(), imgincorrect, spacing, r == 2);
    if (banra) banra->play();
    // Both rows advance in the same pass, one picture at a time in each, until neither has a
    // picture left to move.
    while (true) {
        co_await engine::wait(kSlideStepSeconds);
        const float step = static_cast<float>(world() ? world()->deltaTime() : 0) * kSlideSpeed;
        bool arrived = false;
        const bool movedRight = slideFirst(rightRow, step, arrived);
        // Plays the sound a second time, once only, after the right row's first arrival; arrivals
        // in the wrong row are ignored.
        if (arrived && !resounded_) {
            resounded_ = true;
            if (banra) banra->play();
        }
        bool ignored = false;
        const bool movedWrong = slideFirst(wrongRow, step, ignored);
        if (!movedRight && !movedWrong) co_return;
    }
}

bool A14GameController::slideFirst(std::vector<AnswerA14>& row, float step, bool& arrived) {
    for (AnswerA14& p : row) {
        if (!p.obj) continue;
        const engine::Vec3 at = p.obj->transform().position();
        const float remaining = planarDistance(at, p.pos);
        if (remaining <= kArrived) {
            arrived = true;
            continue;
        }
        // `remaining` is above 0.1 here, so it cannot be a zero divisor. A step longer than the
        // way is cut to land on the place: 0.25 over 0.2 gives t = 1.
        const float t = std::min(step / remaining, 1.0f);
        p.obj->transform().setPosition(engine::Vec3::lerp(at, {p.pos.x, p.pos.y, at.z}, t));
        // The added share grows as the way shrinks, so with small steps a picture is opaque when
        // about 37% of its way is left.
        setAlpha(p.obj.get(), alphaOf(p.obj.get()) + step / remaining);
        // Stops at the first picture moved, so the next one waits until this one has arrived.
        return true;
    }
    return false;
}

// Awaited by A14Answer after the frame has turned green, so the 2 s count from then.
engine::Routine A14GameController::Donegame() {
    return flow_.endAfter(kEndAfterRightSeconds);
}

} // namespace kibo
