// A duck of B44.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class B44GameController;
class B44Swimmer;

// The duck (child 0 of its unit): pressed, it stops swimming; dragged, its unit follows the finger; let go
// over its own pen with room, it hops into the next place and its colour is named a second later;
// anywhere else it hops back to where it appeared and swims on. Only free swimmers are retired off screen.
class B44DuckScript : public engine::Cloneable<B44DuckScript, DragItem> {
public:
    B44DuckScript();

    // The pen of its colour.
    engine::Ref<engine::GameObject> rightPos;
    // The unit's place in its parent's space when it appeared.
    engine::Vec3 resetPoint;
    // The pen place it hops to, in the pen's space.
    engine::Vec3 rightDuck;
    // Its colour: 1 or 2.
    int id = 1;
    engine::Ref<B44GameController> controller;

    // A second after it is placed: the colour's name.
    engine::Routine delaySound();
    // The touch point in world space.
    engine::Vec3 getMousePos() const;
    // Whether the pen of that colour has a free place.
    bool CheckDuck(int idNum) const;
    // Store the unit's local position in resetPoint.
    void SetupResetPoint();
    // Make the duck a fresh swimmer (a unit taken from the pool).
    void reset();
    bool isPlaced() const { return placed_; }

    void update() override;
    void lateUpdate() override;
    void remapReferences(const engine::Remap& r) override;

protected:
    bool acceptsPress() const override { return !placed_; }
    void onPress() override;
    void onDragStart() override;
    void onTap() override { release(); }
    void onDrop(const DragDrop&) override { release(); }

private:
    engine::GameObject* unit() const { return gameObject()->parent(); }
    B44Swimmer* swimmer() const;
    // Put the unit where the dragged duck is, the duck back at the unit's origin.
    void unitToDuck();
    void release();
    void hopBack();
    bool placed_ = false;
    bool hopping_ = false;
};

} // namespace kibo
