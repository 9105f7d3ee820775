/*
 * Pins the group layout to written-out numbers for both variants, then checks that layOutGroup
 * applies them to real objects. The first test calls the pure functions on a table of counts, with
 * expected values worked out by hand instead of recomputed. The second relies on groupItemPlaces,
 * already covered by the table, to tell where the children should stand.
 */
#include "framework/games/GroupLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"

namespace kibo {
namespace {

using A = GroupArrangement;

// Compares with a tolerance because the places and sizes are sums and products of floats such as
// 0.7f, which need not equal the written decimals exactly.
void expectNear(engine::Vec2 got, engine::Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}
void expectNear(engine::Vec3 got, engine::Vec3 want, const std::string& what) {
    expectNear(got.xy(), want.xy(), what);
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// Counts 1 to 10 in both variants: the arrangement, the box, and a few items' places for a group at (1, 2,
// -1).
TEST(GroupLayout, CountsOneToTenFollowTheArrangementAndBoxTables) {
    // One item's expected place in each variant. The two differ only in blocks of five, where the
    // row step is 0.7 or 0.5.
    struct Place {
        int item;
        engine::Vec3 narrow, wide;
    };
    struct Case {
        int count;
        A arrangement;
        GroupBox narrow, wide;
        std::vector<Place> places;
    };
    const engine::Vec3 at{1, 2, -1};
    // The row for 8 shows the arithmetic: item 7 is third in the second block, so x = 1 - 0.7 + 2
    // * 0.7 = 1.7, and y = 2 - 2 * 0.7 = 0.6 narrow or 2 - 2 * 0.5 = 1.0 wide. Its z is 0 because
    // the upper row of a block does not take the group's z. The boxes of the single item are left
    // empty, since they are not compared.
    const Case cases[] = {
        {1, A::Single, {}, {}, {{0, {1, 2, -1}, {1, 2, -1}}}},
        {2, A::TwoColumns, {{1, 1}, {0, 0}}, {{4, 2}, {0, 0}}, {{1, {1.35f, 2, -1}, {1.35f, 2, -1}}}},
        {3,
         A::ThreeColumns,
         {{1, 0.5f}, {0, -0.1f}},
         {{6, 2}, {0, -0.6f}},
         {{2, {1.7f, 2, -1}, {1.7f, 2, -1}}}},
        {4, A::TwoColumns, {{2, 2}, {0, 0}}, {{4, 4}, {0, 0}}, {{3, {1.35f, 1.3f, -1}, {1.35f, 1.3f, -1}}}},
        {5,
         A::BlocksOfFive,
         {{1, 1}, {0, -0.2f}},
         {{6, 3}, {0, -1}},
         {{0, {0.3f, 2, 0}, {0.3f, 2, 0}}, {3, {0.75f, 1.3f, -1}, {0.75f, 1.5f, -1}}}},
        {6, A::ThreeColumns, {{1, 1}, {0, -0.2f}}, {{6, 4}, {0, -1.2f}}, {{4, {1, 1.3f, -1}, {1, 1.3f, -1}}}},
        {7,
         A::BlocksOfSeven,
         {{1.5f, 0.8f}, {0, 0}},
         {{6, 3}, {0, -1}},
         {{3, {2.0f, 2, 0}, {2.0f, 2, 0}}, {6, {1.7f, 1.5f, -1}, {1.7f, 1.5f, -1}}}},
        {8,
         A::BlocksOfFive,
         {{1, 1.5f}, {0, -0.3f}},
         {{6, 4.5f}, {0, -1.5f}},
         {{7, {1.7f, 0.6f, 0}, {1.7f, 1.0f, 0}}}},
        {9,
         A::ThreeColumns,
         {{1, 1.5f}, {0, -0.3f}},
         {{6, 6}, {0, -1.8f}},
         {{8, {1.7f, 0.6f, -1}, {1.7f, 0.6f, -1}}}},
        {10,
         A::BlocksOfFive,
         {{1, 1.5f}, {0, -0.3f}},
         {{6, 4.5f}, {0, -1.5f}},
         {{5, {0.3f, 0.6f, 0}, {0.3f, 1.0f, 0}}, {9, {1.45f, -0.1f, -1}, {1.45f, 0.5f, -1}}}},
    };
    for (const Case& c : cases) {
        const std::string what = "count " + std::to_string(c.count);
        EXPECT_EQ(groupArrangement(c.count), c.arrangement) << what;
        const GroupLayoutRule narrow = narrowGroups(), wide = wideGroups();
        const auto narrowPlaces = groupItemPlaces(c.count, at, narrow.rowStep);
        const auto widePlaces = groupItemPlaces(c.count, at, wide.rowStep);
        // Stops the test on a wrong size before the item numbers below are used as indices.
        ASSERT_EQ(narrowPlaces.size(), static_cast<size_t>(c.count)) << what;
        for (const Place& p : c.places) {
            expectNear(narrowPlaces[static_cast<size_t>(p.item)], p.narrow,
                       what + " narrow item " + std::to_string(p.item));
            expectNear(widePlaces[static_cast<size_t>(p.item)], p.wide,
                       what + " wide item " + std::to_string(p.item));
        }
        // The box functions have no case of their own for a single item and would answer with the
        // two-column box, so there is nothing to compare.
        if (c.arrangement == A::Single) continue;
        const GroupBox n = narrow.box(c.arrangement, c.count), w = wide.box(c.arrangement, c.count);
        expectNear(n.size, c.narrow.size, what + " narrow size");
        expectNear(n.offset, c.narrow.offset, what + " narrow offset");
        expectNear(w.size, c.wide.size, what + " wide size");
        expectNear(w.offset, c.wide.offset, what + " wide offset");
    }
}

// The layout moves the group's children and sizes its box; a single item keeps the authored box.
TEST(GroupLayout, LayOutGroupPlacesChildrenAndSizesTheBoxUnlessSingle) {
    // One item takes the path that leaves the collider alone; six take the three-column path, with
    // 6 / 3 = 2 rows giving height 1 and offset -0.2.
    for (int count : {1, 6}) {
        auto group = engine::GameObject::makeTemplate("group");
        group->transform().setLocalPosition({1, 2, -1});
        // The authored size differs from the rule's result for six items, so both keeping and
        // replacing it can be seen.
        auto* box = group->addComponent<engine::BoxCollider>(engine::Vec2{0.9f, 0.8f});
        for (int k = 0; k < count; ++k)
            group->createChild("item");
        layOutGroup(group.get(), narrowGroups());
        const auto places = groupItemPlaces(count, {1, 2, -1}, narrowGroups().rowStep);
        for (int k = 0; k < count; ++k)
            expectNear(group->child(k)->transform().position(), places[static_cast<size_t>(k)], "child");
        if (count == 1) {
            expectNear(box->size(), {0.9f, 0.8f}, "authored box kept");
        } else {
            expectNear(box->size(), {1, 1}, "six in three columns");
            expectNear(box->offset(), {0, -0.2f}, "six in three columns");
        }
    }
}

} // namespace
} // namespace kibo
