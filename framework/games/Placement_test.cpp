/*
 * Checks point spacing against worked coordinates and the child lookup against a deliberately
 * shuffled, gapped set of names.
 */
#include "framework/games/Placement.h"

#include <gtest/gtest.h>

namespace kibo {
namespace {

using engine::Vec3;

TEST(Placement, SpreadsFromEndToEnd) {
    struct Case {
        int n;
        std::vector<Vec3> points;
    };
    // From a to b x grows by 6 and y falls by 3. Four points make three steps of 2 and -1, giving
    // x of -3, -1, 1, 3.
    const Vec3 a{-3, 1, 2}, b{3, -2, 2};
    const Case cases[] = {
        {0, {}},
        {-1, {}},
        {1, {a}},
        {2, {a, b}},
        {3, {a, {0, -0.5f, 2}, b}},
        {4, {a, {-1, 0, 2}, {1, -1, 2}, b}},
    };
    for (const Case& c : cases) {
        auto got = spreadBetween(a, b, c.n);
        // Must stop the test on a mismatch, as the loop below indexes the expected points by the
        // result's size.
        ASSERT_EQ(got.size(), c.points.size()) << c.n;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.points[i].x, 1e-5) << c.n << " point " << i;
            EXPECT_NEAR(got[i].y, c.points[i].y, 1e-5) << c.n << " point " << i;
            EXPECT_NEAR(got[i].z, c.points[i].z, 1e-5) << c.n << " point " << i;
        }
    }
}

TEST(Placement, NumberedChildrenInNumberOrderUpToAGap) {
    auto root = engine::GameObject::makeTemplate("zone");
    // "Pos4" is absent, so "Pos5" and "Pos10" are out of reach when counting from 1. Starting at 4
    // finds nothing, while starting at 5 finds one.
    for (const char* name : {"Pos2", "Jar1", "Pos1", "Pos10", "Pos3", "Pos5"})
        root->createChild(name);
    auto pos = numberedChildren(*root, "Pos");
    ASSERT_EQ(pos.size(), 3u);
    EXPECT_EQ(pos[0]->name(), "Pos1");
    EXPECT_EQ(pos[1]->name(), "Pos2");
    EXPECT_EQ(pos[2]->name(), "Pos3");
    EXPECT_EQ(numberedChildren(*root, "Jar").size(), 1u);
    EXPECT_TRUE(numberedChildren(*root, "Pos", 4).empty());
    EXPECT_EQ(numberedChildren(*root, "Pos", 5).size(), 1u);
}

} // namespace
} // namespace kibo
