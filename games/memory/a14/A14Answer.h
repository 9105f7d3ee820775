// One answer frame of chest memory: a tap tints it green (the chest's pictures) or blinks it red twice.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/games/TapItem.h"

namespace kibo {

class A14GameController;

class A14Answer : public engine::Cloneable<A14Answer, TapItem> {
public:
    // Set by SetupGameData.
    engine::Ref<A14GameController> controller;
    // This frame holds the chest's pictures.
    bool isAnswer = false;

    // The right frame: green, then the end 2 s later.
    engine::Routine ChosseCorrect();
    // The wrong frame: two red blinks, then taps again.
    engine::Routine ChooseWrong();
    // Four legs of colour blend: start to end, back, and again.
    engine::Routine ColorChange(engine::Color startColor, engine::Color endColor);

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;

private:
    // One leg: blend the frame's colour from `from` to `to`, a step every 0.01 s, until it is `to`.
    engine::Routine blend(engine::Color from, engine::Color to);
};

} // namespace kibo
