// Sort by shape: a cake on the table, dragged onto the tray when it has a shown shape.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/games/DragItem.h"

namespace kibo {

class B37GameController;

// A cake: grows into view when its turn comes, follows the finger centred in front of the table, and on
// release hops into the tray (right) or back to its place (wrong). A cake in the tray takes no more input
// and sinks behind the tray.
class B37Cake : public engine::Cloneable<B37Cake, DragItem> {
public:
    B37Cake();

    engine::Ref<B37GameController> controller;
    std::string typeOfShape;
    // The cake's place on the table (world), taken when it is placed.
    engine::Vec3 defautPos{};
    // The tray.
    engine::Ref<engine::GameObject> ro;
    float jumpPowwer = 1;
    float duration = 0.3f;
    // The tray's vertical tolerance.
    float offsetRo = 0.8f;
    bool isCorrect = false;
    // From this time on the cake sinks behind the tray; from timeToDeActive on it is removed.
    double timetrue = 0;
    double timeToDeActive = 0;
    // The authored draw size, the growth factor, where it stops and the growth per frame.
    engine::Vec2 defaultSlace{};
    float currentScale = 0;
    float maxScale = 0.35f;
    float speedScale = 0.01f;
    bool poped = false;
    bool isSpawn = false;
    bool isPlaySound = false;
    // Index of the cake's shape clip in the controller's Sounds (-1: none).
    int indexSound = -1;

    void SetTargetRo(engine::GameObject* obj) { ro = obj; }
    // The right-answer sound, then the shape's name.
    engine::Routine SoundPlay();
    void update() override;
    void setColliderEnabled(bool on);

    void remapReferences(const engine::Remap& r) override;

protected:
    bool acceptsPress() const override { return !isCorrect; }
    void onDrop(const DragDrop& drop) override;
    // A press let go without a move is a release where the cake stands.
    void onTap() override { onDrop({}); }

private:
    bool overTheTray() const;
    void setDrawSize(float factor);
};

} // namespace kibo
