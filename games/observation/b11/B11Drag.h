// Feed the animals: a food the child drags to the animal thinking of it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class B11Controller;

// A food (child 1 of its side): follows the finger at its resting depth; released while it touches its
// own animal it is eaten, else it glides back.
class B11Drag : public engine::Cloneable<B11Drag, DragItem> {
public:
    B11Drag() { follow = Follow::Centred; }

    engine::Ref<B11Controller> controller;
    // The food's resting place in world space.
    engine::Vec3 oldPos{};
    // The food touches its own animal.
    bool Eat = false;
    // The food has been eaten.
    bool eaten = false;

    // Remember the resting place (and glide back to it, at its depth while dragged).
    void SetUpPos();
    // The chewing time, then the animal idles again.
    engine::Routine Sleep();

    void onContactEnter(engine::Collider& other) override { touch(other, true); }
    void onContactStay(engine::Collider& other) override { touch(other, true); }
    void onContactExit(engine::Collider& other) override { touch(other, false); }
    void remapReferences(const engine::Remap& r) override;

protected:
    void onDrop(const DragDrop& drop) override;
    void onTap() override { onDrop({}); }

private:
    void touch(engine::Collider& other, bool on);
};

} // namespace kibo
