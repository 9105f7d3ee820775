/*
 * Opens each bundle folder and parses each lesson file from disk, and requires that no lesson set
 * and no lesson in it is empty. The paths are relative, so the test has to run from the folder
 * that holds content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/Bundle.h"
#include "framework/core/KiboGameData.h"

namespace fs = std::filesystem;

// Every bundle the app ships verifies as a download would, and every lesson set reads.
TEST(ShippedContent, BundlesVerifyAndLessonSetsRead) {
    fs::path bundles = "content/uploads/kibo-test/Android";
    // Stops here because iterating over a missing folder would throw.
    ASSERT_TRUE(fs::is_directory(bundles));
    int count = 0;
    for (auto& dir : fs::directory_iterator(bundles)) {
        std::string error;
        auto bundle = engine::Bundle::open(dir.path(), &error);
        EXPECT_TRUE(bundle) << dir.path() << ": " << error;
        ++count;
    }
    // An empty folder would otherwise pass without a single bundle checked.
    EXPECT_GT(count, 0);
    for (auto& file : fs::directory_iterator("content/app/lessons")) {
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        auto json = engine::parseJson(text.str());
        ASSERT_TRUE(json) << file.path();
        auto info = kibo::KiboLessonInfo::fromJson(*json);
        EXPECT_FALSE(info.lessonList.empty()) << file.path();
        for (auto& lesson : info.lessonList)
            EXPECT_FALSE(lesson.lessonList.empty()) << file.path();
    }
}
