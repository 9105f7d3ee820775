// The games' random orders and draws.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace kibo {

// Random-key order: each element, in its current order, gets a key drawn uniformly from [0, n) (n the
// list's length) and the list is sorted stably by key, so equal keys keep their current order.
template <class T> void randomKeyOrder(std::vector<T>& list, engine::Rng& rng) {
    const int n = static_cast<int>(list.size());
    std::vector<std::pair<int, T>> keyed;
    keyed.reserve(list.size());
    for (auto& item : list)
        keyed.emplace_back(rng.index(n), std::move(item));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < n; ++i)
        list[static_cast<size_t>(i)] = std::move(keyed[static_cast<size_t>(i)].second);
}

// `marks` distinct positions of `count` marked 1, the others 0: uniform draws from [0, count), a position
// already marked drawn again. `marks` is clamped to 0..count, so the draws always finish.
std::vector<int> drawDistinctMarks(int count, int marks, engine::Rng& rng);

} // namespace kibo
