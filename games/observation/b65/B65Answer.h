// Dress them: a shirt the child drags onto the character wearing its outfit.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/games/DragItem.h"

namespace kibo {

class B65GameController;

// A shirt: taken only while the controller's lock is open (one shirt at a time); it follows the finger
// centred in front of the scene and is judged on release.
class B65Answer : public engine::Cloneable<B65Answer, DragItem> {
public:
    B65Answer();

    engine::Ref<B65GameController> controller;
    // The shirt's resting place in its parent's space.
    engine::Vec3 defaltPos{};
    // This shirt is being dragged.
    bool picked = false;
    // Time and height of the jump back.
    float duration = 0.5f;
    float jumpower = 0.5f;

    // A right drop on a character's "ao": the character wears it and cheers.
    engine::Routine Correct(engine::Ref<engine::GameObject> ao);
    // Back to the resting place; the lock opens when it has landed.
    engine::Routine Wrong();

    void remapReferences(const engine::Remap& r) override {
        DragItem::remapReferences(r);
        r(controller);
    }

protected:
    bool acceptsPress() const override;
    void onDragStart() override { pick(); }
    void onDrop(const DragDrop&) override { release(); }
    // A press let go without a move is a release where the shirt lies.
    void onTap() override {
        pick();
        release();
    }

private:
    void pick();
    void release();
};

} // namespace kibo
