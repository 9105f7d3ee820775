// A copy of the numeral: tapped, it bursts and fills the next outline.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class NumeralHunt;

// One copy of D3 or D3Z (every copy is right; there is no lock).
class D3ObjScript : public engine::Cloneable<D3ObjScript, TapItem> {
public:
    // The particle-effect template the controller hands over.
    engine::Ref<engine::GameObject> particle;
    // The controller.
    engine::Ref<NumeralHunt> controller;

    void remapReferences(const engine::Remap& r) override {
        r(particle);
        r(controller);
    }

protected:
    void onTap() override;
};

} // namespace kibo
