// The tap handler of a D15 dot, added when play starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kibo {

class D15Drag;

class D15Click : public engine::Cloneable<D15Click> {
public:
    engine::Ref<D15Drag> d15Drag;

    void onPointerDown(const engine::PointerEvent& e) override;
    void remapReferences(const engine::Remap& r) override;
};

} // namespace kibo
