// A loose picture of the matching-picture games, dragged onto the frame that shows the same picture.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class MatchPicturesController;

// Follows the finger centred at its resting depth; judged at the release point. Its box collider stays off
// until the layout has stored its place, and goes off for good once it is placed.
class C32Drag : public engine::Cloneable<C32Drag, DragItem> {
public:
    C32Drag() { follow = Follow::Centred; }

    // The controller.
    engine::Ref<MatchPicturesController> C32;
    // The picture's place (a wrong drop sends it back; its z is kept while dragged).
    engine::Vec3 oldPos{};
    // Shown where the picture lands after a right drop (restarted by switching it off and on).
    engine::Ref<engine::GameObject> Effect;

    // Store the picture's position as its place.
    void SetOldPos();
    void remapReferences(const engine::Remap& r) override;

protected:
    void onDrop(const DragDrop& drop) override;
    // A press that never became a drag leaves the picture where it is.
    void onTap() override {}
};

} // namespace kibo
