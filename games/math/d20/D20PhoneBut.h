// The send button of D20's phone: a press checks the order; its arrow points at it as a hint.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kibo {

class D20GameController;

class D20PhoneBut : public engine::Cloneable<D20PhoneBut> {
public:
    engine::Ref<D20GameController> controller;
    // Presses are taken.
    bool isable = true;
    engine::Ref<engine::GameObject> muiTen;
    engine::Ref<engine::GameObject> pos1;
    engine::Ref<engine::GameObject> pos2;

    engine::Routine Clicked();
    engine::Routine MuiTenMoving();

    void onPointerDown(const engine::PointerEvent& e) override;
    void remapReferences(const engine::Remap& r) override;
};

} // namespace kibo
