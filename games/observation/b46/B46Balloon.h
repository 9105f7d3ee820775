// A balloon that floats on its loop until the child drags it to a free hand of its animal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/DragItem.h"

namespace kibo {

class B46GameController;

// One balloon copy: children "img" (floating picture), "imgCorrect" (held picture), "rope" (the string)
// and "nut" (the knot), and its loop points `wayPoints`.
class B46Balloon : public engine::Cloneable<B46Balloon, DragItem> {
public:
    B46Balloon();

    engine::Ref<B46GameController> controller;
    // The hand places of its kind.
    std::vector<engine::Ref<engine::GameObject>> correctPos;
    // "to" for a big balloon, "nho" for a small one.
    std::string type;
    engine::Vec3 backPos;
    bool isCorrect = false;
    float jumpPower = 0.5f;
    float duration = 0.3f;
    float floatSpeed = 0;
    float tmp = 0;
    std::vector<engine::Ref<engine::GameObject>> wayPoints;
    int wayPointIdx = 0;
    engine::Ref<engine::GameObject> handPos;
    engine::FrameEvent frameEvent;

    void updateOffset();
    void updateFloating();

    void start() override;
    void update() override;
    void remapReferences(const engine::Remap& r) override;

protected:
    bool acceptsPress() const override { return !isCorrect; }
    void onDragStart() override { pickUp(); }
    // A press released where it began: judged like a drop there.
    void onTap() override { letGo(); }
    void onDrop(const DragDrop&) override { letGo(); }

private:
    void pickUp();
    void letGo();
    void holdAt(engine::GameObject& place);
    void drawRope();

    bool pickedUp_ = false;
};

} // namespace kibo
