// A strip item the child drags onto its shadow in the right topic picture.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/DragItem.h"

namespace kibo {

class B52GameController;

// One authored item of the strip's "Content": a collider and a sprite masked to the strip.
class B52Item : public engine::Cloneable<B52Item, DragItem> {
public:
    B52Item();

    engine::Ref<B52GameController> controller;
    // "Pic1" or "Pic2": the topic holder it belongs to ("" out of play).
    std::string type;
    // Its place in the strip (local).
    engine::Vec3 defaultPos;
    // Its slot in the strip; -1 once placed.
    int idxItems = -1;
    bool correct = false;
    bool isDragging = false;
    ClipPtr Sound;
    ClipPtr SoundVI;

    // The shadow under the released item, or null.
    engine::GameObject* Check() const;
    engine::Routine Correct(engine::GameObject* checkObj);
    engine::Routine Wrong();
    // Whether the sprite shows only inside the strip's mask.
    void setMasked(bool masked);

    void remapReferences(const engine::Remap& r) override {
        DragItem::remapReferences(r);
        r(controller);
    }

protected:
    bool acceptsPress() const override;
    void onDragStart() override;
    // A plain tap counts as a drop where the item lies.
    void onTap() override { release(); }
    void onDrop(const DragDrop&) override { release(); }

private:
    void release();
};

} // namespace kibo
