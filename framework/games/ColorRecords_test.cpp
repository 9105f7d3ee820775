/*
 * Checks which entries of a mixed list readValidColors keeps.
 */
#include "framework/games/ColorRecords.h"

#include <gtest/gtest.h>

namespace kibo {
namespace {

TEST(ColorRecords, ThreeOrFourNumbersMakeAColourAndAnythingElseIsLeftOut) {
    const engine::Json doc = {
        {"colors", {{1, 0, 0}, {0, 0.5, 1, 0.25}, {1, 0}, {1, 2, 3, 4, 5}, "red", {0, "x", 0}}}};
    const std::vector<engine::Color> colours = readValidColors(doc, "colors");
    // Only the first two entries have three or four numbers; the others fail by length, type or a
    // text channel.
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0].a, 1.0f);
    EXPECT_EQ(colours[1].g, 0.5f);
    EXPECT_EQ(colours[1].a, 0.25f);
    EXPECT_TRUE(readValidColors(doc, "none").empty());
}

} // namespace
} // namespace kibo
