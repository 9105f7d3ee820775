/*
 * Checks the basic pieces that games and screens build on: game codes, stored preferences, the
 * singleton, the login event and the JSON readers for level and lesson sets. Tests that touch
 * preferences or scene objects share a fixture with a fresh world and an in-memory store, while
 * the others work on plain values. Stored text and integers are compared literally, so a change in
 * the saved form shows up as a failure.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "framework/core/EventManager.h"
#include "framework/core/GameType.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboGameData.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Singleton.h"

using namespace kibo;
using engine::GameObject;
using engine::testing::TestWorld;

namespace {
// Registers the in-memory store as the world's preferences before each test body, so PrefsExtra
// and `store` look at the same data.
struct Fixture : ::testing::Test {
    TestWorld world;
    engine::MemoryPreferences store;
    void SetUp() override { world.provide<engine::Preferences>(&store); }
};

// Counts its start-ups, which lets a test see whether awake() has already run when Instance()
// returns.
struct DemoManager : engine::Cloneable<DemoManager, Singleton<DemoManager>> {
    int awakes = 0;
    void awake() override { ++awakes; }
};
} // namespace

// Samples the table instead of listing every code. B61 (19) comes before B60 (20), and H25 is 82
// while A1Z and its like come last: the order is not alphabetical, and sorting the list would
// change stored values.
TEST(GameType, FixedValuesAndNames) {
    struct Case {
        GAME_TYPE type;
        int value;
        const char* name;
    } cases[] = {{GAME_TYPE::A1, 0, "A1"},     {GAME_TYPE::B59, 18, "B59"},
                 {GAME_TYPE::B61, 19, "B61"},  {GAME_TYPE::B60, 20, "B60"},
                 {GAME_TYPE::K21, 101, "K21"}, {GAME_TYPE::INTRO_GAME, 102, "INTRO_GAME"},
                 {GAME_TYPE::D3Z, 107, "D3Z"}, {GAME_TYPE::H25, 82, "H25"}};
    for (auto c : cases) {
        EXPECT_EQ(static_cast<int>(c.type), c.value) << c.name;
        EXPECT_EQ(gameTypeName(c.type), c.name);
        EXPECT_EQ(gameTypeFromName(c.name), c.type);
    }
    // The last valid value is 107, so 108 and -1 are the nearest integers outside the range.
    EXPECT_FALSE(gameTypeFromInt(108));
    EXPECT_FALSE(gameTypeFromInt(-1));
}

TEST_F(Fixture, ListsAndBooleansKeepTheirStoredForm) {
    PrefsExtra::SetList<int>("k", {3, 4});
    EXPECT_EQ(store.getString("k"), R"({"list":[3,4]})");
    EXPECT_EQ(PrefsExtra::GetList<int>("k"), (std::vector<int>{3, 4}));
    EXPECT_TRUE(PrefsExtra::GetList<int>("never").empty());
    EXPECT_FALSE(store.hasKey("never"));
    PrefsExtra::SetList<std::string>("names", {"A1", "B7"});
    EXPECT_EQ(store.getString("names"), R"({"list":["A1","B7"]})");

    // Text that does not parse yields the caller's default, whereas a list that parses but lacks
    // the {"list": ...} wrapper is read as empty below.
    store.setString("bad", "not json");
    EXPECT_EQ(PrefsExtra::GetList<int>("bad", {9}), (std::vector<int>{9}));
    store.setString("array", "[1,2]");
    EXPECT_TRUE(PrefsExtra::GetList<int>("array").empty());

    PrefsExtra::SetBool("b", true);
    EXPECT_EQ(store.getInt("b"), 1);
    // Only a stored 1 has been shown to mean true; a 2 reads as false, so this is not a test for
    // non-zero.
    store.setInt("two", 2);
    EXPECT_FALSE(PrefsExtra::GetBool("two"));
    EXPECT_TRUE(PrefsExtra::GetBool("missing", true));
}

TEST_F(Fixture, SingletonFindsOrMakesOneAndForgetsDestroyedInstances) {
    DemoManager* made = DemoManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "DemoManager");
    EXPECT_EQ(made->awakes, 1); // start-up ran at once
    EXPECT_EQ(DemoManager::Instance(), made);
    EXPECT_TRUE(DemoManager::Exists());
    world.destroy(made->gameObject());
    EXPECT_FALSE(DemoManager::Exists());
    DemoManager* again = DemoManager::Instance();
    EXPECT_NE(again, nullptr);
    EXPECT_NE(again->gameObject()->name(), "");

    // Reset() drops the remembered instance, and destroying `again` leaves the authored component
    // as the only one. Instance() must then find it in the scene instead of making another.
    DemoManager::Reset();
    GameObject* authored = world.createObject("authored");
    auto* placed = authored->addComponent<DemoManager>();
    world.destroy(again->gameObject());
    EXPECT_EQ(DemoManager::Instance(), placed); // the first active one in the scene
}

TEST_F(Fixture, LoginLogoutEventCallsEachSubscriberOnceAndDropsDeadOwners) {
    int a = 0, b = 0;
    EventManager::InvokeLoginLogoutEvent(); // no subscribers: nothing happens
    GameObject* screen = world.createObject("screen");
    auto* owner = screen->addComponent<DemoManager>();
    EventManager::Instance()->LoginLogoutEvent.add([&] { ++a; });
    // Passing an owner ties the subscription to that component's life; the first subscriber has
    // none and stays.
    EventManager::Instance()->LoginLogoutEvent.add([&] { ++b; }, owner);
    EventManager::InvokeLoginLogoutEvent();
    world.destroy(screen);
    EventManager::InvokeLoginLogoutEvent();
    // Of the three calls the first had no subscribers, the second reached both, and the third came
    // after the owner was destroyed: a = 2, b = 1.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(Content, LevelSetsAndLessonSetsReadFromJson) {
    // A derived record reads the base fields first and then its own, the pattern game records
    // follow.
    struct Rec : KiboCustomData {
        int amount = 0;
        void read(const engine::Json& j, const AssetResolver& a) override {
            KiboCustomData::read(j, a);
            amount = engine::getInt(j, "amount");
        }
    };
    LevelSet<Rec> set;
    // The amount is the text "4" and must still read as 4. The empty object counts as a record
    // with default values, so the set has two levels.
    set.read(*engine::parseJson(R"({"isRandomTutVidForAllLevels":true,"randomTutVidList":["e1"],
        "randomTutVidList2":["v1","v2"],"data":[{"tutVidVi":"t","tutVidViTimer":3.5,"amount":"4"},{}]})"));
    EXPECT_TRUE(set.isRandomTutVidForAllLevels);
    EXPECT_EQ(set.randomTutVidList2.size(), 2u);
    EXPECT_EQ(set.LevelsCount(), 2);
    EXPECT_EQ(set.record(0)->amount, 4);
    EXPECT_EQ(set.record(0)->tutVidViTimer, 3.5);
    EXPECT_EQ(set.GetItem(2), nullptr);
    EXPECT_EQ(set.GetItem(-1), nullptr);

    // The three games give a code as an integer, as a name and as an unknown integer; 999 is
    // dropped, which leaves two.
    auto info = KiboLessonInfo::fromJson(*engine::parseJson(R"({"label":"Age 3","lessonList":[{"name":"L1",
        "lessonList":[{"gameType":0,"level":2,"staticPos":true},{"gameType":"A1Z","level":1},{"gameType":999}]}]})"));
    ASSERT_EQ(info.lessonList.size(), 1u);
    auto& games = info.lessonList[0].lessonList;
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0], (KiboLessonInfo::InfoCustomGame{GAME_TYPE::A1, 2, true}));
    EXPECT_EQ(games[1], (KiboLessonInfo::InfoCustomGame{GAME_TYPE::A1Z, 1, false}));
}
