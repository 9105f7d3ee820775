/*
 * Builds the sorted paint list in three passes. A depth-first walk over the scenes lets renderers
 * append items and numbers them, a sort puts them in paint order, and a last pass links masked
 * items to their masks by list index. The passes cannot be swapped, because the indices are valid
 * only once the order is final.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <functional>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

std::array<Vec3, 4> DrawItem::corners() const {
    // The pivot is the local origin: width 2 with pivot 0.5 spans x from -1 to 1.
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    return {world.transformPoint({x0, y0, 0}), world.transformPoint({x1, y0, 0}),
            world.transformPoint({x1, y1, 0}), world.transformPoint({x0, y1, 0})};
}

DrawItem makeDrawItem(const Renderer& source, DrawKind kind) {
    DrawItem item;
    item.kind = kind;
    item.source = &source;
    item.sortingLayer = source.sortingLayer();
    item.sortingOrder = source.sortingOrder();
    item.world = worldMatrix(source.transform());
    // Depth is the world position of the object, so parents' transforms count in the sort.
    item.z = item.world.translation().z;
    return item;
}

bool drawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.traversal < b.traversal;
}

std::vector<DrawItem> buildDrawList(World& world) {
    std::vector<DrawItem> items;
    int traversal = 0;
    std::function<void(const GameObject&)> visit = [&](const GameObject& obj) {
        // Returning here skips the children as well, so a dying object hides its whole subtree.
        if (!obj.activeInHierarchy() || obj.isDying()) return;
        for (const auto& c : obj.components()) {
            const auto* r = dynamic_cast<const Renderer*>(c.get());
            if (!r || !r->isEnabled() || !r->isVisible()) continue;
            // A renderer may append no item or several; the loop below numbers just the new ones.
            const size_t first = items.size();
            r->appendDrawItems(items);
            for (size_t i = first; i < items.size(); ++i)
                items[i].traversal = traversal++;
        }
        for (const auto& child : obj.children())
            visit(*child);
    };
    for (const Scene* scene : world.scenes())
        for (const auto& root : scene->roots())
            visit(*root);

    // Must precede mask collection, which stores positions in the sorted list.
    std::stable_sort(items.begin(), items.end(), drawsBefore);

    std::vector<std::pair<int, const SpriteMask*>> masks;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == DrawKind::Mask)
            if (const auto* m = dynamic_cast<const SpriteMask*>(items[i].source))
                masks.emplace_back(static_cast<int>(i), m);
    for (DrawItem& item : items) {
        if (item.maskInteraction != MaskInteraction::VisibleInsideMask) continue;
        // Masks are visited in paint order, so the indices in an item ascend.
        for (const auto& [index, mask] : masks)
            if (mask->affects(item.sortingLayer, item.sortingOrder)) item.masks.push_back(index);
    }
    return items;
}

} // namespace engine
