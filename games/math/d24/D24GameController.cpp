/*
 * Runs the floe game from level data to win. SetupGameData checks the record and fetches N's word,
 * Solve reports the level ready, and SetupGame starts two routines side by side: Setup carves a
 * route, numbers the floes and greets, while AfterVid speaks the word and turns on the colliders.
 * A tap goes through tapFloe to Forward, Back or Wrong, and Forward ends in Checking, which may
 * start Win. pathIsAble and canChoose gate the taps; currentPos, currentTranform and prePos
 * together hold the character's place and must stay in step.
 */
#include "games/math/d24/D24GameController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryFetch.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/Sprites.h"
#include "framework/games/TutorialEnd.h"
#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"
#include "framework/video/GameSceneVideoManager.h"
#include "games/math/d24/D24Path.h"

namespace kibo {
namespace {
// Digits both picture lists need.
constexpr size_t kDigits = 10;
// N is spoken this long before the tutorial ends; the floes open then.
constexpr double kWordBeforeTutorialEnd = 0.5;
// After a wrong tap taps are ignored this long.
constexpr double kWrongPause = 0.5;
// The hop starts after this; the win's jump too.
constexpr double kHopDelay = 0.2;
constexpr double kWinWait = 2.0;
constexpr float kFloeMove = 0.05f;
// Tint of a chosen floe (red 223/255).
constexpr engine::Color kChosenTint{223.0f / 255.0f, 1, 1, 1};
// Where the instructor's number goes after the introduction, and in how long.
constexpr float kNumSlideX = -3.4f;
constexpr float kNumSlideSeconds = 1.0f;
// Animations of the character's views.
constexpr int kAnimGreet = 0;
constexpr int kAnimHop = 1;
constexpr int kAnimIdle = 2;

void tint(engine::GameObject* floe, engine::Color c) {
    if (!floe) return;
    if (engine::GameObject* pic = floe->findChild("icePic"))
        if (auto* r = pic->getComponent<engine::SpriteRenderer>()) r->setColor(c);
}

std::vector<std::string> digitsOf(int n) {
    std::vector<std::string> out;
    for (char c : std::to_string(n))
        out.emplace_back(1, c);
    return out;
}
} // namespace

namespace d24 {
// Looks the delta up in a fixed table. Of the diagonals just (1, 1) and (-1, -1) are listed, so
// from (1, 1) the character may go to (2, 2) but not to (2, 0). Each delta's opposite is listed
// too, which lets Back retrace a step. Other deltas give the default Step, with a null view.
Step stepFor(GridCell d) {
    struct Row {
        GridCell delta;
        const char* view;
        float mirror;
    };
    static constexpr Row kRows[] = {{{1, 0}, "AniFront", 1}, {{-1, 0}, "AniBack", 1},
                                    {{0, 1}, "AniUp", 1},    {{0, -1}, "AniDown", -1},
                                    {{1, 1}, "AniDown", 1},  {{-1, -1}, "AniUp", -1}};
    for (const Row& r : kRows)
        if (r.delta == d) return {true, r.view, r.mirror};
    return {};
}
} // namespace d24

// Each Ref member of this class is passed on here; a new one needs its own line to be remapped
// too.
void D24GameController::remapReferences(const engine::Remap& r) {
    r(matrixPaths);
    r(aniList);
    r(ani);
    r(prePos);
    r(currentTranform);
    r(winPos);
    r(waterSound);
    r(jumpSound);
    r(endSound);
}

void D24GameController::SetupVid(int level) {
    if (!flow_.setupVideosFor(D24data.get(), level)) isNextGame = true;
}

void D24GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const D24CustomData* record = levelRecord<D24CustomData>(D24data.get(), level);
    number = record->number;
    isNextGame = false;
    // Later code indexes without checks and relies on this test. A minus sign among the digits
    // would give the index '-' - '0' = -3, and 18 is the 4 x 5 grid less its two blocked cells.
    if (number < 0 || inNumImgs.size() < kDigits || iceNumImgs.size() < kDigits || ices.empty() ||
        matrixPaths.size() != 18) {
        isNextGame = true;
        flow_.cannotPlay("D24: the level's number or the board's pictures are missing");
        return;
    }
    const std::string key = numberWordKey(number, LanguageScript::current());
    // The lambda captures nothing: parameters are copied into the coroutine's frame, while
    // captures would die with the temporary lambda before the fetch returns.
    startRoutine([](D24GameController* self, std::string key) -> engine::Routine {
        self->Solve(co_await fetchLibraryItem(self, key));
    }(this, key));
}

void D24GameController::Solve(LibraryItemPtr item) {
    // A missing item rules the level out, but a null soundNumber does not, as later code then
    // skips the word. ready() is called either way.
    if (item) {
        soundNumber = numberWordSound(item.get(), LanguageScript::current());
    } else {
        isNextGame = true;
        flow_.markCannotPlay();
    }
    flow_.ready();
}

void D24GameController::SetupGame(int) {
    if (isNextGame || !flow_.canPlay()) {
        flow_.end();
        return;
    }
    num = digitsOf(number);
    pathIsAble = false;
    canChoose = true;
    prePos.clear();
    currentPos = {-1, -1};
    startRoutine(Setup());
    startRoutine(AfterVid());
}

// Without a view the length is 0, so the routines run on with shorter waits. The value belongs to
// the present view, so read it after showView.
float D24GameController::animationLength(int index) const {
    return ani ? ani->duration(index) : 0;
}

// Clones the WinPos object as a carrier for one digit picture and resets the transform it brought
// along. Returns null if the blank, the world or the parent is missing.
engine::GameObject* D24GameController::digitCopy(engine::GameObject* parent, const SpritePtr& digit,
                                                 float p) {
    engine::GameObject* blank = gameObject()->findChild("GameZone/WinPos");
    engine::World* w = world();
    if (!blank || !w || !parent) return nullptr;
    engine::GameObject* copy = w->instantiate(*blank, parent);
    copy->setName("Digit");
    copy->transform().setLocalPosition({p, 0, 0});
    copy->transform().setLocalRotation({});
    copy->transform().setLocalScale({1, 1, 1});
    if (auto* r = copy->getComponent<engine::SpriteRenderer>()) {
        r->setSprite(digit);
        r->setSortingOrder(1);
        if (auto* own = parent->getComponent<engine::SpriteRenderer>())
            r->setMaskInteraction(own->maskInteraction());
    }
    return copy;
}

void D24GameController::showInstructorNumber() {
    engine::GameObject* board = gameObject()->findChild("GameZone/instructor/Num");
    if (!board) return;
    if (number < 10) {
        setSpriteOf(board, inNumImgs[static_cast<size_t>(number)]);
        return;
    }
    board->transform().setLocalRotation({});
    const bool many = num.size() > 2;
    for (size_t i = 0; i < num.size(); ++i) {
        const float p = many ? (i == 0 ? -1.85f : i == 1 ? -0.5f : 0.8f) : (i == 0 ? -1.75f : 0.0f);
        engine::GameObject* digit = digitCopy(board, inNumImgs[static_cast<size_t>(num[i][0] - '0')], p);
        if (digit && many) digit->transform().setLocalScale({0.6f, 0.6f, 1});
    }
}

// Random depth-first search with backtracking. The stack holds the route so far; a cell with no
// free or goal neighbour is marked dead and popped, so it is not entered again. Once a goal is
// met, the cells left with kPath are the stack and that goal, a joined route whose floes will show
// N.
void D24GameController::GenPath() {
    std::vector<GridCell> dirs{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // Starts at (0, 0) or (0, 1). The one not drawn keeps kStart, which the search does not enter.
    std::vector<GridCell> stack{{0, flow_.ran.index(2)}};
    matrix4554[0][static_cast<size_t>(stack.back().y)] = d24::kPath;
    while (!stack.empty()) {
        randomKeyOrder(dirs, flow_.ran);
        bool moved = false;
        for (GridCell d : dirs) {
            const GridCell n = stack.back() + d;
            if (!n.inside(x, y)) continue;
            int& code = matrix4554[static_cast<size_t>(n.x)][static_cast<size_t>(n.y)];
            if (code == d24::kFree) {
                code = d24::kPath;
                stack.push_back(n);
                moved = true;
                break;
            }
            if (code == d24::kGoal) {
                code = d24::kPath;
                return;
            }
        }
        if (moved) continue;
        matrix4554[static_cast<size_t>(stack.back().x)][static_cast<size_t>(stack.back().y)] = d24::kDeadEnd;
        stack.pop_back();
    }
}

void D24GameController::showFloeNumber(D24Path& floe, int code) {
    engine::GameObject* numObj = floe.gameObject()->findChild("num");
    const int count = static_cast<int>(iceNumImgs.size());
    if (number < 10) {
        int v = number;
        // The start and the goal off the route must not show N, so the draw repeats until it
        // differs. Other cells off the route may draw N by chance and can then be walked on.
        if (code == d24::kStart || code == d24::kGoal) {
            do
                v = flow_.ran.index(count);
            while (v == number);
        } else if (code != d24::kPath) {
            v = flow_.ran.index(count);
        }
        floe.number = v;
        setSpriteOf(numObj, iceNumImgs[static_cast<size_t>(v)]);
        return;
    }
    const bool many = num.size() > 2;
    const int lastOfN = number % 10;
    int last = 0;
    for (size_t i = 0; i < num.size(); ++i) {
        int digit = num[i][0] - '0';
        // Off the route the digits are random, but the last is redrawn until it differs from N's:
        // for 47 a floe may show 42 but not 47.
        if (code != d24::kPath) {
            digit = flow_.ran.rangeExcl(1, count);
            if (i + 1 == num.size())
                while (digit == lastOfN)
                    digit = flow_.ran.index(count);
        }
        last = digit;
        const float p = many ? (i == 0 ? -0.3f : i == 1 ? 0.0f : 0.3f) : (i == 0 ? -0.18f : 0.18f);
        digitCopy(numObj, iceNumImgs[static_cast<size_t>(digit)], p);
    }
    // Off the route just the last digit is stored. With ten pictures that is 0 to 9, which cannot
    // equal an N of 10 or more.
    floe.number = code == d24::kPath ? number : last;
}

engine::Routine D24GameController::Setup() {
    showInstructorNumber();
    for (auto& row : matrix4554)
        row.fill(d24::kFree);
    matrix4554[0][4] = matrix4554[3][0] = d24::kBlocked;
    matrix4554[0][0] = matrix4554[0][1] = d24::kStart;
    matrix4554[3][3] = matrix4554[3][4] = d24::kGoal;
    GenPath();
    co_await engine::nextFrame();
    size_t k = 0;
    for (int r = 0; r < x; ++r)
        for (int c = 0; c < y; ++c) {
            const int code = matrix4554[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (code == d24::kBlocked || k >= matrixPaths.size()) continue;
            // The index skips blocked cells, so with (0, 4) blocked, entry 4 belongs to (1, 0). An
            // empty entry still uses up its cell.
            engine::GameObject* obj = matrixPaths[k++].get();
            D24Path* floe = obj ? obj->getComponent<D24Path>() : nullptr;
            if (!floe) continue;
            floe->controller = this;
            const SpritePtr ice = ices[static_cast<size_t>(flow_.ran.index(static_cast<int>(ices.size())))];
            setSpriteOf(obj->findChild("icePic"), ice);
            if (engine::GameObject* mask = obj->findChild("Mask"))
                if (auto* m = mask->getComponent<engine::SpriteMask>()) m->setSprite(ice);
            floe->pos = {r, c};
            floe->takeRestPositions();
            showFloeNumber(*floe, code);
            floe->isChoosed = false;
            // Delays of 0 to 0.9 s keep the floes out of step. The rest heights and the cleared
            // isChoosed must be in place first, as the loop reads both.
            floe->startBobbing(flow_.ran.index(10) / 10.0);
        }
    boardSet_ = true;

    if (endSound) endSound->play();
    if (ani) {
        ani->setAnimation(kAnimGreet, false);
        ani->addAnimation(kAnimGreet, false);
        ani->addAnimation(kAnimIdle, true);
    }
    co_await engine::wait(animationLength(kAnimGreet));
    if (endSound) endSound->play();
    co_await engine::wait(animationLength(kAnimGreet));
    if (engine::GameObject* board = gameObject()->findChild("GameZone/instructor/Num"))
        engine::tween::moveX(board, kNumSlideX, kNumSlideSeconds).local();
    pathIsAble = true;
}

engine::Routine D24GameController::AfterVid() {
    const GameSceneVideoManager* videos = GameSceneVideoManager::Instance();
    const double length = videos && videos->tutPlayer ? videos->tutPlayer->length() : 0;
    engine::Log::info("D24 tutorial length " + std::to_string(length));
    if (soundNumber) {
        co_await engine::wait(untilTutorialEnd(kWordBeforeTutorialEnd));
        SoundManager::Instance()->PlaySound(soundNumber);
    }
    // The colliders go on even if Setup is still greeting; tapFloe ignores taps until pathIsAble
    // is set.
    for (auto& obj : matrixPaths)
        if (obj)
            if (auto* collider = obj->getComponent<engine::Collider>()) collider->setEnabled(true);
    floesOpen_ = true;
}

D24Path* D24GameController::floeAt(GridCell cell) const {
    if (!cell.inside(x, y)) return nullptr;
    for (const auto& obj : matrixPaths)
        if (D24Path* floe = obj ? obj->getComponent<D24Path>() : nullptr; floe && floe->pos == cell)
            return floe;
    return nullptr;
}

// Points ani at the new view, so later animations and lengths come from it. If the view is not
// found, nothing changes.
void D24GameController::showView(const char* view, float mirror) {
    engine::GameObject* next = aniList ? aniList->findChild(view) : nullptr;
    if (!next) return;
    if (ani && ani->gameObject() != next) ani->gameObject()->setActive(false);
    next->setActive(true);
    next->transform().setLocalScale({mirror, 1, 1});
    ani = next->getComponent<engine::SkeletonAnimation>();
}

void D24GameController::tapFloe(D24Path& floe) {
    if (!pathIsAble || !canChoose) return;
    // Chosen floes form the trail. Tapping the one just before the current floe goes back, another
    // one is wrong, and with no earlier floe the tap is ignored. The match is by name, so floe
    // names must differ.
    if (floe.isChoosed) {
        if (prePos.empty()) return;
        if (prePos.back() && prePos.back()->name() == floe.gameObject()->name()) {
            startRoutine(Back(&floe));
            return;
        }
        startRoutine(Wrong());
        return;
    }
    if (floe.number != number) {
        startRoutine(Wrong());
        return;
    }
    // The first hop must land on (0, 0) or (0, 1). It pushes nothing, so prePos stays empty on the
    // first floe.
    if (currentPos == GridCell{-1, -1}) {
        if (floe.pos.x != 0 || floe.pos.y > 1) {
            startRoutine(Wrong());
            return;
        }
        currentPos = floe.pos;
    } else {
        const d24::Step step = d24::stepFor(floe.pos - currentPos);
        if (!step.allowed) {
            startRoutine(Wrong());
            return;
        }
        showView(step.view, step.mirror);
        currentPos = floe.pos;
        // Pushed before Forward replaces currentTranform, so this is still the floe being left.
        prePos.push_back(currentTranform);
    }
    startRoutine(Forward(&floe));
}

engine::Routine D24GameController::Forward(D24Path* floe) {
    currentTranform = floe->gameObject();
    if (!prePos.empty()) {
        floe->moveToRest(0, 1.0f);
        // Jump sank this floe by kFloeMove; raising it by as much brings it back to rest height.
        if (engine::GameObject* left = prePos.back().get())
            if (D24Path* leftFloe = left->getComponent<D24Path>()) leftFloe->moveBy(kFloeMove, 0.5f);
    }
    tint(floe->gameObject(), kChosenTint);
    // Ends the floe's bobbing before its next move away from rest, and marks it as part of the
    // trail for tapFloe.
    floe->isChoosed = true;
    canChoose = false;
    co_await Jump(floe);
    canChoose = true;
    Checking(floe->pos);
}

// Undoes one Forward. The step is worked out before currentPos changes. The floe left can be
// chosen again, and its bobbing waits the 1 s that its return to rest takes.
engine::Routine D24GameController::Back(D24Path* floe) {
    const d24::Step step = d24::stepFor(floe->pos - currentPos);
    if (step.allowed) showView(step.view, step.mirror);
    if (engine::GameObject* left = currentTranform.get())
        if (D24Path* leftFloe = left->getComponent<D24Path>()) {
            leftFloe->isChoosed = false;
            leftFloe->moveToRest(0, 1.0f);
            leftFloe->startBobbing(1.0);
            tint(left, engine::Color::white());
        }
    currentPos = floe->pos;
    currentTranform = floe->gameObject();
    prePos.pop_back();
    canChoose = false;
    co_await Jump(floe);
    canChoose = true;
}

engine::Routine D24GameController::Wrong() {
    SoundManager::Instance()->PlayInCorrectSound();
    canChoose = false;
    co_await engine::wait(kWrongPause);
    canChoose = true;
}

// With a hop of 1 s the tween runs from 0.2 to 0.7 s, the splash and the word come at 0.45 s, the
// floe sinks from 0.7 s and the routine ends at 1.2 s. Callers keep canChoose false throughout.
engine::Routine D24GameController::Jump(D24Path* floe) {
    const float hop = animationLength(kAnimHop);
    if (jumpSound) jumpSound->play();
    if (ani) {
        ani->setAnimation(kAnimHop, false);
        ani->addAnimation(kAnimIdle, true);
    }
    co_await engine::wait(kHopDelay);
    const engine::Vec3 at = floe->gameObject()->transform().position();
    if (aniList && ani)
        engine::tween::jump(aniList, {at.x, at.y, ani->transform().position().z}, floe->jumpower, 1, hop / 2)
            .ease(engine::Ease::Flash);
    co_await engine::wait(hop / 4);
    if (waterSound) waterSound->play();
    if (soundNumber) SoundManager::Instance()->PlaySound(soundNumber);
    co_await engine::wait(hop / 4);
    floe->moveToRest(-kFloeMove, 0.5f);
    co_await engine::wait(hop / 2);
}

// With 4 rows and 5 columns the goals are (3, 3) and (3, 4). The cell is tested, not its code,
// because GenPath overwrote the code of the goal it reached.
void D24GameController::Checking(GridCell numberPath) {
    if (numberPath.x != x - 1 || (numberPath.y != y - 1 && numberPath.y != y - 2)) return;
    tint(currentTranform.get(), kChosenTint);
    // Forward has just unlocked the taps; this locks them again, and Win does not release them.
    canChoose = false;
    startRoutine(Win());
}

// The jump to winPos takes half a greeting, so it is over before the second greeting starts.
engine::Routine D24GameController::Win() {
    const float greet = animationLength(kAnimGreet);
    SoundManager::Instance()->PlayCorrectSound();
    if (ani) {
        ani->setAnimation(kAnimGreet, false);
        ani->addAnimation(kAnimIdle, true);
    }
    co_await engine::wait(kHopDelay);
    if (jumpSound) jumpSound->play();
    if (aniList && winPos)
        engine::tween::jump(aniList, winPos->transform().position(), 0.5f, 1, greet / 2)
            .ease(engine::Ease::Flash);
    co_await engine::wait(greet);
    if (endSound) endSound->play();
    if (ani) {
        ani->setAnimation(kAnimGreet, false);
        ani->addAnimation(kAnimIdle, true);
    }
    co_await engine::wait(greet);
    co_await flow_.endAfter(kWinWait);
}

} // namespace kibo
