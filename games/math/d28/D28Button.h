// Count and tap (D28): one answer button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/TapItem.h"

namespace kibo {

class D28GameController;

// A button's raised and pressed faces.
struct D28ButImg {
    SpritePtr nonPress;
    SpritePtr press;
};

// A button: a collider and the children "Up" (raised face), "Down" (pressed face) and "Num" (its number).
class D28Button : public engine::Cloneable<D28Button, TapItem> {
public:
    engine::Ref<D28GameController> controller;
    D28ButImg butImg;
    // This button shows the count.
    bool isAnswer = false;

    // The right tap: the press sound, the spoken count, the sparkle; the button stays pressed.
    void ChooseRight();
    // A wrong tap: pressed for 0.5 s, every button locked meanwhile.
    engine::Routine ChooseWrong();
    // The pair's faces onto "Up" and "Down".
    void SetupColor();
    // Raised: "Up" shown, "Down" hidden, "Num" 0.1 higher; pressed: the other way round.
    void Popup();
    void Popdown();

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;

private:
    void moveNumber(float dy);
};

} // namespace kibo
