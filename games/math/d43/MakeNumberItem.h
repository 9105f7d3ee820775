// A picture of the make-the-number games, dragged between the two containers.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/SlotItem.h"

namespace kibo {

class MakeNumberController;

// Taken only while the controller's gate is open; a pick-up plays the pick-up sound and closes the gate
// until the release.
class MakeNumberItem : public engine::Cloneable<MakeNumberItem, SlotItem> {
public:
    engine::Ref<MakeNumberController> controller;

    void remapReferences(const engine::Remap& r) override;

protected:
    bool mayPickUp() const override;
    void onPickUp() override;
    void onPutDown() override;
};

} // namespace kibo
