/*
 * Drives the menu scene with taps on a simulated clock and checks the current view, the stored
 * preferences and the requests sent. A test stores its child and settings first, then builds the
 * menu, since the scene takes its age and language from the preferences. Tests that tap a lesson
 * point go through openMap, which ends with the map settled. Time is moved in steps placed just
 * before and just after a wait ends, so changing a delay in the menu means changing these steps
 * too.
 */
#include <algorithm>

#include "engine/testing/FakeHttp.h"
#include "framework/core/LoadingScript.h"
#include "framework/core/PrefsExtra.h"
#include "shell/menu/MenuTest.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/menu/ShellScenes.h"
#include "shell/server/APIString.h"

namespace kibo::menutest {
namespace {

// The selected child profile as the account screen holds it; put first among the views, so it is the one
// read.
class ProfileView : public engine::Cloneable<ProfileView, View>, public SubAccountInfo {
public:
    // The age decides whether this profile counts: the tests expect its map state to be used only
    // when it equals the stored age. The default 0 matches none of the ages 3 to 6 that the
    // drop-down stores.
    int age = 0;
    float screenPos = 0;
    std::string lastLesson;
    void Initialize() override {}
    int subAccountAge() const override { return age; }
    float subAccountScreenPos() const override { return screenPos; }
    std::string subAccountLastLessonClick() const override { return lastLesson; }
};

// Adds the walk from home to the map and a reader for request fields to the menu fixture.
class PointTapTest : public MenuTest {
protected:
    // Open the map with the Play button, as a child does (once the overlay of the album's request is down).
    void openMap() {
        // A failed ASSERT leaves only this helper and the calling test runs on, so its later
        // failures may just follow from this one.
        ASSERT_TRUE(world.runUntil([&] { return !LoadingScript::Instance()->isShown(); }, 1));
        tapUi(home()->btnPlayTheGame->gameObject());
        // The map opens about a second after the tap: it is still closed at 0.9 s and open by 1.1
        // s in the test of the Play button.
        world.advance(1.05);
        ASSERT_EQ(current(), map());
        settleMap();
    }
    // Gives the first field of that name, or an empty string when there is none, so an absent
    // field and an empty one look the same to the caller.
    std::string fieldOf(const engine::HttpRequest& r, const std::string& name) const {
        for (const auto& [k, v] : r.fields)
            if (k == name) return v;
        return {};
    }
};

// Follows one tap through its two stages. The point, the blocker, the preferences and the lesson
// name change at once, while the lesson's games and the game scene come only after the ship has
// flown to the point.
TEST_F(PointTapTest, TapStoresItsKeysAndHandsItsLessonOverAfterTheWait) {
    storeChild(4, Lang::VI);
    loadMenu();
    openMap();
    ChoseLessonPoint* b3 = point("B3");
    tapUi(b3->gameObject());

    EXPECT_EQ(map()->currPoint.get(), b3);
    EXPECT_TRUE(b3->unLockedChosen->activeSelf());
    EXPECT_FLOAT_EQ(b3->num->transform().localScale().x, 1.4f);
    EXPECT_TRUE(map()->preventScroll->activeSelf());
    // The child is not signed in and learns in Vietnamese, so the place on the map goes under the
    // VI_NO_LOGIN keys; the signed-in tests read the LOGIN keys instead.
    EXPECT_EQ(prefs.getString(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_VI_NO_LOGIN), "B3");
    EXPECT_TRUE(prefs.hasKey(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_VI_NO_LOGIN_SCREEN_POS));
    EXPECT_TRUE(runner()->isBackToLevelSelection);
    EXPECT_FALSE(runner()->isCallFromLibraryView);
    EXPECT_FALSE(runner()->isBackToLibrary);
    EXPECT_EQ(runner()->currentLessonName, "B3");

    // Further taps, through the blocker or straight at a point, change nothing.
    world.advance(0.5);
    tapUi(point("B1")->gameObject());
    point("B2")->OnThisPointClick();
    EXPECT_EQ(runner()->currentLessonName, "B3");
    EXPECT_EQ(map()->currPoint.get(), b3);

    // Now 1.5 s after the tap: the ship has arrived, but the runner has no games yet. The next
    // step reaches 2.1 s, past the end of the wait, and the extra frame lets the requested scene
    // be built.
    world.advance(1.0);
    EXPECT_NEAR(map()->skele->transform().position().x, b3->transform().position().x, 0.01);
    EXPECT_EQ(gameSceneBuilds, 0);
    EXPECT_TRUE(runner()->curLesson.empty());
    world.advance(0.6);
    world.frames(1);
    EXPECT_EQ(gameSceneBuilds, 1);
    const std::vector<KiboLessonInfo::InfoCustomGame> expected = {{GAME_TYPE::A1, 3, true}};
    EXPECT_EQ(runner()->curLesson, expected);
    EXPECT_EQ(runner()->gameCount, 0);
}

// The hand-over belongs to the map, so leaving the map has to end it; otherwise a lesson would
// start over the home screen.
TEST_F(PointTapTest, TheBackKeyDuringTheHandOverCancelsTheLesson) {
    storeChild(4, Lang::VI);
    loadMenu();
    openMap();
    tapUi(point("B3")->gameObject());
    world.advance(0.5);
    handleMenuBackKey(world);
    EXPECT_EQ(current(), home());
    // Three seconds go well past the 2.1 s after which an undisturbed tap has built the game
    // scene, so a hand-over still running would show here.
    world.advance(3);
    EXPECT_EQ(gameSceneBuilds, 0) << "the lesson left with the map does not start";
    EXPECT_EQ(current(), home());
    // The map again: its points take taps and hand over as before.
    openMap();
    EXPECT_FALSE(map()->isHandingOver());
    tapUi(point("B1")->gameObject());
    world.advance(2.2);
    EXPECT_EQ(gameSceneBuilds, 1);
    EXPECT_EQ(runner()->currentLessonName, "B1");
}

// Two taps 0.3 s apart must act as one. The second neither restarts the wait nor opens the map
// again, which would put another entry on the history.
TEST_F(PointTapTest, PlayOpensTheMapOnceAfterItsWait) {
    storeChild(3, Lang::ENG);
    loadMenu();
    tapUi(home()->btnPlayTheGame->gameObject());
    world.advance(0.3);
    tapUi(home()->btnPlayTheGame->gameObject());
    world.advance(0.6);
    EXPECT_EQ(current(), home());
    // This is 1.1 s after the first tap but only 0.8 s after the second, so a wait restarted by
    // the second tap would still show home.
    world.advance(0.2);
    EXPECT_EQ(current(), map());
    ASSERT_EQ(views()->history.size(), 1u);
    EXPECT_EQ(views()->history[0].get(), home());
    world.advance(1.5);
    EXPECT_EQ(current(), map());
    EXPECT_EQ(views()->history.size(), 1u);

    map()->OnBtnBackClick();
    EXPECT_EQ(current(), home());
    EXPECT_TRUE(views()->history.empty());
    EXPECT_TRUE(views()->menuBar->activeSelf());
}

// The item is the age minus 3, held within 0 to 3: age 5 gives item 2, age 9 gives the last item,
// and a missing age or 0 gives the first.
TEST_F(PointTapTest, DropDownShowsTheStoredAge) {
    struct Case {
        std::optional<int> age;
        int item;
    };
    for (Case c :
         {Case{std::nullopt, 0}, Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{5, 2}, Case{6, 3}, Case{9, 3}}) {
        SCOPED_TRACE(c.age.value_or(-100));
        // Each case starts from empty preferences, so the age of the case before cannot stand in
        // for a missing one. The first-open flag is then set to 0, because without it the menu
        // opens the age picker.
        prefs.deleteAll();
        prefs.setInt(PrefKeys::FIRST_TIME_OPEN_APP, 0);
        if (c.age) prefs.setInt(KiboAPI::AGE, *c.age);
        loadMenu();
        auto* drop = home()->dropDown.get();
        ASSERT_EQ(drop->options().size(), 4u);
        EXPECT_EQ(drop->options()[1].text, "4 years old");
        EXPECT_EQ(drop->value(), c.item);
    }
    // A stored age of -1 leaves the selection as it is: item 2, set here without notifying, is
    // still selected after InitDropDown.
    home()->dropDown->setValueWithoutNotify(2);
    prefs.setInt(KiboAPI::AGE, -1);
    home()->InitDropDown();
    EXPECT_EQ(home()->dropDown->value(), 2);
}

// Choosing an age clears the album cache and the saved place on the map even when the age is the
// same; the change flag tells the two cases apart.
TEST_F(PointTapTest, AgeChangeStoresTheAgeAndRebuildsTheMap) {
    storeChild(5, Lang::ENG);
    prefs.setString(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN, "C2");
    OtherAppDataStorer::Instance()->stikerCount = 4;
    OtherAppDataStorer::Instance()->stikers.resize(4);
    loadMenu();
    ASSERT_EQ(home()->dropDown->value(), 2);
    // Moves the selection away silently, so that the next call is a change from 0 to 2 although
    // age 5 is already stored.
    home()->dropDown->setValueWithoutNotify(0);
    home()->dropDown->setValue(2); // the age already stored
    // The default is true, so a key that was never written would fail here: false has to be
    // stored.
    EXPECT_FALSE(PrefsExtra::GetBool(KiboAPI::ISAGECHANGE, true));
    EXPECT_EQ(OtherAppDataStorer::Instance()->stikerCount, 0);
    EXPECT_TRUE(OtherAppDataStorer::Instance()->stikers.empty());
    EXPECT_FALSE(prefs.hasKey(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN));

    // Item 3 stands for age 6. The map is rebuilt at once, with the points of code D in place of
    // the earlier ones.
    home()->dropDown->setValue(3);
    EXPECT_EQ(prefs.getInt(KiboAPI::AGE), 6);
    EXPECT_TRUE(PrefsExtra::GetBool(KiboAPI::ISAGECHANGE));
    EXPECT_EQ(map()->lessonCode, "D");
    EXPECT_EQ(map()->lessonPoint[0]->LessonName, "D1");
    EXPECT_EQ(home()->GetLesson().label, "eng6");

    // A profile of the new age brings its own map state.
    auto* profile = views()->gameObject()->createChild("Profile")->addComponent<ProfileView>();
    profile->age = 4;
    profile->screenPos = -950;
    profile->lastLesson = "B2";
    views()->views.insert(views()->views.begin(), profile);
    // Item 1 stores age 4, which is the profile's age, so its position -950 and lesson B2 become
    // the stored map state.
    home()->dropDown->setValue(1);
    EXPECT_FLOAT_EQ(prefs.getFloat(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS), -950.0f);
    EXPECT_EQ(prefs.getString(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN), "B2");
    // Age 3 no longer matches the profile of age 4, so its position is removed rather than carried
    // over to the other map.
    home()->dropDown->setValue(0);
    EXPECT_EQ(prefs.getInt(KiboAPI::AGE), 3);
    EXPECT_FALSE(prefs.hasKey(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS));
}

// A signed-in tap stores the place on the device and also sends it to the server, the second only
// when the profile's age is the stored one.
TEST_F(PointTapTest, SignedInTapSendsTheProfilesMapState) {
    storeChild(4, Lang::VI);
    signIn();
    prefs.setString(KiboAPI::SUB_ACCOUNT_ID, "profile-7");
    config.lessons = uniformSets(24);
    loadMenu();
    auto* profile = views()->gameObject()->createChild("Profile")->addComponent<ProfileView>();
    profile->age = 4;
    views()->views.insert(views()->views.begin(), profile);
    openMap();
    map()->LoadState(0);
    map()->content->transform().setPosition({-1234.5f, map()->content->transform().position().y, 0});
    world.frames(1);
    // Read back after a frame instead of assuming -1234.5, so the checks below compare with the
    // position the map really holds.
    const float x = map()->contentX();
    point("B2")->OnThisPointClick();
    auto sent = http.requestsTo(APIString::UPDATE_SUB_ACCOUNT_URL);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldOf(sent[0], "lastLessonClicked"), "B2");
    // The request carries a whole number and the preference the exact float. In the default
    // rounding mode nearbyint takes a half to the even neighbour, so -1234.5 would be sent as
    // -1234, where std::lround would give -1235.
    EXPECT_EQ(fieldOf(sent[0], "lastScreenPossition"), std::to_string(static_cast<int>(std::nearbyint(x))));
    EXPECT_FLOAT_EQ(prefs.getFloat(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS), x);
    EXPECT_EQ(prefs.getString(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN), "B2");

    // A profile of another age is not told.
    http.clearRequests();
    profile->age = 5;
    // Lets the hand-over of the first tap run out before the menu is built again.
    world.advance(3);
    loadMenu();
    // The rebuilt menu gets a new profile with its age left at 0, which differs from the stored 4.
    views()->views.insert(views()->views.begin(),
                          views()->gameObject()->createChild("Profile")->addComponent<ProfileView>());
    point("B5")->OnThisPointClick();
    EXPECT_TRUE(http.requestsTo(APIString::UPDATE_SUB_ACCOUNT_URL).empty());
}

} // namespace
} // namespace kibo::menutest
