// A group of D4: dragged by the child, shrinking while it is carried; the right one goes into the basket.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class D4GameController;

class D4Scripts : public engine::Cloneable<D4Scripts, DragItem> {
public:
    D4Scripts();

    engine::Ref<D4GameController> controller;
    // The group's home position.
    engine::Vec3 vt3{};

    void OldPos();
    void update() override;
    void remapReferences(const engine::Remap& r) override;

protected:
    void onTap() override;
    void onDrop(const DragDrop& drop) override;

private:
    void release(engine::Vec2 pointer);
};

} // namespace kibo
