// A B63 answer's tap behaviour: a tap on its fitted collider runs the controller's judgement on the answer.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class B63OnClick : public engine::Cloneable<B63OnClick, TapItem> {
public:
    // The controller's object (linked in the template).
    engine::Ref<engine::GameObject> B63;
    // Set on the two places filled with the twin picture.
    bool isTwin = false;
    void remapReferences(const engine::Remap& r) override { r(B63); }

protected:
    void onTap() override;
};

} // namespace kibo
