// A fruit of D18: falls onto the cloth, then, once the right bag is tapped, is dragged into it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class D18GameController;

class D18Fruit : public engine::Cloneable<D18Fruit, DragItem> {
public:
    D18Fruit();

    engine::Ref<D18GameController> controller;
    engine::Ref<engine::GameObject> correctBag;
    float jumpPower = 1;
    float duration = 0.3f;
    bool isDragging = false;
    // The rest position on the cloth.
    engine::Vec3 defaultPos{};
    // The fruit lies in the bag.
    bool inBag = false;

    // Fall from where it stands to its rest position.
    void fall();

    void update() override;
    void remapReferences(const engine::Remap& r) override;

protected:
    bool acceptsPress() const override;
    void onDragStart() override;
    void onDrop(const DragDrop& drop) override;
};

} // namespace kibo
