// A group of D6: dragged to a character; its own character takes the items, another says no.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/DragItem.h"

namespace kibo {

class D6Controller;

class D6Move : public engine::Cloneable<D6Move, DragItem> {
public:
    D6Move();

    // The three characters, in character order.
    std::vector<engine::Ref<engine::GameObject>> Qv;
    // The group's home position.
    engine::Vec3 vt3{};
    ClipPtr Dung;
    ClipPtr Sai;
    // The word for this group's count, or none.
    ClipPtr Sound;
    engine::Ref<D6Controller> controller;
    // Fed to its character: takes no more drags.
    bool fed = false;

    void OldPos();
    engine::Routine SetAnimationTrue(engine::Ref<engine::GameObject> game);
    engine::Routine SetAnimationFalse(engine::Ref<engine::GameObject> game);
    engine::Routine Sleep(engine::Ref<engine::GameObject> game);

    void update() override;
    void remapReferences(const engine::Remap& r) override;

protected:
    bool acceptsPress() const override { return !fed; }
    void onTap() override;
    void onDrop(const DragDrop& drop) override;

private:
    void release(engine::Vec2 pointer);
    void goHome();
};

} // namespace kibo
