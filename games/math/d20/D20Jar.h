// A topping jar of D20: a tap takes one topping, carried at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kibo {

class D20GameController;

class D20Jar : public engine::Cloneable<D20Jar> {
public:
    engine::Ref<D20GameController> controller;
    // The topping template (a picture, a collider, a body and a D20Food).
    engine::Ref<engine::GameObject> food;
    // 1 for the first ordered topping, 2 for the second, -1 for a jar not in the order.
    int type = -1;

    void onPointerDown(const engine::PointerEvent& e) override;
    void remapReferences(const engine::Remap& r) override;
};

} // namespace kibo
