/*
 * Tests the lesson map inside a loaded menu. A test writes age, language, sign-in state and
 * progress to the preferences, loads the menu, which builds the map, and then reads the points,
 * counter, ship and scroll position. What happens after a delay, such as the restored position or
 * the fly-in, needs settleMap or an advance of the world's clock before it can be checked.
 * Preferences last from one load to the next within a test, so loops over cases clear or overwrite
 * them.
 */
#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"
#include "framework/core/PrefsExtra.h"
#include "shell/menu/MenuPrefs.h"
#include "shell/menu/MenuTest.h"

namespace kibo::menutest {
namespace {

class LessonMapTest : public MenuTest {
protected:
    std::vector<engine::GameObject*> segments() const {
        std::vector<engine::GameObject*> out;
        for (const auto& c : map()->waveContainer->children())
            if (!c->isDying()) out.push_back(c.get());
        return out;
    }
    int backgrounds() const {
        int n = 0;
        for (const auto& c : map()->content->children())
            n += c->name().find("Tile") != std::string::npos;
        return n;
    }
    std::vector<std::string> activeNames() const {
        std::vector<std::string> names;
        // Points without a lesson are left out, so the names come back in lesson order without
        // gaps.
        for (const auto& p : map()->lessonPoint)
            if (p->gameObject()->activeSelf()) names.push_back(p->LessonName);
        return names;
    }
    std::string counter() const { return map()->textLessonCount->text(); }
};

struct MapShape {
    int lessons;
    int segments;
    int activePoints;
};

TEST_F(LessonMapTest, SegmentsPointsAndNamesFollowTheLessonCount) {
    // The three shapes are an empty set, a last segment filled only in part (7 = 3 + 3 + 1) and
    // one filled exactly (24 = 8 * 3).
    for (MapShape shape : {MapShape{0, 0, 0}, MapShape{7, 3, 7}, MapShape{24, 8, 24}}) {
        SCOPED_TRACE(shape.lessons);
        storeChild(5, Lang::ENG);
        config.lessons = uniformSets(shape.lessons);
        loadMenu();
        // The check at the end on the progress layer's parent needs the delayed part of the build
        // to have run.
        settleMap();

        auto segs = segments();
        ASSERT_EQ(static_cast<int>(segs.size()), shape.segments);
        for (int i = 0; i < shape.segments; ++i) {
            EXPECT_FLOAT_EQ(segs[i]->transform().localPosition().x, 950.0f * i);
            auto* wave = segs[i]->getComponent<ChoseLessonWave>();
            // The end marker may be on in the last segment alone: for 7 lessons that is segment 2.
            EXPECT_EQ(wave->endPos->activeSelf(), i == shape.segments - 1);
        }
        EXPECT_EQ(backgrounds(), shape.segments);
        EXPECT_EQ(static_cast<int>(map()->lessonPoint.size()), 3 * shape.segments);
        auto names = activeNames();
        ASSERT_EQ(static_cast<int>(names.size()), shape.activePoints);
        for (int k = 0; k < shape.activePoints; ++k) {
            EXPECT_EQ(names[k], "C" + std::to_string(k + 1));
            EXPECT_EQ(map()->lessonPoint[k]->index, k);
            EXPECT_EQ(map()->lessonPoint[k]->text->text(), std::to_string(k + 1));
            EXPECT_TRUE(map()->lessonPoint[k]->unLocked->activeSelf());
        }
        EXPECT_EQ(counter(), "0/" + std::to_string(shape.lessons));
        // The progress layer has joined the scrolled content.
        EXPECT_EQ(map()->progress->parent(), map()->content.get());
        // Clears what this shape stored before the next one loads its own menu.
        prefs.deleteAll();
    }
}

TEST_F(LessonMapTest, SevenLessonsLeaveTheLastTwoPointsOff) {
    storeChild(5, Lang::VI);
    loadMenu();
    // Seven lessons need three segments of three points, so entries 7 and 8 have no lesson.
    ASSERT_EQ(map()->lessonPoint.size(), 9u);
    EXPECT_FALSE(map()->lessonPoint[7]->gameObject()->activeSelf());
    EXPECT_FALSE(map()->lessonPoint[8]->gameObject()->activeSelf());
    EXPECT_EQ(map()->totalLessonCount, "7");
}

TEST_F(LessonMapTest, GradeLetterFollowsTheLessonSetShown) {
    struct Case {
        int age;
        Lang lang;
        const char* grade;
        const char* set;
    };
    // Ages 0 and 11 fall back to the set for 3, ages 7 and 10 share the set for 6, and INDO gets
    // the English set for 3 with letter A at both ages tried.
    const Case cases[] = {{0, Lang::VI, "A", "vi3"},    {3, Lang::ENG, "A", "eng3"},
                          {4, Lang::VI, "B", "vi4"},    {5, Lang::ENG, "C", "eng5"},
                          {6, Lang::VI, "D", "vi6"},    {7, Lang::ENG, "D", "eng6"},
                          {10, Lang::VI, "D", "vi6"},   {11, Lang::VI, "A", "vi3"},
                          {6, Lang::INDO, "A", "eng3"}, {4, Lang::INDO, "A", "eng3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.age) + " " + std::string(langName(c.lang)));
        EXPECT_EQ(gradeLetter(c.age, c.lang), c.grade);
        storeChild(c.age, c.lang);
        loadMenu();
        // The set and the letter are worked out separately, the letter by Setup from the stored
        // age and language, so both are checked to show that they agree.
        EXPECT_EQ(home()->GetLesson().label, c.set);
        EXPECT_EQ(map()->lessonCode, c.grade);
        EXPECT_EQ(map()->lessonPoint[0]->LessonName, std::string(c.grade) + "1");
    }
}

// Which keys a map reads and a point tap writes, by sign-in state and learning language. Every candidate key
// holds a different name, so the star and the selected point tell which one was read.
TEST_F(LessonMapTest, SignInStateAndLanguageChooseTheKeys) {
    struct Case {
        bool signedIn;
        Lang lang;
        const char* starred;   // the point the learned names star
        const char* selected;  // the point the last lesson selects
        const char* lastKey;   // where a tap stores the last lesson
        const char* screenKey; // where a tap stores the map position
    };
    using K = KiboAPI;
    // INDO shares the English keys. Signed in, both languages use the same keys, so those two rows
    // differ in language alone.
    const Case cases[] = {
        {false, Lang::VI, "A1", "A4", K::PLAYER_PLAYING_CURRENT_STATE_VI_NO_LOGIN,
         K::PLAYER_PLAYING_CURRENT_STATE_VI_NO_LOGIN_SCREEN_POS},
        {false, Lang::ENG, "A2", "A5", K::PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN,
         K::PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN_SCREEN_POS},
        {false, Lang::INDO, "A2", "A5", K::PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN,
         K::PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN_SCREEN_POS},
        {true, Lang::VI, "A3", "A6", K::PLAYER_PLAYING_CURRENT_STATE_LOGIN,
         K::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS},
        {true, Lang::ENG, "A3", "A6", K::PLAYER_PLAYING_CURRENT_STATE_LOGIN,
         K::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS},
    };
    const char* lastKeys[] = {K::PLAYER_PLAYING_CURRENT_STATE_VI_NO_LOGIN,
                              K::PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN,
                              K::PLAYER_PLAYING_CURRENT_STATE_LOGIN};
    const char* screenKeys[] = {K::PLAYER_PLAYING_CURRENT_STATE_VI_NO_LOGIN_SCREEN_POS,
                                K::PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN_SCREEN_POS,
                                K::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.signedIn ? "signed in " : "signed out ") + std::string(langName(c.lang)));
        // Without this, a position stored by the previous case's tap would still be there and the
        // hasKey checks below would see it.
        prefs.deleteAll();
        // Age 3 gives the letter A, which all the names stored below begin with.
        storeChild(3, c.lang);
        if (c.signedIn) signIn();
        PrefsExtra::SetList<std::string>(K::LEARNED_LESSON_VI, {"A1"});
        PrefsExtra::SetList<std::string>(K::LEARNED_LESSON_ENG, {"A2"});
        prefs.setString(K::LEARNED_LESSON_FROM_SUB_ACCOUNT, "A3");
        prefs.setString(K::PLAYER_PLAYING_CURRENT_STATE_VI_NO_LOGIN, "A4");
        prefs.setString(K::PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN, "A5");
        prefs.setString(K::PLAYER_PLAYING_CURRENT_STATE_LOGIN, "A6");
        loadMenu();
        settleMap();

        for (const auto& p : map()->lessonPoint) {
            if (p->gameObject()->activeSelf()) {
                EXPECT_EQ(p->starReward->activeSelf(), p->LessonName == c.starred) << p->LessonName;
            }
        }
        EXPECT_EQ(counter(), "1/7");
        ASSERT_TRUE(map()->currPoint);
        EXPECT_EQ(map()->currPoint->LessonName, c.selected);
        EXPECT_FALSE(map()->isLeanedLessonsNull);

        // No key holds "A7" before the tap, so finding it afterwards shows which key was written.
        point("A7")->OnThisPointClick();
        // Compares two truths, so it fails when the right key was missed and also when a wrong one
        // was written.
        for (const char* key : lastKeys)
            EXPECT_EQ(prefs.getString(key) == "A7", std::string(key) == c.lastKey) << key;
        for (const char* key : screenKeys)
            EXPECT_EQ(prefs.hasKey(key), std::string(key) == c.screenKey) << key;
    }
}

TEST_F(LessonMapTest, LearnedNamesCountOncePerPoint) {
    storeChild(4, Lang::ENG);
    signIn();
    // Of the five pieces B1 comes twice, one is empty and X9 is not on this map, which leaves two
    // points to count.
    prefs.setString(KiboAPI::LEARNED_LESSON_FROM_SUB_ACCOUNT, "B1,B3,,X9,B1");
    loadMenu();
    EXPECT_TRUE(point("B1")->starReward->activeSelf());
    EXPECT_TRUE(point("B3")->starReward->activeSelf());
    EXPECT_FALSE(point("B2")->starReward->activeSelf());
    EXPECT_EQ(counter(), "2/7");

    // Signing out makes the next Setup read the device's list. The result is 1 and not 3 because
    // Setup starts the count again, and B2 counts once though listed twice.
    prefs.deleteKey(KiboAPI::PLAYER_SIGN_IN_STATUS);
    PrefsExtra::SetList<std::string>(KiboAPI::LEARNED_LESSON_ENG, {"B2", "B2"});
    map()->Setup(home()->GetLesson());
    EXPECT_EQ(counter(), "1/7");
    EXPECT_TRUE(point("B2")->starReward->activeSelf());
}

TEST_F(LessonMapTest, AStarredPointsStarsDrawInFrontOfTheShipAtThePoint) {
    storeChild(4, Lang::ENG);
    PrefsExtra::SetList<std::string>(KiboAPI::LEARNED_LESSON_ENG, {"B1"});
    prefs.setString(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN, "B1");
    loadMenu();
    views()->Show<ChoseLessonScript>(true);
    // Long enough for the progress layer to join the content after 0.1 seconds, so the drawing
    // order is checked on the finished map.
    world.advance(0.5);
    ChoseLessonPoint* b1 = point("B1");
    ASSERT_TRUE(b1->starReward->activeSelf());
    // Above the point, as built.
    const engine::Vec3 star = b1->starReward->transform().position();
    const engine::Vec3 at = b1->transform().position();
    // The stars were moved to another parent, so this shows that they kept their place; 60 is half
    // a point's width.
    EXPECT_NEAR(star.x, at.x, 60);
    EXPECT_GT(star.y, at.y - 1);
    int shipAt = -1, starAt = -1, i = 0;
    for (const engine::ui::UiDrawItem& item : engine::ui::buildUiDrawList(world)) {
        const engine::GameObject* obj = item.source->gameObject();
        if (obj == map()->skele.get()) shipAt = i;
        // The images are children of starReward, hence the look at the parent. The first one found
        // is the rearmost, so if it lies over the ship the other stars do as well.
        if (obj->parent() == b1->starReward.get() && starAt < 0) starAt = i;
        ++i;
    }
    ASSERT_GE(shipAt, 0);
    ASSERT_GE(starAt, 0);
    EXPECT_GT(starAt, shipAt) << "the stars are drawn over the ship";
}

TEST_F(LessonMapTest, NoLastLessonFliesTheShipInOnce) {
    storeChild(3, Lang::VI);
    loadMenu();
    EXPECT_TRUE(map()->isLeanedLessonsNull);
    EXPECT_FALSE(map()->currPoint);
    home()->OnPlayClick();
    ASSERT_TRUE(world.runUntil([&] { return current() == map(); }, 2));
    engine::GameObject* ship = map()->skele.get();
    // The fly-in has only just begun, so the ship is still close to scale 0 at its starting x.
    EXPECT_LT(ship->transform().localScale().x, 0.1f);
    EXPECT_FLOAT_EQ(ship->transform().localPosition().x, 286.0f);
    // Just past the one second the fly-in takes.
    world.advance(1.05);
    EXPECT_FLOAT_EQ(ship->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(ship->transform().localPosition().y, -10.0f);
    EXPECT_FALSE(map()->isLeanedLessonsNull);

    // A second fly-in would put x back to 286, so finding 500 after the map is shown again proves
    // that none was started.
    ship->transform().setLocalPosition({500, 0, 0});
    map()->OnBtnBackClick();
    ASSERT_EQ(current(), home());
    views()->Show<ChoseLessonScript>(true);
    world.frames(2);
    EXPECT_FLOAT_EQ(ship->transform().localPosition().x, 500.0f);
}

TEST_F(LessonMapTest, LastLessonOfAnotherMapSelectsNothing) {
    storeChild(3, Lang::VI);
    // Age 3 gives points "A1" and up, so "D5" is a known last lesson without a point here: the
    // fly-in flag is off, yet nothing is selected.
    prefs.setString(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_VI_NO_LOGIN, "D5");
    loadMenu();
    EXPECT_FALSE(map()->isLeanedLessonsNull);
    EXPECT_FALSE(map()->currPoint);
    EXPECT_FLOAT_EQ(map()->skele->transform().localPosition().x, 286.0f);
}

TEST_F(LessonMapTest, ScrollPositionIsRestoredAfterTheBuild) {
    storeChild(3, Lang::ENG);
    config.lessons = uniformSets(24);
    prefs.setFloat(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN_SCREEN_POS, -1200);
    loadMenu();
    // Loading alone does not restore the position; that waits for DelaySetParent, which settleMap
    // lets run.
    EXPECT_FLOAT_EQ(map()->contentX(), 0.0f);
    settleMap();
    EXPECT_FLOAT_EQ(map()->contentX(), -1200.0f);
}

TEST_F(LessonMapTest, StarAnimationPopsThePointAndCountsOnce) {
    storeChild(5, Lang::ENG);
    loadMenu();
    views()->Show<ChoseLessonScript>(true);
    runner()->currentLessonName = "C3";
    runner()->isRewardCurrLesson = true;
    // Runs on the view manager and not on the map, the case for which RewardLesson keeps checking
    // that the map still lives.
    views()->startRoutine(map()->RewardLesson());
    world.advance(1.1);
    EXPECT_TRUE(point("C3")->starReward->activeSelf());
    // The star shows at once, but the count waits 3 seconds. The next advance brings the total to
    // 3.1, just past that.
    EXPECT_EQ(counter(), "0/7");
    world.advance(2.0);
    EXPECT_EQ(counter(), "1/7");
    EXPECT_FALSE(runner()->isRewardCurrLesson);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(point("C3")->starReward->child(i)->transform().localScale().x, 1.0f);

    // The map has letter C, so "A9" matches no point. RewardLesson then ends early, and even after
    // 3.5 seconds the counter is unchanged and the flag still set.
    runner()->currentLessonName = "A9";
    runner()->isRewardCurrLesson = true;
    views()->startRoutine(map()->RewardLesson());
    world.advance(3.5);
    EXPECT_EQ(counter(), "1/7");
    EXPECT_TRUE(runner()->isRewardCurrLesson);
}

} // namespace
} // namespace kibo::menutest
