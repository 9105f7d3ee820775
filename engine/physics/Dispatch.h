// Internal: calling pointer and contact hooks on the components of an object.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::detail {

// Whether hooks may reach the object: alive, active in the hierarchy and not being destroyed.
inline bool canReceive(const GameObject* obj) {
    return obj && obj->isAlive() && !obj->isDying() && obj->activeInHierarchy();
}

// Call `hook(component)` on each enabled component of the object, in component order. Components added by a
// hook wait for the next event; removed ones, and all of them once the object stops receiving, are skipped.
// A hook that throws is logged and the others still run. Raw pointers are safe here: removed components and
// destroyed objects stay in memory until the end of the frame.
template <class F> void sendToComponents(GameObject* obj, const char* what, F&& hook) {
    if (!canReceive(obj)) return;
    constexpr size_t kInline = 16;
    const auto& comps = obj->components();
    const size_t n = comps.size();
    Component* inlineList[kInline];
    std::vector<Component*> heapList;
    Component** list = inlineList;
    if (n > kInline) {
        heapList.resize(n);
        list = heapList.data();
    }
    for (size_t i = 0; i < n; ++i)
        list[i] = comps[i].get();
    for (size_t i = 0; i < n; ++i) {
        if (!canReceive(obj)) return;
        Component* c = list[i];
        if (!c->isAlive() || !c->isEnabled()) continue;
        try {
            hook(*c);
        } catch (const std::exception& e) {
            Log::error(std::string(what) + " of " + obj->name() + " threw: " + e.what());
        } catch (...) {
            Log::error(std::string(what) + " of " + obj->name() + " threw");
        }
    }
}

} // namespace engine::detail
