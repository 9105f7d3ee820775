// Picking from lists with a game's generator: one at random, or a bag that gives each item once before any
// repeats.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace kibo {

// One element drawn uniformly (`list[ran.index(list.size())]`); a default T, without a draw, for an empty
// list.
template <class T> T pickOne(const std::vector<T>& list, engine::Rng& rng) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(rng.index(static_cast<int>(list.size())))];
}

// Draws without replacement: each draw takes one of the items left uniformly; an empty bag refills with
// every item first, so every item comes once before any comes again. Copied with its owner as it stands.
template <class T> class Bag {
public:
    Bag() = default;
    explicit Bag(std::vector<T> items) : items_(std::move(items)) {}

    // Replace the items (the bag refills at the next draw).
    void setItems(std::vector<T> items) {
        items_ = std::move(items);
        left_.clear();
    }
    const std::vector<T>& items() const { return items_; }
    // Items left before the next refill.
    size_t left() const { return left_.size(); }
    bool empty() const { return items_.empty(); }

    // One item (a default T, without a draw, when the bag holds none).
    T draw(engine::Rng& rng) {
        if (items_.empty()) return T{};
        if (left_.empty()) left_ = items_;
        const auto i = static_cast<size_t>(rng.index(static_cast<int>(left_.size())));
        T item = std::move(left_[i]);
        left_.erase(left_.begin() + static_cast<std::ptrdiff_t>(i));
        return item;
    }

private:
    std::vector<T> items_;
    std::vector<T> left_;
};

} // namespace kibo
