// The path maze's animal: dragged along the tiles, sent back when it leaves them, leaving footprints.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace kibo {

class C23GameControler;

// On the animal, which carries the body whose colliders report contacts, a box for the press, and the
// children "img", "middleBox" (the collider the tiles judge) and "Particle System Eatting". It follows the
// finger (not a DragItem: the drag pauses whenever the animal is sent back, until the finger lifts).
class C23Character : public engine::Cloneable<C23Character> {
public:
    engine::Ref<C23GameControler> controler;
    // Where the animal goes back to when it leaves the path.
    engine::Vec3 prePos;
    // The tile the animal stands on.
    engine::Ref<engine::GameObject> pathIn;
    // The appearing has ended.
    bool appeared = false;
    // The animal's place when the last footprint was laid (or when it appeared).
    engine::Vec3 footPos;
    // A touch began on the animal; it was sent back during this touch.
    bool picked = false;
    bool isJumped = false;
    // The footprints' facing: "left", "right", "up" or "down".
    std::string direction = "left";
    // Side offset of a footprint from the tile's centre line; which side the next one goes (1 or -1).
    float footOffSet = 0.1f;
    int num = -1;

    // Grow into view to `maxSize` with the appearing sound, wobbling for 2 s.
    engine::Routine CharAppearing(float maxSize);
    // Three hops in place.
    engine::Routine Congratulation();
    // The eating burst.
    void Eatting();

    void update() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void remapReferences(const engine::Remap& r) override {
        r(controler);
        r(pathIn);
    }

private:
    engine::GameObject* img() const;
    // Turn the step since the last footprint into a facing (unchanged when it matches no rule).
    void face(float dx, float dy);
    void layFootprint();
};

} // namespace kibo
