// A picture-row answer: tapped, right when its picture is the row's next one.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class C17Controller;

// One answer "1", "2" or "3"; it takes taps while the controller's answers are open.
class C17Drag : public engine::Cloneable<C17Drag, TapItem> {
public:
    // The controller.
    engine::Ref<C17Controller> C17;
    // The answer's place after the swaps.
    engine::Vec2 OldPos;

    // Show the picture the answer's name gives ("1" the first fetched picture...), others unchanged.
    void SetUpAnswer();
    // The wrong answer's shake about OldPos.
    engine::Routine InCorrect();

    void remapReferences(const engine::Remap& r) override;

protected:
    bool acceptsTap() const override;
    void onTap() override;
};

} // namespace kibo
