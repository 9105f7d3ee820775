/*
 * Runs the menu scene through a return from a map lesson and checks which view ends up current,
 * which lessons are stored as learned and whether the loading overlay's calls pair up. Each test
 * stores a child and, where needed, a sign-in before returnFromLesson loads the menu. It then
 * advances the world's clock so that replies and the star animation can finish. Signed-out cases
 * depend on stored lesson lists, signed-in ones on scripted HTTP replies.
 */
#include "engine/testing/FakeHttp.h"
#include "framework/core/LoadingScript.h"
#include "framework/core/PrefsExtra.h"
#include "shell/menu/MenuTest.h"
#include "shell/server/APIString.h"

namespace kibo::menutest {
namespace {

using engine::testing::FakeHttpReply;

class LessonRewardTest : public MenuTest {
protected:
    // Back from map lesson B2 at age 4.
    void returnFromLesson() {
        // The flags and the lesson name go in before loadMenu, so the menu finds them when it
        // starts.
        KiboGameManager* gm = runner();
        gm->isPlayRewardMedal = true;
        gm->isRewardCurrLesson = true;
        gm->isBackToLevelSelection = true;
        gm->currentLessonName = "B2";
        loadMenu();
    }
    // A missing overlay counts as a failure, and so does a hidden one whose load and done counts
    // differ.
    bool overlayBalanced() const {
        LoadingScript* l = world.findObjectOfType<LoadingScript>();
        return l && !l->isShown() && l->loadCallCount == l->loadDoneCallCount;
    }
    std::string counter() const { return map()->textLessonCount->text(); }
};

TEST_F(LessonRewardTest, SignedOutNewLessonIsRecordedAndStarred) {
    storeChild(4, Lang::INDO);
    // The child's language is INDO, yet the list seeded and checked is the English one.
    PrefsExtra::SetList<std::string>(KiboAPI::LEARNED_LESSON_ENG, {"A1"});
    returnFromLesson();
    EXPECT_FALSE(runner()->isPlayRewardMedal);
    EXPECT_EQ(current(), map());
    ASSERT_EQ(views()->history.size(), 1u);
    EXPECT_EQ(views()->history[0].get(), home());
    EXPECT_EQ(PrefsExtra::GetList<std::string>(KiboAPI::LEARNED_LESSON_ENG),
              (std::vector<std::string>{"A1", "B2"}));
    EXPECT_FALSE(prefs.hasKey(KiboAPI::LEARNED_LESSON_VI));
    world.advance(3.2);
    // The stored list now holds A1 and B2 but the counter must read 1/7, so it is not simply the
    // length of that list.
    EXPECT_EQ(counter(), "1/7");
    EXPECT_TRUE(overlayBalanced());
}

TEST_F(LessonRewardTest, SignedOutLessonAlreadyLearnedOpensTheMapWithoutAStar) {
    storeChild(4, Lang::VI);
    PrefsExtra::SetList<std::string>(KiboAPI::LEARNED_LESSON_VI, {"B2"});
    returnFromLesson();
    EXPECT_EQ(current(), map());
    EXPECT_EQ(views()->history.size(), 1u);
    world.advance(3.2);
    EXPECT_EQ(counter(), "1/7");
    // Without a star the reward flag stays set, and B2 must not be stored a second time.
    EXPECT_TRUE(runner()->isRewardCurrLesson);
    EXPECT_EQ(PrefsExtra::GetList<std::string>(KiboAPI::LEARNED_LESSON_VI), std::vector<std::string>{"B2"});
    EXPECT_TRUE(overlayBalanced());
}

// Signed in: the medal check and creation decide between the star on the map and home.
TEST_F(LessonRewardTest, SignedInMedalChecks) {
    struct Case {
        const char* what;
        FakeHttpReply check;
        // An empty value means that no creation request may be sent at all.
        std::optional<FakeHttpReply> create;
        bool starred;
    };
    // The check's data comes as false, "False" and "false"; each must count as a missing medal and
    // lead to a creation request.
    const Case cases[] = {
        {"medal missing, created", FakeHttpReply::json(R"({"status":"1","data":false})"),
         FakeHttpReply::json(R"({"status":"1","data":{"image_unlock":"http://pic/s.png"}})"), true},
        {"medal missing, creation refused", FakeHttpReply::json(R"({"status":"1","data":"False"})"),
         FakeHttpReply::json(R"({"status":"0","data":null})"), false},
        {"medal missing, creation failed", FakeHttpReply::json(R"({"status":"1","data":"false"})"),
         FakeHttpReply::failure(), false},
        {"medal owned", FakeHttpReply::json(R"({"status":"1","data":true})"), std::nullopt, false},
        {"check failed", FakeHttpReply::failure(), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so stored values, scripted replies and counted requests of
        // the previous case are dropped first.
        prefs.deleteAll();
        http.clearScript();
        http.clearRequests();
        storeChild(4, Lang::ENG);
        signIn();
        prefs.setString(KiboAPI::SUB_ACCOUNT_ID, "profile-1");
        http.on(APIString::CHECK_GET_MEDAL, c.check);
        if (c.create) http.on(APIString::CREATE_MEDAL, *c.create);
        returnFromLesson();
        // Half a second is enough for the replies to decide the view; the longer advance below
        // lets the star reach the counter.
        world.advance(0.5);
        EXPECT_EQ(http.requestsTo(APIString::CHECK_GET_MEDAL).size(), 1u);
        EXPECT_EQ(http.requestsTo(APIString::CREATE_MEDAL).size(), c.create ? 1u : 0u);
        EXPECT_EQ(current(), c.starred ? static_cast<View*>(map()) : static_cast<View*>(home()));
        world.advance(3.2);
        EXPECT_EQ(counter(), c.starred ? "1/7" : "0/7");
        EXPECT_TRUE(overlayBalanced());
    }
}

// Being signed in is not enough: without a stored SUB_ACCOUNT_ID no request goes out and the menu
// stays on home.
TEST_F(LessonRewardTest, SignedInWithoutAProfileAsksNothing) {
    storeChild(4, Lang::ENG);
    signIn();
    returnFromLesson();
    world.advance(0.5);
    EXPECT_TRUE(http.requests().empty());
    EXPECT_EQ(current(), home());
    EXPECT_TRUE(overlayBalanced());
}

} // namespace
} // namespace kibo::menutest
