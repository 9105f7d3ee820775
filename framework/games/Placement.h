// Where a game puts its pieces: rows spread between two authored points, places named with a number.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kibo {

// `n` points evenly spread from `from` to `to`, both ends included: point i is
// from + i (to - from) / (n - 1). One point lies at `from`; fewer than one gives none.
std::vector<engine::Vec3> spreadBetween(engine::Vec3 from, engine::Vec3 to, int n);

// The direct children of `parent` named `prefix` followed by first, first + 1, ... ("Pos1", "Pos2"), in
// number order, up to the first number that has no child.
std::vector<engine::GameObject*> numberedChildren(const engine::GameObject& parent, std::string_view prefix,
                                                  int first = 1);

} // namespace kibo
