// A B57 answer's tap behaviour: a tap on its circle collider runs the controller's judgement on the answer.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class B57OnClick : public engine::Cloneable<B57OnClick, TapItem> {
public:
    // The controller's object (linked in the template).
    engine::Ref<engine::GameObject> B57;
    // Set on the answer filled with the right picture (the one that goes with the board).
    bool isRight = false;
    void remapReferences(const engine::Remap& r) override { r(B57); }

protected:
    void onTap() override;
};

} // namespace kibo
