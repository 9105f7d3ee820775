// The layout of a group of like items counted as one: where each item stands and the box that takes the
// group's drags, by the group's count. Two variants share the rule and differ in the row step of blocks of
// five and in the box table.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kibo {

// How a group of c items is arranged (the first that applies, in this order).
enum class GroupArrangement {
    Single,        // c = 1
    ThreeColumns,  // c a multiple of 3
    BlocksOfFive,  // c mod 5 is 0 or 3: three items over two, block under block
    BlocksOfSeven, // c a multiple of 7: four items over three
    TwoColumns,    // any other c
};
GroupArrangement groupArrangement(int count);

// A group's box collider: size and offset in the group's own units.
struct GroupBox {
    engine::Vec2 size;
    engine::Vec2 offset;
};

// A variant of the rule: the row step of blocks of five and the box table (not asked for a single item,
// which keeps its authored box).
struct GroupLayoutRule {
    float rowStep = 0.7f;
    GroupBox (*box)(GroupArrangement, int count) = nullptr;
};
// Narrow boxes (width 1 or so; row step 0.7), for groups dragged into a basket.
GroupLayoutRule narrowGroups();
// Wide boxes (width 4 or 6; row step 0.5), for groups standing before characters.
GroupLayoutRule wideGroups();

// World places of the items of a group of `count` at `at` (item k in creation order).
std::vector<engine::Vec3> groupItemPlaces(int count, engine::Vec3 at, float rowStep);
// Put the children of `group` at their places (world space) and size its box collider by the rule.
void layOutGroup(engine::GameObject* group, const GroupLayoutRule& rule);

} // namespace kibo
