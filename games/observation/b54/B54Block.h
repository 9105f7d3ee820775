// A card of B54's board.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class B54GameController;

// A card flips to show the picture; once its own flip has shown it, a tap answers: the odd card ends the
// level (its outline then runs round it), any other sounds wrong.
class B54Block : public engine::Cloneable<B54Block, TapItem> {
public:
    // Set when the board is revealed.
    engine::Ref<B54GameController> controller;
    bool isDifferent = false;
    bool chooseCorrect = false;
    // The child "OutLine", found when the card is created.
    engine::Ref<engine::GameObject> outLine;
    // Waypoints around the card.
    std::vector<engine::Ref<engine::GameObject>> movingPos;
    int idx = 1;
    // Units per second of the outline.
    float speed = 6;
    // Called every frame; holds Checking.
    engine::FrameEvent frameEvent;

    // Wait, then turn face up: the picture shows halfway through.
    engine::Routine Flipping(double delay);
    // Whether the card's flip has shown its picture.
    bool isRevealed() const { return revealed_; }

    void awake() override;
    void update() override { frameEvent.invoke(); }
    void remapReferences(const engine::Remap& r) override;

protected:
    bool acceptsTap() const override;
    void onTap() override;

private:
    // The outline's step towards the next waypoint.
    void Checking();
    bool revealed_ = false;
};

} // namespace kibo
