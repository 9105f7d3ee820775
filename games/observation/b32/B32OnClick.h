// A difference spot of B32's picture.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kibo {

// A tap marks the spot and sends the controller's effect from the finger to the next star. A found spot
// keeps its collider (so the play area behind it never takes the tap) and ignores later taps.
class B32OnClick : public engine::Cloneable<B32OnClick> {
public:
    // The controller's object: the spot's parent's parent's parent, found when the spot starts.
    engine::Ref<engine::GameObject> B32;

    bool isFound() const { return found_; }

    void awake() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void remapReferences(const engine::Remap& r) override { r(B32); }

private:
    bool found_ = false;
};

} // namespace kibo
