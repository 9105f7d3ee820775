// A topping of D20: carried with the finger from its jar, placed when it touches the pizza, else flown home.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kibo {

class D20Jar;

class D20Food : public engine::Cloneable<D20Food> {
public:
    engine::Ref<D20Jar> jar;
    // It touches the collider named "Pizza".
    bool isInPizza = false;
    // It follows the touch.
    bool pickking = true;
    // On its way back to the jar.
    bool returning = false;

    // Fly back to the jar at 50 units a second and vanish there.
    engine::Routine PlaceWrong();

    void update() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onContactEnter(engine::Collider& other) override { touch(other, true); }
    void onContactStay(engine::Collider& other) override { touch(other, true); }
    void onContactExit(engine::Collider& other) override { touch(other, false); }
    void remapReferences(const engine::Remap& r) override;

private:
    void touch(engine::Collider& other, bool on);
    void release();
};

} // namespace kibo
