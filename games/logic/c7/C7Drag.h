// A sorting object: dragged into the container where it belongs, judged by what it touches at release.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/DragItem.h"

namespace kibo {

class C7Controller;

// Follows the touch point centred at z 15. Contacts with its own container ("1" with "Dustbin", "2" with
// "Box", "3" with "Sink") set `Check`; only the end of that contact clears it, so another container touched
// at the same time changes nothing. Once placed, its collider is off: it cannot be taken again.
class C7Drag : public engine::Cloneable<C7Drag, DragItem> {
public:
    C7Drag();

    // The object's place, where a wrong drop sends it back.
    engine::Vec2 OldPos{};
    // The object touches its own container.
    bool Check = false;
    // The controller.
    engine::Ref<C7Controller> C7;
    // The position of its own container, last touched.
    engine::Vec2 PosItem{};
    // The word spoken after the right drop.
    ClipPtr Sound;

    // Store the object's position in OldPos.
    void SetUpPos();
    // 0.2 s after a right drop the picture shows only inside sprite masks (its container's).
    engine::Routine enableMask();
    // The container this object belongs in ("Dustbin", "Box", "Sink"; empty for another name).
    static std::string containerOf(const std::string& objectName);

    void onContactEnter(engine::Collider& other) override { touch(other); }
    void onContactStay(engine::Collider& other) override { touch(other); }
    void onContactExit(engine::Collider& other) override;
    void remapReferences(const engine::Remap& r) override;

protected:
    void onDrop(const DragDrop& drop) override;
    void onTap() override {}

private:
    void touch(engine::Collider& other);
    bool isOwnContainer(const engine::Collider& other) const;
};

} // namespace kibo
