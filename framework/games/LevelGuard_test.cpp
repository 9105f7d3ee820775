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
    for (Case c :
         {Case{1, false, 0}, Case{3, false, 2}, Case{4, true, 0}, Case{0, true, 0}, Case{-2, true, 0}}) {
        engine::testing::LogRecorder log;
        EXPECT_EQ(isBeyondSet(&set, c.level), c.beyond) << c.level;
        EXPECT_EQ(levelRecord(&set, c.level) == nullptr, c.beyond) << c.level;
        EXPECT_EQ(videoRecord(&set, c.level), &set.data[static_cast<size_t>(c.videoRecord)]) << c.level;
        EXPECT_EQ(log.contains("Out Level"), c.beyond) << c.level;
    }
    LevelSet<KiboCustomData> empty;
    EXPECT_TRUE(isBeyondSet(&empty, 1));
    EXPECT_EQ(videoRecord(&empty, 1), nullptr);
    EXPECT_TRUE(isBeyondSet(nullptr, 1));
    EXPECT_EQ(videoRecord(nullptr, 1), nullptr);
}

} // namespace
} // namespace kibo
