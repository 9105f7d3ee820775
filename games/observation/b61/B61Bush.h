// A bush in front of the hidden animal: a tap replays the animal sound.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class B61GameController;

// Takes a tap while the controller allows a replay.
class B61Bush : public engine::Cloneable<B61Bush, TapItem> {
public:
    // Linked in the template.
    engine::Ref<B61GameController> controller;

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;
};

} // namespace kibo
