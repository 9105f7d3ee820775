/*
 * Builds and runs a scrolling lesson map out of copied templates. Setup drops the old scroll view,
 * lays out the segments, names each point in use from the grade letter and its number, then stars
 * the learned ones and puts the ship at the last lesson. Shortly afterwards DelaySetParent moves
 * the progress layer into the scrolled content and restores the stored position. Choosing a point
 * to play moves the ship and, after a wait, passes an index to homeScript, unless Hide has
 * cancelled it meanwhile. Names such as "C3" tie the points to the stored progress and to
 * KiboGameManager.
 */
#include "shell/menu/ChoseLessonScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "framework/core/PrefsExtra.h"
#include "framework/lesson/KiboGameManager.h"
#include "shell/menu/MenuPrefs.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/homeScript.h"
#include "shell/menu/menuBarScript.h"
#include "shell/server/DBService.h"
#include "shell/server/DBUser.h"
#include "shell/server/KiboAPI.h"

namespace kibo {
namespace {

// The learned names for the sign-in state: the profile's comma-separated text, or the device's list.
std::vector<std::string> learnedNames(bool signedIn, const LessonMapKeys& keys) {
    if (!signedIn) return PrefsExtra::GetList<std::string>(keys.learned);
    std::vector<std::string> names;
    std::stringstream in(prefs().getString(keys.learned));
    std::string piece;
    // Empty pieces between commas are kept: "B1,B3,,X9,B1" gives five names, the third one empty.
    // That one stars nothing, since markProgress passes over points without a name. An empty text
    // gives no names at all.
    while (std::getline(in, piece, ','))
        names.push_back(piece);
    return names;
}

// Move a UI object under `parent`, keeping its place on screen. Its anchored position is worked out for the
// new parent here: a reparented rect would otherwise keep an offset measured in its old parent's space.
void reparentKeepingPlace(engine::GameObject& obj, engine::GameObject& parent) {
    obj.setParent(&parent, true);
    engine::ui::RectTransform::of(obj).apply();
}

} // namespace

void ChoseLessonScript::awake() {
    if (auto* back = btnBack.get()) {
        // The handler holds a Ref and not `this`, so a click that comes after the map is gone does
        // nothing.
        engine::Ref<ChoseLessonScript> self(this);
        back->onClick().add([self] {
            if (auto* map = self.get()) map->OnBtnBackClick();
        });
    }
}

void ChoseLessonScript::Initialize() {
    if (homeScript* home = homeScr.get()) Setup(home->GetLesson());
}

void ChoseLessonScript::Show() {
    // ShipShowUp clears the flag at its end, so showing the map again during the fly-in still
    // finds it set; the running check keeps a second fly-in from starting over the first.
    if (isLeanedLessonsNull && !shipRoutine_.isRunning()) shipRoutine_ = startRoutine(ShipShowUp());
    setFirstChild(true);
    setMenuBar(false);
}

void ChoseLessonScript::Hide() {
    // Leaving the map (the back key during the hand-over) cancels the lesson it was about to start.
    if (handingOver_) {
        handingOver_ = false;
        // A waiting PlayAfterWait compares its own number with this one. Clearing the flag alone
        // would not stop it, because the wait looks at the number and not at the flag.
        ++handOverSerial_;
        if (engine::GameObject* blocker = preventScroll.get()) blocker->setActive(false);
    }
    setFirstChild(false);
    setMenuBar(false);
}

float ChoseLessonScript::contentX() const {
    engine::GameObject* c = content.get();
    return c ? c->transform().position().x : 0.0f;
}

void ChoseLessonScript::Setup(const KiboLessonInfo& lesson) {
    const int n = static_cast<int>(lesson.lessonList.size());
    totalLessonCount = std::to_string(n);
    // The letter comes from the stored age and language, not from `lesson`, so callers must pass
    // the set that belongs to them. Age 5 with English gives "C", and the points become "C1", "C2"
    // and so on.
    lessonCode = gradeLetter(storedAge(), learningLanguage());

    // Both routines work on the fields filled below. Left running, one begun for the old map would
    // move or rescale objects of the new one.
    setParentRoutine_.stop();
    shipRoutine_.stop();
    if (engine::GameObject* old = currScroll.get()) world()->destroy(old);
    currScroll = nullptr;
    // Cleared before the early return below, so a failed build leaves an empty map and no
    // references into the destroyed copy.
    content = progress = waveContainer = skele = nullptr;
    currPoint = nullptr;
    lessonPoint.clear();
    rewardedLesson = 0;
    engine::GameObject* holder = gameObject()->child(0);
    if (!holder || !scrollViewTemplate) {
        engine::Log::error("ChoseLessonScript: no first child or scroll view template");
        return;
    }
    engine::GameObject* copy = world()->instantiate(*scrollViewTemplate, holder);
    copy->setAsFirstSibling();
    if (auto* parts = copy->getComponent<ChoseLessonScroll>()) {
        content = parts->content;
        progress = parts->progress;
        waveContainer = parts->waveContainer;
        skele = parts->skele;
    }
    currScroll = copy;

    // Rounds up, so a partly filled segment still gets built: 7 lessons give (7 + 2) / 3 = 3
    // segments, 24 give 8 and 0 gives none.
    const int segments = (n + kPointsPerSegment - 1) / kPointsPerSegment;
    engine::Rng& rng = engine::Random::shared();
    for (int i = 0; i < segments && wave && waveContainer; ++i) {
        engine::GameObject* segment = world()->instantiate(*wave, waveContainer.get());
        const engine::Vec3 p = segment->transform().localPosition();
        segment->transform().setLocalPosition({kSegmentSpacing * static_cast<float>(i), p.y, 0});
        auto* w = segment->getComponent<ChoseLessonWave>();
        if (!w) continue;
        // Appended segment by segment, which makes the place in lessonPoint the lesson's place:
        // entry 3 is the first point of the second segment and becomes lesson 4.
        for (const auto& point : w->points)
            lessonPoint.push_back(point);
        if (i == segments - 1)
            if (auto* end = w->endPos.get()) end->setActive(true);
        if (engine::GameObject* star = w->star.get()) {
            const int x = rng.rangeExcl(kStarMinX, kStarEndX);
            const int y = rng.rangeExcl(kStarMinY, kStarEndY);
            star->transform().setLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
            engine::GameObject* picture = star->child(0);
            auto* image = picture ? picture->getComponent<engine::ui::Image>() : nullptr;
            // Pictures are drawn with repeats, so two segments can show the same planet. With an
            // empty list there is nothing to draw from and the template's picture stays.
            if (image && !planetList.empty())
                image->setSprite(planetList[rng.index(static_cast<int>(planetList.size()))]);
        }
    }
    // The tiles use the same spacing as the segments but go under the content, whereas the
    // segments stay in the progress layer until DelaySetParent joins the two.
    for (int i = 0; i < segments && bg && content; ++i) {
        engine::GameObject* tile = world()->instantiate(*bg, content.get());
        const engine::Vec3 p = tile->transform().localPosition();
        tile->transform().setLocalPosition({kSegmentSpacing * static_cast<float>(i), p.y, 0});
    }
    // Sized and placed here rather than by a layout pass, so a map built while hidden is right at once.
    if (engine::GameObject* c = content.get())
        engine::ui::RectTransform::of(*c).setWidth(kSegmentSpacing * static_cast<float>(segments));
    // The points need their final places before the stars are moved below, because that move keeps
    // whatever place the stars have at the time.
    engine::ui::RectTransform::of(*copy).applyTree();
    // The points' stars stand in front of the ship, which may stop on a starred point: they move, keeping
    // their places, to a layer drawn after it.
    if (engine::GameObject* holder = progress.get()) {
        engine::GameObject* stars = engine::ui::createUiChild(*holder, "Stars");
        // From here on a point's stars are no longer its children: switching the point's object
        // off does not reach them, and starReward is the link that remains.
        for (const auto& point : lessonPoint)
            if (point && point->starReward) point->starReward->setParent(stars, true);
        engine::ui::RectTransform::of(*copy).applyTree();
    }

    for (int k = 0; k < static_cast<int>(lessonPoint.size()); ++k) {
        ChoseLessonPoint* point = lessonPoint[k].get();
        if (!point) continue;
        // The last segment may hold more points than lessons: with 7 lessons, entries 7 and 8 are
        // switched off and get no name. The index counts from 0 while number and name count from
        // 1, so index 2 is "C3".
        if (k < n) {
            point->SetNum(k + 1);
            point->Unlock();
            point->LessonName = lessonCode + std::to_string(k + 1);
        } else {
            point->DeAvtivepoint();
        }
        point->index = k;
        point->choseLesScr = this;
    }
    // Needs the names and indexes set above, and must come before writeCounter, which prints the
    // count made here.
    markProgress();
    writeCounter();
    setParentRoutine_ = startRoutine(DelaySetParent());
}

// Adds to rewardedLesson instead of setting it, so it relies on Setup having zeroed the count and
// made new points.
void ChoseLessonScript::markProgress() {
    const bool signedIn = isSignedIn();
    const LessonMapKeys keys = currentLessonMapKeys();
    const std::vector<std::string> learned = learnedNames(signedIn, keys);
    // Each point counts once, however often its name is listed.
    for (const auto& ref : lessonPoint) {
        ChoseLessonPoint* point = ref.get();
        if (!point || point->LessonName.empty()) continue;
        if (std::find(learned.begin(), learned.end(), point->LessonName) != learned.end()) {
            point->Rewarded();
            ++rewardedLesson;
        }
    }
    // The fallback is the key's own "absent" value, so a missing key and a key holding that value
    // both mean that no last lesson is known.
    const std::string last = prefs().getString(keys.lastLesson, keys.lastLessonAbsent);
    isLeanedLessonsNull = last == keys.lastLessonAbsent;
    if (isLeanedLessonsNull) return;
    // A name from another map, such as "D5" on an "A" map, matches nothing: no point is selected
    // and the ship stays where the template put it.
    for (const auto& ref : lessonPoint)
        if (ChoseLessonPoint* point = ref.get(); point && point->LessonName == last) {
            SelectAPointTele(point, point->index, false);
            break;
        }
}

void ChoseLessonScript::writeCounter() {
    if (auto* t = textLessonCount.get()) t->setText(std::to_string(rewardedLesson) + "/" + totalLessonCount);
}

engine::Routine ChoseLessonScript::DelaySetParent() {
    co_await engine::wait(kSetParentDelaySeconds);
    if (engine::GameObject* scroll = currScroll.get()) engine::ui::RectTransform::of(*scroll).applyTree();
    // The layer must join before the stored position is applied, so that both move together. The
    // other way round, a stored -1200 would shift the tiles alone and leave the segments 1200
    // units to their right.
    if (engine::GameObject* p = progress.get(); p && content) reparentKeepingPlace(*p, *content);
    const LessonMapKeys keys = currentLessonMapKeys();
    if (prefs().hasKey(keys.screenPos)) LoadState(keys.screenPosState);
}

void ChoseLessonScript::LoadState(int state) {
    float x = 0;
    engine::Preferences& store = prefs();
    switch (state) {
    case 3:
        x = store.getFloat(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS);
        break;
    case 2:
        x = store.getFloat(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN_SCREEN_POS);
        break;
    case 1:
        x = store.getFloat(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_VI_NO_LOGIN_SCREEN_POS);
        break;
    default:
        break;
    }
    // Sets the world x, the same measure contentX reads for SaveState; the height is kept.
    if (engine::GameObject* c = content.get()) {
        const engine::Vec3 p = c->transform().position();
        c->transform().setPosition({x, p.y, 0});
    }
}

engine::Routine ChoseLessonScript::ShipShowUp() {
    if (engine::GameObject* ship = skele.get()) {
        ship->transform().setLocalPosition(kShipStart);
        ship->transform().setLocalScale({0, 0, 0});
        engine::tween::moveY(ship, kShipShowUpY, kShipShowUpSeconds).local();
        engine::tween::scale(ship, 1.0f, kShipShowUpSeconds);
    }
    // Lasts as long as the two tweens, so the flag falls when the ship has arrived and later calls
    // of Show leave it in place.
    co_await engine::wait(kShipShowUpSeconds);
    isLeanedLessonsNull = false;
}

void ChoseLessonScript::SelectAPointMove(ChoseLessonPoint* point, int index, bool isPlaying) {
    if (!point) return;
    // Deselecting comes first, so choosing the current point again leaves it selected.
    if (ChoseLessonPoint* previous = currPoint.get()) previous->Nonselected();
    point->Selected();
    currPoint = point;
    if (engine::GameObject* blocker = preventScroll.get()) blocker->setActive(true);
    if (engine::GameObject* ship = skele.get())
        engine::tween::moveX(ship, point->transform().position().x, kShipMoveSeconds);
    if (isPlaying) {
        handingOver_ = true;
        // The routine gets its own number. If it starts with 5 and Hide then raises the counter to
        // 6, it wakes, sees the difference and ends without playing. The ship arrives after one
        // second, one second before the lesson starts.
        startRoutine(PlayAfterWait(index, ++handOverSerial_));
    }
}

engine::Routine ChoseLessonScript::PlayAfterWait(int index, int serial) {
    co_await engine::wait(kPlayDelaySeconds);
    if (serial != handOverSerial_) co_return; // the map was left meanwhile
    if (homeScript* home = homeScr.get()) home->PlayGame(index);
}

void ChoseLessonScript::SelectAPointTele(ChoseLessonPoint* point, int index, bool isPlaying) {
    if (!point) return;
    currPoint = point;
    point->Unlock();
    point->Selected();
    if (engine::GameObject* ship = skele.get()) {
        // World x is used because ship and point have different parents; the ship keeps its
        // height.
        const engine::Vec3 p = ship->transform().position();
        ship->transform().setPosition({point->transform().position().x, p.y, 0});
    }
    if (isPlaying)
        if (homeScript* home = homeScr.get()) home->PlayGame(index);
}

void ChoseLessonScript::SaveState(const std::string& lessonName) {
    const float x = contentX();
    if (isSignedIn()) {
        ViewManager* vm = ViewManager::Find();
        const SubAccountInfo* profile = vm ? vm->GetView<SubAccountInfo>() : nullptr;
        // When the stored age differs from the profile's, the profile is not updated, but the
        // position is still stored on the device. `lessonName` goes to the profile alone; no
        // last-lesson key is written here.
        if (profile && storedAge() == profile->subAccountAge()) {
            DBService* service = DBService::Instance();
            if (DBUser* user = service ? service->dbUser.get() : nullptr) {
                // The profile gets a whole number, for example -1200 for -1200.5, while the
                // preference below keeps the exact value.
                const int position = static_cast<int>(std::nearbyint(x)); // halves go to the even neighbour
                user->UpdateSubAccount(lessonName, position, [](bool ok, const std::string&) {
                    if (ok) engine::Log::info("save state succes");
                });
            }
        }
        prefs().setFloat(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS, x);
        return;
    }
    prefs().setFloat(currentLessonMapKeys().screenPos, x);
}

engine::Routine ChoseLessonScript::RewardLesson() {
    // The routine may run on another object, which can outlive the map, so the map is checked
    // again after each wait.
    engine::Ref<ChoseLessonScript> self(this);
    co_await engine::endOfFrame();
    if (!self) co_return;
    KiboGameManager* gm = KiboGameManager::Instance();
    const std::string name = gm ? gm->currentLessonName : std::string();
    ChoseLessonPoint* found = nullptr;
    for (const auto& ref : lessonPoint)
        if (ChoseLessonPoint* point = ref.get(); point && point->LessonName == name) {
            found = point;
            break;
        }
    // With no point of that name the routine ends here: the counter stays and isRewardCurrLesson
    // remains set.
    if (!found) co_return;
    // A point that is not active skips the animation, but the lesson is still counted after the
    // wait.
    if (found->isActiveAndEnabled()) found->startRoutine(found->RewardThisLesson());
    co_await engine::wait(kRewardCountDelaySeconds);
    if (!self) co_return;
    if (KiboGameManager* manager = KiboGameManager::Instance()) manager->isRewardCurrLesson = false;
    ++rewardedLesson;
    writeCounter();
}

void ChoseLessonScript::OnBtnBackClick() {
    if (ViewManager* vm = ViewManager::Find()) vm->ShowLastView();
    if (menuBarScript* bar = menuBarScript::Find()) bar->OnHomeButtonClick();
}

// Hands over every Ref field of the class; a new one needs its line here too. Templates and planet
// pictures are left out, since they are not part of the copied object tree.
void ChoseLessonScript::remapReferences(const engine::Remap& r) {
    r(content);
    r(progress);
    r(waveContainer);
    r(skele);
    r(currScroll);
    r(lessonPoint);
    r(currPoint);
    r(homeScr);
    r(textLessonCount);
    r(preventScroll);
    r(btnBack);
}

} // namespace kibo
