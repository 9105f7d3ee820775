/*
 * Checks how a 1-based level finds its record in a LevelSet, and what happens when there is none
 * to play. The first test uses plain bounds, the second adds a LevelRule that can call a present
 * record empty. Both walk a table of cases with a fresh LogRecorder per case, so one case's log
 * lines can't satisfy the next.
 */
#include "framework/games/LevelGuard.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace kibo {
namespace {

TEST(LevelGuard, LevelsOutsideTheSetGiveRecordZerosVideos) {
    LevelSet<KiboCustomData> set;
    set.data.resize(3);
    struct Case {
        int level;
        bool beyond;
        int videoRecord;
    };
    // Level 3 is the last inside, at index 2. Level 4 and the levels below 1 have no record, yet
    // videoRecord still answers with record 0 for them.
    for (Case c :
         {Case{1, false, 0}, Case{3, false, 2}, Case{4, true, 0}, Case{0, true, 0}, Case{-2, true, 0}}) {
        engine::testing::LogRecorder log;
        EXPECT_EQ(isBeyondSet(&set, c.level), c.beyond) << c.level;
        EXPECT_EQ(levelRecord(&set, c.level) == nullptr, c.beyond) << c.level;
        EXPECT_EQ(videoRecord(&set, c.level), &set.data[static_cast<size_t>(c.videoRecord)]) << c.level;
        EXPECT_EQ(log.contains("Out Level"), c.beyond) << c.level;
    }
    // With no record 0 to fall back on, videoRecord gives null, the same as for a null set.
    LevelSet<KiboCustomData> empty;
    EXPECT_TRUE(isBeyondSet(&empty, 1));
    EXPECT_EQ(videoRecord(&empty, 1), nullptr);
    EXPECT_TRUE(isBeyondSet(nullptr, 1));
    EXPECT_EQ(videoRecord(nullptr, 1), nullptr);
}

// Both fields start at 1, so a record counts as data until a case zeroes one of them.
struct Counted : KiboCustomData {
    int level = 1;
    int num = 1;
};

TEST(LevelGuard, EmptyRecordsAndTheirLogLinesFollowTheRule) {
    LevelSet<Counted> set;
    set.data.resize(3);
    set.data[1].level = 0;
    set.data[2].num = 0;
    struct Case {
        const char* what;
        LevelRule rule;
        int level;
        bool playable;
        const char* logged; // null: nothing logged
    };
    // The first text given to emptyWhenZero is logged for a level beyond the set, the second for
    // an empty record; an empty text logs nothing.
    const Case cases[] = {
        {"no empty test", {}, 2, true, nullptr},
        {"level 0", emptyWhenZero<Counted>(), 2, false, "Chua co data level nay"},
        {"level 0, silent", emptyWhenZero<Counted>(kOutLevel, ""), 2, false, nullptr},
        {"num 0", emptyWhenZero<Counted, &Counted::num>(), 3, false, "Chua co data level nay"},
        {"num 0 is data by level", emptyWhenZero<Counted>(), 3, true, nullptr},
        {"beyond", emptyWhenZero<Counted>(), 4, false, "Out Level"},
        {"beyond, silent", emptyWhenZero<Counted>(""), 4, false, nullptr},
        {"beyond, silent default rule", LevelRule{""}, 4, false, nullptr},
    };
    for (const Case& c : cases) {
        engine::testing::LogRecorder log;
        EXPECT_EQ(playableRecord(&set, c.level, c.rule) != nullptr, c.playable) << c.what;
        KiboCustomData* videos = videoRecord(&set, c.level, c.rule);
        // Level 3 when playable gives index 2; when its num of 0 makes it empty, the videos come
        // from index 0.
        EXPECT_EQ(videos, c.playable ? &set.data[static_cast<size_t>(c.level - 1)] : &set.data[0]) << c.what;
        EXPECT_EQ(log.contains("Out Level"), c.logged && std::string(c.logged) == "Out Level") << c.what;
        // The null test must come first, as a std::string can't be built from a null pointer.
        EXPECT_EQ(log.contains("Chua co data level nay"), c.logged && std::string(c.logged) != "Out Level")
            << c.what;
        if (!c.logged) {
            EXPECT_TRUE(log.lines.empty()) << c.what;
        }
    }
}

} // namespace
} // namespace kibo
