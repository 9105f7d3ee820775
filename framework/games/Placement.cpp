/*
 * Computes evenly spaced points and collects children by numbered name, both returned in order.
 */
#include "framework/games/Placement.h"

#include <string>

namespace kibo {

std::vector<engine::Vec3> spreadBetween(engine::Vec3 from, engine::Vec3 to, int n) {
    std::vector<engine::Vec3> out;
    if (n < 1) return out;
    out.reserve(n);
    // A single point is handled apart, since n - 1 would make the division below 0 / 0.
    if (n == 1) {
        out.push_back(from);
        return out;
    }
    for (int i = 0; i < n; ++i) {
        // For n = 3, t is 0, 0.5 and 1.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        out.push_back(
            {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y), from.z + t * (to.z - from.z)});
    }
    return out;
}

std::vector<engine::GameObject*> numberedChildren(const engine::GameObject& parent, std::string_view prefix,
                                                  int first) {
    std::vector<engine::GameObject*> out;
    // The only way out is a number without a child. Names are compared whole, so "Pos1" doesn't
    // match "Pos10"; of children with equal names the first is taken.
    for (int i = first;; ++i) {
        const std::string name = std::string(prefix) + std::to_string(i);
        engine::GameObject* child = nullptr;
        for (const auto& c : parent.children())
            if (c->name() == name) {
                child = c.get();
                break;
            }
        if (!child) return out;
        out.push_back(child);
    }
}

} // namespace kibo
