/*
 * Turns a group's item count into an arrangement, and the arrangement into item places and a
 * collider box. groupArrangement makes the choice for both, so places and box agree on the shape.
 * The narrow and wide rules supply the row step and the box function, and layOutGroup applies them
 * to a live group.
 */
#include "framework/games/GroupLayout.h"

#include "engine/physics/Collider.h"

namespace kibo {
namespace {
constexpr float kColumn = 0.7f;
// Blocks of seven: their second row lies this much lower whatever the variant.
constexpr float kSevenRowStep = 0.5f;

float f(int n) {
    return static_cast<float>(n);
}

GroupBox narrowBox(GroupArrangement a, int c) {
    switch (a) {
    case GroupArrangement::ThreeColumns:
        return {{1, 0.5f * f(c / 3)}, {0, -0.1f * f(c / 3)}};
    case GroupArrangement::BlocksOfFive:
        // The integer division counts item rows: 5 items give 6 / 3 = 2 rows and height 1, 8 items
        // give 9 / 3 = 3 rows and height 1.5.
        return {{1, 0.5f * f((c + 1) / 3)}, {0, -0.1f * f((c + 1) / 3)}};
    case GroupArrangement::BlocksOfSeven:
        return {{1.5f * f(c / 7), 0.8f * f(c / 7)}, {0, 0.8f * f(c / 7) - 0.8f}};
    default:
        return {{f(c / 2), f(c / 2)}, {0, 0}};
    }
}

GroupBox wideBox(GroupArrangement a, int c) {
    switch (a) {
    case GroupArrangement::ThreeColumns:
        return {{6, 2 * f(c / 3)}, {0, -0.6f * f(c / 3)}};
    case GroupArrangement::BlocksOfFive:
    case GroupArrangement::BlocksOfSeven:
        return {{6, 1.5f * f((c + 1) / 3)}, {0, -0.5f * f((c + 1) / 3)}};
    default:
        return {{4, 2 * f(c / 2)}, {0, 0}};
    }
}
} // namespace

// The order of the tests decides overlaps: 15 becomes three columns rather than blocks of five,
// and 28 (28 % 5 = 3) blocks of five rather than seven. A count of 0 falls under three columns.
GroupArrangement groupArrangement(int c) {
    if (c == 1) return GroupArrangement::Single;
    if (c % 3 == 0) return GroupArrangement::ThreeColumns;
    if (c % 5 == 0 || c % 5 == 3) return GroupArrangement::BlocksOfFive;
    if (c % 7 == 0) return GroupArrangement::BlocksOfSeven;
    return GroupArrangement::TwoColumns;
}

GroupLayoutRule narrowGroups() {
    return {0.7f, narrowBox};
}

GroupLayoutRule wideGroups() {
    return {0.5f, wideBox};
}

std::vector<engine::Vec3> groupItemPlaces(int count, engine::Vec3 at, float rowStep) {
    const auto [X, Y, Z] = at;
    std::vector<engine::Vec3> places;
    for (int k = 0; k < count; ++k) {
        switch (groupArrangement(count)) {
        case GroupArrangement::Single:
            places.push_back(at);
            break;
        case GroupArrangement::ThreeColumns:
            places.push_back({X - kColumn + kColumn * f(k % 3), Y - kColumn * f(k / 3), Z});
            break;
        case GroupArrangement::BlocksOfFive: {
            const int j = k % 5;
            // Each block takes two rows. With row step 0.7 and the group at y 2, item 8 of 10 has
            // j = 3 and top 0.6, so it stands at y -0.1.
            const float top = Y - rowStep * f(2 * (k / 5));
            if (j < 3)
                places.push_back({X - kColumn + kColumn * f(j), top, 0});
            else
                places.push_back({j == 3 ? X - 0.25f : X + 0.45f, top - rowStep, Z});
            break;
        }
        case GroupArrangement::BlocksOfSeven: {
            const int j = k % 7;
            const float top = Y - kSevenRowStep * f(2 * (k / 7));
            if (j < 4)
                places.push_back({X - 1.1f + kColumn * f(j), top, 0});
            else
                places.push_back({X - kColumn + kColumn * f(j - 4), top - kSevenRowStep, Z});
            break;
        }
        case GroupArrangement::TwoColumns:
            places.push_back({X - 0.35f + kColumn * f(k % 2), Y - kColumn * f(k / 2), Z});
            break;
        }
    }
    return places;
}

void layOutGroup(engine::GameObject* group, const GroupLayoutRule& rule) {
    if (!group) return;
    const int count = group->childCount();
    const std::vector<engine::Vec3> places =
        groupItemPlaces(count, group->transform().position(), rule.rowStep);
    for (int k = 0; k < count; ++k)
        group->child(k)->transform().setPosition(places[static_cast<size_t>(k)]);
    const GroupArrangement a = groupArrangement(count);
    // An empty group counts as three columns, whose box would have height 0, so it is excluded
    // here by its count.
    if (a == GroupArrangement::Single || count == 0 || !rule.box) return;
    if (auto* box = group->getComponent<engine::BoxCollider>()) {
        const GroupBox b = rule.box(a, count);
        box->setSize(b.size);
        box->setOffset(b.offset);
    }
}

} // namespace kibo
