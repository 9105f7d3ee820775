// A dot of either grid; play dots take touches.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kibo {

class A9GameController;

class A9DotScript : public engine::Cloneable<A9DotScript> {
public:
    engine::Ref<A9GameController> controller;
    // The dot's number, shared by the dots at the same place in both grids.
    int index = 0;
    bool isSelected = false;

    void OnSelectThisPoint();

    void onPointerDown(const engine::PointerEvent&) override { OnSelectThisPoint(); }
    void onPointerOver(const engine::PointerEvent&) override { OnSelectThisPoint(); }
    void remapReferences(const engine::Remap& r) override { r(controller); }
};

} // namespace kibo
