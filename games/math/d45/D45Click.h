// Fill the blank, signs or numbers (D45): one answer button.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class D45Controller;

// An answer button: a box collider for taps, a sprite, its label as first child and its sign picture as
// second child.
class D45Click : public engine::Cloneable<D45Click, TapItem> {
public:
    engine::Ref<D45Controller> D45;

    void remapReferences(const engine::Remap& r) override { r(D45); }

protected:
    void onTap() override;
};

} // namespace kibo
